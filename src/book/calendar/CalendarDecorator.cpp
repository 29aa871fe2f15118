/*
 * Renders a calendar's month page through the area it decorates. Layout figures come from the
 * product layout, which is reached through the decorated area's root. Each overridden phase passes
 * on to the decorated area with its own bounds, some of them grown by the layout margin.
 * FitAbovePage lays out the renderer first and then places the page within the renderer's
 * resulting bounds. RenderPageAndMonthArea draws the page and whites out the rest of the
 * rectangle, so the month can be drawn there next.
 */
#include "book/calendar/CalendarDecorator.h"

#include "book/BookRoot.h"
#include "book/calendar/CalendarDates.h"
#include "book/containers/BookPage.h"
#include "catalogue/PageLayout.h"
#include "foundation/Numbers.h"
#include "render/FontRegistry.h"
#include "render/RectHelpers.h"
#include "render/RenderContext.h"
#include "render/TextBlock.h"

#include <wx/pen.h>

#include <algorithm>

wxIMPLEMENT_ABSTRACT_CLASS(CalendarDecorator, RenderableDecorator);

namespace {

Quadruple AllSides(int value)
{
    return Quadruple{value, value, value, value};
}

// Rectangles with no area are skipped, so callers may pass strips of zero or negative height.
void FillWhite(RenderContext& context, const wxRect& rect)
{
    if (rect.width <= 0 || rect.height <= 0)
        return;
    context.SetPen(wxColour(), 1, wxJOIN_BEVEL, wxCAP_BUTT);
    context.SetFillColour(wxColour(255, 255, 255));
    context.DrawRectangle(rect);
}

}

const PageLayout* CalendarDecorator::GetPageLayout() const
{
    // The root's layout is reached only through the decorated area; without one there is no
    // layout.
    return GetDecorated() ? &GetDecorated()->GetRoot().GetPageLayout() : nullptr;
}

wxSize CalendarDecorator::GetSize() const
{
    const PageLayout* layout = GetPageLayout();
    return layout ? layout->GetOuterSize() : wxSize(0, 0);
}

Quadruple CalendarDecorator::GetMargins() const
{
    const PageLayout* layout = GetPageLayout();
    return AllSides(layout ? static_cast<int>(layout->GetMargin()) : 0);
}

Quadruple CalendarDecorator::GetSnapMargins() const
{
    const PageLayout* layout = GetPageLayout();
    return AllSides(layout ? static_cast<int>(layout->GetSnap()) : 0);
}

bool CalendarDecorator::RenderOverlay(RenderContext& context, const wxRect&, int mode)
{
    PrintableArea* decorated = GetDecorated();
    if (!decorated)
        return false;
    // The layout is non-null here because a decorated area exists. Inflate grows every side:
    // bounds of 100×200 with margin 10 become 120×220, starting 10 up and 10 left.
    const int margin = static_cast<int>(GetPageLayout()->GetMargin());
    return decorated->RenderOverlay(context, wxRect(decorated->GetBounds()).Inflate(margin), mode);
}

bool CalendarDecorator::RenderBackground(RenderContext& context, const wxRect&, int mode)
{
    PrintableArea* decorated = GetDecorated();
    // The incoming rect is ignored; the decorated area draws into its own bounds.
    return decorated && decorated->RenderBackground(context, decorated->GetBounds(), mode);
}

bool CalendarDecorator::RenderBackgroundClipped(RenderContext& context, const wxRect&, int mode)
{
    PrintableArea* decorated = GetDecorated();
    if (!decorated)
        return false;
    const int margin = static_cast<int>(GetPageLayout()->GetMargin());
    return decorated->RenderBackgroundClipped(context, wxRect(decorated->GetBounds()).Inflate(margin), mode);
}

void CalendarDecorator::Render(RenderContext& context, int mode)
{
    const wxRect rect = GetBounds();
    FillWhite(context, rect);
    if (IsBackgroundVisible())
        RenderBackground(context, rect, mode);
    if (IsContentVisible())
        RenderContent(context, rect, mode);
    // The outline is drawn last so that it lies over the background and content.
    context.SetPen(wxColour(0, 0, 0), 1, wxJOIN_BEVEL, wxCAP_BUTT);
    context.SetFillColour(wxColour());
    context.DrawRectangle(rect);
}

