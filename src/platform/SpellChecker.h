// The program's spell checker: checks single words and proposes corrections.
// The text dialog and the spell-check dialog use the one that
// GetSpellChecker() hands out.
#pragma once

#include <wx/arrstr.h>
#include <wx/object.h>

class SpellChecker : public wxObject
{
    wxDECLARE_ABSTRACT_CLASS(SpellChecker);

public:
    // True when the word is spelt correctly.
    virtual bool IsCorrect(const wxString& word) = 0;
    // Corrections for the word, best first; empty when there are none.
    virtual wxArrayString GetSuggestions(const wxString& word) = 0;
};
