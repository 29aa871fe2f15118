#include "foundation/XMLAttributes.h"

bool FindAttribute(const wxArrayString& attributes, const wxString& name, wxString* value)
{
    for (size_t i = 0; i + 1 < attributes.GetCount(); i += 2) {
        if (attributes[i] != name)
            continue;
        if (value)
            *value = attributes[i + 1];
        return true;
    }
    return false;
}

wxString GetAttribute(const wxArrayString& attributes, const wxString& name)
{
    wxString value;
    FindAttribute(attributes, name, &value);
    return value;
}