int CalendarDecorator::GetCentimetre() const
{
    const PageLayout* layout = GetPageLayout();
    // Rounds dpi × scale / 2.54; for example 300 dpi at scale 1 gives 118.
    return layout ? static_cast<int>(MulDivRound(layout->GetDpi(), GetScale(), 2.54)) : 0;
}

unsigned CalendarDecorator::GetPageIndex(const PrintableArea& area)
{
    const BookPage* page = dynamic_cast<const BookPage*>(&area);
    // A spread is not a BookPage, so it gets 0.
    return page ? area.GetRoot().GetPageIndex(page) : 0;
}

wxDateTime CalendarDecorator::GetMonthShown(unsigned pageIndex) const
{
    const BookRoot& root = GetDecorated()->GetRoot();
    // The page index is added to the month number and carries into the years: start month 11 with
    // page index 3 gives month number 14, which is January of the next year.
    return FirstDayOfCalendarMonth(root.GetYear(), root.GetMonth(), pageIndex);
}

void CalendarDecorator::SetBounds(const wxRect& rect)
{
    FitAbovePage(rect, m_fit != 0);
}

void CalendarDecorator::FitAbovePage(const wxRect& rect, bool fit)
{
    PrintableArea* page = GetDecorated();
    if (!page) {
        Renderable::SetBounds(rect);
        return;
    }
    const PageLayout& layout = *GetPageLayout();
    const wxSize outer = layout.GetOuterSize();
    const wxSize pageSize = layout.GetPageSize();
    wxRect area = rect;
    // The outer.x > 0 test keeps the MulDiv below from dividing by zero.
    if (!fit && outer.x > 0) {
        // Room for the page and a month below it (0.4 of its height), at
        // the top-left corner, as tall as the outer area is at that width.
        FitRect(wxRect(0, 0, pageSize.x, pageSize.y * 14 / 10), rect, &area, 0);
        area.height = MulDiv(area.width, outer.y, outer.x);
        area.width = std::max(area.width, rect.width);
    }
    FitLogicalSize(area, outer);
    wxRect pageRect;
    // The page is fitted into the renderer's bounds as they stand after FitLogicalSize.
    FitRect(wxRect(pageSize), GetBounds(), &pageRect, 0);
    // The page moves down by 1.2 cm; at 118 pixels per centimetre that is 142 (141.6 rounded).
    pageRect.y += static_cast<int>(MulDivRound(GetCentimetre(), 12, 10));
    page->SetBounds(pageRect);
}

PrintableArea* CalendarDecorator::RenderPageAndMonthArea(RenderContext& context, const wxRect& rect, int mode)
{
    PrintableArea* page = GetDecorated();
    if (!page)
        return nullptr;
    const wxRect& p = page->GetBounds();
    // The page content is drawn first, so the two white strips then cover anything it drew above
    // or below the page. The strips' heights can come out as zero or less, which FillWhite skips.
    page->RenderContent(context, p, mode);
    const int bottom = p.y + p.height;
    FillWhite(context, wxRect(rect.x, rect.y, rect.width, p.y - rect.y));
    FillWhite(context, wxRect(rect.x, bottom, rect.width, rect.y + rect.height - bottom));
    return page;
}

wxFont CalendarDecorator::CalendarFont(const wxString& face, int pointSize, int weight)
{
    // Point sizes below 1, which scaling can produce, are raised to 1.
    return MakeFont(std::max(pointSize, 1), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, weight, false, face);
}

void CalendarDecorator::DrawText(RenderContext& context, const wxString& text, const wxFont& font,
                                 const wxColour& colour, int horizontal, int vertical, const wxRect& rect,
                                 const wxSize& reference)
{
    TextBlock block(font);
    block.SetText(text);
    block.SetColour(colour);
    block.SetHorizontalAlignment(horizontal);
    block.SetVerticalAlignment(vertical);
    block.DrawScaled(context, rect, reference);
}
