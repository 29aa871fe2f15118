// The legend of pages side by side: one band above the unit, the left text
// at its left end, the right text at its right end.
#pragma once

#include "editor/legends/LegendDecorator.h"

class HorizontalLegendDecorator : public LegendDecorator
{
public:
    explicit HorizontalLegendDecorator(LegendStrategy* strategy) : LegendDecorator(strategy) {}

    void SetBounds(const wxRect& rect) override { FitBetweenBands(rect, 1); }
    void Render(RenderContext& context, int mode) override;

    wxDECLARE_ABSTRACT_CLASS(HorizontalLegendDecorator);
};
