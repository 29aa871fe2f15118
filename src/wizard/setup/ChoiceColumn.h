// A vertically scrolling column of full-width choice buttons, each followed
// by 4 pixels: the binding, size, kind and count lists of the setup pages.
// The buttons are the column's child windows; the list only points at them,
// in the order they were made. A button's selected state shows the choice,
// its client data what it stands for.
#pragma once

#include "controls/CustomButton.h"

#include <wx/scrolwin.h>

class GuiStyle;
class LargeCustomButton;

class ChoiceColumn : public wxScrolledWindow
{
public:
    ChoiceColumn(const GuiStyle* style, wxWindow* parent);

    // A new button at the end with the label and, for a non-empty picture
    // name, the skin bitmaps "button-<name>" and "button-act-<name>";
    // hidden unless shown.
    LargeCustomButton* AddButton(const wxString& label, const wxString& picture, void* clientData, bool shown);
    // Any other window at the end, full width and hidden.
    void AddHidden(wxWindow* window);

    const CustomButtonList& GetButtons() const { return m_buttons; }
    // The column's button that is sender; null when sender is none of them.
    CustomButton* Find(const wxObject* sender) const;
    // The first selected button in list order; null when none is.
    CustomButton* GetSelected() const;
    // Deselects every button, then selects button (none with null).
    void Select(CustomButton* button);
    // Deselects and hides every button.
    void HideAll();
    // Fits the scrolled area to the shown buttons and lays the column out.
    void Refit();

private:
    const GuiStyle* m_style;
    CustomButtonList m_buttons;
};
