/*
 * Cover spread for books with a separate cover: back page on the left, spine in the middle, front
 * on the right, two cover pages plus the spine wide. It owns the spine, lays the three parts out
 * in device space from the logical size, and hit-tests front, spine and back in that order. It
 * renders backgrounds, content and overlays part by part, and draws a shared background across the
 * whole spread when there is one. The slot rectangles used in rendering rest on the device spine
 * width that SetBounds last stored.
 */
#include "book/spreads/FacingCoverPages.h"

#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/elements/ImageElement.h"
#include "book/nodes/BookNodeVisitor.h"
#include "book/nodes/RenderMode.h"
#include "catalogue/Cover.h"
#include "foundation/Numbers.h"
#include "render/RenderContext.h"

#include <wx/pen.h>

wxIMPLEMENT_ABSTRACT_CLASS(FacingCoverPages, FacingPages);

namespace {

// Slot numbers for SlotRect: back on the left, front on the right, spine between them.
const int kBack = 0;
const int kFront = 1;
const int kSpinePart = 2;

}

FacingCoverPages::FacingCoverPages(BookRoot& root) : FacingPages(root)
{
    // Sizes the background for a spread without a spine; SetSpine repeats this when the width
    // changes.
    UpdateBackgroundSize();
}

FacingCoverPages::~FacingCoverPages() = default;

Spine* FacingCoverPages::SetSpine(Spine* spine)
{
    // The old spine is released, not deleted, and returned with its owner cleared, so the caller
    // takes it over; the new spine is owned here.
    Spine* old = m_spine.release();
    if (old)
        old->SetOwnerSpread(nullptr);
    m_spine.reset(spine);
    if (spine)
        spine->SetOwnerSpread(this);
    UpdateBackgroundSize();
    return old;
}

int FacingCoverPages::GetSpineSize() const
{
    // The spine's logical width, or 0 without a spine.
    return m_spine ? m_spine->GetSize().x : 0;
}

wxSize FacingCoverPages::GetSize() const
{
    const wxSize& page = GetRoot().GetCover().GetPageSize();
    // For example, pages 2000 wide and a spine 150 wide give a spread 4150 wide.
    return wxSize(2 * page.x + GetSpineSize(), page.y);
}

wxPoint FacingCoverPages::GetPageOffset() const
{
    // The front's left edge in logical units: one page plus the spine.
    return wxPoint(GetRoot().GetCover().GetPageSize().x + GetSpineSize(), 0);
}

ElementContainer* FacingCoverPages::PartInHitOrder(int index) const
{
    // Front first, then the spine, then the back; any index past 1 gives the back.
    switch (index) {
    case 0:
        return GetRightPage();
    case 1:
        return m_spine.get();
    default:
        return GetLeftPage();
    }
}

ElementContainer* FacingCoverPages::PageAtPoint(const wxPoint& point)
{
    // The first part whose HitTest answers non-null wins.
    for (int i = 0; i < 3; ++i) {
        ElementContainer* part = PartInHitOrder(i);
        if (part && part->HitTest(point))
            return part;
    }
    return nullptr;
}

VisibleBookNode* FacingCoverPages::HitTest(const wxPoint& point)
{
    // The first pass returns at once a hit on an element inside a part. Only if every hit is a
    // part itself does the second pass return the first such part in hit order, so an element on
    // the back beats the bare front page.
    VisibleBookNode* hits[3] = {};
    for (int i = 0; i < 3; ++i) {
        ElementContainer* part = PartInHitOrder(i);
        hits[i] = part ? part->HitTest(point) : nullptr;
        if (hits[i] && hits[i] != part)
            return hits[i];
    }
    for (VisibleBookNode* hit : hits) {
        if (hit)
            return hit;
    }
    return nullptr;
}

Quadruple FacingCoverPages::GetMargins() const
{
    // The cover's margin, cast to int, on all four sides.
    const int m = static_cast<int>(GetRoot().GetCover().GetMargin());
    return {m, m, m, m};
}

Quadruple FacingCoverPages::GetSnapMargins() const
{
    const int s = static_cast<int>(GetRoot().GetCover().GetSnap());
    return {s, s, s, s};
}

int FacingCoverPages::GetRangeFlags() const
{
    return PageRange::Cover;
}

void FacingCoverPages::SetContentVisible(bool visible)
{
    // Visibility passes to the spine as well as the pages.
    FacingPages::SetContentVisible(visible);
    if (m_spine)
        m_spine->SetContentVisible(visible);
}

void FacingCoverPages::SetBackgroundVisible(bool visible)
{
    FacingPages::SetBackgroundVisible(visible);
    if (m_spine)
        m_spine->SetBackgroundVisible(visible);
}

void FacingCoverPages::Accept(BookNodeVisitor& visitor)
{
    // Front, back, spine, then the shared background if there is one, between the begin and end
    // calls.
    visitor.BeginCoverSpread(*this);
    if (GetRightPage())
        GetRightPage()->Accept(visitor);
    if (GetLeftPage())
        GetLeftPage()->Accept(visitor);
    if (m_spine)
        m_spine->Accept(visitor);
    if (HasCommonBackground())
        visitor.VisitBackground(GetBackgroundElement());
    visitor.EndCoverSpread(*this);
}

