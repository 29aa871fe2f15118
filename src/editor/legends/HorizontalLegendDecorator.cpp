/*
 * Lays one band over the unit's top, with the left text flush left, the right text flush right
 * and, in the editing view, the hint centred between them.
 */
#include "editor/legends/HorizontalLegendDecorator.h"

#include "editor/legends/LegendStrategy.h"
#include "render/RenderContext.h"

wxIMPLEMENT_ABSTRACT_CLASS(HorizontalLegendDecorator, LegendDecorator);

void HorizontalLegendDecorator::Render(RenderContext& context, int mode)
{
    if (!RenderUnit(context, mode))
        return;
    // The band is the top strip of m_bounds, which FitBetweenBands grew by one band height above
    // the unit.
    const wxRect band(m_bounds.x, m_bounds.y, m_bounds.width, GetBandHeight());
    StartBands();
    FillBand(context, band);

    const wxString left = GetStrategy().GetLeftText();
    const wxString right = GetStrategy().GetRightText();
    const int leftWidth = TextWidth(context, left);
    const int rightWidth = TextWidth(context, right);
    DrawBandText(context, left, band.GetTopLeft());
    // The widths are measured first so the hint can be dropped where it would touch either end
    // text.
    DrawTextBoxHint(context, mode, band, leftWidth, rightWidth);
    // GetRight() is inclusive, so + 1 - rightWidth makes the text end exactly at the band's right
    // edge.
    DrawBandText(context, right, wxPoint(band.GetRight() + 1 - rightWidth, band.y));
}
