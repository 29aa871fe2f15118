/*
 * Base for frames around one child control. It paints the parent's background over the whole
 * client area, then gives the subclass's Draw a wxGCDC. Subclasses lay out the control with
 * SetOuterSizer and InsertControl (from AttachControl) and paint with the plate and label helpers.
 */
#include "controls/ControlDecorator.h"

#include "controls/ControlPainting.h"

#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/sizer.h>

wxIMPLEMENT_ABSTRACT_CLASS(ControlDecorator, CustomPanel);

namespace {
const int kPlateRadius = 8;
}

ControlDecorator::ControlDecorator(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxPoint& position,
                                   const wxSize& size, const wxString& name)
    : CustomPanel(style, parent, id, position, size, name)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &ControlDecorator::OnPaint, this);
    // Erasing is left to OnPaint, which clears the whole area itself.
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
}

void ControlDecorator::SetControl(wxWindow* control)
{
    m_control = control;
    AttachControl(control);
}

void ControlDecorator::SetOuterSizer(int orientation, int before, wxSizer* inner, int after)
{
    auto* outer = new wxBoxSizer(orientation);
    // Example: horizontal, before 10, after 10 gives a 10 px spacer, the inner sizer with
    // proportion 1, and another 10 px spacer.
    outer->AddSpacer(before);
    outer->Add(inner, 1, wxEXPAND);
    outer->AddSpacer(after);
    SetSizer(outer);
}

void ControlDecorator::InsertControl(wxSizer* sizer, size_t position, wxWindow* control)
{
    sizer->Insert(position, control, 1, wxEXPAND);
    sizer->Layout();
}

void ControlDecorator::DrawPlate(wxDC& dc, const wxRect& rect, const wxColour& colour, bool squareTopLeft,
                                 bool squareTopRight)
{
    // The rounded plate is drawn first. Plain radius-sized squares then cover the rounding of the
    // chosen upper corners.
    FillRoundedRect(dc, rect, colour, kPlateRadius);
    if (squareTopLeft)
        FillRoundedRect(dc, wxRect(rect.x, rect.y, kPlateRadius, kPlateRadius), colour, 0);
    if (squareTopRight)
        FillRoundedRect(dc, wxRect(rect.x + rect.width - kPlateRadius, rect.y, kPlateRadius, kPlateRadius), colour, 0);
}

void ControlDecorator::DrawLabel(wxDC& dc, const wxPoint& point, const wxColour& colour) const
{
    DrawPlainText(dc, GetFont(), GetLabel(), point, colour);
}

void ControlDecorator::OnPaint(wxPaintEvent&)
{
    wxPaintDC paint(this);
    // The corners outside rounded shapes show the parent.
    const wxColour background = GetParent() ? GetParent()->GetBackgroundColour() : GetBackgroundColour();
    paint.SetBackground(wxBrush(background));
    paint.Clear();
    // Drawing goes through a graphics context wrapped around the paint DC, which already holds the
    // cleared background.
    wxGCDC dc(wxGraphicsContext::Create(paint));
    Draw(dc, wxRect(wxPoint(0, 0), GetClientSize()));
}
