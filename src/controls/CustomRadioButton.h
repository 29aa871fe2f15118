// A label-less native radio button beside a RadioButtonText in its parent's
// font and colours, laid out in a row. Both windows belong to the parent;
// the sizer only places them. Pages read and set the value through the
// button.
#pragma once

#include <wx/sizer.h>

class RadioButtonText;
class wxRadioButton;

class CustomRadioButton : public wxBoxSizer
{
public:
    // The button has id, the label id + 1000; groupStart begins a new group
    // of mutually exclusive buttons.
    CustomRadioButton(wxWindow* parent, wxWindowID id, const wxString& label, bool groupStart = false);

    wxRadioButton* m_radioButton;
    RadioButtonText* m_label;

private:
    wxDECLARE_CLASS(CustomRadioButton);
};
