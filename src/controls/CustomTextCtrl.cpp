/*
 * Creates the text field with the default validator; only when it has a parent does it take the
 * parent's font and the style's dialog text and background colours, and style is not read
 * otherwise.
 */
#include "controls/CustomTextCtrl.h"

#include "controls/GuiStyle.h"

wxIMPLEMENT_CLASS(CustomTextCtrl, wxTextCtrl);

CustomTextCtrl::CustomTextCtrl(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxString& value,
                               const wxPoint& position, const wxSize& size, long flags, const wxString& name)
    : wxTextCtrl(parent, id, value, position, size, flags, wxDefaultValidator, name)
{
    if (!parent)
        return;
    SetFont(parent->GetFont());
    SetForegroundColour(style->GetDialogTextColour());
    SetBackgroundColour(style->GetBackgroundColour());
}
