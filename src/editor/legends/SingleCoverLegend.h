// A single cover page: the front first, the back after it.
#pragma once

#include "editor/legends/LegendStrategy.h"

class SingleCoverLegend : public LegendStrategy
{
public:
    explicit SingleCoverLegend(NavigationStrategy& navigation) : LegendStrategy(navigation) {}

    wxString GetLeftText() const override;
    wxString GetCenterText() const override { return wxString(); }
    wxString GetRightText() const override { return wxString(); }
};
