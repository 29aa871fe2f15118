/*
 * Frames a control in a rounded plate painted in the frame's own background colour. The
 * constructor builds a vertical column of two margin spacers, with horizontal margins on either
 * side. AttachControl slots the control into that column, and Draw paints the plate through the
 * base class using the square-corner flags the creator set.
 */
#include "controls/ControlDecorator2.h"

#include <wx/sizer.h>

wxIMPLEMENT_CLASS(ControlDecorator2, ControlDecorator);

ControlDecorator2::ControlDecorator2(int horizontalMargin, int verticalMargin, const GuiStyle* style,
                                     wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                     const wxString& name)
    : ControlDecorator(style, parent, id, position, size, name), m_inner(new wxBoxSizer(wxVERTICAL))
{
    // These two spacers are the top and bottom margins; AttachControl inserts the control at
    // position 1, between them.
    m_inner->AddSpacer(verticalMargin);
    m_inner->AddSpacer(verticalMargin);
    SetOuterSizer(wxHORIZONTAL, horizontalMargin, m_inner, horizontalMargin);
}

void ControlDecorator2::AttachControl(wxWindow* control)
{
    InsertControl(m_inner, 1, control);
}

void ControlDecorator2::Draw(wxDC& dc, const wxRect& rect)
{
    DrawPlate(dc, rect, GetBackgroundColour(), m_squareTopLeft, m_squareTopRight);
}
