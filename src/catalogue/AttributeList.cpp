/*
 * Collects name and value pairs and flattens them into the null-terminated name, value array used
 * for XML attributes.
 */
#include "catalogue/AttributeList.h"

AttributeList& AttributeList::Add(const wchar_t* name, const wxString& value)
{
    // Only the name pointer is kept, so the caller's name text must outlive the list.
    m_names.push_back(name);
    m_values.push_back(value);
    return *this;
}

AttributeList& AttributeList::Add(const wchar_t* name, long long value)
{
    return Add(name, wxString::Format("%lld", value));
}

AttributeList& AttributeList::Add(const wchar_t* name, unsigned long long value)
{
    return Add(name, wxString::Format("%llu", value));
}

const wchar_t** AttributeList::Get()
{
    // Pointers are taken only now: adding may have moved the values.
    m_array.clear();
    for (size_t i = 0; i < m_names.size(); ++i) {
        m_array.push_back(m_names[i]);
        m_array.push_back(m_values[i].wc_str());
    }
    // The closing null ends the array; two pairs give five entries.
    m_array.push_back(nullptr);
    return m_array.data();
}
