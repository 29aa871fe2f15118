// A panel holding a column or row of CustomRadioButtons, 8 pixels apart. It
// keeps the chosen button's id and reports every choice, by the button or
// by its label, as one radio-button event under its own id, queued to its
// parent; the buttons' own events end here.
#pragma once

#include "controls/CustomPanel.h"

class CustomRadioGroup : public CustomPanel
{
public:
    // orientation is wxVERTICAL or wxHORIZONTAL.
    CustomRadioGroup(const GuiStyle* style, wxWindow* parent, wxWindowID id, int orientation = wxVERTICAL,
                     const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     const wxString& name = "CustomRadioGroup");

    // Appends a button; the first one starts the group and is chosen.
    void AddButton(wxWindowID id, const wxString& label);
    // Chooses the button with that id; an id no button has is ignored.
    void SetSelection(wxWindowID id);
    // The chosen button's id, -1 while the group is empty.
    int GetSelection() const { return m_selection; }

private:
    void OnRadioButton(wxCommandEvent& event);

    int m_orientation;
    int m_count = 0;
    int m_selection = -1;

    wxDECLARE_CLASS(CustomRadioGroup);
};
