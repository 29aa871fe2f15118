// A static text that takes its parent's font and colours, so that labels on
// pages and in dialogs read like the text around them. Its label is shown as
// it is written: an "&" (in a file name or a tenant's text) is no mnemonic;
// later labels are given with SetLabelText.
#pragma once

#include <wx/stattext.h>

class CustomText : public wxStaticText
{
public:
    CustomText(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long flags = 0, const wxString& name = wxStaticTextNameStr);

private:
    wxDECLARE_CLASS(CustomText);
};
