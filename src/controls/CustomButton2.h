// The dialog button: a rounded plate with its label wrapped and centred. It
// looks active while its always-active flag is set (the default) or while it
// is selected; pressing does not change its look.
#pragma once

#include "controls/CustomButton.h"
#include "render/TextBlock.h"

class CustomButton2 : public CustomButton
{
public:
    CustomButton2(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxString& label);

    wxSize MeasureContent(wxDC& dc) override;
    void Draw(wxDC& dc, const wxRect& rect) override;
    wxSize GetMinSize() const override;

    // Cleared by pages that use these buttons as a group of toggles.
    bool m_alwaysActive = true;

private:
    TextBlock m_text;
    unsigned m_cornerRadius = 10;

    wxDECLARE_CLASS(CustomButton2);
};
