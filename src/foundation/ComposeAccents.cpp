/*
 * Scans the text in pairs: each character and the one after it are looked up in a table by accent,
 * and a match replaces both with the precomposed letter; otherwise the character is copied alone.
 */
#include "foundation/ComposeAccents.h"

namespace {
struct AccentRow
{
    wchar_t accent;
    const wchar_t* letters;
    const wchar_t* composed; // the precomposed letter for each of `letters`
};

const AccentRow kAccentRows[] = {
    {0x0300, L"AEIOUaeiou", L"\u00C0\u00C8\u00CC\u00D2\u00D9\u00E0\u00E8\u00EC\u00F2\u00F9"},
    {0x0301, L"AEIOUYaeiouy", L"\u00C1\u00C9\u00CD\u00D3\u00DA\u00DD\u00E1\u00E9\u00ED\u00F3\u00FA\u00FD"},
    {0x0302, L"AEIOUaeiou", L"\u00C2\u00CA\u00CE\u00D4\u00DB\u00E2\u00EA\u00EE\u00F4\u00FB"},
    {0x0303, L"ANOano", L"\u00C3\u00D1\u00D5\u00E3\u00F1\u00F5"},
    {0x0308, L"AEIOUaeiouy", L"\u00C4\u00CB\u00CF\u00D6\u00DC\u00E4\u00EB\u00EF\u00F6\u00FC\u00FF"},
    {0x030A, L"Aa", L"\u00C5\u00E5"},
    {0x0327, L"Cc", L"\u00C7\u00E7"},
};

// The precomposed letter, or 0 when the pair has none.
wxUniChar Compose(wxUniChar letter, wxUniChar accent)
{
    // Only 0x40 to 0x7F can have an entry, so digits, punctuation and non-ASCII characters skip
    // the table.
    if (letter < 0x40 || letter > 0x7F)
        return 0;
    for (const AccentRow& row : kAccentRows) {
        if (accent != row.accent)
            continue;
        for (size_t i = 0; row.letters[i]; ++i) {
            if (letter == row.letters[i])
                return row.composed[i];
        }
        // Each accent has one row, so a letter missing from that row has no composition.
        return 0;
    }
    return 0;
}
}

wxString ComposeAccents(const wxString& text)
{
    wxString result;
    result.reserve(text.length());
    for (auto it = text.begin(); it != text.end(); ++it) {
        auto next = it + 1;
        const wxUniChar composed = next != text.end() ? Compose(*it, *next) : wxUniChar(0);
        if (composed != 0) {
            result += composed;
            // Also skips the accent used up; "e" followed by U+0301 gives U+00E9, and the loop
            // goes on after the accent.
            it = next;
            continue;
        }
        result += *it;
    }
    return result;
}
