/*
 * Holds the two slot pages of a spread and routes every operation through them. Both setters go
 * through PutIntoSlot, which keeps each page's owner link and the background size in step.
 * SetBounds fits the spread and hands each page its SlotRect. Render draws the background, then
 * the content, then the overlay. Subclasses supply GetSize, GetPageOffset and SlotRect, and
 * through them the axis.
 */
#include "book/spreads/FacingPages.h"

#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/nodes/BookNodeVisitor.h"
#include "book/nodes/RenderMode.h"
#include "catalogue/PageLayout.h"
#include "render/RenderContext.h"

#include <wx/pen.h>

wxIMPLEMENT_ABSTRACT_CLASS(FacingPages, PrintableArea);

FacingPages::FacingPages(BookRoot& root) : PrintableArea(root) {}

FacingPages::~FacingPages() = default;

BookPage* FacingPages::PutIntoSlot(std::unique_ptr<BookPage>& slot, BookPage* page)
{
    // Releasing before reset keeps the old page alive for the caller. Its owner link is cleared so
    // that it no longer points at this spread.
    BookPage* old = slot.release();
    if (old)
        old->SetOwnerSpread(nullptr);
    slot.reset(page);
    if (page)
        page->SetOwnerSpread(this);
    // Runs after the slot has changed, so the new page count is in place.
    UpdateBackgroundSize();
    return old;
}

BookPage* FacingPages::SetLeftPage(BookPage* page)
{
    return PutIntoSlot(m_first, page);
}

BookPage* FacingPages::SetRightPage(BookPage* page)
{
    return PutIntoSlot(m_second, page);
}

int FacingPages::GetPageCount() const
{
    return (m_first ? 1 : 0) + (m_second ? 1 : 0);
}

wxPoint FacingPages::GetSecondPageOffset() const
{
    // Without a first page, the second page is the first one shown, so it starts at the origin.
    return m_first ? GetPageOffset() : wxPoint(0, 0);
}

bool FacingPages::IsOnFirstPage(const wxRect& box) const
{
    const wxPoint offset = GetSecondPageOffset();
    const wxPoint centre = box.GetPosition() + wxPoint(box.width / 2, box.height / 2);
    // On a left/right spread with pages 1000 wide, the offset is (1000, 0). A box at x 700 and 300
    // wide has its centre at 850 and lies on the first page. At x 900 its centre is 1050, so it
    // lies on the second page. With offset.y 0, the y test holds only for a centre above the page.
    return centre.x < offset.x || centre.y < offset.y;
}

ElementContainer* FacingPages::PageAtPoint(const wxPoint& point)
{
    // The second page is tested first, so it wins at a point both pages claim.
    if (m_second && m_second->HitTest(point))
        return m_second.get();
    if (m_first && m_first->HitTest(point))
        return m_first.get();
    return nullptr;
}

Quadruple FacingPages::GetMargins() const
{
    const int m = static_cast<int>(GetRoot().GetPageLayout().GetMargin());
    return {m, m, m, m};
}

Quadruple FacingPages::GetSnapMargins() const
{
    const int s = static_cast<int>(GetRoot().GetPageLayout().GetSnap());
    return {s, s, s, s};
}

int FacingPages::GetRangeFlags() const
{
    return PageRange::Content;
}

ElementContainer* FacingPages::GetFirstPage()
{
    // An empty first slot makes the second page the first. The result is null only when both slots
    // are empty.
    return m_first ? m_first.get() : m_second.get();
}

wxPoint FacingPages::GetFirstPageOffset() const
{
    // Matches GetFirstPage: a lone second page is placed at its usual offset.
    return !m_first && m_second ? GetPageOffset() : wxPoint(0, 0);
}

wxSize FacingPages::GetVisibleSize() const
{
    if (m_first && m_second)
        return GetSize();
    // A single page reports its own size, not the size of the whole spread.
    if (m_first || m_second)
        return (m_first ? m_first : m_second)->GetSize();
    return wxSize(0, 0);
}

void FacingPages::SetContentVisible(bool visible)
{
    PrintableArea::SetContentVisible(visible);
    for (BookPage* page : {m_first.get(), m_second.get()}) {
        if (page)
            page->SetContentVisible(visible);
    }
}

void FacingPages::SetBackgroundVisible(bool visible)
{
    PrintableArea::SetBackgroundVisible(visible);
    for (BookPage* page : {m_first.get(), m_second.get()}) {
        if (page)
            page->SetBackgroundVisible(visible);
    }
}

void FacingPages::Accept(BookNodeVisitor& visitor)
{
    visitor.BeginSpread(*this);
    if (m_first)
        m_first->Accept(visitor);
    if (m_second)
        m_second->Accept(visitor);
    visitor.EndSpread(*this);
}

