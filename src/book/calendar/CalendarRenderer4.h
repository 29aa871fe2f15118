// The calendar renderer that covers the calendar page of a spread (the lower
// page of a desk calendar) with a grid of weekday columns and week rows under
// a large month name; weekends and the holidays of the whole country in red,
// with their names. Registered as "cal8".
#pragma once

#include "book/calendar/CalendarDecorator.h"

class CalendarRenderer4 : public CalendarDecorator
{
public:
    CalendarRenderer4() = default;

    CalendarDecorator* Clone() const override;

    // Lays the decorated spread or page out into rect and takes over its
    // rectangle and scale.
    void SetBounds(const wxRect& rect) override;
    // The spread's first page as it is; the calendar page (the second page,
    // or the decorated page itself) with its month when its index is even.
    bool RenderContent(RenderContext& context, const wxRect& rect, int mode) override;

    wxDECLARE_DYNAMIC_CLASS(CalendarRenderer4);
};
