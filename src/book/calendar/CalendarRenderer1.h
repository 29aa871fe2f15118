// The calendar renderer that lists the month under the picture area, one
// row per day: the day, its weekday, the week number on Mondays and on the
// first day, and the holiday name at the right. Registered as "cal1".
#pragma once

#include "book/calendar/CalendarDecorator.h"

class CalendarRenderer1 : public CalendarDecorator
{
public:
    CalendarRenderer1() = default;

    CalendarDecorator* Clone() const override;

    // The page's content, then the month name, the year and the rows.
    bool RenderContent(RenderContext& context, const wxRect& rect, int mode) override;

    wxDECLARE_DYNAMIC_CLASS(CalendarRenderer1);
};
