/*
 * Lays out a month as one line of day numbers under the picture area, anchored at the right.
 * MakeDayInfos collects the days with each number's width measured in the font it is drawn in.
 * RenderContent sums those widths with the spaces and week gaps into a total in layout units. It
 * then walks the same sequence and places each day at the right end minus the scaled part still to
 * come. The month name sits above the line, and each week opens with a vertical mark and a small
 * week number.
 */
#include "book/calendar/CalendarRenderer2.h"

#include "book/calendar/CalendarDates.h"
#include "book/calendar/DayInfo.h"
#include "book/calendar/Holiday.h"
#include "catalogue/PageLayout.h"
#include "foundation/Numbers.h"
#include "render/RenderContext.h"
#include "render/TextBlock.h"

#include <wx/math.h>
#include <wx/pen.h>

#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(CalendarRenderer2, CalendarDecorator);

namespace {

const wxColour kBlack(0, 0, 0);
const wxColour kMarkedColour(128, 128, 128);

// Any day with a holiday name counts as marked, whether the holiday is regional or national, and
// so do Saturdays and Sundays.
bool IsMarked(const DayInfo& day)
{
    return day.weekday == wxDateTime::Sat || day.weekday == wxDateTime::Sun || !day.holiday.empty();
}

// A week mark stands before the first day and before every Monday.
bool OpensWeek(const DayInfoList& days, size_t index)
{
    return index == 0 || days[index].weekday == wxDateTime::Mon;
}

// The days from first on, their numbers measured in the font they are drawn in.
DayInfoList MakeDayInfos(RenderContext& context, const wxDateTime& first, const wxFont& normal, const wxFont& bold)
{
    DayInfoList days;
    for (const wxDateTime& date : GetDaysOfMonth(first)) {
        DayInfo day;
        day.day = date.GetDay();
        day.week = wxString::Format("%i", GetWeekNumber(date));
        day.weekday = date.GetWeekDay();
        day.dayText = wxString::Format("%i", day.day);
        day.holiday = GetHolidayName(date).GetName();
        // The width must be measured in the font RenderContent later draws with, or the summed
        // total would not match the drawn line.
        context.SetWxFont(IsMarked(day) ? bold : normal);
        context.GetTextExtent(day.dayText, &day.width, nullptr);
        days.push_back(day);
    }
    return days;
}

}

CalendarRenderer2::CalendarRenderer2(int pointSize) : m_fontSize(pointSize) {}

CalendarDecorator* CalendarRenderer2::Clone() const
{
    return new CalendarRenderer2(m_fontSize);
}

void CalendarRenderer2::SetBounds(const wxRect& rect)
{
    FitAbovePage(rect, true);
}

bool CalendarRenderer2::RenderContent(RenderContext& context, const wxRect& r, int mode)
{
    PrintableArea* page = RenderPageAndMonthArea(context, r, mode);
    if (!page)
        return false;

    const wxRect& p = page->GetBounds();
    const wxSize logical = page->GetSize();
    const double s = GetScale();
    const int u = GetCentimetre();
    const wxFont normal = CalendarFont("Verdana", m_fontSize, wxFONTWEIGHT_NORMAL);
    const wxFont bold = CalendarFont("Verdana", m_fontSize, wxFONTWEIGHT_BOLD);
    const wxFont weekFont = CalendarFont("Verdana", wxRound(m_fontSize * 2.0 / 3.0), wxFONTWEIGHT_NORMAL);
    const wxFont titleFont = CalendarFont("Verdana", wxRound(m_fontSize * 3.0 / 2.0), wxFONTWEIGHT_NORMAL);

    // Measures in layout units.
    int spaceWidth = 0, spaceHeight = 0, weekHeight = 0;
    context.SetWxFont(normal);
    context.GetTextExtent(" ", &spaceWidth, &spaceHeight);
    context.SetWxFont(weekFont);
    context.GetTextExtent(" ", nullptr, &weekHeight);
    // A fifth of a centimetre in unscaled units, placed before each week's first day.
    const int gap = static_cast<int>(MulDivRound(GetPageLayout()->GetDpi(), 0.2, 2.54));

    const wxDateTime first = GetMonthShown(GetPageIndex(*page));
    const DayInfoList days = MakeDayInfos(context, first, normal, bold);
    // The total is the number widths, plus a space before every day but the first, plus a gap
    // before each week. For example, widths 10 and 12, space 4 and gap 6, where only the first day
    // opens a week, give 10 + 4 + 12 + 6 = 32.
    long long total = 0;
    for (size_t i = 0; i < days.size(); ++i)
        total += days[i].width + (i > 0 ? spaceWidth : 0) + (OpensWeek(days, i) ? gap : 0);

    const int pageBottom = p.y + p.height;
    // Midway between the page's bottom and half a centimetre above rect's bottom.
    const int y0 = pageBottom + (r.y + r.height - u / 2 - pageBottom) / 2;
    DrawText(context, GetMonthName(first.GetMonth()), titleFont, kBlack, TextBlock::kLeft, TextBlock::kTop,
             wxRect(p.x + u / 2, y0, p.width, p.height), logical);

    const int markHeight = 2 * wxRound(spaceHeight * s);
    // Raised so the week number's bottom meets the foot of the mark.
    const int weekTop = y0 + markHeight - wxRound(weekHeight * s);
    long long offset = 0;
    for (size_t i = 0; i < days.size(); ++i) {
        const DayInfo& day = days[i];
        // Continuing the example with right end R: day one's mark stands at R − 32s and its number
        // at R − 26s. Offset is then 20, so day two lands at R − 12s and ends exactly at R.
        int x = p.x + p.width - u / 2 - wxRound((total - offset) * s);
        if (OpensWeek(days, i)) {
            context.SetPen(kBlack, 1, wxJOIN_BEVEL, wxCAP_BUTT);
            context.DrawLine(wxPoint(x, y0), wxPoint(x, y0 + markHeight));
            x += wxRound(gap * s);
            offset += gap;
            DrawText(context, day.week, weekFont, kBlack, TextBlock::kLeft, TextBlock::kTop,
                     wxRect(x, weekTop, p.width, p.height), logical);
        }
        const bool marked = IsMarked(day);
        DrawText(context, day.dayText, marked ? bold : normal, marked ? kMarkedColour : kBlack, TextBlock::kLeft,
                 TextBlock::kTop, wxRect(x, y0, p.width, p.height), logical);
        offset += day.width + spaceWidth;
    }
    return true;
}
