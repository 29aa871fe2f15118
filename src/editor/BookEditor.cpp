/*
 * Implements the editing facade of one document, where every operation is an undoable command
 * handed to Submit and from there to the document's wxCommandProcessor. Most operations first call
 * DropStaleSelection, which walks the book with the DocumentBoxes visitor and drops selected
 * pointers that no longer name a box. Multi-step edits are gathered into one CompoundCommand of
 * create, delete, transform and property steps, so a single undo reverses them all. A property
 * change clones the box, edits the clone and submits a PropertiesCommand pairing the live box with
 * that clone. Default box styles live in one function-static DefaultBoxStyles, read lazily from
 * the user preferences.
 */
#include "editor/BookEditor.h"

#include "book/ApplicationShell.h"
#include "book/Book.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/document/BookDocument.h"
#include "book/elements/GraphicsElement.h"
#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "book/nodes/BookNodeVisitor.h"
#include "book/spreads/FacingPages.h"
#include "book/visitors/BookElementFinder.h"
#include "catalogue/FrameSet.h"
#include "catalogue/PageLayout.h"
#include "editor/DefaultBoxStyles.h"
#include "editor/commands/BackgroundCommand.h"
#include "editor/commands/CommonBGCommand.h"
#include "editor/commands/CompoundCommand.h"
#include "editor/commands/CreateCommand.h"
#include "editor/commands/DeleteCommand.h"
#include "editor/commands/MoveCommand.h"
#include "editor/commands/PropertiesCommand.h"
#include "editor/commands/RotateCommand.h"
#include "editor/commands/SelectionCommand.h"
#include "editor/commands/TransformCommand.h"
#include "editor/commands/ZOrderCommand.h"
#include "render/RectHelpers.h"
#include "render/RotatedImageProxy.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <unordered_set>

namespace {

// Every box of a document, backgrounds left out. Only compared, never read:
// a stale selection may name boxes that are gone.
class DocumentBoxes : public BookNodeVisitor
{
public:
    void VisitText(TextElement& element) override { m_boxes.insert(&element); }
    void VisitImage(ImageElement& element) override { m_boxes.insert(&element); }
    void VisitGraphics(GraphicsElement& element) override { m_boxes.insert(&element); }

