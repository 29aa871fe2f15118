/*
 * Turns every text change into this control's own spin event: OnText builds it with the current
 * value and sends it through the control while m_reporting is set, and OnNativeSpin passes on only
 * spin events seen during that window, so the native ones stop there.
 */
#include "controls/CustomSpinCtrl.h"

#include "controls/GuiStyle.h"

wxIMPLEMENT_CLASS(CustomSpinCtrl, wxSpinCtrl);

CustomSpinCtrl::CustomSpinCtrl(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxString& value,
                               const wxPoint& position, const wxSize& size, long flags, int minimum, int maximum,
                               int initial, const wxString& name)
    : wxSpinCtrl(parent, id, value, position, size, flags, minimum, maximum, initial, name)
{
    if (parent) {
        SetFont(parent->GetFont());
        SetForegroundColour(style->GetTabTextColour());
        SetBackgroundColour(style->GetTabBackgroundColour());
    }
    Bind(wxEVT_TEXT, &CustomSpinCtrl::OnText, this);
    Bind(wxEVT_SPINCTRL, &CustomSpinCtrl::OnNativeSpin, this);
}

void CustomSpinCtrl::SetValueWithoutEvent(int value)
{
    // OnText drops any text event raised while this flag is set.
    m_suppress = true;
    // The toolkit's setter notifies nobody.
    SetValue(value);
    m_suppress = false;
}

void CustomSpinCtrl::OnText(wxCommandEvent&)
{
    if (m_suppress)
        return;
    // The text event itself is not skipped, so it goes no further.
    wxSpinEvent spin(wxEVT_SPINCTRL, GetId());
    spin.SetEventObject(this);
    spin.SetPosition(GetValue());
    m_reporting = true;
    ProcessWindowEvent(spin);
    m_reporting = false;
}

void CustomSpinCtrl::OnNativeSpin(wxSpinEvent& event)
{
    if (m_reporting)
        event.Skip();
}
