// The spell checker over Hunspell, with the German dictionary by default.
// Without a usable dictionary it accepts every word and proposes nothing.
//
// The dictionary loads on a worker thread from the moment the checker is
// made, so that making it at start-up costs the window thread nothing; the
// first question waits for the load to finish. Questions come from one thread
// at a time, as Hunspell itself requires.
#pragma once

#include "platform/SpellChecker.h"

#include <future>
#include <memory>
#include <mutex>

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
    bool HasDictionary() const { return Loaded().hunspell != nullptr; }

private:
    // A loaded dictionary and the converter for its encoding; both null when
    // it could not be loaded.
    struct Dictionary
    {
        std::unique_ptr<Hunspell> hunspell;
        std::unique_ptr<wxMBConv> conv;
    };

    static Dictionary Load(const std::string& affixPath, const std::string& dictionaryPath);
    // The dictionary, once the worker has loaded it.
    const Dictionary& Loaded() const;

    // The word in the dictionary's encoding; false when it cannot be written
    // in it (a character the dictionary's alphabet does not have).
    bool Encode(const wxString& word, std::string& encoded) const;

    mutable std::future<Dictionary> m_loading;
    mutable std::once_flag m_taken;
    mutable Dictionary m_dictionary;
};
