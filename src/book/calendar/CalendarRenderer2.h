// The calendar renderer that sets the month in one line of day numbers under
// the picture area, each week opened by a mark with its number; weekends and
// holidays in bold grey. Registered at five font sizes as "cal2" to "cal5"
// and "cal7".
#pragma once

#include "book/calendar/CalendarDecorator.h"

class CalendarRenderer2 : public CalendarDecorator
{
public:
    // The day numbers at pointSize; the month name at 3/2 and the week
    // numbers at 2/3 of it.
    explicit CalendarRenderer2(int pointSize = 30);

    int GetFontSize() const { return m_fontSize; }

    // Keeps the font size.
    CalendarDecorator* Clone() const override;

    // The outer area fitted into rect (whatever the fit flag), the page at
    // its top.
    void SetBounds(const wxRect& rect) override;
    // The page's content, then the month name and the line of days, which
    // ends half a centimetre inside the page's right edge.
    bool RenderContent(RenderContext& context, const wxRect& rect, int mode) override;

private:
    int m_fontSize;

    wxDECLARE_DYNAMIC_CLASS(CalendarRenderer2);
};
