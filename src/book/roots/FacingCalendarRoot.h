// A calendar whose spreads stack an editable upper page over a locked lower
// page (the month grid); only the upper pages move.
#pragma once

#include "book/roots/CalendarRoot.h"

class FacingCalendarRoot : public CalendarRoot
{
public:
    FacingCalendarRoot(const PageLayout& layout, const LayoutVariant* variant, const Cover& cover);

    // Moves the upper page of spread from / 2 so that it lands in spread
    // to / 2, shifting the upper pages between; the lower pages stay.
    bool MovePage(unsigned from, unsigned to) override;
    // Upper pages are left pages, lower pages right pages and locked.
    bool AddPage(BookPage* page) override;

    wxDECLARE_ABSTRACT_CLASS(FacingCalendarRoot);
};
