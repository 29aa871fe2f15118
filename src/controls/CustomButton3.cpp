/*
 * Draws a tab button: a rounded plate in the tab or active-tab background, then either its bitmap
 * or, with no bitmap, its label in the matching tab text colour, at CentredPosition(rect).
 */
#include "controls/CustomButton3.h"

#include "controls/GuiStyle.h"

#include "controls/ControlPainting.h"

#include <wx/dc.h>

wxIMPLEMENT_CLASS(CustomButton3, CustomButton);

namespace {
const double kTabRadius = 4;
}

CustomButton3::CustomButton3(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxString& label,
                             const wxBitmap& bitmap, const wxBitmap& activeBitmap)
    : CustomButton(style, parent, id, label), m_bitmap(bitmap), m_activeBitmap(activeBitmap)
{
}

wxSize CustomButton3::MeasureContent(wxDC& dc)
{
    return MeasureBitmapOrLabel(dc, m_bitmap);
}

wxSize CustomButton3::GetMinSize() const
{
    return PaddedMinSize(8);
}

void CustomButton3::Draw(wxDC& dc, const wxRect& rect)
{
    const GuiStyle* style = GetStyle();
    const bool active = IsActive();
    // The lower corners fall outside the button, so only the upper ones
    // show rounded; the active tab stands one pixel higher.
    const wxRect plate(rect.x, rect.y + (active ? 1 : 2), rect.width, rect.height + 4);
    // Example: for a 60×20 button the active plate spans y+1 to y+25 and the inactive one y+2 to
    // y+26.
    FillRoundedRect(dc, plate, active ? style->GetTabActiveBackgroundColour() : style->GetTabBackgroundColour(),
              kTabRadius);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    if (m_bitmap.IsOk()) {
        // Falls back to the normal bitmap when there is no valid active one.
        const wxBitmap& bitmap = active && m_activeBitmap.IsOk() ? m_activeBitmap : m_bitmap;
        dc.DrawBitmap(bitmap, CentredPosition(rect), true);
    } else {
        DrawLabel(dc, CentredPosition(rect), active ? style->GetTabActiveTextColour() : style->GetTabTextColour());
    }
    dc.SetBrush(wxNullBrush);
}
