// Splitting texts into words against an independent model of the delimiter
// rule, and the correction walk over every answer with a scripted checker
// and correction.
#include "platform/SpellChecker.h"
#include "platform/WordBoundaryList.h"
#include "platform/WordCorrection.h"
#include "platform/WordSplitter.h"

#include "support/RunTool.h"
#include "support/StringArray.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {
using Ranges = std::vector<std::pair<size_t, size_t>>;

// Rejects the words in its set; proposes the suggestions in its map.
class FakeChecker : public SpellChecker
{
public:
    FakeChecker(std::set<wxString> rejected, std::map<wxString, wxArrayString> suggestions = {})
        : m_rejected(std::move(rejected)), m_suggestions(std::move(suggestions))
    {
    }

    bool IsCorrect(const wxString& word) override
    {
        asked.push_back(word);
        return m_rejected.count(word) == 0 && !m_rejectAll;
    }

    wxArrayString GetSuggestions(const wxString& word) override
    {
        auto found = m_suggestions.find(word);
        return found == m_suggestions.end() ? wxArrayString() : found->second;
    }

    void RejectAll() { m_rejectAll = true; }

    std::vector<wxString> asked;

private:
    std::set<wxString> m_rejected;
    std::map<wxString, wxArrayString> m_suggestions;
    bool m_rejectAll = false;
};

// Gives its answers in order (with their replacements) and notes what it was
// asked; asked once too often it cancels.
class ScriptedCorrection : public WordCorrection
{
public:
    struct Step
    {
        CorrectionAnswer answer;
        wxString replacement;
    };

    explicit ScriptedCorrection(std::vector<Step> steps) : m_steps(std::move(steps)) {}

    CorrectionAnswer Correct(const wxString& word, const wxArrayString& suggestions, wxString& replacement) override
    {
        EXPECT_EQ(replacement, word) << "the replacement arrives holding the word";
        asked.push_back(word);
        offered.push_back(suggestions);
        if (m_next >= m_steps.size()) {
            ADD_FAILURE() << "asked about " << word << " after the last answer";
            return CorrectionAnswer::Cancel;
        }
        const Step& step = m_steps[m_next++];
        if (!step.replacement.empty())
            replacement = step.replacement;
        return step.answer;
    }

    std::vector<wxString> asked;
    std::vector<wxArrayString> offered;

private:
    std::vector<Step> m_steps;
    size_t m_next = 0;
};

wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}

std::string Hex(const wxString& text)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    const wxScopedCharBuffer utf8 = text.utf8_str();
    for (size_t i = 0; i < utf8.length(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8.data()[i]);
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

// The reference model's word ranges of each text.
std::vector<Ranges> ReferenceRanges(const std::vector<wxString>& texts)
{
    std::string input;
    for (const wxString& text : texts)
        input += Hex(text) + "\n";
    std::string output;
    EXPECT_EQ(RunTool({"python3", SourcePath("tests/platform/word_reference.py").utf8_string()}, input, &output), 0);
    std::vector<Ranges> all;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream numbers(line);
        Ranges ranges;
        for (size_t begin = 0, end = 0; numbers >> begin >> end;)
            ranges.emplace_back(begin, end);
        all.push_back(ranges);
    }
    return all;
}

Ranges SplitterRanges(const wxString& text)
{
    Ranges ranges;
    WordSplitter words(text);
    size_t begin = 0;
    size_t end = 0;
    while (words.Next(begin, end))
        ranges.emplace_back(begin, end);
    return ranges;
}

Ranges ListRanges(const WordBoundaryList& list)
{
    Ranges ranges;
    for (const WordBoundary* word : list)
        ranges.emplace_back(size_t(word->begin), size_t(word->end));
    return ranges;
}

