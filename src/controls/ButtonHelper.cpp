/*
 * Forwards label, visibility and enabled changes to the visible custom button before applying them
 * to the native helper itself. Show and Enable answer the native button's result.
 */
#include "controls/ButtonHelper.h"

#include "controls/CustomButton.h"

wxIMPLEMENT_CLASS(ButtonHelper, wxButton);

ButtonHelper::ButtonHelper(CustomButton* button, wxWindow* parent, wxWindowID id, const wxString& label)
    : wxButton(parent, id, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button"), m_button(button)
{
}

void ButtonHelper::SetLabel(const wxString& label)
{
    m_button->SetLabel(label);
    wxButton::SetLabel(label);
}

bool ButtonHelper::Show(bool show)
{
    m_button->Show(show);
    return wxButton::Show(show);
}

bool ButtonHelper::Enable(bool enable)
{
    m_button->Enable(enable);
    return wxButton::Enable(enable);
}
