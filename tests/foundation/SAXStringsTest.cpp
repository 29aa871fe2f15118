#include "foundation/SAXStrings.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {
// The UTF-8 bytes of code point c, encoded here by hand.
std::string Utf8(uint32_t c)
{
    if (c < 0x80)
        return std::string(1, char(c));
    if (c < 0x800)
        return {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
    if (c < 0x10000)
        return {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
    return {char(0xF0 | (c >> 18)), char(0x80 | ((c >> 12) & 0x3F)), char(0x80 | ((c >> 6) & 0x3F)),
            char(0x80 | (c & 0x3F))};
}
}

// Random texts of ASCII runs of every length (the fast path takes eight bytes
// at a time) and characters of two to four bytes decode to the same wide
// text as the toolkit's strict converter gives.
TEST(SAXStringsTest, DecodesLikeTheToolkitsConverter)
{
    const uint32_t wide[] = {0xE4, 0x7FF, 0x800, 0x20AC, 0xD7FF, 0xE000, 0xFFFD, 0x10000, 0x1F600, 0x10FFFF};
    std::mt19937 random(7);
    SAXStrings strings;
    wxString target = "alter Inhalt";
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        std::wstring expected;
        for (unsigned pieces = random() % 6; pieces > 0; --pieces) {
            for (unsigned n = random() % 20; n > 0; --n) {
                const char c = char(0x20 + random() % 0x5F);
                bytes += c;
                expected += wchar_t(c);
            }
            const uint32_t c = wide[random() % std::size(wide)];
            bytes += Utf8(c);
            expected += wchar_t(c);
        }
        strings.Assign(target, bytes.data(), bytes.size());
        ASSERT_EQ(target.ToStdWstring(), expected) << bytes;
        ASSERT_EQ(target, wxString::FromUTF8(bytes.data(), bytes.size()));
    }
}

// Bytes that are not UTF-8 give what the toolkit's converter gives (an empty
// text), and no byte past the given length is read.
TEST(SAXStringsTest, TextThatIsNotUtf8GivesTheToolkitsAnswer)
{
    const std::string cases[] = {"a\x80", "\xC3", "ab\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                 "\xF8\x88\x80\x80\x80", "xyz\xC3(", "\xFF"};
    SAXStrings strings;
    for (const std::string& bytes : cases) {
        wxString target = "alt";
        strings.Assign(target, bytes.data(), bytes.size());
        EXPECT_EQ(target, wxString::FromUTF8(bytes.data(), bytes.size())) << bytes;
    }
    wxString target;
    strings.Assign(target, "\xC3\xA4\xC3", 2);
    EXPECT_EQ(target, wxString(L"\u00E4"));
}

// Names come from the table while it has room, and are decoded afresh into
// the overflow string after that; either way the text is right.
TEST(SAXStringsTest, NamesStayRightWhenTheTableIsFull)
{
    SAXStrings strings;
    wxString overflow;
    const wxString& first = strings.Name("Seite", overflow);
    EXPECT_EQ(first, "Seite");
    EXPECT_EQ(&strings.Name("Seite", overflow), &first) << "a known name is handed out ready made";
    for (int i = 0; i < 2000; ++i) {
        const std::string name = "n\xC3\xA4" + std::to_string(i);
        EXPECT_EQ(strings.Name(name.c_str(), overflow), wxString::FromUTF8(name)) << name;
    }
    EXPECT_EQ(&strings.Name("Seite", overflow), &first);
    EXPECT_EQ(strings.Name("n\xC3\xA4" "1999", overflow), wxString(L"n\u00E41999"));
}
