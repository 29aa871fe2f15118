// The fixed texts of payment kinds, genders, credit-card types and address
// kinds, as the customer data, the order file and the resource description
// write them. A value outside a table has the empty text; a parser answers
// false for any other text and leaves the value unchanged.
#pragma once

#include <wx/string.h>

enum PaymentKind {
    kPaymentCashOnDelivery = 0, // "Nachnahme"
    kPaymentDirectDebit = 1,    // "Bankeinzug"
    kPaymentInvoice = 2,        // "Rechnung"
    kPaymentCreditCard = 3,     // "Kreditkarte"
    kPaymentPrepayment = 4,     // "Vorauskasse"
    kPaymentGiropay = 5         // "Giropay"
};

enum Gender { kGenderMale = 0, kGenderFemale = 1, kGenderFamily = 2 };

enum CardType { kCardVisa = 0, kCardAmex = 1, kCardEurocard = 2, kCardDiners = 3 };

enum AddressKind { kBillingAddress = 0, kShippingAddress = 1 };

wxString PaymentMethodName(int kind);
bool ParsePaymentMethod(const wxString& text, int& kind);

wxString GenderName(int gender);
bool ParseGender(const wxString& text, int& gender);

wxString CardTypeName(int type);
bool ParseCardType(const wxString& text, int& type);

wxString AddressKindName(int kind);
bool ParseAddressKind(const wxString& text, int& kind);
