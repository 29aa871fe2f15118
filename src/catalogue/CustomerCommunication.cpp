/*
 * Holds telephone, mobile and e-mail. The phone setters reduce input to digits through
 * PhoneDigits. IsValid then requires a telephone, allows an empty mobile and checks the e-mail
 * against a regular expression.
 */
#include "catalogue/CustomerCommunication.h"


#include <wx/regex.h>

namespace {
const size_t kMaxPhoneLength = 15;

bool IsEMailAddress(const wxString& text)
{
    // Compiled once; the order pages check addresses on the GUI thread only.
    static const wxRegEx pattern(
        "^[-a-zA-Z0-9!#$%&'*+\\/=?^_`{|}~.]+@([-a-zA-Z0-9]+\\.)+[a-zA-Z]{2,4}$", wxRE_EXTENDED | wxRE_NOSUB);
    // A pattern that failed to compile rejects every address instead of matching.
    return pattern.IsValid() && pattern.Matches(text);
}
}

wxString CustomerCommunication::PhoneDigits(const wxString& text)
{
    const wxString digits = DigitsOnly(text);
    const size_t plus = text.find('+');
    // The digits stay as they are when there are none, when there is no "+" or when the "+" comes
    // after the first digit: "030 +1" gives "0301".
    if (digits.empty() || plus == wxString::npos || plus > text.find_first_of("0123456789"))
        return digits;
    return "00" + digits;
}

bool CustomerCommunication::WriteXML(XMLWriter& writer)
{
    WriteTextChildren(writer, L"Communication", nullptr,
                      {{L"Telephone", m_telephone}, {L"Mobile", m_mobile}, {L"EMail", m_email}});
    return true;
}

bool CustomerCommunication::IsValid() const
{
    // IsAllDigits fails on empty text, so the telephone is required; the mobile is checked for
    // digits only when set.
    if (!IsAllDigits(m_telephone) || m_telephone.length() > kMaxPhoneLength)
        return false;
    if (m_mobile.length() > kMaxPhoneLength || (!m_mobile.empty() && !IsAllDigits(m_mobile)))
        return false;
    return IsEMailAddress(m_email);
}

void CustomerCommunication::Clear()
{
    m_telephone.clear();
    m_mobile.clear();
    m_email.clear();
}

bool CustomerCommunication::IsEmpty() const
{
    return m_telephone.empty() && m_mobile.empty() && m_email.empty();
}
