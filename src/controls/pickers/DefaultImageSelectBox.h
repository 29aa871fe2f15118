// The picture browser over the file system, from the root folder "/"
// downwards: subfolders and picture files of the current folder, hidden
// entries left out. The choice holds "/" and one entry per path component.
#pragma once

#include "controls/pickers/ImageSelectBox.h"

#include <wx/filename.h>

class DefaultImageSelectBox : public ImageSelectBox
{
public:
    // Starts in the process's working folder.
    DefaultImageSelectBox(const GuiStyle* style, wxWindow* parent, wxWindowID id = wxID_ANY,
                          const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                          const wxString& name = wxS("ImageSelectBox"));

    // Keeps the first level components of the current folder.
    void GoUp(int level) override;
    void OpenItem(int row) override;
    // Nothing when path is not an existing folder. Posts no notice.
    void SetFolder(const wxString& path) override;
    // Without a trailing separator ("/" at the root).
    wxString GetFolder() const override;

private:
    void ReadFolder();
    void FillChoice();
    void ListEntries();

    wxFileName m_folder;

    wxDECLARE_CLASS(DefaultImageSelectBox);
};
