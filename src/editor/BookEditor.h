// The editing facade of one open document: the selection of boxes and every
// editing operation on boxes, page backgrounds, frames and content layouts,
// each as one undoable command submitted to the document's undo history.
// The remembered default look of new boxes is program-wide (static).
//
// The selection does not own its boxes. An undo can take a selected box out
// of the document, so the facade drops such boxes from the selection before
// each operation, and the editing view calls DropStaleSelection whenever the
// document's views are updated.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include <memory>
#include <vector>

class BookDocument;
class BookNode;
class BookRoot;
class CompoundCommand;
class Element;
class ElementContainer;
class FacingPages;
class FrameSet;
class Graphic;
class GraphicsElement;
class ImageElement;
class PrintableArea;
class RotatedImageProxy;
class TextElement;
class wxCommand;

class BookEditor
{
public:
    // The document outlives the editor.
    explicit BookEditor(BookDocument* document);
    virtual ~BookEditor();

    BookDocument* GetDocument() const { return m_document; }
    // The selected boxes in selection order; views change it directly.
    std::vector<Element*>& GetSelection() { return m_selection; }
    // Removes every box that no container of the document holds.
    void DropStaleSelection();

    // The clipboard (the document's copy list).
    bool CanPaste() const;
    // A copy of a page layout lies in the copy list.
    bool CanPastePageLayout() const;
    // One step "Boxen löschen" that also empties the selection; false when
    // nothing is selected.
    bool DeleteSelection();
    bool CopySelection();
    bool CopyElements(const std::vector<Element*>& elements, const wxPoint& position);
    // Clones of the copy list into the container, the group's top-left
    // corner on the device point, or in place for (−1, −1); every clone's
    // centre is kept inside bounds. The clones become the selection.
    bool Paste(ElementContainer* container, const wxPoint& point, const wxSize& bounds);
    // Replaces the elements by the copied page layout, shifted by position
    // minus the copy position.
    bool PastePageLayout(ElementContainer* container, const wxPoint& position,
                         const std::vector<Element*>& elements);
    // Copies the selection and pastes it fx, fy inches further.
    bool DuplicateSelection(const wxSize& bounds, double fx, double fy);

    // The union of the boxes' unrotated rectangles; empty for no boxes.
    static wxRect GetBoundingBox(const std::vector<Element*>& elements);
    wxRect GetSelectionBoundingBox();
    // The smallest rectangle holding the centres of the selected boxes.
    wxRect GetSelectionCentreBox();

    // A new box with its centre kept inside bounds, which becomes the
    // selection; null when the container refuses it.
    TextElement* InsertTextBox(ElementContainer* container, const wxPoint& position, const wxSize& size, int angle,
                               const wxSize& bounds);
    ImageElement* InsertImageBox(ElementContainer* container, const wxPoint& position, const wxSize& size, int angle,
                                 const wxSize& bounds);
    GraphicsElement* InsertGraphic(ElementContainer* container, std::shared_ptr<const Graphic> graphic,
                                   const wxPoint& position, const wxSize& size, int angle, const wxSize& bounds);

    // Each needs two selected boxes.
    void AlignLeft();
    void AlignRight();
    void AlignTop();
    void AlignBottom();
    void CenterHorizontally();
    void CenterVertically();

    bool BringToFront(Element* element);
    bool SendToBack(Element* element);
    bool RotateBy(Element* element, int degrees);
    void SetElementText(TextElement* element, const wxString& text);
    // The caller keeps its reference to the picture.
    void SetElementImage(ImageElement* element, RotatedImageProxy* picture);
    bool RemoveElementImage(ImageElement* element);

    // Backgrounds: one step "Hintergrund ändern" each.
    void SetBackgroundColour(ElementContainer* container, const wxColour& colour);
    void SetSpreadBackgroundColour(FacingPages* spread, const wxColour& colour);
    void SetBookBackgroundColour(BookRoot* root, const wxColour& colour, bool onlyWithoutPicture);
    // The picture cropped to fill the page; the caller keeps its reference.
    void SetBackgroundImage(ElementContainer* page, RotatedImageProxy* picture);
    void RemoveBackgroundImage(ElementContainer* page);
    void RemoveCommonBackgroundImage(FacingPages* spread);
    static void AddPageBackgroundCommands(ElementContainer* container, const wxColour& colour,
                                          CompoundCommand& compound, BookDocument& document,
                                          bool onlyWithoutPicture);
    static void AddSpreadBackgroundCommands(FacingPages* spread, const wxColour& colour, CompoundCommand& compound,
                                            BookDocument& document, bool onlyWithoutPicture);

    // Frames: the source's border colour and width on every target box that
    // is not on the spine, in one step "Rahmen übertragen".
    void TransferFrame(Element* source, const std::vector<Element*>& targets);
    void TransferFrameToPage(Element* source, bool sameKindOnly);
    void TransferFrameToSpread(Element* source, bool sameKindOnly);
    void TransferFrameToBook(Element* source, bool sameKindOnly);

    // Content layouts.
    static bool WouldLoseContent(const std::vector<Element*>& elements, const FrameSet& frames);
    void ApplyLayout(ElementContainer* page, const wxPoint& offset, const std::vector<Element*>& elements,
                     const FrameSet& frames, double scaleX, double scaleY);
    void CenterLayout(const PrintableArea& area, const wxPoint& offset, const std::vector<Element*>& elements);

    // The remembered look of new boxes, kept in the user preferences.
    static bool LoadDefaultStyles();
    static void SaveDefaultStyles();
    static void ApplyDefaultTextStyle(TextElement* element);
    static void RememberTextStyle(TextElement* element);
    static void ApplyDefaultImageStyle(ImageElement* element);
    static void RememberImageStyle(ImageElement* element);

private:
    bool Submit(wxCommand* command);
    // Clones of the copy list, each moved by offset and then kept with its
    // centre inside bounds, in one step "Boxen einfügen".
    bool PasteShifted(ElementContainer& container, const wxPoint& offset, const wxSize& bounds);
    // The new box becomes the selection and goes in through a command;
    // null when the container refuses it.
    template <class Box>
    Box* Insert(ElementContainer& container, Box* box);
    // Every selected box moved to where place puts it, in one step name.
    template <class Place>
    void Align(const wxString& name, Place place);
    // The boxes of scope that take the frame of source.
    void TransferFrameWithin(Element* source, bool sameKindOnly, BookNode& scope);

    BookDocument* m_document;
    std::vector<Element*> m_selection;
};
