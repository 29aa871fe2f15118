/*
 * Draws the year and the month name under the picture area, and below them a ruled table of 32
 * rows and 9 columns that fills rect down to a centimetre above its foot. A Table value carries
 * the grid rectangle, the centimetre, the dpi and the page-to-layout ratio. DrawRules lays the
 * wavering rules over the grid, and DrawDays then fills one row per day. Weekends and any holiday
 * are set in reds, other days in blues.
 */
#include "book/calendar/CalendarRenderer3.h"

#include "book/calendar/CalendarDates.h"
#include "book/calendar/Holiday.h"
#include "catalogue/PageLayout.h"
#include "foundation/Numbers.h"
#include "render/RenderContext.h"
#include "render/TextBlock.h"

#include <wx/math.h>
#include <wx/pen.h>

#include <cmath>
#include <cstdlib>

wxIMPLEMENT_DYNAMIC_CLASS(CalendarRenderer3, CalendarDecorator);

namespace {

const wxColour kDarkBlue(11, 59, 106);
const wxColour kPaleBlue(186, 198, 221);
const wxColour kMiddleBlue(103, 129, 172);
const wxColour kDarkRed(156, 13, 34);
const wxColour kPaleRed(204, 108, 102);
const char* const kFace = "montaukproreg";
const int kRows = 32;
const int kColumns = 9;

// Where the month's table goes and how the page's logical units map onto it.
struct Table {
    wxRect grid;
    int u;            // one centimetre in device pixels
    int dpi;
    int pageWidth;    // device pixels
    int logicalWidth; // layout units

    // Column k of 9, spread evenly and rounded: on a 900-pixel grid, Column(7) lies 700 pixels in.
    int Column(int k) const { return grid.x + wxRound(grid.width * k / double(kColumns)); }
    int Row(int i) const { return grid.y + wxRound(grid.height * i / double(kRows)); }
    // Converts device pixels to layout units by the page's width ratio on both axes: with
    // pageWidth 500 and logicalWidth 2000, a 50 × 30 box becomes 200 × 120.
    wxSize Logical(int width, int height) const
    {
        return wxSize(static_cast<int>(MulDivRound(width, logicalWidth, pageWidth)),
                      static_cast<int>(MulDivRound(height, logicalWidth, pageWidth)));
    }
};

void DrawRules(RenderContext& context, const Table& table)
{
    const wxRect& g = table.grid;
    context.SetPen(kPaleBlue, table.u / 10, wxJOIN_BEVEL, wxCAP_BUTT);
    // Vertical rules stand only at these columns. The first column holds the number and weekday,
    // week numbers are right-aligned in columns 1 to 3, and holiday names in columns 7 to 9.
    for (int k : {0, 1, 3, 5, 7, 9}) {
        const int x = table.Column(k);
        CalendarRenderer3::DrawWaveringLine(context, wxPoint(x, g.y), wxPoint(x, g.y + g.height), table.u);
    }
    // All 33 horizontal rules, top edge to bottom edge.
    for (int i = 0; i <= kRows; ++i) {
        const int y = table.Row(i);
        CalendarRenderer3::DrawWaveringLine(context, wxPoint(g.x, y), wxPoint(g.x + g.width, y), table.u);
    }
}

void DrawDays(RenderContext& context, const Table& table, const wxDateTime& first)
{
    const int u = table.u;
    // Each cell leaves out a tenth of a centimetre, the width of the rule pen.
    const int cell = table.grid.width / kColumns - u / 10;
    const int rowHeight = table.grid.height / kRows - u / 10;
    const wxSize narrow = table.Logical(cell / 2, rowHeight);
    const wxSize wide = table.Logical(2 * cell, rowHeight);
    const wxFont number = CalendarRenderer3::CalendarFont(kFace, table.dpi / 5, wxFONTWEIGHT_BOLD);
    const wxFont weekday = CalendarRenderer3::CalendarFont(kFace, table.dpi / 6, wxFONTWEIGHT_NORMAL);
    const wxFont holidayFont = CalendarRenderer3::CalendarFont(kFace, table.dpi / 8, wxFONTWEIGHT_NORMAL);
    const int x0 = table.grid.x;
    for (const wxDateTime& day : GetDaysOfMonth(first)) {
        const int d = day.GetDay();
        // Day d goes in row d, a tenth of a centimetre below its rule, so row 0 stays empty and
        // rows 1 to 31 hold the days.
        const int y = table.grid.y + u / 10 + wxRound(table.grid.height * d / double(kRows));
        const Holiday& holiday = GetHolidayName(day);
        const wxDateTime::WeekDay w = day.GetWeekDay();
        const bool marked = w == wxDateTime::Sat || w == wxDateTime::Sun || holiday.GetKind() != Holiday::kNoHoliday;
        CalendarRenderer3::DrawText(context, wxString::Format("%i", d), number, marked ? kDarkRed : kDarkBlue,
                                    TextBlock::kRight, TextBlock::kMiddle, wxRect(x0, y, cell / 2, rowHeight),
                                    narrow);
        // The weekday starts six fifths of a half cell in, just clear of the right-aligned
        // number's box.
        CalendarRenderer3::DrawText(context, GetShortWeekdayName(w), weekday, marked ? kPaleRed : kMiddleBlue,
                                    TextBlock::kLeft, TextBlock::kMiddle,
                                    wxRect(x0 + 6 * (cell / 2) / 5, y, cell / 2, rowHeight), narrow);
        if (holiday.GetKind() != Holiday::kNoHoliday)
            CalendarRenderer3::DrawText(context, holiday.GetName(), holidayFont, kPaleRed, TextBlock::kRight,
                                        TextBlock::kTop, wxRect(table.Column(7), y, 2 * cell, rowHeight), wide);
        if (d == 1 || w == wxDateTime::Mon)
            CalendarRenderer3::DrawText(context, wxString::Format("KW %i", GetWeekNumber(day)), weekday, kPaleBlue,
                                        TextBlock::kRight, TextBlock::kTop,
                                        wxRect(table.Column(1), y, 2 * cell, rowHeight), wide);
    }
}

}

