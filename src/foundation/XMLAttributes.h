// Attribute look-up in the flat list a reader receives with each start tag
// (name, value, name, value, ...).
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// Whether text is name, which holds length ASCII characters: a text of
// another length is passed over without looking at its characters.
bool IsAsciiName(const wxString& text, const char* name, size_t length);

// True when the attribute is present (its value may be empty); its value is
// stored into *value when value is not null.
bool FindAttribute(const wxArrayString& attributes, const wxString& name, wxString* value = nullptr);
// The attribute's value, or the empty text when it is absent.
wxString GetAttribute(const wxArrayString& attributes, const wxString& name);

// The same for a name in ASCII, the readers' literal names: compared as it
// stands, without making a text of it for each look-up.
bool FindAttribute(const wxArrayString& attributes, const char* name, wxString* value = nullptr);
wxString GetAttribute(const wxArrayString& attributes, const char* name);
// The attribute's value in the list itself, or null when it is absent.
const wxString* FindAttributeValue(const wxArrayString& attributes, const char* name);
// The attribute's value in the list itself, or an empty text when it is
// absent.
const wxString& AttributeValue(const wxArrayString& attributes, const char* name);
