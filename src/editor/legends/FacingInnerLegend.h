// The inside of a folding card: its two inner sides, named top and bottom
// where the card's pages are stacked, else left and right.
#pragma once

#include "editor/legends/LegendStrategy.h"

class FacingInnerLegend : public LegendStrategy
{
public:
    explicit FacingInnerLegend(NavigationStrategy& navigation) : LegendStrategy(navigation) {}

    wxString GetLeftText() const override;
    wxString GetCenterText() const override { return wxString(); }
    wxString GetRightText() const override;
};
