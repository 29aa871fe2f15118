// A German public holiday as calendars mark it: its name and whether the whole
// country keeps it or only some states. The record with the empty name and
// kind kNoHoliday stands for an ordinary day.
#pragma once

#include <wx/string.h>

class Holiday
{
public:
    enum Kind {
        kNoHoliday = 0,
        kRegional = 1, // kept by some states only
        kNational = 2, // kept by the whole country
    };

    Holiday(const wxString& name, Kind kind) : m_name(name), m_kind(kind) {}

    const wxString& GetName() const { return m_name; }
    Kind GetKind() const { return m_kind; }

private:
    wxString m_name;
    Kind m_kind;
};
