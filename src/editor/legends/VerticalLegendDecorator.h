// The legend of stacked pages: a band above the unit and one below it. The
// upper page's text goes into the top band and the lower page's into the
// bottom band; a turned unit swaps them, so each text stays with its page.
#pragma once

#include "editor/legends/LegendDecorator.h"

class VerticalLegendDecorator : public LegendDecorator
{
public:
    explicit VerticalLegendDecorator(LegendStrategy* strategy) : LegendDecorator(strategy) {}

    void SetBounds(const wxRect& rect) override { FitBetweenBands(rect, 2); }
    void Render(RenderContext& context, int mode) override;

    wxDECLARE_ABSTRACT_CLASS(VerticalLegendDecorator);
};
