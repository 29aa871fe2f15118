#include "catalogue/CustomerInfo.h"

wxString CustomerInfo::Trimmed(const wxString& text)
{
    return text.Strip(wxString::both);
}

wxString CustomerInfo::DigitsOnly(const wxString& text)
{
    wxString digits;
    for (wxUniChar c : text) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    return digits;
}

bool CustomerInfo::IsAllDigits(const wxString& text)
{
    return !text.empty() && DigitsOnly(text).length() == text.length();
}
