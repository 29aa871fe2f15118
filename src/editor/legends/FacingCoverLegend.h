// The cover spread of a book: back at the left, front at the right, and the
// spine named in the middle when the book has one.
#pragma once

#include "editor/legends/LegendStrategy.h"

class FacingCoverLegend : public LegendStrategy
{
public:
    explicit FacingCoverLegend(NavigationStrategy& navigation) : LegendStrategy(navigation) {}

    wxString GetLeftText() const override { return L"Rückseite"; }
    wxString GetCenterText() const override;
    wxString GetRightText() const override { return L"Vorderseite"; }
};
