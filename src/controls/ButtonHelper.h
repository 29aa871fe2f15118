// The stand-in that gives a skinned dialog button its standard id: a native
// push button kept out of sight under the same parent. Lookups by id (and
// the dialog's Escape key, which clicks the wxID_CANCEL button) find the
// helper; relabelling, showing or enabling it acts on the visible button
// first. It never owns the visible button.
#pragma once

#include <wx/button.h>

class CustomButton;

class ButtonHelper : public wxButton
{
public:
    ButtonHelper(CustomButton* button, wxWindow* parent, wxWindowID id, const wxString& label);

    CustomButton* GetCustomButton() const { return m_button; }

    void SetLabel(const wxString& label) override;
    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;

private:
    CustomButton* m_button;

    wxDECLARE_CLASS(ButtonHelper);
};
