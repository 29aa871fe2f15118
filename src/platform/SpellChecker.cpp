/*
 * Builds the whole-text operations on the two word checks a subclass supplies. WordSplitter yields
 * each word's range and IsCorrect filters the words. The rejected ones are either collected as
 * ranges or spliced into a new string with the replacements a WordCorrection picks.
 */
#include "platform/SpellChecker.h"

#include "platform/WordBoundaryList.h"
#include "platform/WordCorrection.h"
#include "platform/WordSplitter.h"

wxIMPLEMENT_ABSTRACT_CLASS(SpellChecker, wxObject);

std::unique_ptr<WordBoundaryList> SpellChecker::FindMisspelledWords(const wxString& text)
{
    auto misspelled = std::make_unique<WordBoundaryList>();
    WordSplitter words(text);
    size_t begin = 0;
    size_t end = 0;
    while (words.Next(begin, end)) {
        // substr takes a length, so a range [4, 9) gives the five characters from index 4.
        if (!IsCorrect(text.substr(begin, end - begin)))
            misspelled->Append(new WordBoundary{wxInt64(begin), wxInt64(end)});
    }
    return misspelled;
}

wxString SpellChecker::CorrectText(const wxString& text, WordCorrection& correction)
{
    wxString out;
    // The given text is dealt with up to here: copied over or replaced.
    size_t copied = 0;
    bool all = false;
    // Appends the untouched text since the last replacement, then the replacement, and moves
    // copied past the word. For example, with copied 0 and word [4, 9), it appends text[0, 4) and
    // the replacement, and copied becomes 9.
    auto replaceWord = [&](size_t begin, size_t end, const wxString& replacement) {
        out.append(text, copied, begin - copied);
        out += replacement;
        copied = end;
    };
    WordSplitter words(text);
    size_t begin = 0;
    size_t end = 0;
    while (words.Next(begin, end)) {
        const wxString word = text.substr(begin, end - begin);
        if (IsCorrect(word))
            continue;
        const wxArrayString suggestions = GetSuggestions(word);
        if (all) {
            // After ReplaceAll no more questions are asked, and a word without suggestions is
            // replaced by itself.
            replaceWord(begin, end, suggestions.empty() ? word : suggestions[0]);
            continue;
        }
        wxString replacement = word;
        switch (correction.Correct(word, suggestions, replacement)) {
        case CorrectionAnswer::ReplaceAll:
            all = true;
            replaceWord(begin, end, replacement);
            break;
        case CorrectionAnswer::Replace:
            replaceWord(begin, end, replacement);
            break;
        case CorrectionAnswer::Skip:
            break;
        case CorrectionAnswer::SkipAll:
            return out.append(text, copied, wxString::npos);
        case CorrectionAnswer::Cancel:
            return text;
        }
    }
    return out.append(text, copied, wxString::npos);
}
