// The label of a CustomCheckBox: a click on it toggles the check box and
// reports the check box's own event, as a click on the box would.
#pragma once

#include "controls/CustomText.h"

class wxCheckBox;

class CheckBoxText : public CustomText
{
public:
    CheckBoxText(wxCheckBox* checkBox, wxWindow* parent, wxWindowID id, const wxString& label);

    void OnClick(wxMouseEvent& event);

private:
    wxCheckBox* m_checkBox;

    wxDECLARE_CLASS(CheckBoxText);
    wxDECLARE_EVENT_TABLE();
};
