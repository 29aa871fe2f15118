/*
 * Checks IsSinglePathComponent: names with letters, spaces, non-ASCII characters or leading dots
 * other than exactly "." and ".." are accepted, while empty names, "." and "..", any slash or
 * backslash, control characters and an embedded NUL are refused.
 */
#include "foundation/PathComponent.h"

#include <gtest/gtest.h>

TEST(PathComponentTest, AcceptsOnlyNamesThatStayOneFolderEntry)
{
    const struct {
        const wchar_t* name;
        bool accepted;
    } cases[] = {
        {L"sand.jpg", true},
        {L"Urlaub am Meer", true},
        {L"..punkte", true},
        {L"...", true},
        {L".versteckt", true},
        {L"gr\u00fcn-\u20ac.png", true},
        {L"\u00a0", true},
        {L"", false},
        {L".", false},
        {L"..", false},
        {L"../x", false},
        {L"../../.bashrc", false},
        {L"/etc", false},
        {L"a/b", false},
        {L"a\\b", false},
        {L"..\\x", false},
        {L"zeile\n", false},
        {L"\t", false},
        {L"cr\r", false},
        {L"esc\x1b", false},
        {L"del\x7f", false},
        {L"nel\x85", false},
        {L"c1\x9f", false},
    };
    for (const auto& c : cases) {
        // On a failure the name is printed as UTF-8, so the failing case can be read.
        EXPECT_EQ(IsSinglePathComponent(c.name), c.accepted) << wxString(c.name).utf8_string();
    }
    // A NUL inside the name would cut the path short.
    EXPECT_FALSE(IsSinglePathComponent(wxString(L"a\0b", 3)));
}
