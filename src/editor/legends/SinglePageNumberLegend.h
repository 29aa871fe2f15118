// A single inner page: its number at the left.
#pragma once

#include "editor/legends/LegendStrategy.h"

class SinglePageNumberLegend : public LegendStrategy
{
public:
    explicit SinglePageNumberLegend(NavigationStrategy& navigation) : LegendStrategy(navigation) {}

    wxString GetLeftText() const override;
    wxString GetCenterText() const override { return wxString(); }
    wxString GetRightText() const override { return wxString(); }
};
