/*
 * Holds a country's postcode length and the payment kinds allowed there.
 */
#include "catalogue/Country.h"

Country::Country(const wxString& name, long long postcodeLength)
    : NamedObject(name), m_postcodeLength(postcodeLength), m_paymentMethods(100)
{
}

void Country::Assign(const Country& other)
{
    SetDisplayName(other.GetDisplayName());
    m_postcodeLength = other.m_postcodeLength;
    // Assign merges rather than replaces, so kinds already present stay, and a kind added twice is
    // kept once.
    for (PaymentMethodSet::const_iterator it = other.m_paymentMethods.begin(); it != other.m_paymentMethods.end();
         ++it)
        m_paymentMethods.insert(*it);
}
