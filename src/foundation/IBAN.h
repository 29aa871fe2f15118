// An international bank account number with its MOD 97-10 check (ISO 13616).
#pragma once

#include <wx/string.h>

class IBAN
{
public:
    explicit IBAN(const wxString& text) : m_text(text.Upper()) {}

    // The text with everything but letters and digits removed.
    wxString GetNormalized() const;
    bool IsValid() const;

private:
    wxString m_text;
};
