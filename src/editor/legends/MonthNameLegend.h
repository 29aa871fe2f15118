// The month a calendar unit shows, counted from the calendar's first month
// (its options "month", counted from 0, and "year") and carried into the
// following years.
#pragma once

#include "editor/legends/LegendStrategy.h"

class MonthNameLegend : public LegendStrategy
{
public:
    explicit MonthNameLegend(NavigationStrategy& navigation) : LegendStrategy(navigation) {}

    wxString GetLeftText() const override;
    wxString GetCenterText() const override { return wxString(); }
    wxString GetRightText() const override { return wxString(); }
};
