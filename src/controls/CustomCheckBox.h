// A label-less native check box beside a CheckBoxText in its parent's font
// and colours, laid out in a row. Both windows belong to the parent; the
// sizer only places them. Pages read and set the value through the box.
#pragma once

#include <wx/sizer.h>

class CheckBoxText;
class wxCheckBox;

class CustomCheckBox : public wxBoxSizer
{
public:
    // The box has id, the label id + 1000.
    CustomCheckBox(wxWindow* parent, wxWindowID id, const wxString& label);

    wxCheckBox* m_checkBox;
    CheckBoxText* m_label;

private:
    wxDECLARE_CLASS(CustomCheckBox);
};
