// Splits arbitrary texts into words and walks the correction through them
// with a fixed fake checker: the ranges must be ordered, non-empty and inside
// the text, and skipping, skipping all or cancelling must give the text back
// unchanged. The text is made of 16-bit characters, so control characters,
// combining accents and unpaired surrogates all come up.
#include "platform/SpellChecker.h"
#include "platform/WordBoundaryList.h"
#include "platform/WordCorrection.h"
#include "platform/WordSplitter.h"

#include <wx/init.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
// Rejects words of odd length; proposes the word reversed when it begins
// with a letter below 'n', else nothing.
class FakeChecker : public SpellChecker
{
public:
    bool IsCorrect(const wxString& word) override { return word.length() % 2 == 0; }

    wxArrayString GetSuggestions(const wxString& word) override
    {
        wxArrayString suggestions;
        if (word[0] >= wxUniChar('n'))
            return suggestions;
        wxString reversed;
        for (auto character = word.rbegin(); character != word.rend(); ++character)
            reversed += *character;
        suggestions.push_back(reversed);
        return suggestions;
    }
};

// Always gives the same answer; the replacing ones put in a fixed text.
class FixedCorrection : public WordCorrection
{
public:
    explicit FixedCorrection(CorrectionAnswer answer) : m_answer(answer) {}

    CorrectionAnswer Correct(const wxString&, const wxArrayString&, wxString& replacement) override
    {
        replacement = "x";
        return m_answer;
    }

private:
    CorrectionAnswer m_answer;
};
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer initializer;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    wxString text;
    for (size_t i = 0; i + 1 < size; i += 2)
        text += wxUniChar(wxUint32(data[i]) | wxUint32(data[i + 1]) << 8);

    FakeChecker checker;
    wxInt64 previousEnd = 0;
    // The list is held here: a range over the dereferenced temporary would
    // outlive it.
    const std::unique_ptr<WordBoundaryList> misspelled = checker.FindMisspelledWords(text);
    for (const WordBoundary* word : *misspelled) {
        if (word->begin < previousEnd || word->end <= word->begin || word->end > wxInt64(text.length()))
            std::abort();
        // A whole word: delimiters around it, none inside.
        for (wxInt64 i = word->begin; i < word->end; ++i) {
            if (WordSplitter::IsDelimiter(text[size_t(i)]))
                std::abort();
        }
        if (word->begin > 0 && !WordSplitter::IsDelimiter(text[size_t(word->begin - 1)]))
            std::abort();
        if (word->end < wxInt64(text.length()) && !WordSplitter::IsDelimiter(text[size_t(word->end)]))
            std::abort();
        previousEnd = word->end;
    }

    for (CorrectionAnswer keeping : {CorrectionAnswer::Skip, CorrectionAnswer::SkipAll, CorrectionAnswer::Cancel}) {
        FixedCorrection correction(keeping);
        if (checker.CorrectText(text, correction) != text)
            std::abort();
    }
    for (CorrectionAnswer replacing : {CorrectionAnswer::Replace, CorrectionAnswer::ReplaceAll}) {
        FixedCorrection correction(replacing);
        checker.CorrectText(text, correction);
    }
    return 0;
}
