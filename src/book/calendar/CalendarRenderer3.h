// The calendar renderer that rules the month as a table of 32 rows under the
// picture area, in hand-drawn blue lines that waver anew at every drawing:
// the year and the month name above, one row per day with its number and
// weekday, the week number on Mondays and on the first day, and holiday
// names. Registered as "cal6".
//
// The waver comes from the program's shared random generator, which is not
// locked: GUI thread only.
#pragma once

#include "book/calendar/CalendarDecorator.h"

class CalendarRenderer3 : public CalendarDecorator
{
public:
    CalendarRenderer3() = default;

    CalendarDecorator* Clone() const override;

    // The page's content, then the year, the month name and the table.
    bool RenderContent(RenderContext& context, const wxRect& rect, int mode) override;

    // A line from one point to another along a row or a column, in steps of
    // step pixels each displaced sideways by a random amount from −step/16
    // to step/16; straight when it is no longer than one step.
    static void DrawWaveringLine(RenderContext& context, const wxPoint& from, const wxPoint& to, int step);

    wxDECLARE_DYNAMIC_CLASS(CalendarRenderer3);
};
