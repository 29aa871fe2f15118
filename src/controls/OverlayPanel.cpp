/*
 * Draws the base panel, then a copy of the overlay bitmap centred on the stored point, which
 * SetOverlay sets before it repaints.
 */
#include "controls/OverlayPanel.h"

#include <wx/dc.h>

wxIMPLEMENT_CLASS(OverlayPanel, BitmapPanel);

OverlayPanel::OverlayPanel(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxPoint& position,
                           const wxSize& size, const wxString& name)
    : BitmapPanel(style, parent, id, position, size, name)
{
}

OverlayPanel::~OverlayPanel() = default;

void OverlayPanel::SetOverlay(const wxBitmap& overlay, const wxPoint& centre)
{
    m_overlay = std::make_unique<wxBitmap>(overlay);
    m_centre = centre;
    Refresh();
}

void OverlayPanel::Draw(wxDC& dc, const wxRect& rect)
{
    BitmapPanel::Draw(dc, rect);
    // Nothing is drawn over the panel before an overlay is set, or while the overlay bitmap is not
    // valid.
    if (!m_overlay || !m_overlay->IsOk())
        return;
    // A 40 by 20 overlay centred on (100, 50) has its top-left corner at (80, 40).
    dc.DrawBitmap(*m_overlay, m_centre.x - m_overlay->GetWidth() / 2, m_centre.y - m_overlay->GetHeight() / 2, true);
}
