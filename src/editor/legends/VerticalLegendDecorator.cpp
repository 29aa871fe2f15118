/*
 * Lays a band on the unit's top and one on its bottom, writing the strategy's left text into the
 * top band and its right text into the bottom band, swapped when the unit is turned. Only the top
 * band can carry the editing hint.
 */
#include "editor/legends/VerticalLegendDecorator.h"

#include "editor/legends/LegendStrategy.h"
#include "render/RenderContext.h"

wxIMPLEMENT_ABSTRACT_CLASS(VerticalLegendDecorator, LegendDecorator);

void VerticalLegendDecorator::Render(RenderContext& context, int mode)
{
    if (!RenderUnit(context, mode))
        return;
    const int h = GetBandHeight();
    const wxRect top(m_bounds.x, m_bounds.y, m_bounds.width, h);
    // GetBottom() is inclusive, so + 1 - h puts the band's last row on the last row of m_bounds.
    const wxRect bottom(m_bounds.x, m_bounds.GetBottom() + 1 - h, m_bounds.width, h);
    StartBands();
    FillBand(context, top);
    FillBand(context, bottom);

    const bool turned = IsRotated();
    // When turned, the strategy's right text names the page now on top, so the two texts trade
    // bands.
    const wxString topText = turned ? GetStrategy().GetRightText() : GetStrategy().GetLeftText();
    const wxString bottomText = turned ? GetStrategy().GetLeftText() : GetStrategy().GetRightText();
    DrawBandText(context, topText, top.GetTopLeft());
    // The top band holds only a text at its left end, so the right width is 0.
    DrawTextBoxHint(context, mode, top, TextWidth(context, topText), 0);
    DrawBandText(context, bottomText, bottom.GetTopLeft());
}
