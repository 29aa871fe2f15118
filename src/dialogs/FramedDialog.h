// What the small framed dialogs share (the page and element range dialogs,
// the bitmap dialog): a borderless dialog named "textBox" in the style's
// look, the style's dialog frame titled with the dialog's title, a panel
// inside it that carries the controls, and a row of "Abbrechen" and "OK" at
// the bottom. OK and Abbrechen (and Escape) end the modal run through the
// toolkit dialog's standard handling with wxID_OK and wxID_CANCEL.
#pragma once

#include <wx/dialog.h>

#include <vector>

class ControlDecorator;
class CustomPanel;
class GuiStyle;
class wxSizer;

class FramedDialog : public wxDialog
{
public:
    FramedDialog(const GuiStyle* style, wxWindow* parent, const wxString& title);

    CustomPanel* GetPanel() const { return m_panel; }
    ControlDecorator* GetFrame() const { return m_frame; }

protected:
    // A radio button of a group: its id and label.
    struct Choice
    {
        int id;
        const char* label;
    };

    // A column of radio buttons; the first starts a group and is chosen.
    wxSizer* MakeChoices(const std::vector<Choice>& choices) const;
    // Whether the radio button with id is chosen; false when there is none.
    bool IsChosen(int id) const;
    // Lays content out above the button row inside the frame.
    void FinishLayout(wxSizer* content);
    // The same with the headline (a static text named "staticText") above
    // the choices.
    void FinishLayout(const wxString& headline, wxSizer* choices);

    const GuiStyle* m_style;

private:
    ControlDecorator* m_frame;
    CustomPanel* m_panel;
};
