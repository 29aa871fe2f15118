// A delivery country: its postcode length and the payment kinds allowed there.
#pragma once

#include "foundation/NamedObject.h"

#include <wx/hashset.h>

WX_DECLARE_HASH_SET(int, wxIntegerHash, wxIntegerEqual, PaymentMethodSet);

class Country : public NamedObject
{
public:
    // Name and display name both the name; no payment kind allowed yet.
    Country(const wxString& name, long long postcodeLength);
    Country(const Country& other) = default;

    // Takes the other's display name and postcode length and adds its payment
    // kinds to this country's; the name stays.
    void Assign(const Country& other);

    long long GetPostcodeLength() const { return m_postcodeLength; }
    void AddPaymentMethod(int kind) { m_paymentMethods.insert(kind); }
    // Whether the payment kind is allowed in this country.
    bool FindPaymentMethod(int kind) const { return m_paymentMethods.count(kind) > 0; }
    const PaymentMethodSet& GetPaymentMethods() const { return m_paymentMethods; }

private:
    long long m_postcodeLength;
    PaymentMethodSet m_paymentMethods;
};
