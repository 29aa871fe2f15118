// The rounded dialog frame: a one-pixel outer border, a title bar with the
// label when there is one, an inner border ring and the background. The
// frame takes the dialog colours, so controls made inside inherit them.
#pragma once

#include "controls/ControlDecorator.h"

class wxBoxSizer;

class ControlDecorator1 : public ControlDecorator
{
public:
    ControlDecorator1(unsigned radius, unsigned titleHeight, unsigned innerBorder, unsigned outerInset,
                      unsigned innerMargin, const GuiStyle* style, wxWindow* parent, wxWindowID id = wxID_ANY,
                      const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      const wxString& name = "ControlDecorator");

    // Stores the label and makes room for the title bar (or none); the
    // caller lays out afterwards.
    void SetLabel(const wxString& label) override;
    void Draw(wxDC& dc, const wxRect& rect) override;

protected:
    void AttachControl(wxWindow* control) override;

private:
    // The space on every side of the control: borders, inset and margin.
    int Spacing() const;

    int m_radius;
    int m_titleHeight;
    int m_innerBorder;
    int m_outerInset;
    int m_innerMargin;
    wxBoxSizer* m_inner;

    wxDECLARE_CLASS(ControlDecorator1);
};
