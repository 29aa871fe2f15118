/*
 * Holds the credit-card part of the customer data. WriteXML decides per form whether the secrets
 * are written. IsValid checks the owner, the card number with its Luhn check, the CVV2 length and
 * the expiry date in that order. Clear and IsEmpty work only on the typed texts.
 */
#include "catalogue/CreditCard.h"

#include "catalogue/CustomerTexts.h"

namespace {
const size_t kMinCardNumberLength = 12;
const size_t kCVV2Length = 3;
}

bool CreditCard::WriteXML(XMLWriter& writer, CustomerDataForm form)
{
    // Only the Order form carries card number and CVV2; every other form writes those two children
    // empty.
    const bool withSecrets = form == CustomerDataForm::Order;
    WriteTextChildren(writer, L"CreditCard", nullptr,
                      {{L"CardType", CardTypeName(m_cardType)},
                       {L"CardOwner", m_cardOwner},
                       {L"CardNo", withSecrets ? m_cardNumber : wxString()},
                       {L"CVV2", withSecrets ? m_cvv2 : wxString()},
                       {L"ValidTo", XMLExportable::FormatDate(m_validTo)}});
    return true;
}

bool CreditCard::PassesLuhnCheck(const wxString& digits)
{
    int total = 0;
    int factor = 1;
    // Walks from the last character with factors 1, 2, 1, 2, ...; for "18" the 8 counts 8 and the
    // 1 counts 2, total 10, so it passes.
    for (wxString::const_reverse_iterator it = digits.rbegin(); it != digits.rend(); ++it) {
        const int product = (static_cast<int>((*it).GetValue()) - '0') * factor;
        // A doubled digit is at most 18, so units plus tens is its digit sum: 7 times 2 is 14,
        // which adds 1 + 4 = 5.
        total += product % 10 + product / 10;
        factor = 3 - factor;
    }
    return total % 10 == 0;
}

bool CreditCard::IsValid() const
{
    if (m_cardOwner.empty())
        return false;
    // The length test runs first, so an empty number (total 0) never reaches the Luhn result.
    if (m_cardNumber.length() < kMinCardNumberLength || !PassesLuhnCheck(m_cardNumber))
        return false;
    if (m_cvv2.length() != kCVV2Length)
        return false;
    // An invalid date is never later than now.
    return m_validTo.IsValid() && m_validTo.IsLaterThan(wxDateTime::Now());
}

void CreditCard::Clear()
{
    m_cardNumber.clear();
    m_cvv2.clear();
    m_cardOwner.clear();
    m_validTo = wxDateTime::Now();
}

bool CreditCard::IsEmpty() const
{
    // Card type and valid-to date are not counted, so a cleared card is empty.
    return m_cardNumber.empty() && m_cvv2.empty() && m_cardOwner.empty();
}
