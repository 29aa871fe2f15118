#include "platform/HunspellSpellChecker.h"
#include "platform/WordBoundaryList.h"

#include "support/RunTool.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <wx/tokenzr.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {
const char kGermanDictionary[] = "/usr/share/hunspell/de_DE";

struct ToolAnswer
{
    bool correct = false;
    std::vector<std::string> suggestions;
};

// What the hunspell command-line tool says of each word. Its "-a" pipe mode
// answers every input line with one line per word and an empty line: "*",
// "+" or "-" for a correct word, "& word count offset: a, b" with guesses and
// "# word offset" without.
std::vector<ToolAnswer> AskHunspellTool(const std::string& dictionary, const std::vector<std::string>& words)
{
    std::string input;
    for (const std::string& word : words)
        input += "^" + word + "\n";
    std::string output;
    EXPECT_EQ(RunTool({"hunspell", "-d", dictionary, "-i", "utf-8", "-a"}, input, &output), 0);
    std::vector<ToolAnswer> answers;
    std::istringstream lines(output);
    std::string line;
    std::getline(lines, line); // the version banner
    while (std::getline(lines, line)) {
        if (line.empty())
            continue;
        ToolAnswer answer;
        answer.correct = line[0] == '*' || line[0] == '+' || line[0] == '-';
        const size_t colon = line.find(": ");
        if (line[0] == '&' && colon != std::string::npos) {
            wxStringTokenizer guesses(wxString::FromUTF8(line.substr(colon + 2)), ",");
            while (guesses.HasMoreTokens())
                answer.suggestions.push_back(guesses.GetNextToken().Trim(false).Trim().utf8_string());
        }
        answers.push_back(answer);
    }
    EXPECT_EQ(answers.size(), words.size());
    answers.resize(words.size());
    return answers;
}

std::vector<std::string> ToUtf8(const wxArrayString& strings)
{
    std::vector<std::string> result;
    for (const wxString& text : strings)
        result.push_back(text.utf8_string());
    return result;
}

wxString FixturePath(const char* name)
{
    return SourcePath(wxString("tests/platform/data/") + name);
}
}

// Each word's verdict as the hunspell tool gives it with the same dictionary,
// and as a German reader expects it; guesses in the library's order.
TEST(HunspellSpellCheckerTest, GermanDictionaryAgreesWithHunspellTool)
{
    struct Case
    {
        const char* word;
        bool correct;
    };
    const Case cases[] = {
        {"Haus", true},         {"Größe", true},      {"Straße", true},      {"Fotobuch", true},
        {"Übersicht", true},    {"grüßen", true},     {"Bestellungen", true}, {"Grösse", false},
        {"Fotobuhc", false},    {"Kalendar", false},  {"Strase", false},     {"Übersciht", false},
        {"Bestelung", false},   {"xyzzyq", false},
    };
    std::vector<std::string> words;
    for (const Case& c : cases)
        words.push_back(c.word);
    const std::vector<ToolAnswer> answers = AskHunspellTool(kGermanDictionary, words);

    HunspellSpellChecker checker;
    ASSERT_TRUE(checker.HasDictionary());
    for (size_t i = 0; i < words.size(); ++i) {
        const Case& c = cases[i];
        const ToolAnswer& tool = answers[i];
        SCOPED_TRACE(c.word);
        const wxString word = wxString::FromUTF8(c.word);
        EXPECT_EQ(checker.IsCorrect(word), c.correct);
        EXPECT_EQ(tool.correct, c.correct);
        if (!c.correct) {
            EXPECT_EQ(ToUtf8(checker.GetSuggestions(word)), tool.suggestions);
        }
    }
    // The umlaut and the sharp s survive the way back from the dictionary.
    const wxArrayString guesses = checker.GetSuggestions(wxString::FromUTF8("Grösse"));
    ASSERT_FALSE(guesses.empty());
    EXPECT_EQ(guesses[0], wxString::FromUTF8("Größe"));
}

TEST(HunspellSpellCheckerTest, EmptyWordIsCorrectWithoutGuesses)
{
    HunspellSpellChecker checker;
    EXPECT_TRUE(checker.IsCorrect(wxString()));
    EXPECT_TRUE(checker.GetSuggestions(wxString()).empty());
}

