/*
 * A bitmap button that measures as its normal bitmap and draws the bitmap chosen by its state,
 * centred. When the normal bitmap is invalid it measures and draws its label instead, in the
 * button text colour or the disabled text colour.
 */
#include "controls/CustomButton1.h"

#include "controls/GuiStyle.h"

#include <wx/dc.h>

wxIMPLEMENT_CLASS(CustomButton1, CustomButton);

CustomButton1::CustomButton1(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxString& label,
                             const wxBitmap& normal, const wxBitmap& active, const wxBitmap& disabled)
    : CustomButton(style, parent, id, label), m_normal(normal), m_active(active), m_disabled(disabled)
{
}

wxSize CustomButton1::MeasureContent(wxDC& dc)
{
    return MeasureBitmapOrLabel(dc, m_normal);
}

const wxBitmap& CustomButton1::ChosenBitmap() const
{
    // The disabled state takes precedence over the active one, and each falls back to the normal
    // bitmap when its own bitmap is invalid.
    if (!IsEnabled() && m_disabled.IsOk())
        return m_disabled;
    if (IsActive() && m_active.IsOk())
        return m_active;
    return m_normal;
}

void CustomButton1::Draw(wxDC& dc, const wxRect& rect)
{
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // Whether to draw the label is decided by the normal bitmap alone, the same test
    // MeasureContent applies.
    if (m_normal.IsOk()) {
        dc.DrawBitmap(ChosenBitmap(), CentredPosition(rect), true);
    } else {
        const GuiStyle* style = GetStyle();
        DrawLabel(dc, CentredPosition(rect),
                  IsEnabled() ? style->GetButtonTextColour() : style->GetButtonDisabledTextColour());
    }
    dc.SetBrush(wxNullBrush);
}
