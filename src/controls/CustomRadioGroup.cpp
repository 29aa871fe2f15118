/*
 * Stacks CustomRadioButton pairs in a box sizer and catches the radio events their buttons send
 * up. The chosen id is set by AddButton for the first button, by SetSelection, and by each caught
 * event before a fresh event is queued to the parent.
 */
#include "controls/CustomRadioGroup.h"

#include "controls/CustomRadioButton.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>

wxIMPLEMENT_CLASS(CustomRadioGroup, CustomPanel);

namespace {
const int kButtonGap = 8;
}

CustomRadioGroup::CustomRadioGroup(const GuiStyle* style, wxWindow* parent, wxWindowID id, int orientation,
                                   const wxPoint& position, const wxSize& size, const wxString& name)
    : CustomPanel(style, parent, id, position, size, name), m_orientation(orientation)
{
    SetSizer(new wxBoxSizer(orientation));
    Bind(wxEVT_RADIOBUTTON, &CustomRadioGroup::OnRadioButton, this);
}

void CustomRadioGroup::AddButton(wxWindowID id, const wxString& label)
{
    auto* pair = new CustomRadioButton(this, id, label, m_count == 0);
    // A gap goes before every button but the first, never after the last.
    if (m_count > 0)
        GetSizer()->AddSpacer(kButtonGap);
    // Each pair has proportion 1; in a row it also fills the height.
    GetSizer()->Add(pair, 1, m_orientation == wxHORIZONTAL ? wxEXPAND : 0);
    if (m_count == 0) {
        pair->m_radioButton->SetValue(true);
        m_selection = id;
    }
    ++m_count;
}

void CustomRadioGroup::SetSelection(wxWindowID id)
{
    auto* button = dynamic_cast<wxRadioButton*>(FindWindow(id));
    if (!button)
        return;
    // SetValue sends no event, so the selection is recorded here and the parent hears nothing.
    button->SetValue(true);
    m_selection = id;
}

void CustomRadioGroup::OnRadioButton(wxCommandEvent& event)
{
    m_selection = event.GetId();
    wxWindow* parent = GetParent();
    if (!parent)
        return;
    wxCommandEvent chosen(wxEVT_RADIOBUTTON, GetId());
    chosen.SetEventObject(this);
    parent->GetEventHandler()->AddPendingEvent(chosen);
}
