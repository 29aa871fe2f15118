// Writes the pages, spine and elements of a book file while it visits the
// root. Spreads write nothing of their own; the visit order gives the order
// of pages in the file. Every picture's stored name comes from the packager,
// whose error list receives the messages of the write.
#pragma once

#include "book/nodes/BookNodeVisitor.h"
#include "foundation/XMLWriter.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

class BookPackager;
class wxColour;
class ElementContainer;
class Element;
class RotatedImageProxy;

class BookSaver : public BookNodeVisitor
{
public:
    BookSaver(XMLWriter& writer, BookPackager& packager);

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
    void StartContainer(const XMLWriter::Name& name, ElementContainer& container);
    // A large book's save reaches each picture box through objects that lie
    // apart in memory: the box, its transformed and rotated proxies, their
    // lock, the file's proxy and its paths. Waited for one after the other
    // they take most of the save's time; started for a whole page at once,
    // link by link of the chains, they are fetched side by side.
    static void PrefetchPictures(const ElementContainer& container);
    // posX, posY, sizeX, sizeY, angle, border, bordercolor, into the open tag.
    void WriteGeometry(const Element& element);
    void AddColour(const XMLWriter::Name& name, const wxColour& colour);
    void WriteTextAsImage(TextElement& element);
    // What a picture box stores of its picture: the name written, the crop
    // to write, and whether that is an exported crop of its own.
    struct StoredPicture {
        wxString name;
        wxPoint cropOffset;
        int cropWidth = 0;
        bool exported = false;
    };

    // ImageElement or BackgroundElement; loads tells that the element's
    // picture is known to load.
    void WriteImage(ImageElement& element, bool loads);
    // The element's tag; picture is the box's picture (null for none),
    // whose lock the caller holds. With showsCopy (the box shows the stored
    // copy from now on) the tag names the original file too.
    void WriteImageTag(ImageElement& element, const StoredPicture& stored, RotatedImageProxy* picture, bool showsCopy);
    // The stored name of the element's picture, exporting its crop for an
    // order package.
    StoredPicture StorePicture(ImageElement& element, bool loads);
    // The crop of the picture as a temporary picture file; empty when the
    // picture is stored whole.
    bool ExportCrop(ImageElement& element, wxString& stored, int& cropWidth);
    // Whether the picture was read and its file is there: each file is
    // looked at once per write, however many boxes show it.
    bool Loads(RotatedImageProxy& picture);
    // Whether a save into a folder makes the box show the stored copy, its
    // picture's original file noted in the file; the packager's list of
    // stored copies then takes the box.
    bool ShowsStoredCopy(RotatedImageProxy& picture, const wxString& stored) const;

    XMLWriter& m_writer;
    BookPackager& m_packager;
};
