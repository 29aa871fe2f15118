#include "controls/RadioButtonText.h"

#include <wx/radiobut.h>

wxIMPLEMENT_CLASS(RadioButtonText, CustomText);

wxBEGIN_EVENT_TABLE(RadioButtonText, CustomText)
    EVT_LEFT_DOWN(RadioButtonText::OnClick)
wxEND_EVENT_TABLE()

RadioButtonText::RadioButtonText(wxRadioButton* radioButton, wxWindow* parent, wxWindowID id, const wxString& label)
    : CustomText(parent, id, label, wxDefaultPosition, wxDefaultSize, 0, "RadioButtonText"),
      m_radioButton(radioButton)
{
}

// The event goes out queued and without an integer: receivers read the
// button. The toolkit clears the other buttons of the group.
void RadioButtonText::OnClick(wxMouseEvent&)
{
    if (!m_radioButton->IsEnabled())
        return;
    m_radioButton->SetValue(true);
    wxCommandEvent chosen(wxEVT_RADIOBUTTON, m_radioButton->GetId());
    chosen.SetEventObject(m_radioButton);
    GetEventHandler()->AddPendingEvent(chosen);
}
