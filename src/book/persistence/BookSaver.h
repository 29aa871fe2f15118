// Writes the pages, spine and elements of a book file while it visits the
// root. Spreads write nothing of their own; the visit order gives the order
// of pages in the file. Every picture's stored name comes from the packager,
// whose error list receives the messages of the write.
#pragma once

#include "book/nodes/BookNodeVisitor.h"

#include <wx/string.h>

class BookPackager;
class wxColour;
class ElementContainer;
class Element;
class ImageProxyFactory;
class RotatedImageProxy;
class XMLWriter;

class BookSaver : public BookNodeVisitor
{
public:
    BookSaver(XMLWriter& writer, BookPackager& packager, ImageProxyFactory* imageProxyFactory);

    // The options, then the start of "Pages".
    void BeginRoot(BookRoot& root) override;
    void EndRoot(BookRoot& root) override;
    void BeginSpine(Spine& spine) override;
    void EndSpine(Spine& spine) override;
    void BeginPage(BookPage& page) override;
    void EndPage(BookPage& page) override;
    // Only a background that has a picture which loads.
    void VisitBackground(ImageElement& background) override;
    void VisitText(TextElement& element) override;
    void VisitImage(ImageElement& element) override;
    void VisitGraphics(GraphicsElement& element) override;

private:
    void StartContainer(const wchar_t* name, ElementContainer& container);
    // posX, posY, sizeX, sizeY, angle, border, bordercolor, into the open tag.
    void WriteGeometry(const Element& element);
    void AddColour(const wchar_t* name, const wxColour& colour);
    void WriteTextAsImage(TextElement& element);
    // ImageElement or BackgroundElement; loads tells that the element's
    // picture is known to load.
    void WriteImage(ImageElement& element, bool loads);
    // The stored name of the element's picture, exporting its crop for an
    // order package; the crop offset and width to write come back too.
    wxString StorePicture(ImageElement& element, bool loads, wxPoint& cropOffset, int& cropWidth, bool& exported);
    // The crop of the picture as a temporary picture file; empty when the
    // picture is stored whole.
    bool ExportCrop(ImageElement& element, wxString& stored, int& cropWidth);
    // Whether the picture was read and its file is there: each file is
    // looked at once per write, however many boxes show it.
    bool Loads(RotatedImageProxy& picture);
    // After a save into a folder: the element shows the stored copy.
    void SwitchToStoredCopy(ImageElement& element, const wxString& stored);

    XMLWriter& m_writer;
    BookPackager& m_packager;
    ImageProxyFactory* m_imageProxyFactory;
};
