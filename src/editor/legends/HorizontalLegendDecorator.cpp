#include "editor/legends/HorizontalLegendDecorator.h"

#include "editor/legends/LegendStrategy.h"
#include "render/RenderContext.h"

wxIMPLEMENT_ABSTRACT_CLASS(HorizontalLegendDecorator, LegendDecorator);

void HorizontalLegendDecorator::Render(RenderContext& context, int mode)
{
    if (!RenderUnit(context, mode))
        return;
    const wxRect band(m_bounds.x, m_bounds.y, m_bounds.width, GetBandHeight());
    FillBand(context, band);

    const wxString left = GetStrategy().GetLeftText();
    const int leftWidth = TextWidth(context, left);
    if (!left.empty())
        context.DrawText(band.GetTopLeft(), left);
    DrawTextBoxHint(context, mode, band, band.width - leftWidth);
    const wxString right = GetStrategy().GetRightText();
    if (!right.empty())
        context.DrawText(wxPoint(band.GetRight() + 1 - TextWidth(context, right), band.y), right);
}
