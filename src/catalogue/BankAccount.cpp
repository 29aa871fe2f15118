#include "catalogue/BankAccount.h"

#include "foundation/XMLWriter.h"

namespace {
void DropLastFour(wxString& text)
{
    const size_t kept = 4;
    text = text.length() > kept ? text.Left(text.length() - kept) : wxString();
}
}

bool BankAccount::WriteXML(XMLWriter& writer)
{
    writer.StartElement(L"BankAccount", nullptr, false);
    writer.WriteElement(L"AccountOwner", nullptr, m_accountOwner.wc_str());
    writer.WriteElement(L"AccountNo", nullptr, m_accountNumber.wc_str());
    writer.WriteElement(L"BankNo", nullptr, m_bankCode.wc_str());
    writer.WriteElement(L"BankName", nullptr, m_bankName.wc_str());
    writer.WriteElement(L"IBAN", nullptr, m_iban.wc_str());
    writer.WriteElement(L"BIC", nullptr, m_bic.wc_str());
    writer.EndElement(L"BankAccount");
    return true;
}

bool BankAccount::IsValid() const
{
    if (m_accountOwner.empty() || m_bankName.empty())
        return false;
    if (!m_iban.empty())
        return true;
    const size_t length = m_accountNumber.length();
    if (length < 5 || length > 10 || !IsAllDigits(m_accountNumber))
        return false;
    return m_bankCode.length() == 8 && IsAllDigits(m_bankCode);
}

void BankAccount::Clear()
{
    *this = BankAccount();
}

bool BankAccount::IsEmpty() const
{
    return m_accountNumber.empty() && m_accountOwner.empty() && m_bankCode.empty() && m_bankName.empty() &&
           m_iban.empty() && m_bic.empty();
}

void BankAccount::DropLastFourCharacters()
{
    DropLastFour(m_accountNumber);
    DropLastFour(m_iban);
}
