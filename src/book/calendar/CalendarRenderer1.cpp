/*
 * Draws the page and month area through the decorator base, then sets the month name at the left
 * and the year at the right under the page, and below them one row per day. Each row holds the day
 * number, a bar, the short weekday, the week number on Mondays and on the first day, and the
 * right-aligned holiday name, with a grey rule under it.
 */
#include "book/calendar/CalendarRenderer1.h"

#include "book/calendar/CalendarDates.h"
#include "book/calendar/Holiday.h"
#include "catalogue/PageLayout.h"
#include "foundation/Numbers.h"
#include "render/RenderContext.h"
#include "render/TextBlock.h"

#include <wx/pen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CalendarRenderer1, CalendarDecorator);

namespace {

const wxColour kTextColour(0, 84, 150);
const wxColour kWeekendColour(236, 0, 22);
const wxColour kRegionalColour(236, 0, 140);
const wxColour kWeekColour(208, 208, 208);
const wxColour kRuleColour(192, 192, 192);

// Weekends and national holidays share the red, regional holidays are magenta, and other days are
// black; a regional holiday on a Saturday stays red because the weekend test comes first.
const wxColour& DayColour(const wxDateTime& day, Holiday::Kind holiday)
{
    static const wxColour black(0, 0, 0);
    const wxDateTime::WeekDay weekday = day.GetWeekDay();
    if (weekday == wxDateTime::Sat || weekday == wxDateTime::Sun || holiday == Holiday::kNational)
        return kWeekendColour;
    return holiday == Holiday::kRegional ? kRegionalColour : black;
}

}

CalendarDecorator* CalendarRenderer1::Clone() const
{
    return new CalendarRenderer1();
}

bool CalendarRenderer1::RenderContent(RenderContext& context, const wxRect& r, int mode)
{
    PrintableArea* page = RenderPageAndMonthArea(context, r, mode);
    if (!page)
        return false;

    const wxRect& p = page->GetBounds();
    const wxSize logical = page->GetSize();
    const int u = GetCentimetre();
    // 0.9 cm in device pixels at the current scale: at 300 dpi and scale 0.5 this is 300 × 0.45 /
    // 2.54 ≈ 53.
    const int rowHeight = static_cast<int>(MulDivRound(GetPageLayout()->GetDpi(), GetScale() * 0.9, 2.54));
    const int pageBottom = p.y + p.height;
    const wxFont font = CalendarFont("Verdana", 50, wxFONTWEIGHT_NORMAL);
    const wxDateTime first = GetMonthShown(GetPageIndex(*page));

    // The titles start half a centimetre below a third-centimetre gap under the page, and the
    // first row starts one centimetre lower.
    const int titleTop = pageBottom + u / 3 + u / 2;
    DrawText(context, GetMonthName(first.GetMonth()), font, kTextColour, TextBlock::kLeft, TextBlock::kTop,
             wxRect(r.x + u, titleTop, p.width, p.height), logical);
    DrawText(context, wxString::Format("%04lu", static_cast<unsigned long>(first.GetYear())), font, kTextColour,
             TextBlock::kRight, TextBlock::kTop, wxRect(r.x + r.width - u - p.width, titleTop, p.width, p.height),
             logical);

    // The titles map the page rectangle onto its logical size, but a row's rect is only rowHeight
    // high, so its reference keeps the same ratio: with p.width 500, logical.x 2000 and rowHeight
    // 53 it is 2000 × 212, and the row text matches the title scale.
    const wxSize rowReference(logical.x, static_cast<int>(MulDivRound(rowHeight, logical.x, p.width)));
    const auto drawRow = [&](const wxString& text, const wxColour& colour, int alignment, int x, int y) {
        DrawText(context, text, font, colour, alignment, TextBlock::kMiddle, wxRect(x, y, p.width, rowHeight),
                 rowReference);
    };
    int y = pageBottom + u / 3 + 3 * u / 2;
    for (const wxDateTime& day : GetDaysOfMonth(first)) {
        const Holiday& holiday = GetHolidayName(day);
        const wxColour& colour = DayColour(day, holiday.GetKind());
        drawRow(wxString::Format("%i", day.GetDay()), colour, TextBlock::kLeft, r.x + u, y);
        drawRow(" | ", colour, TextBlock::kLeft, r.x + 2 * u, y);
        drawRow(GetShortWeekdayName(day.GetWeekDay()), colour, TextBlock::kLeft, r.x + u + 3 * u / 2, y);
        if (holiday.GetKind() != Holiday::kNoHoliday)
            drawRow(holiday.GetName(), colour, TextBlock::kRight, r.x + r.width - u - p.width, y);
        if (day.GetDay() == 1 || day.GetWeekDay() == wxDateTime::Mon)
            drawRow(wxString::Format("/ KW %i", GetWeekNumber(day)), kWeekColour, TextBlock::kLeft,
                    r.x + u + 5 * u / 2, y);
        // y advances first, so the rule lies under the row just drawn.
        y += rowHeight;
        context.SetPen(kRuleColour, 1, wxJOIN_BEVEL, wxCAP_BUTT);
        context.DrawLine(wxPoint(r.x + u, y), wxPoint(r.x + r.width - u, y));
        // The pen goes back to wxColour() so later drawing does not pick up the rule colour.
        context.SetPen(wxColour(), 1, wxJOIN_BEVEL, wxCAP_BUTT);
    }
    return true;
}
