// The label of a CustomRadioButton: a click on it chooses the radio button
// and reports the radio button's own event, as a click on the button would.
#pragma once

#include "controls/CustomText.h"

class wxRadioButton;

class RadioButtonText : public CustomText
{
public:
    RadioButtonText(wxRadioButton* radioButton, wxWindow* parent, wxWindowID id, const wxString& label);

    void OnClick(wxMouseEvent& event);

private:
    wxRadioButton* m_radioButton;

    wxDECLARE_CLASS(RadioButtonText);
    wxDECLARE_EVENT_TABLE();
};
