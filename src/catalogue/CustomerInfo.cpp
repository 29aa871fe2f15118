/*
 * Shared helpers for the customer parts: the text normalisation their setters use, a digits test
 * their validation uses, and the element writer that each part's WriteXML calls.
 */
#include "catalogue/CustomerInfo.h"

#include "foundation/XMLWriter.h"

wxString CustomerInfo::Trimmed(const wxString& text)
{
    return text.Strip(wxString::both);
}

wxString CustomerInfo::DigitsOnly(const wxString& text)
{
    // Only the characters "0" to "9" are kept; separators and any other characters are dropped, so
    // "12 34-5" gives "12345".
    wxString digits;
    for (wxUniChar c : text) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    return digits;
}

bool CustomerInfo::IsAllDigits(const wxString& text)
{
    // Equal lengths mean that DigitsOnly dropped no character.
    return !text.empty() && DigitsOnly(text).length() == text.length();
}

void CustomerInfo::WriteTextChildren(XMLWriter& writer, const wchar_t* element, const wchar_t** attributes,
                                     std::initializer_list<TextChild> children)
{
    writer.StartElement(element, attributes, false);
    for (const TextChild& child : children)
        writer.WriteElement(child.name, nullptr, child.text.wc_str());
    writer.EndElement(element);
}
