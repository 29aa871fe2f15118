/*
 * Builds a borderless panel that clips its children and repaints wholly on resize, then copies the
 * parent's font and colours; without a parent the toolkit's defaults stay.
 */
#include "controls/CustomPanel.h"

wxIMPLEMENT_CLASS(CustomPanel, wxPanel);

CustomPanel::CustomPanel(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxPoint& position,
                         const wxSize& size, const wxString& name)
    : wxPanel(parent, id, position, size, wxCLIP_CHILDREN | wxBORDER_NONE | wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE,
              name),
      m_style(style)
{
    if (!parent)
        return;
    SetFont(parent->GetFont());
    SetForegroundColour(parent->GetForegroundColour());
    SetBackgroundColour(parent->GetBackgroundColour());
}

void CustomPanel::SetLabel(const wxString& label)
{
    m_label = label;
}

wxString CustomPanel::GetLabel() const
{
    return m_label;
}
