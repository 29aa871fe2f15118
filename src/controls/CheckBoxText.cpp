/*
 * Turns a left click on the label text into a toggle of the linked check box and a queued checkbox
 * event that carries the box's id and object. Nothing happens while the box is disabled.
 */
#include "controls/CheckBoxText.h"

#include <wx/checkbox.h>

wxIMPLEMENT_CLASS(CheckBoxText, CustomText);

wxBEGIN_EVENT_TABLE(CheckBoxText, CustomText)
    EVT_LEFT_DOWN(CheckBoxText::OnClick)
wxEND_EVENT_TABLE()

CheckBoxText::CheckBoxText(wxCheckBox* checkBox, wxWindow* parent, wxWindowID id, const wxString& label)
    : CustomText(parent, id, label, wxDefaultPosition, wxDefaultSize, 0, "CheckBoxText"), m_checkBox(checkBox)
{
}

// The event goes out queued and without an integer: receivers read the box.
void CheckBoxText::OnClick(wxMouseEvent&)
{
    if (!m_checkBox->IsEnabled())
        return;
    // wxCheckBox::SetValue sends no event of its own, so the event is built and queued below.
    m_checkBox->SetValue(!m_checkBox->GetValue());
    wxCommandEvent toggled(wxEVT_CHECKBOX, m_checkBox->GetId());
    toggled.SetEventObject(m_checkBox);
    GetEventHandler()->AddPendingEvent(toggled);
}
