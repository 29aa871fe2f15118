// A text field in the dialog text colour on the style's background, in its
// parent's font, whatever colours the parent itself has.
#pragma once

#include <wx/textctrl.h>

class GuiStyle;

class CustomTextCtrl : public wxTextCtrl
{
public:
    CustomTextCtrl(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                   const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize, long flags = 0,
                   const wxString& name = wxTextCtrlNameStr);

private:
    wxDECLARE_CLASS(CustomTextCtrl);
};
