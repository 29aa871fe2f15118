// A spin control in the tab colours that reports every change of its text,
// typed or stepped, as one spin event carrying its value, and that the
// program can set without any report. The toolkit's own spin event, which
// the native control sends besides its text change, is swallowed, so a
// handler never sees one edit twice.
#pragma once

#include <wx/spinctrl.h>

class GuiStyle;

class CustomSpinCtrl : public wxSpinCtrl
{
public:
    CustomSpinCtrl(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                   const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long flags = wxSP_ARROW_KEYS, int minimum = 0, int maximum = 100, int initial = 0,
                   const wxString& name = "wxSpinCtrl");

    void SetValueWithoutEvent(int value);

private:
    void OnText(wxCommandEvent& event);
    void OnNativeSpin(wxSpinEvent& event);

    // Set while the program changes the value.
    bool m_suppress = false;
    // Set while this control's own spin event is on its way.
    bool m_reporting = false;

    wxDECLARE_CLASS(CustomSpinCtrl);
};
