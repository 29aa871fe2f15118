#include "catalogue/CreditCard.h"

#include "catalogue/CustomerTexts.h"
#include "foundation/XMLWriter.h"

namespace {
const size_t kMinCardNumberLength = 12;
const size_t kCVV2Length = 3;
}

bool CreditCard::WriteXML(XMLWriter& writer, CustomerDataForm form)
{
    const bool withSecrets = form == CustomerDataForm::Order;
    writer.StartElement(L"CreditCard", nullptr, false);
    writer.WriteElement(L"CardType", nullptr, CardTypeName(m_cardType).wc_str());
    writer.WriteElement(L"CardOwner", nullptr, m_cardOwner.wc_str());
    writer.WriteElement(L"CardNo", nullptr, withSecrets ? m_cardNumber.wc_str() : L"");
    writer.WriteElement(L"CVV2", nullptr, withSecrets ? m_cvv2.wc_str() : L"");
    writer.WriteElement(L"ValidTo", nullptr, XMLExportable::FormatDate(m_validTo).wc_str());
    writer.EndElement(L"CreditCard");
    return true;
}

bool CreditCard::PassesLuhnCheck(const wxString& digits)
{
    int total = 0;
    int factor = 1;
    for (wxString::const_reverse_iterator it = digits.rbegin(); it != digits.rend(); ++it) {
        const int product = (static_cast<int>((*it).GetValue()) - '0') * factor;
        total += product % 10 + product / 10;
        factor = 3 - factor;
    }
    return total % 10 == 0;
}

bool CreditCard::IsValid() const
{
    if (m_cardOwner.empty())
        return false;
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
    return m_cardNumber.empty() && m_cvv2.empty() && m_cardOwner.empty();
}
