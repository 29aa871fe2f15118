/*
 * Plain message list. Merging appends in order and keeps duplicates; limited text stops after n
 * messages.
 */
#include "foundation/ErrorList.h"

void ErrorList::AddAll(const ErrorList& other)
{
    for (size_t i = 0; i < other.m_messages.GetCount(); ++i)
        m_messages.Add(other.m_messages[i]);
}

wxString ErrorList::GetTextLimited(size_t n) const
{
    wxString text;
    // An n beyond the count is clamped; n = 0 gives an empty string.
    const size_t count = n < m_messages.GetCount() ? n : m_messages.GetCount();
    for (size_t i = 0; i < count; ++i) {
        text += m_messages[i];
        text += "\n";
    }
    return text;
}
