// A toolkit string array from a list of texts, for test tables.
#pragma once

#include <wx/arrstr.h>

#include <initializer_list>

inline wxArrayString StringArray(std::initializer_list<wxString> texts)
{
    wxArrayString array;
    for (const wxString& text : texts)
        array.push_back(text);
    return array;
}
