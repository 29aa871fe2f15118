/*
 * Reserves label bands around the unit and draws them. FitBetweenBands runs on every layout: it
 * shrinks the rect handed to the unit, then takes the decorator's own rect, rotation centre and
 * scale from what the unit reports. Render in a subclass first calls RenderUnit, then StartBands,
 * fills each band and writes texts through DrawBandText, which records them for GetDrawnTexts.
 * MapPoint and RenderUnit share m_rotationCentre, so a point is mapped back through the same turn
 * the unit was drawn with.
 */
#include "editor/legends/LegendDecorator.h"

#include "book/nodes/RenderMode.h"
#include "editor/legends/LegendStrategy.h"
#include "editor/navigation/NavigationStrategy.h"
#include "render/FontRegistry.h"
#include "render/RectHelpers.h"
#include "render/RenderContext.h"

#include <cmath>

wxIMPLEMENT_ABSTRACT_CLASS(LegendDecorator, SimpleDecorator);

LegendDecorator::LegendDecorator(LegendStrategy* strategy)
    : SimpleDecorator(strategy->GetNavigation().GetRoot()), m_strategy(strategy)
{
}

LegendDecorator::~LegendDecorator() = default;

wxPoint LegendDecorator::MapPoint(const wxPoint& point) const
{
    if (!IsRotated())
        return point;
    // A half turn about centre c sends p to 2c - p; with c = (100, 50), p = (30, 20) maps to (170,
    // 80), and the same formula undoes it.
    return wxPoint(2 * m_rotationCentre.x - point.x, 2 * m_rotationCentre.y - point.y);
}

bool LegendDecorator::IsRotated() const
{
    return m_strategy->GetNavigation().IsRotated();
}

const wxString& LegendDecorator::GetTextBoxHint()
{
    static const wxString hint = "Bitte platzieren Sie Ihre Textboxen nur innerhalb der blauen Linie.";
    return hint;
}

void LegendDecorator::FitBetweenBands(const wxRect& rect, int bandCount)
{
    PrintableArea* unit = GetDecorated();
    if (!unit)
        return;
    // Measured once from the default font; later layouts reuse the stored height.
    if (m_bandHeight == 0) {
        // Fixed for the decorator's life, whatever the screen font does later.
        const int lineHeight = DefaultFontTextExtent().y;
        // A quarter of a line is added as spacing: a 16-pixel line gives 20-pixel bands.
        m_bandHeight = lineHeight + lineHeight / 4;
    }
    const int h = m_bandHeight;
    // The unit starts one band below the top and loses bandCount bands of height; with two bands
    // the second lies below it.
    unit->SetBounds(wxRect(rect.x, rect.y + h, rect.width, rect.height - bandCount * h));
    // The decorator's rectangle, centre and scale follow the bounds the unit reports after
    // SetBounds, not the rect asked for.
    const wxRect& placed = unit->GetBounds();
    m_rotationCentre = RectCentre(placed);
    // Grows back by the same bands: one above, the rest below.
    m_bounds = wxRect(placed.x, placed.y - h, placed.width, placed.height + bandCount * h);
    m_scale = unit->GetScale();
}

bool LegendDecorator::RenderUnit(RenderContext& context, int mode)
{
    PrintableArea* unit = GetDecorated();
    if (!unit)
        return false;
    if (!IsRotated()) {
        unit->Render(context, mode);
        return true;
    }
    // The turn is pushed and popped around the unit alone, so the bands drawn after it stay
    // upright.
    context.PushMatrix();
    context.RotateAround(m_rotationCentre, M_PI);
    unit->Render(context, mode);
    context.PopMatrix();
    return true;
}

void LegendDecorator::FillBand(RenderContext& context, const wxRect& band) const
{
    context.SetFillColour(GetBackgroundColour());
    context.SetPen(wxColour(), 1, wxJOIN_BEVEL, wxCAP_BUTT);
    context.SetWxFont(GetDefaultFont());
    context.DrawRectangle(band);
    // The band fill is done with the background colour; black is set afterwards so the texts drawn
    // next come out black.
    context.SetFillColour(*wxBLACK);
}

int LegendDecorator::TextWidth(RenderContext& context, const wxString& text)
{
    // An empty text is not measured at all.
    if (text.empty())
        return 0;
    int width = 0;
    context.GetTextExtent(text, &width, nullptr);
    return width;
}

void LegendDecorator::DrawBandText(RenderContext& context, const wxString& text, const wxPoint& point)
{
    if (text.empty())
        return;
    int width = 0;
    int height = 0;
    context.GetTextExtent(text, &width, &height);
    context.DrawText(point, text);
    // The rectangle recorded is the text's measured extent at its drawing point, for
    // GetDrawnTexts.
    m_drawn.push_back({text, wxRect(point, wxSize(width, height))});
}

void LegendDecorator::DrawTextBoxHint(RenderContext& context, int mode, const wxRect& band, int leftWidth,
                                      int rightWidth)
{
    // Only the editing render mode shows the hint.
    if (mode != kRenderEditing)
        return;
    // A gap of a blank's width keeps the hint apart from the texts.
    const int gap = TextWidth(context, " ");
    const int width = TextWidth(context, GetTextBoxHint());
    // Centred: in a 600-pixel band starting at 0, a 300-pixel hint starts at 150.
    const int x = band.x + (band.width - width) / 2;
    // With a left text of 100 pixels and a 4-pixel gap, the hint must start at band.x + 104 or
    // later; a missing text imposes nothing.
    const bool clearOfLeft = leftWidth == 0 || x >= band.x + leftWidth + gap;
    const bool clearOfRight = rightWidth == 0 || x + width + gap <= band.GetRight() + 1 - rightWidth;
    // A hint as wide as the band or wider is never drawn.
    if (width < band.width && clearOfLeft && clearOfRight)
        DrawBandText(context, GetTextBoxHint(), wxPoint(x, band.y));
}