TEST(HunspellSpellCheckerTest, WithoutDictionaryAcceptsEveryWord)
{
    HunspellSpellChecker checker(FixturePath("missing.aff"), FixturePath("missing.dic"));
    EXPECT_FALSE(checker.HasDictionary());
    for (const char* word : {"Haus", "xyzzyq", "Grösse", ""}) {
        EXPECT_TRUE(checker.IsCorrect(wxString::FromUTF8(word))) << word;
        EXPECT_TRUE(checker.GetSuggestions(wxString::FromUTF8(word)).empty()) << word;
    }
}

// A dictionary in ISO 8859-1: words travel in its encoding both ways, and a
// word with a character that encoding lacks is wrong rather than garbled.
TEST(HunspellSpellCheckerTest, Latin1DictionaryConvertsWordsBothWays)
{
    HunspellSpellChecker checker(FixturePath("latin1.aff"), FixturePath("latin1.dic"));
    ASSERT_TRUE(checker.HasDictionary());
    EXPECT_TRUE(checker.IsCorrect(wxString::FromUTF8("Größe")));
    EXPECT_TRUE(checker.IsCorrect(wxString::FromUTF8("Übersicht")));
    EXPECT_FALSE(checker.IsCorrect("Ubersicht"));

    const std::vector<std::string> words{"Grösse", "Ubersicht"};
    const std::vector<ToolAnswer> answers = AskHunspellTool(FixturePath("latin1").utf8_string(), words);
    for (size_t i = 0; i < words.size(); ++i) {
        SCOPED_TRACE(words[i]);
        const std::vector<std::string> guesses = ToUtf8(checker.GetSuggestions(wxString::FromUTF8(words[i])));
        EXPECT_EQ(guesses, answers[i].suggestions);
        EXPECT_FALSE(guesses.empty());
    }

    const wxString euro = wxString::FromUTF8("Gr€ße");
    EXPECT_FALSE(checker.IsCorrect(euro));
    EXPECT_TRUE(checker.GetSuggestions(euro).empty());
}

// The misspelled words of a German text with the German dictionary: every
// word of the text (with its place, counted by hand) goes to the hunspell
// tool, and the words the tool rejects are exactly the ranges found.
TEST(HunspellSpellCheckerTest, FindsTheWordsOfAGermanTextThatTheToolRejects)
{
    const wxString text = wxString::FromUTF8(
        "Liebe Grüße aus dem Urlaub!\nDas Fotobuhc mit unseren Bildern kommt im Dezembr.\tViele Grüße, Anna");
    const struct
    {
        const char* word;
        long begin;
    } words[] = {
        {"Liebe", 0},    {"Grüße", 6},     {"aus", 12},     {"dem", 16},    {"Urlaub", 20}, {"Das", 28},
        {"Fotobuhc", 32}, {"mit", 41},      {"unseren", 45}, {"Bildern", 53}, {"kommt", 61},  {"im", 67},
        {"Dezembr", 70}, {"Viele", 79},    {"Grüße", 85},   {"Anna", 92},
    };
    std::vector<std::string> asked;
    for (const auto& word : words)
        asked.push_back(word.word);
    const std::vector<ToolAnswer> answers = AskHunspellTool(kGermanDictionary, asked);

    std::vector<std::pair<long, long>> expected;
    for (size_t i = 0; i < asked.size(); ++i) {
        const long length = static_cast<long>(wxString::FromUTF8(words[i].word).length());
        ASSERT_EQ(text.Mid(words[i].begin, length), wxString::FromUTF8(words[i].word));
        if (!answers[i].correct)
            expected.emplace_back(words[i].begin, words[i].begin + length);
    }
    EXPECT_EQ(expected, (std::vector<std::pair<long, long>>{{32, 40}, {70, 77}}));

    HunspellSpellChecker checker;
    ASSERT_TRUE(checker.HasDictionary());
    std::vector<std::pair<long, long>> found;
    const std::unique_ptr<WordBoundaryList> ranges = checker.FindMisspelledWords(text);
    for (const WordBoundary* range : *ranges)
        found.emplace_back(static_cast<long>(range->begin), static_cast<long>(range->end));
    EXPECT_EQ(found, expected);
}
