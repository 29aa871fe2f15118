/*
 * Answers a WordCorrection's questions through one SpellingDialog that lives as long as this
 * object. Each Correct call loads the word and suggestions into the dialog, runs it modally, and
 * maps its end code to an answer.
 */
#include "dialogs/InteractiveWordCorrection.h"

#include "dialogs/SpellingDialog.h"

InteractiveWordCorrection::InteractiveWordCorrection(const GuiStyle* style, wxWindow* parent)
    : m_dialog(std::make_unique<SpellingDialog>(style, parent, wxString::FromUTF8("Rechtschreibprüfung")))
{
}

InteractiveWordCorrection::~InteractiveWordCorrection() = default;

CorrectionAnswer InteractiveWordCorrection::Correct(const wxString& word, const wxArrayString& suggestions,
                                                    wxString& replacement)
{
    m_dialog->SetWord(word);
    m_dialog->SetSuggestions(suggestions);
    // Any end code other than the four button ids counts as Cancel.
    switch (m_dialog->ShowModal()) {
    case SpellingDialog::ID_REPLACE:
        // replacement is written only for the two replace answers and is left untouched otherwise.
        replacement = m_dialog->GetReplacement();
        return CorrectionAnswer::Replace;
    case SpellingDialog::ID_SKIP:
        return CorrectionAnswer::Skip;
    case SpellingDialog::ID_REPLACE_ALL:
        replacement = m_dialog->GetReplacement();
        return CorrectionAnswer::ReplaceAll;
    case SpellingDialog::ID_SKIP_ALL:
        return CorrectionAnswer::SkipAll;
    default:
        // Once set, the flag is never reset, so IsCancelled stays true for all later calls.
        m_cancelled = true;
        return CorrectionAnswer::Cancel;
    }
}
