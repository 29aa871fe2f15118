// The picture boxes that a save into an image folder makes show the stored
// copies of their pictures. They are switched only once the save has
// succeeded: a save that fails leaves every box showing the file it showed
// before, and none the copies that this save made and then removed.
#pragma once

#include <wx/string.h>

#include <utility>
#include <vector>

class ImageElement;
class ImageProxyFactory;

class StoredCopies
{
public:
    // The box shows the copy stored at that path once the save succeeded;
    // the box must stay in the book until then.
    void Add(ImageElement& element, const wxString& stored);
    // Each box shows its copy, made by the factory (the book's; needed only
    // when a box is to show a copy), and forgets what was drawn of the file
    // it showed.
    void Show(ImageProxyFactory* factory);

private:
    std::vector<std::pair<ImageElement*, wxString>> m_boxes;
};
