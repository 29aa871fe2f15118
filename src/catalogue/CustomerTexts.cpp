/*
 * Maps the customer enumerations to their fixed keyword texts and back. Each pair of functions
 * shares one table through the KeywordOf and ParseKeyword helpers. A keyword's position in its
 * table is its enum value, so reordering a table changes the text that every stored value is
 * written and read as.
 */
#include "catalogue/CustomerTexts.h"

#include "foundation/KeywordTable.h"

namespace {
// The order must follow PaymentKind: index 5 is "Giropay", which is kPaymentGiropay.
const wchar_t* const kPaymentNames[] = {L"Nachnahme", L"Bankeinzug", L"Rechnung",
                                        L"Kreditkarte", L"Vorauskasse", L"Giropay"};
const wchar_t* const kGenderNames[] = {L"Herr", L"Frau", L"Familie"};
const wchar_t* const kCardTypeNames[] = {L"VISA", L"Amex", L"Eurocard", L"Diners"};
const wchar_t* const kAddressKindNames[] = {L"billing", L"shipping"};
}

wxString PaymentMethodName(int kind)
{
    return KeywordOf(kPaymentNames, kind);
}

bool ParsePaymentMethod(const wxString& text, int& kind)
{
    return ParseKeyword(kPaymentNames, text, &kind);
}

wxString GenderName(int gender)
{
    return KeywordOf(kGenderNames, gender);
}

bool ParseGender(const wxString& text, int& gender)
{
    return ParseKeyword(kGenderNames, text, &gender);
}

wxString CardTypeName(int type)
{
    return KeywordOf(kCardTypeNames, type);
}

bool ParseCardType(const wxString& text, int& type)
{
    return ParseKeyword(kCardTypeNames, text, &type);
}

wxString AddressKindName(int kind)
{
    return KeywordOf(kAddressKindNames, kind);
}

bool ParseAddressKind(const wxString& text, int& kind)
{
    return ParseKeyword(kAddressKindNames, text, &kind);
}
