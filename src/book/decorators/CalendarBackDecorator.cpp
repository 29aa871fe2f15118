/*
 * Draws the calendar back's imprint field as a black outline within the decorated page's bounds,
 * scaled by the page's scale; its other render phases do nothing and answer true.
 */
#include "book/decorators/CalendarBackDecorator.h"

#include "book/containers/BookPage.h"
#include "render/RenderContext.h"

#include <wx/pen.h>

#include <cmath>

wxIMPLEMENT_ABSTRACT_CLASS(CalendarBackDecorator, SimpleDecorator);

CalendarBackDecorator::CalendarBackDecorator(BookPage& page) : SimpleDecorator(page.GetRoot())
{
    SetDecorated(&page);
}

bool CalendarBackDecorator::RenderContent(RenderContext& context, const wxRect& rect, int mode)
{
    // 359 × 152 layout units, 200 above the bottom edge; the fill is left as
    // the page's background phase set it.
    const wxRect page = GetDecorated()->GetBounds();
    const double scale = GetDecorated()->GetScale();
    // Example: at scale 0.5 the field is 180 × 76 pixels (179.5 rounds away from zero), with its
    // bottom 100 pixels above the page's bottom edge, centred horizontally.
    const int width = static_cast<int>(std::lround(359 * scale));
    const int height = static_cast<int>(std::lround(152 * scale));
    const int above = static_cast<int>(std::lround(200 * scale));
    context.SetPen(*wxBLACK, 1, wxJOIN_BEVEL, wxCAP_BUTT);
    context.DrawRectangle(wxRect(page.x + (page.width - width) / 2, page.y + page.height - above - height, width, height));
    return true;
}
