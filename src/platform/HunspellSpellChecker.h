// The spell checker over Hunspell, with the German dictionary by default.
// Without a usable dictionary it accepts every word and proposes nothing.
#pragma once

#include "platform/SpellChecker.h"

#include <memory>

class Hunspell;
class wxMBConv;

class HunspellSpellChecker : public SpellChecker
{
    wxDECLARE_ABSTRACT_CLASS(HunspellSpellChecker);

public:
    // The German dictionary of the system.
    HunspellSpellChecker();
    HunspellSpellChecker(const wxString& affixPath, const wxString& dictionaryPath);
    ~HunspellSpellChecker() override;

    bool IsCorrect(const wxString& word) override;
    wxArrayString GetSuggestions(const wxString& word) override;

    // False when the dictionary could not be loaded.
    bool HasDictionary() const { return m_hunspell != nullptr; }

private:
    // The word in the dictionary's encoding; false when it cannot be written
    // in it (a character the dictionary's alphabet does not have).
    bool Encode(const wxString& word, std::string& encoded) const;

    std::unique_ptr<Hunspell> m_hunspell;
    // Converts between wxString and the dictionary's encoding.
    std::unique_ptr<wxMBConv> m_conv;
};