std::vector<wxString> Texts()
{
    wxString longText;
    for (int i = 0; i < 20000; ++i)
        longText += U("Schöne Grüße, geht's? ");
    wxString controls = U("Ab\x01" "cd\x7f" "ef\x1b[1mgh\fij\vkl");
    controls += wxUniChar(0x2028);
    controls += U("mn\xc2\xa0op");
    return {
        U("Helo."),
        U("Liebe Oma, frohe Weihnachten! Wir sehen uns am 24.12.2024 um 18 Uhr."),
        U("geht's E-Mail A4 2024 (Familie) \"Urlaub\" {x|y} ~ende~"),
        U("Straße\tÄpfel\r\nÖl\nüber   Fuß"),
        // Combining accents stay inside their word: e + U+0301, u + U+0308.
        U("Cafe\xcc\x81 gru\xcc\x88n, na\xcc\x88" "chste"),
        U("  ...!?  "),
        U(""),
        U("Emoji 😀 und 漢字 gehören zum Wort"),
        controls,
        longText,
    };
}
}

TEST(SpellCheckerTest, SplitsTextsLikeTheReferenceModel)
{
    const std::vector<wxString> texts = Texts();
    const std::vector<Ranges> expected = ReferenceRanges(texts);
    ASSERT_EQ(expected.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "text " << i);
        EXPECT_EQ(SplitterRanges(texts[i]), expected[i]);
        // A checker that rejects every word reports every word's range.
        FakeChecker rejectAll({});
        rejectAll.RejectAll();
        EXPECT_EQ(ListRanges(*rejectAll.FindMisspelledWords(texts[i])), expected[i]);
        // Skipping every word changes nothing.
        ScriptedCorrection skipEverything(std::vector<ScriptedCorrection::Step>(
            expected[i].size(), ScriptedCorrection::Step{CorrectionAnswer::Skip, {}}));
        EXPECT_TRUE(rejectAll.CorrectText(texts[i], skipEverything) == texts[i]);
    }
}

TEST(SpellCheckerTest, FindsTheRejectedWordsOnly)
{
    FakeChecker checker({"Helo", "geht", "Tset"});
    EXPECT_EQ(ListRanges(*checker.FindMisspelledWords("Helo.")), (Ranges{{0, 4}}));
    EXPECT_EQ(ListRanges(*checker.FindMisspelledWords(U("Ein Tset, geht's? Helo"))),
              (Ranges{{4, 8}, {10, 14}, {18, 22}}));
    // The apostrophe splits: the checker sees "geht" and "s".
    checker.asked.clear();
    checker.FindMisspelledWords("geht's");
    EXPECT_EQ(checker.asked, (std::vector<wxString>{"geht", "s"}));
    // No words, or only accepted ones: an empty list.
    EXPECT_TRUE(checker.FindMisspelledWords(" ,.;\n")->IsEmpty());
    EXPECT_TRUE(checker.FindMisspelledWords("Alles gut.")->IsEmpty());
}