    bool Holds(const Element* element) const { return m_boxes.count(element) != 0; }

private:
    // A hash set, so each lookup in DropStaleSelection is constant time on average rather than a
    // scan of the document per selected box.
    std::unordered_set<const Element*> m_boxes;
};

// std::lround rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3; every
// double-to-layout-unit conversion in this file goes through here.
int Round(double value)
{
    return static_cast<int>(std::lround(value));
}

// Moves a box so that its centre lies inside bounds; it may hang over.
wxPoint ClampCentre(const wxRect& box, const wxSize& bounds)
{
    wxPoint position = box.GetPosition();
    // Integer halving truncates, so for an odd width the centre is taken half a unit towards the
    // box's left edge.
    const int cx = box.x + box.width / 2;
    const int cy = box.y + box.height / 2;
    // Worked example: x = -80, width 100 gives cx = -30, so x becomes -50 and the centre sits on
    // 0; with bounds.x = 500, x = 480 gives cx = 530, so x becomes 450 and the centre sits on 500.
    if (cx < 0)
        position.x -= cx;
    else if (cx > bounds.x)
        position.x -= cx - bounds.x;
    if (cy < 0)
        position.y -= cy;
    else if (cy > bounds.y)
        position.y -= cy - bounds.y;
    return position;
}

// Uses the same truncating halving as ClampCentre, on the unrotated rectangle.
wxPoint Centre(const Element& element)
{
    const wxRect rect = element.GetRect();
    return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

bool IsOnSpine(const Element& element)
{
    // A box with no owner yields a null pointer here, so it counts as not on the spine.
    return dynamic_cast<Spine*>(element.GetOwner()) != nullptr;
}

// Copies the pointers out of an ElementList so GetBoundingBox, which takes a vector, can measure
// the copy list.
std::vector<Element*> ListOf(const ElementList& list)
{
    std::vector<Element*> elements;
    for (size_t i = 0; i < list.GetCount(); ++i)
        elements.push_back(list.At(i));
    return elements;
}

template <class Box>
Box* CloneOf(const Box& box)
{
    // The cast relies on Clone returning an object of the same dynamic type as box.
    return static_cast<Box*>(box.Clone(nullptr));
}

// A step that takes the picture off a page's or the spine's background.
PropertiesCommand* ClearBackgroundPicture(BookDocument& document, ElementContainer& container)
{
    ImageElement& background = container.GetBackgroundElement();
    ImageElement* copy = CloneOf(background);
    // Only the clone loses its picture; the live background is changed when the command runs, and
    // undo restores it.
    copy->GetImageHolder().SetProxy(nullptr);
    return new PropertiesCommand(document, background, copy);
}

// A step that brings a background picture back when a colour, which drops
// it, is taken back.
void AddPictureKeeper(BookDocument& document, ElementContainer& container, CompoundCommand& compound)
{
    ImageElement& background = container.GetBackgroundElement();
    // The clone is taken now and left unchanged, so it records the picture as it is before the
    // colour step that follows in the compound.
    compound.Add(new PropertiesCommand(document, background, CloneOf(background)));
}

DefaultBoxStyles& Styles()
{
    // Function-local static: one set of styles for the whole program, built on first use and
    // shared by every editor.
    static DefaultBoxStyles styles;
    return styles;
}

UserPrefs* Prefs()
{
    ApplicationShell* shell = ApplicationShell::Get();
    // Null when no ApplicationShell exists; the style functions then neither read nor write
    // preferences.
    return shell ? shell->GetUserPrefs() : nullptr;
}

}

// The document is not owned; the defaulted destructor frees nothing of it.
BookEditor::BookEditor(BookDocument* document) : m_document(document) {}

BookEditor::~BookEditor() = default;

bool BookEditor::Submit(wxCommand* command)
{
    wxCommandProcessor* history = m_document->GetCommandProcessor();
    if (!history) {
        // Nothing else would own the command without a history, so it is deleted here.
        delete command;
        return false;
    }
    // Passing true stores the command for undo; wxWidgets deletes a command whose Do fails, so
    // callers must not use it after a false result.
    return history->Submit(command, true);
}

void BookEditor::DropStaleSelection()
{
    // Skips the full document walk when there is nothing to check.
    if (m_selection.empty())
        return;
    Book* book = m_document->GetBook();
    if (!book) {
        m_selection.clear();
        return;
    }
    DocumentBoxes boxes;
    book->GetRoot().Accept(boxes);
    // remove_if keeps the surviving boxes in their selection order.
    m_selection.erase(std::remove_if(m_selection.begin(), m_selection.end(),
                                     [&boxes](const Element* element) { return !boxes.Holds(element); }),
                      m_selection.end());
}

// ---- Clipboard ----

bool BookEditor::CanPaste() const
{
    return !m_document->GetCopyList().IsEmpty();
}

bool BookEditor::CanPastePageLayout() const
{
    const wxPoint& position = m_document->GetCopyPosition();
    // CopySelection stores (-1, -1), so either coordinate being -1 marks a copy of loose boxes
    // rather than a page layout.
    return CanPaste() && position.x != -1 && position.y != -1;
}

bool BookEditor::DeleteSelection()
{
    DropStaleSelection();
    if (m_selection.empty())
        return false;
    // One delete step per box plus a SelectionCommand given every deleted box, all undone
    // together.
    auto* compound = new CompoundCommand("Boxen löschen");
    auto* selection = new SelectionCommand(m_selection, true);
    for (Element* element : m_selection) {
        compound->Add(new DeleteCommand(*m_document, *element));
        selection->Add(element);
    }
    compound->Add(selection);
    Submit(compound);
    return true;
}

bool BookEditor::CopySelection()
{
    DropStaleSelection();
    // The (-1, -1) position marks this copy as loose boxes, so CanPastePageLayout stays false for
    // it.
    return m_document->CopyElements(m_selection, wxPoint(-1, -1));
}

bool BookEditor::CopyElements(const std::vector<Element*>& elements, const wxPoint& position)
{
    // Any position other than (-1, -1) makes the copy count as a page layout.
    return m_document->CopyElements(elements, position);
}

bool BookEditor::Paste(ElementContainer* container, const wxPoint& point, const wxSize& bounds)
{
    DropStaleSelection();
    if (!container || !CanPaste())
        return false;
    wxPoint offset(0, 0);
    const double scale = container->GetScale();
    // The scale check avoids dividing by zero; with no point or no positive scale the offset stays
    // zero and clones land where the originals were.
    if (point.x != -1 && point.y != -1 && scale > 0) {
        const wxPoint origin = container->GetBounds().GetPosition();
        // Device point to layout units: point (250, 130), origin (50, 30), scale 0.5 give target
        // (400, 200); with the copied group's top-left at (100, 80) the offset becomes (300, 120).
        const wxPoint target(Round((point.x - origin.x) / scale), Round((point.y - origin.y) / scale));
        offset = target - GetBoundingBox(ListOf(m_document->GetCopyList())).GetPosition();
    }
    return PasteShifted(*container, offset, bounds);
}

bool BookEditor::PasteShifted(ElementContainer& container, const wxPoint& offset, const wxSize& bounds)
{
    auto* compound = new CompoundCommand("Boxen einfügen");
    auto* selection = new SelectionCommand(m_selection, false);
    const ElementList& copies = m_document->GetCopyList();
    for (size_t i = 0; i < copies.GetCount(); ++i) {
        const Element& copy = *copies.At(i);
        // Each clone is owned by the CreateCommand it is handed to, and is also given to the
        // SelectionCommand.
        Element* clone = copy.Clone(nullptr);
        // Offset first, then clamped, so a paste near an edge can land closer than the offset
        // says.
        clone->SetPosition(ClampCentre(wxRect(copy.GetPosition() + offset, copy.GetSize()), bounds));
        compound->Add(new CreateCommand(*m_document, clone, container));
        selection->Add(clone);
    }
    compound->Add(selection);
    Submit(compound);
    return true;
}

bool BookEditor::PastePageLayout(ElementContainer* container, const wxPoint& position,
                                 const std::vector<Element*>& elements)
{
    DropStaleSelection();
    if (!container || !CanPaste())
        return false;
    auto* compound = new CompoundCommand("Seitenlayout einfügen");
    // Replaced boxes are deleted before the clones are created, all in one undo step.
    for (Element* element : elements)
        compound->Add(new DeleteCommand(*m_document, *element));
    // Copy position (0, 0) pasted at (2000, 0) moves every clone 2000 units right; unlike Paste,
    // no centre clamping is done and the selection is not changed.
    const wxPoint shift = position - m_document->GetCopyPosition();
    const ElementList& copies = m_document->GetCopyList();
    for (size_t i = 0; i < copies.GetCount(); ++i) {
        Element* clone = copies.At(i)->Clone(nullptr);
        clone->SetPosition(clone->GetPosition() + shift);
        compound->Add(new CreateCommand(*m_document, clone, *container));
    }
    Submit(compound);
    return true;
}

bool BookEditor::DuplicateSelection(const wxSize& bounds, double fx, double fy)
{
    DropStaleSelection();
    if (m_selection.empty())
        return false;
    const Element& first = *m_selection.front();
    ElementContainer* container = first.GetOwner();
    // The DPI comes from the page layout of the first selected box's book.
    const double dpi = static_cast<double>(first.GetRoot().GetPageLayout().GetDpi());
    // Every copy lands exactly one step from its original, in layout units.
    const wxPoint step(Round(dpi * fx), Round(dpi * fy));
    // The duplicate goes through the document's copy list, and every clone lands in the first
    // selected box's container.
    if (!container || !m_document->CopyElements(m_selection, wxPoint(-1, -1)))
        return false;
    return PasteShifted(*container, step, bounds);
}

// ---- Geometry of the selection ----

wxRect BookEditor::GetBoundingBox(const std::vector<Element*>& elements)
{
    if (elements.empty())
        return wxRect();
    // Seeding with the first rectangle avoids a union with an empty rectangle; the loop then
    // unites the first box again, which changes nothing.
    wxRect box = elements.front()->GetRect();
    for (const Element* element : elements)
        box.Union(element->GetRect());
    return box;
}

wxRect BookEditor::GetSelectionBoundingBox()
{
    DropStaleSelection();
    return GetBoundingBox(m_selection);
}

wxRect BookEditor::GetSelectionCentreBox()
{
    DropStaleSelection();
    if (m_selection.empty())
        return wxRect();
    // Centres (10, 20) and (40, 5) give low (10, 5) and high (40, 20), so the rectangle is (10, 5)
    // sized 30 by 15; a single box gives a zero-sized rectangle at its centre.
    wxPoint low = Centre(*m_selection.front());
    wxPoint high = low;
    for (const Element* element : m_selection) {
        const wxPoint centre = Centre(*element);
        low = wxPoint(std::min(low.x, centre.x), std::min(low.y, centre.y));
        high = wxPoint(std::max(high.x, centre.x), std::max(high.y, centre.y));
    }
    return wxRect(low, wxSize(high.x - low.x, high.y - low.y));
}

// ---- New boxes ----

template <class Box>
Box* BookEditor::Insert(ElementContainer& container, Box* box)
{
    // Set before Submit; on failure the pointer no longer names a live box, hence the clear below.
    m_selection.assign(1, box);
    if (Submit(new CreateCommand(*m_document, box, container)))
        return box;
    // The refused command took the box with it.
    m_selection.clear();
    return nullptr;
}

TextElement* BookEditor::InsertTextBox(ElementContainer* container, const wxPoint& position, const wxSize& size,
                                       int angle, const wxSize& bounds)
{
    DropStaleSelection();
    if (!container)
        return nullptr;
    // Clamping happens before construction, so the create step already holds the final position.
    const wxPoint place = ClampCentre(wxRect(position, size), bounds);
    auto* box = new TextElement(container->GetRoot(), place.x, place.y, size.x, size.y);
    box->SetAngle(angle);
    // Styled before the command, so the create step holds the styled box; a box gets no style when
    // no defaults are known.
    ApplyDefaultTextStyle(box);
    return Insert(*container, box);
}

ImageElement* BookEditor::InsertImageBox(ElementContainer* container, const wxPoint& position, const wxSize& size,
                                         int angle, const wxSize& bounds)
{
    DropStaleSelection();
    if (!container)
        return nullptr;
    const wxPoint place = ClampCentre(wxRect(position, size), bounds);
    auto* box = new ImageElement(container->GetRoot(), place.x, place.y, size.x, size.y);
    box->SetAngle(angle);
    ApplyDefaultImageStyle(box);
    return Insert(*container, box);
}

GraphicsElement* BookEditor::InsertGraphic(ElementContainer* container, std::shared_ptr<const Graphic> graphic,
                                           const wxPoint& position, const wxSize& size, int angle,
                                           const wxSize& bounds)
{
    DropStaleSelection();
    if (!container)
        return nullptr;
    const wxPoint place = ClampCentre(wxRect(position, size), bounds);
    auto* box = new GraphicsElement(container->GetRoot(), place.x, place.y, size.x, size.y);
    box->SetAngle(angle);
    // Graphics boxes get no default style.
    box->SetGraphic(std::move(graphic));
    return Insert(*container, box);
}

// ---- Alignment ----

template <class Place>
void BookEditor::Align(const wxString& name, Place place)
{
    DropStaleSelection();
    if (m_selection.size() < 2)
        return;
    // The bounds are taken once, before any move, so every box is placed against the group as it
    // was.
    const wxRect bounds = GetBoundingBox(m_selection);
    auto* compound = new CompoundCommand(name);
    for (Element* element : m_selection) {
        const wxRect rect = element->GetRect();
        // Only the position changes; TransformCommand is given each box's current size.
        compound->Add(new TransformCommand(*m_document, *element, place(bounds, rect), rect.GetSize()));
    }
    Submit(compound);
}

void BookEditor::AlignLeft()
{
    Align("Boxen links ausrichten", [](const wxRect& b, const wxRect& r) { return wxPoint(b.x, r.y); });
}

void BookEditor::AlignRight()
{
    Align("Boxen rechts ausrichten",
          [](const wxRect& b, const wxRect& r) { return wxPoint(b.x + b.width - r.width, r.y); });
}

void BookEditor::AlignTop()
{
    Align("Boxen oben ausrichten", [](const wxRect& b, const wxRect& r) { return wxPoint(r.x, b.y); });
}

void BookEditor::AlignBottom()
{
    Align("Boxen unten ausrichten",
          [](const wxRect& b, const wxRect& r) { return wxPoint(r.x, b.y + b.height - r.height); });
}

void BookEditor::CenterHorizontally()
{
    Align("Boxen horizontal zentrieren",
          [](const wxRect& b, const wxRect& r) { return wxPoint(b.x + b.width / 2 - r.width / 2, r.y); });
}

void BookEditor::CenterVertically()
{
    Align("Boxen vertikal zentrieren",
          [](const wxRect& b, const wxRect& r) { return wxPoint(r.x, b.y + b.height / 2 - r.height / 2); });
}

// ---- Single boxes ----

bool BookEditor::BringToFront(Element* element)
{
    DropStaleSelection();
    // A null element submits nothing and gives false.
    return element && Submit(new ZOrderCommand(*m_document, *element, -1));
}

bool BookEditor::SendToBack(Element* element)
{
    DropStaleSelection();
    return element && Submit(new ZOrderCommand(*m_document, *element, 0));
}

bool BookEditor::RotateBy(Element* element, int degrees)
{
    DropStaleSelection();
    // The new angle is absolute and not normalised here: 350 plus 20 is passed as 370.
    return element && Submit(new RotateCommand(*m_document, *element, element->GetAngle() + degrees));
}

void BookEditor::SetElementText(TextElement* element, const wxString& text)
{
    DropStaleSelection();
    if (!element)
        return;
    TextElement* copy = CloneOf(*element);
    // Only the clone gets the text; the live box changes when the command runs.
    copy->GetTextBlock().SetText(text);
    Submit(new PropertiesCommand(*m_document, *element, copy));
}

void BookEditor::SetElementImage(ImageElement* element, RotatedImageProxy* picture)
{
    DropStaleSelection();
    if (!element || !picture)
        return;
    ImageElement* copy = CloneOf(*element);
    // The copy takes a reference of its own, so the caller's reference stays with the caller.
    picture->IncRef();
    copy->GetImageHolder().ReplaceProxy(picture);
    // The crop width is reset to the full width of the new picture.
    copy->GetImageHolder().SetCropSize(wxSize(picture->GetSize().x, 0));
    Submit(new PropertiesCommand(*m_document, *element, copy));
}

bool BookEditor::RemoveElementImage(ImageElement* element)
{
    DropStaleSelection();
    if (!element)
        return false;
    ImageElement* copy = CloneOf(*element);
    copy->GetImageHolder().SetProxy(nullptr);
    // Unlike SetElementImage, the Submit result is returned.
    return Submit(new PropertiesCommand(*m_document, *element, copy));
}

// ---- Backgrounds ----

void BookEditor::AddPageBackgroundCommands(ElementContainer* container, const wxColour& colour,
                                           CompoundCommand& compound, BookDocument& document,
                                           bool onlyWithoutPicture)
{
    if (!container)
        return;
    // A page with a picture is either skipped entirely or first gets a step that keeps the
    // picture.
    if (!container->GetBackgroundElement().IsEmpty()) {
        if (onlyWithoutPicture)
            return;
        AddPictureKeeper(document, *container, compound);
    }
    FacingPages* spread = container->GetOwnerSpread();
    // When the spread shares one background, a CommonBGCommand step comes before the colour step.
    if (spread && spread->HasCommonBackground())
        compound.Add(new CommonBGCommand(document, *spread, false));
    compound.Add(new BackgroundCommand(document, *container, colour));
}

void BookEditor::AddSpreadBackgroundCommands(FacingPages* spread, const wxColour& colour, CompoundCommand& compound,
                                             BookDocument& document, bool onlyWithoutPicture)
{
    // With onlyWithoutPicture, a spread sharing one background is left alone as a whole.
    if (!spread || (onlyWithoutPicture && spread->HasCommonBackground()))
        return;
    std::vector<BookPage*> coloured;
    for (BookPage* page : {spread->GetLeftPage(), spread->GetRightPage()}) {
        // A spread side without a page is skipped.
        if (!page)
            continue;
        if (!page->GetBackgroundElement().IsEmpty()) {
            if (onlyWithoutPicture)
                continue;
            AddPictureKeeper(document, *page, compound);
        }
        coloured.push_back(page);
    }
    // Pages are gathered first, so every picture-keeping step comes before the CommonBGCommand and
    // the colour steps.
    if (spread->HasCommonBackground())
        compound.Add(new CommonBGCommand(document, *spread, false));
    for (BookPage* page : coloured)
        compound.Add(new BackgroundCommand(document, *page, colour));
}

void BookEditor::SetBackgroundColour(ElementContainer* container, const wxColour& colour)
{
    auto* compound = new CompoundCommand("Hintergrund ändern");
    AddPageBackgroundCommands(container, colour, *compound, *m_document, false);
    Submit(compound);
}

void BookEditor::SetSpreadBackgroundColour(FacingPages* spread, const wxColour& colour)
{
    auto* compound = new CompoundCommand("Hintergrund ändern");
    AddSpreadBackgroundCommands(spread, colour, *compound, *m_document, false);
    Submit(compound);
}

void BookEditor::SetBookBackgroundColour(BookRoot* root, const wxColour& colour, bool onlyWithoutPicture)
{
    if (!root)
        return;
    auto* compound = new CompoundCommand("Hintergrund ändern");
    // The cover spread is reached through the first cover page; a null spread there makes the call
    // a no-op.
    if (root->GetCoverPageCount() > 0)
        AddSpreadBackgroundCommands(root->GetCoverPage(0)->GetOwnerSpread(), colour, *compound, *m_document,
                                    onlyWithoutPicture);
    if (Spine* spine = root->GetSpine())
        AddPageBackgroundCommands(spine, colour, *compound, *m_document, onlyWithoutPicture);
    for (unsigned i = 0; i < root->GetSpreadCount(); ++i)
        AddSpreadBackgroundCommands(root->GetSpread(i), colour, *compound, *m_document, onlyWithoutPicture);
    // The cover, spine and every spread share one compound, so one undo reverses the whole book.
    Submit(compound);
}

void BookEditor::SetBackgroundImage(ElementContainer* page, RotatedImageProxy* picture)
{
    if (!page || !picture)
        return;
    auto* compound = new CompoundCommand("Hintergrund ändern");
    // Added whenever the page belongs to a spread, whether or not that spread shares a background.
    if (FacingPages* spread = page->GetOwnerSpread())
        compound->Add(new CommonBGCommand(*m_document, *spread, false));
    ImageElement& background = page->GetBackgroundElement();
    ImageElement* copy = CloneOf(background);
    picture->IncRef();
    copy->GetImageHolder().ReplaceProxy(picture);
    // The largest part of the picture with the page's proportions, centred.
    wxRect crop;
    // Page 1000 by 500 and picture 3000 by 3000 give a crop of 3000 by 1500 at offset (0, 750).
    FitRect(wxRect(background.GetSize()), wxRect(picture->GetSize()), &crop,
            wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);
    copy->GetImageHolder().SetCropSize(wxSize(crop.width, 0));
    copy->GetImageHolder().SetCropOffset(crop.GetPosition());
    compound->Add(new PropertiesCommand(*m_document, background, copy));
    Submit(compound);
}

void BookEditor::RemoveBackgroundImage(ElementContainer* page)
{
    if (!page)
        return;
    FacingPages* spread = page->GetOwnerSpread();
    // A shared background is cleared on both pages and the spine together, not on this page alone.
    if (spread && spread->HasCommonBackground()) {
        RemoveCommonBackgroundImage(spread);
        return;
    }
    auto* compound = new CompoundCommand("Hintergrundbild ändern");
    compound->Add(ClearBackgroundPicture(*m_document, *page));
    Submit(compound);
}

void BookEditor::RemoveCommonBackgroundImage(FacingPages* spread)
{
    if (!spread)
        return;
    auto* compound = new CompoundCommand("Hintergrundbild ändern");
    compound->Add(new CommonBGCommand(*m_document, *spread, false));
    if (BookPage* left = spread->GetLeftPage())
        compound->Add(ClearBackgroundPicture(*m_document, *left));
    // The book's spine is cleared for any spread passed here; the order is left page, spine, right
    // page.
    if (Spine* spine = spread->GetRoot().GetSpine())
        compound->Add(ClearBackgroundPicture(*m_document, *spine));
    if (BookPage* right = spread->GetRightPage())
        compound->Add(ClearBackgroundPicture(*m_document, *right));
    Submit(compound);
}

// ---- Frames ----

void BookEditor::TransferFrame(Element* source, const std::vector<Element*>& targets)
{
    DropStaleSelection();
    if (!source)
        return;
    auto* compound = new CompoundCommand("Rahmen übertragen");
    for (Element* target : targets) {
        // Spine boxes never take a frame; a source listed among the targets gets an unchanged
        // step.
        if (IsOnSpine(*target))
            continue;
        Element* copy = target->Clone(nullptr);
        copy->SetBorderColour(source->GetBorderColour());
        copy->SetBorderWidth(source->GetBorderWidth());
        compound->Add(new PropertiesCommand(*m_document, *target, copy));
    }
    Submit(compound);
}

void BookEditor::TransferFrameWithin(Element* source, bool sameKindOnly, BookNode& scope)
{
    const bool isText = dynamic_cast<TextElement*>(source) != nullptr;
    const bool isImage = dynamic_cast<ImageElement*>(source) != nullptr;
    // Without sameKindOnly both kinds are searched; with it only the source's kind, and a source
    // that is neither text nor image sets both flags false.
    BookElementFinder finder(!sameKindOnly || isText, !sameKindOnly || isImage);
    scope.Accept(finder);
    TransferFrame(source, finder.GetElements());
}

void BookEditor::TransferFrameToPage(Element* source, bool sameKindOnly)
{
    // Page scope: the container that owns the source.
    if (source && source->GetOwner())
        TransferFrameWithin(source, sameKindOnly, *source->GetOwner());
}

void BookEditor::TransferFrameToSpread(Element* source, bool sameKindOnly)
{
    if (!source || !source->GetOwner())
        return;
    FacingPages* spread = source->GetOwner()->GetOwnerSpread();
    // A container in no spread falls back to its own boxes.
    if (spread)
        TransferFrameWithin(source, sameKindOnly, *spread);
    else
        TransferFrameWithin(source, sameKindOnly, *source->GetOwner());
}

void BookEditor::TransferFrameToBook(Element* source, bool sameKindOnly)
{
    // Book scope: every box found from the source's root.
    if (source)
        TransferFrameWithin(source, sameKindOnly, source->GetRoot());
}

// ---- Content layouts ----

bool BookEditor::WouldLoseContent(const std::vector<Element*>& elements, const FrameSet& frames)
{
    // No boxes, or only empty ones, never lose content.
    if (std::all_of(elements.begin(), elements.end(), [](const Element* element) { return element->IsEmpty(); }))
        return false;
    const auto images = std::count_if(elements.begin(), elements.end(),
                                      [](Element* element) { return dynamic_cast<ImageElement*>(element); });
    const auto texts = std::count_if(elements.begin(), elements.end(),
                                     [](Element* element) { return dynamic_cast<TextElement*>(element); });
    const FrameList& list = frames.GetFrames();
    const auto imageFrames = std::count_if(list.begin(), list.end(), [](const std::unique_ptr<Frame>& frame) {
        return frame->type == FrameType::Image;
    });
    // Every frame that is not an image frame counts as a text frame.
    const auto textFrames = static_cast<std::ptrdiff_t>(list.size()) - imageFrames;
    // Three images and one text against two image and two text frames gives true, since 2 < 3;
    // graphics boxes count as neither kind.
    return imageFrames < images || textFrames < texts;
}

void BookEditor::ApplyLayout(ElementContainer* page, const wxPoint& offset, const std::vector<Element*>& elements,
                             const FrameSet& frames, double scaleX, double scaleY)
{
    DropStaleSelection();
    if (!page)
        return;
    std::deque<Element*> images;
    std::deque<Element*> texts;
    // Queues keep the given order, so the first image box takes the first image frame; graphics
    // boxes are left untouched.
    for (Element* element : elements) {
        if (dynamic_cast<ImageElement*>(element))
            images.push_back(element);
        else if (dynamic_cast<TextElement*>(element))
            texts.push_back(element);
    }
    auto* compound = new CompoundCommand("Layout ändern");
    for (const std::unique_ptr<Frame>& frame : frames.GetFrames()) {
        wxRect rect(frame->position, frame->size);
        // Frame (100, 200) sized 300 by 400 at scale 0.5 becomes (50, 100) sized 150 by 200; at
        // scale 1 the values stay exact.
        if (scaleX != 1.0 || scaleY != 1.0)
            rect = wxRect(Round(rect.x * scaleX), Round(rect.y * scaleY), Round(rect.width * scaleX),
                          Round(rect.height * scaleY));
        rect.Offset(offset);
        const bool isImage = frame->type == FrameType::Image;
        std::deque<Element*>& waiting = isImage ? images : texts;
        // A waiting box of the frame's kind is moved into the frame, taking its place, size and
        // angle; only when none waits is a new box created.
        if (!waiting.empty()) {
            compound->Add(new MoveCommand(*m_document, *waiting.front(), *page, rect.GetPosition(), rect.GetSize(),
                                          frame->angle, -1));
            waiting.pop_front();
            continue;
        }
        const Frame placed(frame->type, rect.GetPosition(), rect.GetSize(), frame->angle);
        Element* box = isImage ? static_cast<Element*>(new ImageElement(page->GetRoot(), placed))
                               : new TextElement(page->GetRoot(), placed);
        compound->Add(new CreateCommand(*m_document, box, *page));
    }
    // Boxes left without a frame are deleted, so a layout with fewer frames drops content, as
    // WouldLoseContent warns.
    for (const std::deque<Element*>* left : {&images, &texts}) {
        for (Element* element : *left)
            compound->Add(new DeleteCommand(*m_document, *element));
    }
    Submit(compound);
}

void BookEditor::CenterLayout(const PrintableArea& area, const wxPoint& offset, const std::vector<Element*>& elements)
{
    DropStaleSelection();
    if (elements.empty())
        return;
    const wxRect bounds = GetBoundingBox(elements);
    const wxSize size = area.GetSize();
    // Area 1000 by 800, bounds (100, 100) sized 400 by 200 and offset (50, 50) give a shift of (50
    // + 300 - 100, 50 + 300 - 100) = (250, 250).
    const wxPoint shift(offset.x + (size.x - bounds.width) / 2 - bounds.x,
                        offset.y + (size.y - bounds.height) / 2 - bounds.y);
    // A zero shift submits nothing, so no empty undo step appears.
    if (shift == wxPoint(0, 0))
        return;
    auto* compound = new CompoundCommand("Layout zentrieren");
    for (Element* element : elements)
        compound->Add(new TransformCommand(*m_document, *element, element->GetPosition() + shift, element->GetSize()));
    Submit(compound);
}

// ---- Default box styles ----

bool BookEditor::LoadDefaultStyles()
{
    DefaultBoxStyles& styles = Styles();
    // Once the styles are known, the preferences are not read again.
    if (styles.IsKnown())
        return true;
    if (UserPrefs* prefs = Prefs())
        styles.Load(*prefs);
    // Without preferences this reports whatever was known before, often false.
    return styles.IsKnown();
}

void BookEditor::SaveDefaultStyles()
{
    if (UserPrefs* prefs = Prefs())
        Styles().Save(*prefs);
}

void BookEditor::ApplyDefaultTextStyle(TextElement* element)
{
    // No style is applied while no defaults are known.
    if (element && LoadDefaultStyles())
        Styles().ApplyText(*element);
}

void BookEditor::RememberTextStyle(TextElement* element)
{
    if (!element)
        return;
    // Read first, so that what this box does not set keeps its stored value.
    LoadDefaultStyles();
    Styles().RememberText(*element);
    // Each remember writes the whole style set back to the preferences at once.
    SaveDefaultStyles();
}

void BookEditor::ApplyDefaultImageStyle(ImageElement* element)
{
    if (element && LoadDefaultStyles())
        Styles().ApplyImage(*element);
}

void BookEditor::RememberImageStyle(ImageElement* element)
{
    if (!element)
        return;
    // Read first, so that what this box does not set keeps its stored value.
    LoadDefaultStyles();
    Styles().RememberImage(*element);
    SaveDefaultStyles();
}
