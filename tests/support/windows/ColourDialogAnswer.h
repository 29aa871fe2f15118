#pragma once

#include <wx/colordlg.h>
#include <wx/modalhook.h>

// Answers the colour dialog unshown with code, after noting what it showed
// and, like a user, putting chosen into custom slot 7. The toolkit's dialog
// reads its current colour back from its own widget on OK, so the colour it
// answers stays the one it was opened with.
class ColourDialogAnswer : public wxModalDialogHook
{
public:
    ColourDialogAnswer(int code, const wxColour& chosen) : m_code(code), m_chosen(chosen) { Register(); }
    ~ColourDialogAnswer() override { Unregister(); }

    int shown = 0;
    wxString title;
    wxPoint position;
    wxColourData data;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* colours = dynamic_cast<wxColourDialog*>(dialog);
        if (!colours)
            return wxID_NONE;
        ++shown;
        title = colours->GetTitle();
        position = colours->GetPosition();
        data = colours->GetColourData();
        colours->GetColourData().SetColour(m_chosen);
        colours->GetColourData().SetCustomColour(7, m_chosen);
        return m_code;
    }
    void Exit(wxDialog*) override {}

private:
    int m_code;
    wxColour m_chosen;
};
