// Splits a text into the words the spell checker is asked about. Words end
// at tab, line feed, carriage return, blank and the printable ASCII
// punctuation, and only there; a run of these is one break. Everything else
// (letters, digits, accents, control characters) belongs to a word.
#pragma once

#include <wx/string.h>

#include <cstddef>

class WordSplitter
{
public:
    // The text must outlive the splitter.
    explicit WordSplitter(const wxString& text);

    // The next word's [begin, end) character range; false after the last.
    bool Next(size_t& begin, size_t& end);

    static bool IsDelimiter(wxUniChar character);

private:
    const wxString& m_text;
    wxString::const_iterator m_position;
    size_t m_index = 0;
};
