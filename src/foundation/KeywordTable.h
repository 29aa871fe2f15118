#pragma once

#include <wx/string.h>

#include <cstddef>

// Keyword tables: the keyword at index i names the value i (the enumerators of
// the file formats' keyword lists are numbered in table order).

// The keyword of value; empty outside the table.
template <size_t N>
wxString KeywordOf(const wchar_t* const (&keywords)[N], int value)
{
    if (value < 0 || static_cast<size_t>(value) >= N)
        return wxString();
    return keywords[value];
}

// Stores the index of the keyword equal to text as a value of E (when value
// is not null); false when no keyword matches.
template <class E, size_t N>
bool ParseKeyword(const wchar_t* const (&keywords)[N], const wxString& text, E* value)
{
    for (size_t i = 0; i < N; ++i) {
        if (text != keywords[i])
            continue;
        if (value)
            *value = static_cast<E>(i);
        return true;
    }
    return false;
}
