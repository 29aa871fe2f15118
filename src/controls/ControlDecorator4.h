// Like ControlDecorator2 but the plate is in the frame's foreground colour,
// with a bold caption line (the label) above the control.
#pragma once

#include "controls/ControlDecorator.h"

class wxBoxSizer;
class wxStaticText;

class ControlDecorator4 : public ControlDecorator
{
public:
    ControlDecorator4(int horizontalMargin, int verticalMargin, const GuiStyle* style, wxWindow* parent,
                      wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, const wxString& name = "ControlDecorator");

    // Stores the label and shows it in the caption.
    void SetLabel(const wxString& label) override;
    // The caption line sits on the plate: it takes the colour as background,
    // and of the dialog's text and title text colours the one that stands
    // out more from it.
    bool SetForegroundColour(const wxColour& colour) override;
    void Draw(wxDC& dc, const wxRect& rect) override;

    wxStaticText* GetCaption() const { return m_caption; }

    // Set by the creator after construction.
    bool m_squareTopLeft = false;
    bool m_squareTopRight = false;

protected:
    void AttachControl(wxWindow* control) override;

private:
    wxBoxSizer* m_inner;
    wxStaticText* m_caption;

    wxDECLARE_CLASS(ControlDecorator4);
};
