// Switches one locale category (in practice LC_NUMERIC to "C", so that
// decimal points parse as dots) for the calling thread, for the life of the
// object. Other threads keep their locale.
#pragma once

#include <wx/string.h>

#include <locale.h>

class ScopedLocale
{
public:
    ScopedLocale(int category, const wxString& name);
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    int m_category;
    locale_t m_previous = nullptr;
    locale_t m_switched = nullptr;
};
