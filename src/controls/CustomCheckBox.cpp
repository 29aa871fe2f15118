/*
 * Builds the pair: the native box first, because the CheckBoxText is given it, then the label,
 * both created on the parent and placed left to right, the label stretched to the row's height.
 */
#include "controls/CustomCheckBox.h"

#include "controls/CheckBoxText.h"

#include <wx/checkbox.h>

wxIMPLEMENT_CLASS(CustomCheckBox, wxBoxSizer);

namespace {
const int kLabelIdOffset = 1000;
}

CustomCheckBox::CustomCheckBox(wxWindow* parent, wxWindowID id, const wxString& label)
    : wxBoxSizer(wxHORIZONTAL),
      m_checkBox(new wxCheckBox(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                "check")),
      m_label(new CheckBoxText(m_checkBox, parent, id + kLabelIdOffset, label))
{
    Add(m_checkBox, 0);
    Add(m_label, 0, wxEXPAND);
}
