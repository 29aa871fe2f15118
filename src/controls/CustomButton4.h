// A link button: its label in "linkText" at the top-left, on a rounded
// "linkBackground" plate only while its background colour is its own (set
// with SetOwnBackgroundColour) rather than one it passes on. No active look.
#pragma once

#include "controls/CustomButton.h"

class CustomButton4 : public CustomButton
{
public:
    CustomButton4(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxString& label);

    void Draw(wxDC& dc, const wxRect& rect) override;

private:
    wxDECLARE_CLASS(CustomButton4);
};
