// Builds the attribute array that XMLWriter takes (name, value, ..., null)
// from names and values of any kind; numbers are written in decimal.
#pragma once

#include <wx/string.h>

#include <vector>

class AttributeList
{
public:
    AttributeList& Add(const wchar_t* name, const wxString& value);
    AttributeList& Add(const wchar_t* name, long long value);
    AttributeList& Add(const wchar_t* name, unsigned long long value);
    AttributeList& Add(const wchar_t* name, int value) { return Add(name, static_cast<long long>(value)); }
    AttributeList& Add(const wchar_t* name, unsigned long value)
    {
        return Add(name, static_cast<unsigned long long>(value));
    }

    // Valid until the list changes or is destroyed.
    const wchar_t** Get();

private:
    std::vector<const wchar_t*> m_names;
    std::vector<wxString> m_values;
    std::vector<const wchar_t*> m_array;
};