bool FacingPages::IsValid() const
{
    return m_first || m_second;
}

VisibleBookNode* FacingPages::HitTest(const wxPoint& point)
{
    VisibleBookNode* second = m_second ? m_second->HitTest(point) : nullptr;
    VisibleBookNode* first = m_first ? m_first->HitTest(point) : nullptr;
    // Both pages are always tested. An element beats a page, and the second page's element beats
    // the first's. A page itself is answered only when neither page hit an element.
    if (second && second != m_second.get())
        return second;
    if (first && first != m_first.get())
        return first;
    return second ? second : first;
}

void FacingPages::SetBounds(const wxRect& target)
{
    // The slots are cut from GetBounds, so the spread must be fitted first.
    FitLogicalSize(target, GetSize());
    for (int slot = 0; slot < 2; ++slot) {
        if (BookPage* page = PageInSlot(slot))
            page->SetBounds(SlotRect(GetBounds(), slot));
    }
}

void FacingPages::Render(RenderContext& context, int mode)
{
    // The background goes first, so content and overlay lie above it. The overlay uses the outer
    // rectangle rather than the bounds.
    if (IsBackgroundVisible())
        RenderBackground(context, GetBounds(), mode);
    if (IsContentVisible()) {
        RenderContent(context, GetBounds(), mode);
        RenderOverlay(context, GetOuterRect(), mode);
    }
}

bool FacingPages::RenderContent(RenderContext& context, const wxRect& rect, int mode)
{
    // With both pages, each gets the whole spread rectangle, so elements may cross the fold.
    const bool both = m_first && m_second;
    for (int slot = 0; slot < 2; ++slot) {
        BookPage* page = PageInSlot(slot);
        // A page alone keeps its elements within its half.
        if (page)
            page->RenderContent(context, both ? rect : SlotRect(rect, slot), mode);
        else if (DrawsNodeMarks(mode))
            DrawEmptySlot(context, SlotRect(rect, slot));
    }
    return true;
}

bool FacingPages::RenderOverlay(RenderContext& context, const wxRect& rect, int mode)
{
    for (int slot = 0; slot < 2; ++slot) {
        if (BookPage* page = PageInSlot(slot))
            page->RenderOverlay(context, SlotRect(rect, slot), mode);
    }
    return true;
}

bool FacingPages::RenderBackground(RenderContext& context, const wxRect& rect, int mode)
{
    for (int slot = 0; slot < 2; ++slot) {
        BookPage* page = PageInSlot(slot);
        if (page)
            RenderPageBackground(context, *page, mode);
        else if (DrawsNodeMarks(mode))
            DrawEmptySlot(context, SlotRect(rect, slot));
    }
    // The fold is drawn only between two present pages, and only in modes that draw node marks.
    if (m_first && m_second && DrawsNodeMarks(mode))
        DrawFold(context, rect);
    return true;
}

bool FacingPages::RenderBackgroundClipped(RenderContext& context, const wxRect& rect, int mode)
{
    for (int slot = 0; slot < 2; ++slot) {
        if (BookPage* page = PageInSlot(slot))
            page->RenderBackgroundClipped(context, SlotRect(rect, slot), mode);
    }
    return true;
}

void FacingPages::RenderPageBackground(RenderContext& context, BookPage& page, int mode)
{
    // Content is switched on again afterwards, whatever it was before.
    page.SetContentVisible(false);
    page.Render(context, mode);
    page.SetContentVisible(true);
}

void FacingPages::DrawFold(RenderContext& context, const wxRect& rect) const
{
    const wxRect second = SlotRect(rect, 1);
    // A second slot lower than rect means a top/bottom split, so the fold runs across at second.y.
    // Otherwise it runs down at second.x, for example at x 100 for a rect at x 0 that is 200 wide.
    const bool across = second.y != rect.y;
    context.SetPen(wxColour(255, 255, 255), 1, wxJOIN_BEVEL, wxCAP_BUTT);
    if (across)
        context.DrawLine(wxPoint(rect.x, second.y), wxPoint(rect.x + rect.width, second.y));
    else
        context.DrawLine(wxPoint(second.x, rect.y), wxPoint(second.x, rect.y + rect.height));
}

void FacingPages::DrawEmptySlot(RenderContext& context, const wxRect& rect)
{
    context.SetPen(wxColour(128, 128, 128), 1, wxJOIN_BEVEL, wxCAP_BUTT);
    context.SetFillColour(wxColour(255, 255, 255));
    context.DrawRectangle(rect);
    // The two diagonals cross the frame corner to corner.
    context.DrawLine(rect.GetTopLeft(), wxPoint(rect.x + rect.width, rect.y + rect.height));
    context.DrawLine(wxPoint(rect.x + rect.width, rect.y), wxPoint(rect.x, rect.y + rect.height));
}
