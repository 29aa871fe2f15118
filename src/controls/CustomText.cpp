/*
 * Escapes the label's mnemonic markers once, at construction, then copies the parent's font and
 * colours; a control made without a parent keeps the toolkit's defaults.
 */
#include "controls/CustomText.h"

wxIMPLEMENT_CLASS(CustomText, wxStaticText);

CustomText::CustomText(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                       const wxSize& size, long flags, const wxString& name)
    : wxStaticText(parent, id, EscapeMnemonics(label), position, size, flags, name)
{
    if (!parent)
        return;
    SetFont(parent->GetFont());
    SetForegroundColour(parent->GetForegroundColour());
    SetBackgroundColour(parent->GetBackgroundColour());
}
