/*
 * Checks that ComposeAccents replaces a letter followed by a combining accent with the single
 * precomposed Latin-1 letter, and leaves every other sequence as it is. The first test pairs each
 * character from U+0040 to U+007F with seven combining accents. It compares each result with a
 * table read from a data file. The second test covers text before, after and between such pairs.
 */
#include "foundation/ComposeAccents.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <wx/textfile.h>

#include <map>
#include <utility>

namespace {
// These are the combining grave, acute, circumflex, tilde, diaeresis, ring above and cedilla.
const wxUniChar kAccents[] = {0x0300, 0x0301, 0x0302, 0x0303, 0x0308, 0x030A, 0x0327};

// Every letter + accent pair whose Unicode composition (NFC) is a single
// Latin-1 letter, as listed by data/latin1-compositions.txt (made with
// Python's unicodedata; see the file's first line).
std::map<std::pair<unsigned, unsigned>, unsigned> ReadLatin1Compositions()
{
    std::map<std::pair<unsigned, unsigned>, unsigned> table;
    wxTextFile file(SourcePath("tests/foundation/data/latin1-compositions.txt"));
    // A missing file yields an empty table, which the size assertion in the test then catches.
    if (!file.Open())
        return table;
    for (size_t i = 0; i < file.GetLineCount(); ++i) {
        const wxString& line = file[i];
        unsigned long letter, accent, composed;
        if (line.StartsWith("#"))
            continue;
        // A usable line holds three hex fields separated by spaces: letter, accent and composed
        // letter. Lines that do not parse are skipped.
        if (line.BeforeFirst(' ').ToULong(&letter, 16) && line.AfterFirst(' ').BeforeFirst(' ').ToULong(&accent, 16)
            && line.AfterLast(' ').ToULong(&composed, 16))
            table[{unsigned(letter), unsigned(accent)}] = unsigned(composed);
    }
    return table;
}
}

TEST(ComposeAccentsTest, ComposesExactlyThePairsThatHaveALatin1Letter)
{
    const auto compositions = ReadLatin1Compositions();
    // The count confirms that the file was found and read in full before any pair is judged.
    ASSERT_EQ(compositions.size(), 53u);
    for (unsigned letter = 0x40; letter <= 0x7F; ++letter) {
        for (wxUniChar accent : kAccents) {
            wxString pair;
            pair << wxUniChar(letter) << accent;
            const auto found = compositions.find({letter, unsigned(accent.GetValue())});
            // A pair missing from the table must come back unchanged.
            const wxString expected = found == compositions.end() ? pair : wxString(wxUniChar(found->second));
            EXPECT_EQ(ComposeAccents(pair), expected) << std::hex << letter << "+" << accent.GetValue();
        }
    }
}

TEST(ComposeAccentsTest, KeepsEverythingElseInOrder)
{
    const struct
    {
        const wchar_t* text;
        const wchar_t* expected;
    } cases[] = {
        {L"e\u0301", L"\u00e9"},
        {L"c\u0327a", L"\u00e7a"},
        {L"x\u0301", L"x\u0301"},
        {L"E\u0301\u0301", L"\u00c9\u0301"},                  // a second accent stays
        {L"\u00e9\u0301", L"\u00e9\u0301"},                   // already composed letters are not looked at
        {L"1\u0308", L"1\u0308"},                             // below U+0040
        {L"\u0301a", L"\u0301a"},                             // an accent without a letter
        {L"Gru\u0308\u00dfe aus Su\u0308d", L"Gr\u00fc\u00dfe aus S\u00fcd"},
        {L"", L""},
        {L"a", L"a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComposeAccents(c.text), wxString(c.expected)) << wxString(c.text);
}
