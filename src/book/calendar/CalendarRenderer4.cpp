/*
 * Turns a decorated desk-calendar spread or page into a month grid on its calendar page. SetBounds
 * hands layout to the decorated object and copies back its rectangle and scale, so GetScale and
 * GetCentimetre follow it. RenderContent draws a spread's first page unchanged and renders the
 * calendar page. On an even page index it then paints that page white and draws a large month name
 * and a grid of seven columns and six rows, each cell carrying the day number, the weekday and a
 * national holiday's name.
 */
#include "book/calendar/CalendarRenderer4.h"

#include "book/calendar/CalendarDates.h"
#include "book/calendar/Holiday.h"
#include "book/containers/BookPage.h"
#include "book/spreads/FacingPages.h"
#include "render/RenderContext.h"
#include "render/TextBlock.h"

#include <wx/pen.h>

#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(CalendarRenderer4, CalendarDecorator);

namespace {

const wxColour kGridBlack(0, 0, 0);
const wxColour kRed(236, 0, 22);
const wxColour kLightBlue(108, 183, 212);

int Scaled(int points, double scale)
{
    return static_cast<int>(std::lround(points * scale));
}

// Monday 0 to Sunday 6.
int ColumnOf(wxDateTime::WeekDay weekday)
{
    // wxWidgets numbers Sunday 0: Sunday gives (0 + 6) % 7 = 6, Monday 0 and Saturday 5.
    return (weekday + 6) % 7;
}

}

CalendarDecorator* CalendarRenderer4::Clone() const
{
    return new CalendarRenderer4();
}

void CalendarRenderer4::SetBounds(const wxRect& rect)
{
    PrintableArea* decorated = GetDecorated();
    // Without a decorated object, the base class keeps the rectangle itself.
    if (!decorated) {
        Renderable::SetBounds(rect);
        return;
    }
    decorated->SetBounds(rect);
    m_bounds = decorated->GetBounds();
    m_scale = decorated->GetScale();
}

bool CalendarRenderer4::RenderContent(RenderContext& context, const wxRect&, int mode)
{
    PrintableArea* calendarPage = GetDecorated();
    if (!calendarPage)
        return false;
    if (FacingPages* spread = dynamic_cast<FacingPages*>(calendarPage)) {
        if (BookPage* first = spread->GetLeftPage())
            first->RenderContent(context, first->GetBounds(), mode);
        // A spread without a right page ends here, with only its left page drawn.
        calendarPage = spread->GetRightPage();
        if (!calendarPage)
            return true;
    }
    const wxRect p = calendarPage->GetBounds();
    calendarPage->RenderContent(context, p, mode);
    const unsigned pageIndex = GetPageIndex(*calendarPage);
    // Only even indices get a month, index n taking slot n / 2, so index 6 shows slot 3.
    if (pageIndex % 2)
        return true;

    context.SetPen(wxColour(), 1, wxJOIN_BEVEL, wxCAP_BUTT);
    context.SetFillColour(wxColour(255, 255, 255));
    context.DrawRectangle(p);

    const wxDateTime first = GetMonthShown(pageIndex / 2);
    const double s = GetScale();
    const int u = GetCentimetre();
    // Point sizes follow the scale: at 0.5 the title is 120 and the numbers 36.
    const wxFont title = CalendarFont("Georgia", Scaled(240, s), wxFONTWEIGHT_BOLD);
    const wxFont number = CalendarFont("Trebuchet MS", Scaled(72, s), wxFONTWEIGHT_BOLD);
    const wxFont weekday = CalendarFont("Trebuchet MS", Scaled(48, s), wxFONTWEIGHT_NORMAL);
    const wxFont holidayFont = CalendarFont("Trebuchet MS", Scaled(36, s), wxFONTWEIGHT_NORMAL);
    const auto draw = [&](const wxString& text, const wxFont& font, const wxColour& colour, int horizontal,
                          int vertical, const wxRect& rect) {
        // Each text's reference size is its own rect, where the other renderers use the page's
        // logical size.
        DrawText(context, text, font, colour, horizontal, vertical, rect, rect.GetSize());
    };

    // Right- and bottom-aligned in the grid area shifted half a centimetre down.
    draw(GetMonthName(first.GetMonth()), title, kLightBlue, TextBlock::kRight, TextBlock::kBottom,
         wxRect(p.x + 2 * u, p.y + 2 * u + u / 2, p.width - 4 * u, p.height - 4 * u));

    const int cellWidth = (p.width - 4 * u) / 7;
    const int cellHeight = (p.height - 4 * u) / 6;
    const TextBlock measure(number);
    int row = 0;
    // Day 1 sits in row 0 under its weekday, and each Sunday closes a row. A 31-day month starting
    // on a Sunday reaches row 5, the last of the six.
    for (const wxDateTime& day : GetDaysOfMonth(first)) {
        const wxDateTime::WeekDay w = day.GetWeekDay();
        const int cx = p.x + 2 * u + ColumnOf(w) * cellWidth;
        const int cy = p.y + 2 * u + row * cellHeight;
        const Holiday& holiday = GetHolidayName(day);
        const bool national = holiday.GetKind() == Holiday::kNational;
        const wxColour& colour = w == wxDateTime::Sat || w == wxDateTime::Sun || national ? kRed : kGridBlack;

        context.SetPen(kGridBlack, 1, wxJOIN_BEVEL, wxCAP_BUTT);
        context.SetFillColour(wxColour());
        context.DrawRectangle(wxRect(cx, cy, cellWidth, cellHeight));

        const wxString dayText = wxString::Format("%i", day.GetDay());
        draw(dayText, number, colour, TextBlock::kLeft, TextBlock::kBottom,
             wxRect(cx + u / 8, cy, cellWidth - u / 8, u));
        // The weekday follows the number a quarter centimetre on, using the number's measured
        // width.
        const int numberWidth = measure.GetExtent(dayText, context, number, wxSize(cellWidth, cellHeight)).x;
        draw(GetShortWeekdayName(w), weekday, colour, TextBlock::kLeft, TextBlock::kBottom,
             wxRect(cx + numberWidth + u / 4, cy, cellWidth - u / 8, u));
        // Only national holidays are named, below the cell's first centimetre; regional ones stay
        // black and unnamed.
        if (national)
            draw(holiday.GetName(), holidayFont, colour, TextBlock::kLeft, TextBlock::kTop,
                 wxRect(cx + u / 8, cy + u, cellWidth - u / 8, cellHeight - u / 8));
        if (w == wxDateTime::Sun)
            ++row;
    }
    return true;
}
