/*
 * Edits a spread of facing pages: EditorView asks it for the page under the pointer, the boxes of
 * one side, the area boxes may move in and snap guides, and each answer comes from the current
 * unit cast to FacingPages. Boxes are read from the spread's first page and split into sides by
 * where their rectangles lie. GetMoveArea reads the mode UpdateMoveMode last set from the
 * selection. Background commands pick one page, asking the user only when both pages exist and are
 * equally editable.
 */
#include "editor/views/EditLayoutView.h"

#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/elements/Element.h"
#include "book/spreads/FacingCoverPages.h"
#include "editor/BookEditor.h"
#include "editor/EditorDialogs.h"
#include "editor/EditorMessages.h"
#include "editor/decorators/GuidelineDecorator.h"

#include <wx/string.h>

wxIMPLEMENT_ABSTRACT_CLASS(EditLayoutView, EditorView);

namespace {

// Page kinds whose neighbour lies to the left (first page, right page,
// front cover) or to the right (last page, left page, back cover).
bool HasLeftNeighbourKind(int kind)
{
    return kind == 1 || kind == 4 || kind == 5;
}

bool HasRightNeighbourKind(int kind)
{
    return kind == 2 || kind == 3 || kind == 6;
}

bool IsEditable(const BookPage* page)
{
    // A missing page counts as not editable.
    return page && page->IsEditable();
}

} // namespace

FacingPages* EditLayoutView::GetSpread() const
{
    // Null when the unit shown is not a FacingPages, which every method here then treats as
    // nothing to do.
    return dynamic_cast<FacingPages*>(GetUnit());
}

ElementContainer* EditLayoutView::GetContainerAt(const wxPoint& point)
{
    FacingPages* spread = GetSpread();
    return spread ? spread->PageAtPoint(point) : nullptr;
}

wxPoint EditLayoutView::CollectElements(ElementContainer* container, std::vector<Element*>& elements)
{
    FacingPages* spread = GetSpread();
    ElementContainer* first = spread ? spread->GetFirstPage() : nullptr;
    // Without a container or a first page nothing is collected and the offset is zero.
    if (!container || !first)
        return wxPoint(0, 0);
    const wxPoint offset = spread->GetSecondPageOffset();
    const bool leftSide = container == spread->GetLeftPage();
    // Every box is read from the first page and kept when its side, by IsOnFirstPage, matches the
    // side of the container asked for.
    for (size_t i = 0; i < first->GetElementCount(); ++i) {
        Element* box = first->GetElement(i);
        if (spread->IsOnFirstPage(box->GetRect()) == leftSide)
            elements.push_back(box);
    }
    // The offset of the container's side: zero for the left page, the second page's offset
    // otherwise.
    return leftSide ? wxPoint(0, 0) : offset;
}

void EditLayoutView::SelectAll()
{
    FacingPages* spread = GetSpread();
    if (!GetEditor() || !spread)
        return;
    std::vector<Element*>& selection = GetEditor()->GetSelection();
    // The selection is rebuilt from both pages, any earlier selection dropped; a missing page adds
    // nothing.
    selection.clear();
    for (BookPage* page : {spread->GetLeftPage(), spread->GetRightPage()})
        if (page)
            for (size_t i = 0; i < page->GetElementCount(); ++i)
                selection.push_back(page->GetElement(i));
    Refresh();
}

void EditLayoutView::AddUnitGuides(GuidelineDecorator& guides, int tolerance, const wxSize& selection)
{
    FacingPages* spread = GetSpread();
    if (!spread)
        return;
    BookPage* left = spread->GetLeftPage();
    BookPage* right = spread->GetRightPage();
    const wxPoint shift = spread->GetSecondPageOffset();
    const wxPoint lineShift = spread->GetPageOffset();
    if (left)
        AddPageGuides(guides, tolerance, selection, left->GetSize(), wxPoint(0, 0), wxPoint(0, 0));
    if (right)
        AddPageGuides(guides, tolerance, selection, right->GetSize(), shift, lineShift);
    // Fold guides need both pages.
    if (!left || !right)
        return;
    // The selection's right (lower) edge on the fold from the left page, its
    // left (upper) edge on the fold from the right page.
    const wxSize page = left->GetSize();
    // A page offset with no vertical part means the pages lie side by side, so the fold is
    // vertical; otherwise they are stacked and it is horizontal.
    if (lineShift.y == 0) {
        // With a 500-pixel page and a 120-pixel selection, the left edge snaps to 380 so the right
        // edge meets the fold line at 500.
        guides.AddX(page.x - selection.x, tolerance, page.x, nullptr);
        guides.AddX(shift.x, tolerance, lineShift.x, nullptr);
    } else {
        guides.AddY(page.y - selection.y, tolerance, page.y, nullptr);
        guides.AddY(shift.y, tolerance, lineShift.y, nullptr);
    }
}

