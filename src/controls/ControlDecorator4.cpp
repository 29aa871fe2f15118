#include "controls/ControlDecorator4.h"

#include "controls/GuiStyle.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_CLASS(ControlDecorator4, ControlDecorator);

ControlDecorator4::ControlDecorator4(int horizontalMargin, int verticalMargin, const GuiStyle* style,
                                     wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                     const wxString& name)
    : ControlDecorator(style, parent, id, position, size, name),
      m_inner(new wxBoxSizer(wxVERTICAL)),
      m_caption(new wxStaticText(this, wxID_ANY, " ", wxDefaultPosition, wxDefaultSize, 0, "staticText"))
{
    m_caption->SetFont(m_caption->GetFont().Bold());
    m_caption->SetForegroundColour(style->GetDialogTextColour());
    m_inner->AddSpacer(verticalMargin);
    m_inner->Add(m_caption, 0, wxEXPAND);
    m_inner->AddSpacer(verticalMargin);
    SetOuterSizer(wxHORIZONTAL, horizontalMargin, m_inner, horizontalMargin);
}

void ControlDecorator4::AttachControl(wxWindow* control)
{
    InsertControl(m_inner, 2, control);
}

void ControlDecorator4::SetLabel(const wxString& label)
{
    ControlDecorator::SetLabel(label);
    m_caption->SetLabelText(label);
}

bool ControlDecorator4::SetForegroundColour(const wxColour& colour)
{
    const bool changed = ControlDecorator::SetForegroundColour(colour);
    m_caption->SetBackgroundColour(colour);
    return changed;
}

void ControlDecorator4::Draw(wxDC& dc, const wxRect& rect)
{
    DrawPlate(dc, rect, GetForegroundColour(), m_squareTopLeft, m_squareTopRight);
}
