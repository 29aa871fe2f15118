/*
 * Loads a Hunspell dictionary on a worker thread and answers spelling and suggestion questions
 * through it. Load needs both files, then builds Hunspell and a converter for the encoding the
 * dictionary declares; it keeps Hunspell only when that converter exists. Loaded waits once for
 * the worker and moves the result into m_dictionary. Every question calls Loaded first, and Encode
 * relies on that, since it reads m_dictionary directly. Words go to Hunspell in the dictionary's
 * encoding, and suggestions come back through the same converter.
 */
#include "platform/HunspellSpellChecker.h"

#include <hunspell/hunspell.hxx>
#include <wx/filename.h>
#include <wx/strconv.h>

#include <string>
#include <vector>

wxIMPLEMENT_ABSTRACT_CLASS(HunspellSpellChecker, SpellChecker);

namespace {
const char kGermanAffixPath[] = "/usr/share/hunspell/de_DE.aff";
const char kGermanDictionaryPath[] = "/usr/share/hunspell/de_DE.dic";

// The converter for the encoding a dictionary declares with SET; null when
// the toolkit does not know that encoding.
std::unique_ptr<wxMBConv> MakeConverter(const std::string& encoding)
{
    // The UTF-8 name is matched in any case, so "utf-8" also gets the dedicated converter.
    if (wxString(encoding).Upper() == "UTF-8")
        return std::make_unique<wxMBConvUTF8>();
    // Any other name goes to wxCSConv, whose IsOk is false for an encoding the toolkit does not
    // know.
    auto conv = std::make_unique<wxCSConv>(wxString(encoding));
    if (!conv->IsOk())
        return nullptr;
    return conv;
}
}

HunspellSpellChecker::HunspellSpellChecker()
    : HunspellSpellChecker(kGermanAffixPath, kGermanDictionaryPath)
{
}

HunspellSpellChecker::HunspellSpellChecker(const wxString& affixPath, const wxString& dictionaryPath)
    : m_loading(std::async(std::launch::async, &HunspellSpellChecker::Load, std::string(affixPath.fn_str()),
                           std::string(dictionaryPath.fn_str())))
{
}

HunspellSpellChecker::Dictionary HunspellSpellChecker::Load(const std::string& affixPath,
                                                            const std::string& dictionaryPath)
{
    Dictionary dictionary;
    // Hunspell reports missing files only on stderr and then knows no word.
    if (!wxFileName::FileExists(affixPath) || !wxFileName::FileExists(dictionaryPath))
        return dictionary;
    auto hunspell = std::make_unique<Hunspell>(affixPath.c_str(), dictionaryPath.c_str());
    dictionary.conv = MakeConverter(hunspell->get_dict_encoding());
    if (dictionary.conv)
        dictionary.hunspell = std::move(hunspell);
    return dictionary;
}

const HunspellSpellChecker::Dictionary& HunspellSpellChecker::Loaded() const
{
    // call_once runs get() exactly once, as a future allows only one get. Later calls return the
    // stored dictionary, and a concurrent first call waits for it.
    std::call_once(m_taken, [this] { m_dictionary = m_loading.get(); });
    return m_dictionary;
}

HunspellSpellChecker::~HunspellSpellChecker() = default;

bool HunspellSpellChecker::Encode(const wxString& word, std::string& encoded) const
{
    size_t length = 0;
    const wxCharBuffer buffer = m_dictionary.conv->cWC2MB(word.wc_str(), word.length(), &length);
    // cWC2MB signals failure either by a null buffer or by wxCONV_FAILED as the length, so both
    // are checked.
    if (!buffer.data() || length == wxCONV_FAILED)
        return false;
    encoded.assign(buffer.data(), length);
    return true;
}

bool HunspellSpellChecker::IsCorrect(const wxString& word)
{
    const Dictionary& dictionary = Loaded();
    // An empty word is accepted without asking Hunspell.
    if (!dictionary.hunspell || word.empty())
        return true;
    std::string encoded;
    return Encode(word, encoded) && dictionary.hunspell->spell(encoded);
}

wxArrayString HunspellSpellChecker::GetSuggestions(const wxString& word)
{
    wxArrayString suggestions;
    std::string encoded;
    const Dictionary& dictionary = Loaded();
    if (!dictionary.hunspell || word.empty() || !Encode(word, encoded))
        return suggestions;
    for (const std::string& guess : dictionary.hunspell->suggest(encoded))
        suggestions.Add(wxString(guess.data(), *dictionary.conv, guess.size()));
    return suggestions;
}
