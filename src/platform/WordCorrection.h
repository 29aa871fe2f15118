// What to do with a word the spell checker rejected while a text is being
// corrected (SpellChecker::CorrectText): the user's answer, or a program's.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

enum class CorrectionAnswer
{
    // This word becomes the replacement.
    Replace = 0,
    // This word stays.
    Skip = 1,
    // This word becomes the replacement, every later rejected word its first
    // suggestion (or stays when it has none), without asking again.
    ReplaceAll = 2,
    // This word and the rest of the text stay; the corrections so far count.
    SkipAll = 3,
    // The text stays exactly as it was given.
    Cancel = 4,
};

class WordCorrection
{
public:
    virtual ~WordCorrection() = default;

    // The replacement arrives holding the word; for the answers that replace
    // it leaves the text to put in the word's place.
    virtual CorrectionAnswer Correct(const wxString& word, const wxArrayString& suggestions,
                                     wxString& replacement) = 0;
};
