/*
 * A borderless dialog with the word in an editable field, suggestions in a list and a column of
 * buttons. Each action button ends the modal run with its own id, so the caller reads the action
 * from ShowModal's return and the text from GetReplacement. The Cancel button uses wxID_CANCEL and
 * ends the run that way. Choosing a suggestion copies it into the field, and SetWord and
 * SetSuggestions fill the dialog before a run.
 */
#include "dialogs/SpellingDialog.h"

#include "controls/CustomButton2.h"
#include "controls/CustomTextCtrl.h"
#include "controls/GuiStyle.h"

#include <wx/listbox.h>
#include <wx/sizer.h>

namespace {
const int kGap = 4;
const int kButtonWidth = 120;
}

wxBEGIN_EVENT_TABLE(SpellingDialog, wxDialog)
    EVT_BUTTON(SpellingDialog::ID_REPLACE, SpellingDialog::OnReplace)
    EVT_BUTTON(SpellingDialog::ID_SKIP, SpellingDialog::OnSkip)
    EVT_BUTTON(SpellingDialog::ID_REPLACE_ALL, SpellingDialog::OnReplaceAll)
    EVT_BUTTON(SpellingDialog::ID_SKIP_ALL, SpellingDialog::OnSkipAll)
    EVT_LISTBOX(SpellingDialog::ID_SUGGESTIONS, SpellingDialog::OnSuggestionSelected)
    EVT_LISTBOX_DCLICK(SpellingDialog::ID_SUGGESTIONS, SpellingDialog::OnReplace)
wxEND_EVENT_TABLE()

SpellingDialog::SpellingDialog(const GuiStyle* style, wxWindow* parent, const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN | wxBORDER_NONE,
               "textBox")
{
    style->ApplyToDialog(this);
    m_word = new CustomTextCtrl(style, this, ID_WORD, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                "CustomTextCtrl");
    m_suggestions = new wxListBox(this, ID_SUGGESTIONS, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE,
                                  wxDefaultValidator, "listBox");

    auto* words = new wxBoxSizer(wxVERTICAL);
    words->Add(m_word, 0, wxEXPAND);
    words->Add(m_suggestions, 1, wxEXPAND | wxTOP, kGap);

    const struct
    {
        int id;
        const char* label;
    } buttons[] = {
        {ID_REPLACE, "Ersetzen"},
        {ID_SKIP, "Überspringen"},
        {ID_REPLACE_ALL, "Alle ersetzen"},
        {ID_SKIP_ALL, "Alle überspringen"},
        {wxID_CANCEL, "Abbrechen"},
    };
    auto* column = new wxBoxSizer(wxVERTICAL);
    for (const auto& button : buttons) {
        CustomButton2* made = style->CreateButton(this, button.id, wxString::FromUTF8(button.label));
        // Every button is at least kButtonWidth wide, and wxEXPAND stretches each one to the
        // column's width.
        made->SetMinSize(wxSize(kButtonWidth, -1));
        // The first button gets no top border; each later one is kGap below the one before it.
        column->Add(made, 0, wxEXPAND | (column->IsEmpty() ? 0 : wxTOP), kGap);
    }

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(words, 1, wxEXPAND);
    columns->Add(column, 0, wxLEFT, kGap);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(columns, 1, wxEXPAND | wxALL, kGap);
    SetSizerAndFit(outer);
    Centre(wxBOTH);
}

void SpellingDialog::SetWord(const wxString& word)
{
    // ChangeValue sets the text without sending a text-change event.
    m_word->ChangeValue(word);
}

void SpellingDialog::SetSuggestions(const wxArrayString& suggestions)
{
    m_suggestions->Clear();
    // Only a non-empty array is appended; the selection is then cleared, so no suggestion appears
    // chosen until the user picks one.
    if (!suggestions.empty())
        m_suggestions->Append(suggestions);
    m_suggestions->SetSelection(wxNOT_FOUND);
}

wxString SpellingDialog::GetReplacement() const
{
    // The field's current text, whether preset, typed or copied from a suggestion.
    return m_word->GetValue();
}

void SpellingDialog::OnReplace(wxCommandEvent&)
{
    EndModal(ID_REPLACE);
}

void SpellingDialog::OnSkip(wxCommandEvent&)
{
    EndModal(ID_SKIP);
}

void SpellingDialog::OnReplaceAll(wxCommandEvent&)
{
    EndModal(ID_REPLACE_ALL);
}

void SpellingDialog::OnSkipAll(wxCommandEvent&)
{
    EndModal(ID_SKIP_ALL);
}

void SpellingDialog::OnSuggestionSelected(wxCommandEvent& event)
{
    // A selection event without a selected item leaves the field as it is.
    if (event.GetSelection() != wxNOT_FOUND)
        m_word->ChangeValue(m_suggestions->GetString(event.GetSelection()));
}
