/*
 * Reduces the upper-cased text to ASCII letters and digits, then moves its first four characters
 * to the end, turns letters into numbers, and requires a remainder of 1 on division by 97.
 */
#include "foundation/IBAN.h"

namespace {
bool IsAsciiAlnum(wxUniChar c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// "0"-"9" stay, letters become 10-35.
wxString CharacterValue(wxUniChar c)
{
    if (c >= '0' && c <= '9')
        return wxString(c);
    const int base = c >= 'a' ? 'a' : 'A';
    // 'A' becomes 10 and 'Z' becomes 35, and lower case maps the same way.
    return wxString::Format("%d", static_cast<int>(c.GetValue()) - base + 10);
}
}

wxString IBAN::GetNormalized() const
{
    wxString normalized;
    for (wxUniChar c : m_text) {
        if (IsAsciiAlnum(c))
            normalized += c;
    }
    return normalized;
}

bool IBAN::IsValid() const
{
    const wxString n = GetNormalized();
    if (n.length() < 4)
        return false;
    const wxString rearranged = n.Mid(4) + n.Left(4);
    wxString digits;
    for (wxUniChar c : rearranged)
        digits += CharacterValue(c);
    // Remainder by 97 in pieces of eight digits.
    while (digits.length() > 8) {
        unsigned long head = 0;
        digits.Left(8).ToULong(&head);
        digits = wxString::Format("%lu", head % 97) + digits.Mid(8);
    }
    unsigned long rest = 0;
    digits.ToULong(&rest);
    return rest % 97 == 1;
}
