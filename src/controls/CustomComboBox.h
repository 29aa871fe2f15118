// A combo box in its parent's font, starting empty and without choices.
#pragma once

#include <wx/combobox.h>

class CustomComboBox : public wxComboBox
{
public:
    CustomComboBox(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long flags = 0,
                   const wxValidator& validator = wxDefaultValidator, const wxString& name = wxComboBoxNameStr);

private:
    wxDECLARE_CLASS(CustomComboBox);
};