CalendarDecorator* CalendarRenderer3::Clone() const
{
    return new CalendarRenderer3();
}

bool CalendarRenderer3::RenderContent(RenderContext& context, const wxRect& r, int mode)
{
    PrintableArea* page = RenderPageAndMonthArea(context, r, mode);
    if (!page)
        return false;

    const wxRect& p = page->GetBounds();
    const wxSize logical = page->GetSize();
    const int u = GetCentimetre();
    const int dpi = static_cast<int>(GetPageLayout()->GetDpi());
    const int x0 = r.x + u;
    const int top = p.y + p.height + u / 3;
    const wxDateTime first = GetMonthShown(GetPageIndex(*page));

    DrawText(context, wxString::Format("%04lu", static_cast<unsigned long>(first.GetYear())),
             CalendarFont(kFace, dpi, wxFONTWEIGHT_BOLD), kPaleBlue, TextBlock::kLeft, TextBlock::kTop,
             wxRect(x0, top, p.width, p.height), logical);
    // The month name sits a centimetre below the year's top, right-aligned a centimetre inside
    // rect.
    DrawText(context, GetMonthName(first.GetMonth()), CalendarFont(kFace, dpi / 2, wxFONTWEIGHT_BOLD), kDarkBlue,
             TextBlock::kRight, TextBlock::kTop, wxRect(r.x + r.width - u - p.width, top + u, p.width, p.height),
             logical);

    // The grid starts three centimetres under the titles and spans rect less a centimetre at the
    // left, right and bottom.
    const int gridTop = top + 3 * u;
    const Table table{wxRect(x0, gridTop, r.width - 2 * u, r.y + r.height - u - gridTop), u, dpi, p.width,
                      logical.x};
    DrawRules(context, table);
    DrawDays(context, table, first);
    return true;
}

void CalendarRenderer3::DrawWaveringLine(RenderContext& context, const wxPoint& from, const wxPoint& to, int step)
{
    // Along x for a row, along y for a column; the waver goes across.
    const bool row = from.y == to.y;
    // Any line whose ends differ in y is handled as a column and measured by its y extent alone.
    const int length = row ? std::abs(to.x - from.x) : std::abs(to.y - from.y);
    // A step of zero or less is also drawn straight, since it would never advance the loop below.
    if (step <= 0 || step >= length) {
        context.DrawLine(from, to);
        return;
    }
    const int direction = (row ? to.x - from.x : to.y - from.y) < 0 ? -1 : 1;
    wxPoint previous = from;
    // Intermediate points fall every step along the axis, and the closing segment ends the line
    // exactly at to, whatever the waver.
    for (int along = step; along < length; along += step) {
        // Below a step of 8, step/8 and step/16 are both 0, so the segments stay on the straight
        // line.
        const int waver = static_cast<int>(MulDivRound(RandomNumber(), step / 8, 2147483647)) - step / 16;
        const wxPoint next = row ? wxPoint(from.x + direction * along, from.y + waver)
                                 : wxPoint(from.x + waver, from.y + direction * along);
        context.DrawLine(previous, next);
        previous = next;
    }
    context.DrawLine(previous, to);
}
