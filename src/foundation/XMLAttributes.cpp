#include "foundation/XMLAttributes.h"

namespace {

bool IsAsciiName(const wxString& text, const char* name)
{
    const wchar_t* chars = text.wc_str();
    const size_t length = text.length();
    size_t i = 0;
    for (; name[i]; ++i) {
        if (i == length || chars[i] != static_cast<unsigned char>(name[i]))
            return false;
    }
    return i == length;
}

bool Store(const wxString* found, wxString* value)
{
    if (found && value)
        *value = *found;
    return found != nullptr;
}

} // namespace

bool FindAttribute(const wxArrayString& attributes, const wxString& name, wxString* value)
{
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
    for (size_t i = 0; i + 1 < attributes.GetCount(); i += 2) {
        if (IsAsciiName(attributes[i], name))
            return &attributes[i + 1];
    }
    return nullptr;
}

const wxString& AttributeValue(const wxArrayString& attributes, const char* name)
{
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
