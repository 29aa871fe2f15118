// A panel that draws a decorative frame around exactly one child window,
// the framed control, laid out inside with room for the frame's borders and
// title. The kinds differ in their drawing and their spaces; the label is
// the panel's own.
#pragma once

#include "controls/CustomPanel.h"

class ControlDecorator : public CustomPanel
{
public:
    ControlDecorator(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxPoint& position,
                     const wxSize& size, const wxString& name);

    // Keeps control (created with this frame as parent) and lays it into
    // the frame; called once.
    void SetControl(wxWindow* control);
    wxWindow* GetControl() const { return m_control; }

    // Draws the frame into rect of dc.
    virtual void Draw(wxDC& dc, const wxRect& rect) = 0;

protected:
    virtual void AttachControl(wxWindow* control) = 0;

    // Makes the frame's sizer: before pixels, the stretching inner sizer,
    // after pixels, along orientation (across the inner sizer's own).
    void SetOuterSizer(int orientation, int before, wxSizer* inner, int after);
    // Puts control at position of sizer, stretching, and lays the sizer out.
    static void InsertControl(wxSizer* sizer, size_t position, wxWindow* control);
    // A plate of colour over rect with radius 8, its upper corners square
    // where asked.
    static void DrawPlate(wxDC& dc, const wxRect& rect, const wxColour& colour, bool squareTopLeft,
                          bool squareTopRight);
    // The label in the frame's font at point, in colour, on no background.
    void DrawLabel(wxDC& dc, const wxPoint& point, const wxColour& colour) const;

private:
    void OnPaint(wxPaintEvent& event);

    wxWindow* m_control = nullptr;

    wxDECLARE_ABSTRACT_CLASS(ControlDecorator);
};
