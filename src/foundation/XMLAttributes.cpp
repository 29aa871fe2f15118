/*
 * Looks up attributes in a flat name-value array by stepping over even positions; the char*
 * overloads compare code units directly against an ASCII name and return a pointer into the list,
 * which the others build on.
 */
#include "foundation/XMLAttributes.h"

#include <cstring>

bool IsAsciiName(const wxString& text, const char* name, size_t length)
{
    if (text.length() != length)
        return false;
    const wchar_t* chars = text.wc_str();
    for (size_t i = 0; i < length; ++i) {
        // The name byte is made unsigned first, so a byte of 128 or more matches only the code
        // point with that value.
        if (chars[i] != static_cast<unsigned char>(name[i]))
            return false;
    }
    return true;
}

namespace {

bool Store(const wxString* found, wxString* value)
{
    if (found && value)
        *value = *found;
    return found != nullptr;
}

} // namespace

bool FindAttribute(const wxArrayString& attributes, const wxString& name, wxString* value)
{
    // The i + 1 bound skips a trailing name without a value; for duplicate names the first one
    // wins.
    for (size_t i = 0; i + 1 < attributes.GetCount(); i += 2) {
        if (attributes[i] == name)
            return Store(&attributes[i + 1], value);
    }
    return false;
}

wxString GetAttribute(const wxArrayString& attributes, const wxString& name)
{
    wxString value;
    FindAttribute(attributes, name, &value);
    return value;
}

const wxString* FindAttributeValue(const wxArrayString& attributes, const char* name)
{
    const size_t length = std::strlen(name);
    const size_t count = attributes.GetCount();
    for (size_t i = 0; i + 1 < count; i += 2) {
        if (IsAsciiName(attributes[i], name, length))
            return &attributes[i + 1];
    }
    return nullptr;
}

const wxString& AttributeValue(const wxArrayString& attributes, const char* name)
{
    // A static empty text, so the returned reference stays valid when the attribute is absent.
    static const wxString absent;
    const wxString* value = FindAttributeValue(attributes, name);
    return value ? *value : absent;
}

bool FindAttribute(const wxArrayString& attributes, const char* name, wxString* value)
{
    return Store(FindAttributeValue(attributes, name), value);
}

wxString GetAttribute(const wxArrayString& attributes, const char* name)
{
    return AttributeValue(attributes, name);
}
