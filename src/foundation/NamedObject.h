// Base of every catalogue, resource and drawing object found by name: a name
// (the identifier written to files) and a display name (shown to the user).
#pragma once

#include <wx/object.h>
#include <wx/string.h>

class NamedObject : public wxObject
{
public:
    explicit NamedObject(const wxString& name) : m_name(name), m_displayName(name) {}
    NamedObject(const wxString& name, const wxString& displayName)
        : m_name(name), m_displayName(displayName)
    {
    }
    NamedObject(const NamedObject& other) = default;

    const wxString& GetName() const { return m_name; }
    const wxString& GetDisplayName() const { return m_displayName; }
    void SetDisplayName(const wxString& displayName) { m_displayName = displayName; }

private:
    wxString m_name;
    wxString m_displayName;

    wxDECLARE_ABSTRACT_CLASS(NamedObject);
};