void FacingCoverPages::SetBounds(const wxRect& target)
{
    // For example, 4150 logical units fitted into 830 device pixels give pages of 2000 * 830 /
    // 4150 = 400 and a spine of 30: back at x, spine at x + 400, front at x + 430.
    FitLogicalSize(target, GetSize());
    const wxRect& r = GetBounds();
    const double logicalWidth = GetSize().x;
    // A zero logical width gives zero widths instead of a division by zero.
    const int pageWidth = logicalWidth > 0 ? MulDivRound(GetRoot().GetCover().GetPageSize().x, r.width, logicalWidth) : 0;
    m_deviceSpineWidth = logicalWidth > 0 ? MulDivRound(GetSpineSize(), r.width, logicalWidth) : 0;
    if (BookPage* back = GetLeftPage())
        back->SetBounds(wxRect(r.x, r.y, pageWidth, r.height));
    if (m_spine)
        m_spine->SetBounds(wxRect(r.x + pageWidth, r.y, m_deviceSpineWidth + 1, r.height));
    if (BookPage* front = GetRightPage())
        front->SetBounds(wxRect(r.x + pageWidth + m_deviceSpineWidth, r.y, pageWidth, r.height));
}

wxRect FacingCoverPages::SlotRect(const wxRect& rect, int slot) const
{
    // Splits rect around the stored device spine width; width 830 with a spine of 30 gives halves
    // of 400, the spine at x + 400 and the front at x + 430.
    const int half = (rect.width - m_deviceSpineWidth) / 2;
    switch (slot) {
    case kBack:
        return wxRect(rect.x, rect.y, half, rect.height);
    case kFront:
        return wxRect(rect.x + half + m_deviceSpineWidth, rect.y, half, rect.height);
    default:
        return wxRect(rect.x + half, rect.y, m_deviceSpineWidth, rect.height);
    }
}

bool FacingCoverPages::RenderContent(RenderContext& context, const wxRect& rect, int mode)
{
    // Back, front, spine in that order, each given the whole rect rather than its slot.
    for (ElementContainer* part : {static_cast<ElementContainer*>(GetLeftPage()),
                                   static_cast<ElementContainer*>(GetRightPage()),
                                   static_cast<ElementContainer*>(m_spine.get())}) {
        if (part)
            part->RenderContent(context, rect, mode);
    }
    return true;
}

bool FacingCoverPages::RenderOverlay(RenderContext& context, const wxRect& rect, int mode)
{
    if (GetLeftPage())
        GetLeftPage()->RenderOverlay(context, SlotRect(rect, kBack), mode);
    if (GetRightPage())
        GetRightPage()->RenderOverlay(context, SlotRect(rect, kFront), mode);
    if (m_spine)
        m_spine->RenderOverlay(context, SlotRect(rect, kSpinePart), mode);
    return true;
}

void FacingCoverPages::RenderPartBackground(RenderContext& context, ElementContainer& part, int mode) const
{
    // Draws only the part's background, and only when no shared background covers it; both flags
    // are set back to true afterwards, whatever they were before.
    part.SetContentVisible(false);
    part.SetBackgroundVisible(!HasCommonBackground());
    part.Render(context, mode);
    part.SetContentVisible(true);
    part.SetBackgroundVisible(true);
}

bool FacingCoverPages::RenderBackground(RenderContext& context, const wxRect& rect, int mode)
{
    // The shared background is drawn first, clipped to the whole rect; the parts then show no
    // background of their own.
    if (HasCommonBackground()) {
        context.SetClippingRect(rect);
        FillBackgroundColour(context, rect);
        DrawBackgroundPicture(context, rect, GetScaledBackground());
        context.ResetClipping();
    }
    const bool marks = DrawsNodeMarks(mode);
    // An empty page slot draws its marker only when node marks are drawn.
    for (BookPage* page : {GetLeftPage(), GetRightPage()}) {
        if (page)
            RenderPartBackground(context, *page, mode);
        else if (marks)
            DrawEmptySlot(context, rect);
    }
    // The front's left edge, and the spine's one device spine width further left.
    const int frontEdge = rect.x + (rect.width - m_deviceSpineWidth) / 2 + m_deviceSpineWidth;
    // The front's edge is drawn as a one-pixel white line, only when marks are drawn.
    context.SetPen(wxColour(255, 255, 255), 1, wxJOIN_BEVEL, wxCAP_BUTT);
    if (marks)
        context.DrawLine(wxPoint(frontEdge, rect.y), wxPoint(frontEdge, rect.y + rect.height));
    if (m_spine) {
        RenderPartBackground(context, *m_spine, mode);
        if (marks) {
            context.SetPen(wxColour(255, 255, 255), 1, wxJOIN_BEVEL, wxCAP_BUTT);
            // The spine's left edge; with frontEdge at x + 430 and a spine of 30 this is x + 400.
            context.DrawLine(wxPoint(frontEdge - m_deviceSpineWidth, rect.y),
                             wxPoint(frontEdge - m_deviceSpineWidth, rect.y + rect.height));
        }
    }
    return true;
}

bool FacingCoverPages::RenderBackgroundClipped(RenderContext& context, const wxRect& rect, int mode)
{
    // Without a shared background each part clips its own background to its slot of rect.
    if (!HasCommonBackground()) {
        if (GetLeftPage())
            GetLeftPage()->RenderBackgroundClipped(context, SlotRect(rect, kBack), mode);
        if (GetRightPage())
            GetRightPage()->RenderBackgroundClipped(context, SlotRect(rect, kFront), mode);
        if (m_spine)
            m_spine->RenderBackgroundClipped(context, SlotRect(rect, kSpinePart), mode);
        return true;
    }
    // The shared background fills everything at once, clipped to the outer rect or to the spread's
    // bounds depending on the mode, using the element's image holder rather than the scaled
    // background.
    context.SetClippingRect(ClipsToOuterRect(mode) ? rect : GetBounds());
    FillBackgroundColour(context, rect);
    DrawBackgroundPicture(context, rect, GetBackgroundElement().GetImageHolder());
    context.ResetClipping();
    return true;
}
