// A bitmap panel that draws a second bitmap over its own, centred on a point
// given in panel coordinates.
#pragma once

#include "controls/BitmapPanel.h"

class OverlayPanel : public BitmapPanel
{
public:
    OverlayPanel(const GuiStyle* style, wxWindow* parent, wxWindowID id = wxID_ANY,
                 const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 const wxString& name = wxPanelNameStr);
    ~OverlayPanel() override;

    // Keeps a copy of overlay centred on centre and repaints.
    void SetOverlay(const wxBitmap& overlay, const wxPoint& centre);

    void Draw(wxDC& dc, const wxRect& rect) override;

private:
    std::unique_ptr<wxBitmap> m_overlay;
    wxPoint m_centre;

    wxDECLARE_CLASS(OverlayPanel);
};
