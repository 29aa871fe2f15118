#include "catalogue/CustomerTexts.h"

namespace {
const wchar_t* const kPaymentNames[] = {L"Nachnahme", L"Bankeinzug", L"Rechnung",
                                        L"Kreditkarte", L"Vorauskasse", L"Giropay"};
const wchar_t* const kGenderNames[] = {L"Herr", L"Frau", L"Familie"};
const wchar_t* const kCardTypeNames[] = {L"VISA", L"Amex", L"Eurocard", L"Diners"};
const wchar_t* const kAddressKindNames[] = {L"billing", L"shipping"};

template <size_t N>
wxString NameOf(const wchar_t* const (&names)[N], int value)
{
    if (value < 0 || static_cast<size_t>(value) >= N)
        return wxString();
    return names[value];
}

template <size_t N>
bool ValueOf(const wchar_t* const (&names)[N], const wxString& text, int& value)
{
    for (size_t i = 0; i < N; ++i) {
        if (text == names[i]) {
            value = static_cast<int>(i);
            return true;
        }
    }
    return false;
}
}

wxString PaymentMethodName(int kind)
{
    return NameOf(kPaymentNames, kind);
}

bool ParsePaymentMethod(const wxString& text, int& kind)
{
    return ValueOf(kPaymentNames, text, kind);
}

wxString GenderName(int gender)
{
    return NameOf(kGenderNames, gender);
}

bool ParseGender(const wxString& text, int& gender)
{
    return ValueOf(kGenderNames, text, gender);
}

wxString CardTypeName(int type)
{
    return NameOf(kCardTypeNames, type);
}

bool ParseCardType(const wxString& text, int& type)
{
    return ValueOf(kCardTypeNames, text, type);
}

wxString AddressKindName(int kind)
{
    return NameOf(kAddressKindNames, kind);
}

bool ParseAddressKind(const wxString& text, int& kind)
{
    return ValueOf(kAddressKindNames, text, kind);
}
