// The program's spell checker: checks single words and proposes corrections.
// The text dialog and the spell-check dialog use the one that
// GetSpellChecker() hands out. Locating and correcting the words of a whole
// text work only through the two word operations.
#pragma once

#include <wx/arrstr.h>
#include <wx/object.h>

#include <memory>

class WordBoundaryList;
class WordCorrection;

class SpellChecker : public wxObject
{
    wxDECLARE_ABSTRACT_CLASS(SpellChecker);

public:
    // True when the word is spelt correctly.
    virtual bool IsCorrect(const wxString& word) = 0;
    // Corrections for the word, best first; empty when there are none.
    virtual wxArrayString GetSuggestions(const wxString& word) = 0;

    // The ranges of the text's rejected words, in text order.
    std::unique_ptr<WordBoundaryList> FindMisspelledWords(const wxString& text);
    // The text with its rejected words replaced as the correction answers;
    // everything between the words stays as it is. Cancelling gives the
    // text unchanged.
    wxString CorrectText(const wxString& text, WordCorrection& correction);
};
