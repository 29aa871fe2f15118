// One rounded plate (radius 8) in the frame's own background colour around
// the control, its upper corners square where asked.
#pragma once

#include "controls/ControlDecorator.h"

class wxBoxSizer;

class ControlDecorator2 : public ControlDecorator
{
public:
    ControlDecorator2(int horizontalMargin, int verticalMargin, const GuiStyle* style, wxWindow* parent,
                      wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, const wxString& name = "ControlDecorator");

    void Draw(wxDC& dc, const wxRect& rect) override;

    // Set by the creator after construction.
    bool m_squareTopLeft = false;
    bool m_squareTopRight = false;

protected:
    void AttachControl(wxWindow* control) override;

private:
    wxBoxSizer* m_inner;

    wxDECLARE_CLASS(ControlDecorator2);
};
