// A folder-like frame: an outline drawn with a pen that rises at 45 degrees
// after the title tab, and a slanted tab at the top left carrying the label
// (drawn also when the label is empty).
#pragma once

#include "controls/ControlDecorator.h"

class wxBoxSizer;

class ControlDecorator3 : public ControlDecorator
{
public:
    ControlDecorator3(unsigned tabHeight, unsigned penWidth, unsigned inset, unsigned innerMargin,
                      const GuiStyle* style, wxWindow* parent, wxWindowID id = wxID_ANY,
                      const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      const wxString& name = "ControlDecorator");

    void Draw(wxDC& dc, const wxRect& rect) override;

protected:
    void AttachControl(wxWindow* control) override;

private:
    int m_tabHeight;
    int m_penWidth;
    int m_inset;
    int m_innerMargin;
    wxBoxSizer* m_inner;

    wxDECLARE_CLASS(ControlDecorator3);
};
