/*
 * Walks the text once with an iterator, skipping each run of delimiters and reporting the
 * following run of other characters as a range.
 */
#include "platform/WordSplitter.h"

WordSplitter::WordSplitter(const wxString& text) : m_text(text), m_position(text.begin()) {}

bool WordSplitter::IsDelimiter(wxUniChar character)
{
    const wxUint32 code = character.GetValue();
    if (code == '\t' || code == '\n' || code == '\r' || code == ' ')
        return true;
    return (code >= 33 && code <= 47) || (code >= 58 && code <= 64) || (code >= 91 && code <= 96) ||
           (code >= 123 && code <= 126);
}

bool WordSplitter::Next(size_t& begin, size_t& end)
{
    const wxString::const_iterator last = m_text.end();
    // m_index counts characters beside the iterator, so the ranges are character indices for
    // substr. For example, "  ab," gives [2, 4).
    for (; m_position != last && IsDelimiter(*m_position); ++m_position)
        ++m_index;
    if (m_position == last)
        return false;
    begin = m_index;
    for (; m_position != last && !IsDelimiter(*m_position); ++m_position)
        ++m_index;
    end = m_index;
    return true;
}
