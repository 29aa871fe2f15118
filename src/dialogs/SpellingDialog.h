// Asks the user about one word the spell checker rejected: the word,
// editable, with the checker's suggestions, and the buttons "Ersetzen",
// "Überspringen", "Alle ersetzen", "Alle überspringen" and "Abbrechen".
// ShowModal gives the button's id; one dialog serves a whole text.
#pragma once

#include <wx/dialog.h>

class CustomTextCtrl;
class GuiStyle;
class wxListBox;

class SpellingDialog : public wxDialog
{
public:
    enum
    {
        ID_WORD = 6000,
        ID_SUGGESTIONS = 6001,
        ID_REPLACE = 6002,
        ID_SKIP = 6003,
        ID_REPLACE_ALL = 6004,
        ID_SKIP_ALL = 6005,
    };

    SpellingDialog(const GuiStyle* style, wxWindow* parent, const wxString& title);

    void SetWord(const wxString& word);
    // The list shows the suggestions in order, none of them selected.
    void SetSuggestions(const wxArrayString& suggestions);
    // What the text field holds now.
    wxString GetReplacement() const;

private:
    void OnReplace(wxCommandEvent& event);
    void OnSkip(wxCommandEvent& event);
    void OnReplaceAll(wxCommandEvent& event);
    void OnSkipAll(wxCommandEvent& event);
    void OnSuggestionSelected(wxCommandEvent& event);

    CustomTextCtrl* m_word;
    wxListBox* m_suggestions;

    wxDECLARE_EVENT_TABLE();
};
