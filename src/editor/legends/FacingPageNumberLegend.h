// The page numbers of an inner spread of a book. Where the first spread
// holds one right page, unit 0 shows only "Seite 1" at the right, unit i
// the numbers 2i and 2i + 1, and a last spread with only a left page no
// right number; otherwise unit i shows 2i + 1 and 2i + 2.
#pragma once

#include "editor/legends/LegendStrategy.h"

class FacingPageNumberLegend : public LegendStrategy
{
public:
    explicit FacingPageNumberLegend(NavigationStrategy& navigation) : LegendStrategy(navigation) {}

    wxString GetLeftText() const override;
    wxString GetCenterText() const override { return wxString(); }
    wxString GetRightText() const override;
};