void EditLayoutView::UpdateMoveMode()
{
    // Staying on the page is the default whenever the selection, its page or that page's spread is
    // missing.
    m_moveMode = kStayOnPage;
    const std::vector<Element*>& selection = GetEditor()->GetSelection();
    // Only the first selected box decides the mode, and only when its owner is a BookPage.
    auto* page = selection.empty() ? nullptr : dynamic_cast<BookPage*>(selection.front()->GetOwner());
    FacingPages* spread = page ? page->GetOwnerSpread() : nullptr;
    if (!spread)
        return;
    // A page kind that allows both checks the left neighbour first.
    if (HasLeftNeighbourKind(page->GetPageKind()) && spread->GetLeftPage())
        m_moveMode = kOntoLeftPage;
    else if (HasRightNeighbourKind(page->GetPageKind()) && spread->GetRightPage())
        m_moveMode = kOntoRightPage;
}

wxRect EditLayoutView::GetMoveArea(Element* element)
{
    FacingPages* spread = GetSpread();
    // Moving onto the left page, the area spans the whole spread, placed at minus the page offset.
    if (spread && m_moveMode == kOntoLeftPage && IsEditable(spread->GetLeftPage()))
        return wxRect(-spread->GetPageOffset(), spread->GetSize());
    // Moving onto the right page, the area spans the whole spread from the origin.
    if (spread && m_moveMode == kOntoRightPage && IsEditable(spread->GetRightPage()))
        return wxRect(wxPoint(0, 0), spread->GetSize());
    ElementContainer* page = element ? element->GetOwner() : nullptr;
    // Otherwise the box stays within its own container's size; without an owner the area is empty.
    return wxRect(wxPoint(0, 0), page ? page->GetSize() : wxSize());
}

wxSize EditLayoutView::GetAreaSize(Element*)
{
    FacingPages* spread = GetSpread();
    return spread ? spread->GetSize() : wxSize();
}

void EditLayoutView::Paste()
{
    FacingPages* spread = GetSpread();
    // Pasting always targets the spread's first page and passes its visible size.
    if (GetEditor() && spread && spread->GetFirstPage())
        GetEditor()->Paste(spread->GetFirstPage(), wxPoint(-1, -1), spread->GetVisibleSize());
}

void EditLayoutView::RemoveBackgroundImage()
{
    FacingPages* spread = GetSpread();
    if (!GetEditor() || !spread)
        return;
    // A background shared by the spread is removed once for both pages, without asking which page.
    if (spread->HasCommonBackground()) {
        GetEditor()->RemoveCommonBackgroundImage(spread);
        return;
    }
    if (ElementContainer* page = ChoosePage(wxString::FromUTF8("Hintergrundbild entfernen"), true))
        GetEditor()->RemoveBackgroundImage(page);
}

void EditLayoutView::ChangeBackgroundColour()
{
    if (!GetSpread())
        return;
    if (ElementContainer* page = ChoosePage(wxString::FromUTF8("Hintergrundfarbe"), true))
        ChooseBackgroundColour(page);
}

ElementContainer* EditLayoutView::ChoosePage(const wxString& title, bool offerSpine)
{
    FacingPages* spread = GetSpread();
    if (!spread)
        return nullptr;
    BookPage* left = spread->GetLeftPage();
    BookPage* right = spread->GetRightPage();
    // With one page missing, the other is taken; with both missing, null.
    if (!left || !right)
        return left ? left : right;
    // When exactly one page is editable, that page is taken without asking.
    if (IsEditable(left) != IsEditable(right))
        return IsEditable(left) ? left : right;
    EditorDialogs* dialogs = EditorDialogs::Get();
    auto* cover = offerSpine ? dynamic_cast<FacingCoverPages*>(spread) : nullptr;
    // No dialog provider means no choice, and so null; the spine is offered only for a cover
    // spread.
    const auto choice = dialogs ? dialogs->ChoosePage(cover != nullptr, GetEditorMainWindow(), title) : std::nullopt;
    if (!choice)
        return nullptr;
    switch (*choice) {
    case 0:
        return left;
    case 1:
        return right;
    // Any choice past the two pages means the spine, which exists only for a cover spread.
    default:
        return cover ? cover->GetSpine() : nullptr;
    }
}