TEST(SpellCheckerTest, CorrectTextFollowsEveryAnswer)
{
    using A = CorrectionAnswer;
    using Step = ScriptedCorrection::Step;
    const std::map<wxString, wxArrayString> suggestions = {
        {"Helo", StringArray({"Hello", "Halo"})},
        {"Wrold", StringArray({"World"})},
        {"Tset", StringArray({"Test", "Teste"})},
    };
    // Rejected: Helo, Wrold, Tset and Xyzzy (which has no suggestions).
    const wxString text = "Helo, Wrold! Ein Tset: Xyzzy und Helo.";
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
        const char* result;
        std::vector<wxString> asked;
    };
    const std::vector<wxString> every = {"Helo", "Wrold", "Tset", "Xyzzy", "Helo"};
    const Case cases[] = {
        {"replace each", {{A::Replace, "Hallo"}, {A::Replace, "Welt"}, {A::Replace, "Test"}, {A::Replace, "Q"},
                          {A::Replace, "Hey"}},
         "Hallo, Welt! Ein Test: Q und Hey.", every},
        {"skip each", {{A::Skip, {}}, {A::Skip, {}}, {A::Skip, {}}, {A::Skip, {}}, {A::Skip, {}}},
         "Helo, Wrold! Ein Tset: Xyzzy und Helo.", every},
        {"replace, skip", {{A::Replace, "Hallo"}, {A::Skip, {}}, {A::Replace, "Test"}, {A::Skip, {}},
                           {A::Replace, "Hi"}},
         "Hallo, Wrold! Ein Test: Xyzzy und Hi.", every},
        // From then on the first suggestion, or the word without one; nobody
        // is asked again.
        {"replace all at once", {{A::ReplaceAll, "Hallo"}}, "Hallo, World! Ein Test: Xyzzy und Hello.", {"Helo"}},
        {"replace all later", {{A::Skip, {}}, {A::ReplaceAll, "Erde"}},
         "Helo, Erde! Ein Test: Xyzzy und Hello.", {"Helo", "Wrold"}},
        {"replace all with the word kept", {{A::Replace, "Hi"}, {A::Skip, {}}, {A::Skip, {}}, {A::ReplaceAll, {}}},
         "Hi, Wrold! Ein Tset: Xyzzy und Hello.", {"Helo", "Wrold", "Tset", "Xyzzy"}},
        {"skip all first", {{A::SkipAll, {}}}, "Helo, Wrold! Ein Tset: Xyzzy und Helo.", {"Helo"}},
        {"skip all second", {{A::Replace, "Hallo"}, {A::SkipAll, {}}}, "Hallo, Wrold! Ein Tset: Xyzzy und Helo.",
         {"Helo", "Wrold"}},
        {"cancel third", {{A::Replace, "Hallo"}, {A::Replace, "Welt"}, {A::Cancel, {}}},
         "Helo, Wrold! Ein Tset: Xyzzy und Helo.", {"Helo", "Wrold", "Tset"}},
        {"cancel first", {{A::Cancel, {}}}, "Helo, Wrold! Ein Tset: Xyzzy und Helo.", {"Helo"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        FakeChecker checker({"Helo", "Wrold", "Tset", "Xyzzy"}, suggestions);
        ScriptedCorrection correction(row.steps);
        EXPECT_EQ(checker.CorrectText(text, correction), row.result);
        EXPECT_EQ(correction.asked, row.asked);
    }
    // Every occurrence is checked, repeated words too.
    FakeChecker checker({"Helo"});
    ScriptedCorrection correction({{A::Skip, {}}, {A::Skip, {}}});
    checker.CorrectText(text, correction);
    EXPECT_EQ(checker.asked, (std::vector<wxString>{"Helo", "Wrold", "Ein", "Tset", "Xyzzy", "und", "Helo"}));
}

TEST(SpellCheckerTest, CorrectionIsOfferedTheCheckersSuggestions)
{
    FakeChecker checker({"Helo", "Xyzzy"}, {{"Helo", StringArray({"Hello", "Halo"})}});
    ScriptedCorrection correction({{CorrectionAnswer::Replace, "Hello"}, {CorrectionAnswer::Skip, {}}});
    EXPECT_EQ(checker.CorrectText("Helo. Xyzzy", correction), "Hello. Xyzzy");
    ASSERT_EQ(correction.offered.size(), 2u);
    EXPECT_EQ(correction.offered[0], (StringArray({"Hello", "Halo"})));
    EXPECT_TRUE(correction.offered[1].empty());
}

TEST(SpellCheckerTest, ReplacingKeepsEverythingBetweenTheWords)
{
    // Combining accents, control characters and line ends around replaced
    // words arrive unchanged.
    const wxString text = U("\x01" "Fehlr\r\n\tCafe\xcc\x81 Fehlr\x7f!");
    FakeChecker checker({"Fehlr", U("Cafe\xcc\x81")}, {{"Fehlr", StringArray({"Fehler"})}});
    ScriptedCorrection correction({{CorrectionAnswer::Replace, U("Café")}});
    // A control character belongs to its word, so "\x01Fehlr" is accepted.
    // Only "Cafe\u0301" is rejected there; then "Fehlr\x7f" is accepted too.
    EXPECT_EQ(checker.CorrectText(text, correction), U("\x01" "Fehlr\r\n\tCafé Fehlr\x7f!"));
    EXPECT_EQ(correction.asked, (std::vector<wxString>{U("Cafe\xcc\x81")}));
}
