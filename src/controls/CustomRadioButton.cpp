/*
 * Builds the pair: the native button first, with wxRB_GROUP when it begins a group, then its
 * RadioButtonText, both created on the parent and placed left to right with the label stretched to
 * the row's height.
 */
#include "controls/CustomRadioButton.h"

#include "controls/RadioButtonText.h"

#include <wx/radiobut.h>

wxIMPLEMENT_CLASS(CustomRadioButton, wxBoxSizer);

namespace {
const int kLabelIdOffset = 1000;
}

CustomRadioButton::CustomRadioButton(wxWindow* parent, wxWindowID id, const wxString& label, bool groupStart)
    : wxBoxSizer(wxHORIZONTAL),
      m_radioButton(new wxRadioButton(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                      groupStart ? wxRB_GROUP : 0, wxDefaultValidator, "radioButton")),
      m_label(new RadioButtonText(m_radioButton, parent, id + kLabelIdOffset, label))
{
    Add(m_radioButton, 0);
    Add(m_label, 0, wxEXPAND);
}
