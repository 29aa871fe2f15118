/*
 * Creates the combo box with an empty value and no choices (a count of 0 and no array), then
 * copies the parent's font when there is a parent.
 */
#include "controls/CustomComboBox.h"

wxIMPLEMENT_CLASS(CustomComboBox, wxComboBox);

CustomComboBox::CustomComboBox(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                               long flags, const wxValidator& validator, const wxString& name)
    : wxComboBox(parent, id, wxEmptyString, position, size, 0, nullptr, flags, validator, name)
{
    if (parent)
        SetFont(parent->GetFont());
}
