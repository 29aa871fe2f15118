/*
 * Holds the account fields, checks them and writes them as XML text children. It can also shorten
 * the stored numbers.
 */
#include "catalogue/BankAccount.h"


namespace {
void DropLastFour(wxString& text)
{
    const size_t kept = 4;
    // Example: "123456789" becomes "12345"; "1234" becomes empty.
    text = text.length() > kept ? text.Left(text.length() - kept) : wxString();
}
}

bool BankAccount::WriteXML(XMLWriter& writer)
{
    // Writes a BankAccount element with one text child per field, including the empty ones.
    WriteTextChildren(writer, L"BankAccount", nullptr,
                      {{L"AccountOwner", m_accountOwner},
                       {L"AccountNo", m_accountNumber},
                       {L"BankNo", m_bankCode},
                       {L"BankName", m_bankName},
                       {L"IBAN", m_iban},
                       {L"BIC", m_bic}});
    return true;
}

bool BankAccount::IsValid() const
{
    if (m_accountOwner.empty() || m_bankName.empty())
        return false;
    // Once an IBAN is present, the old-format checks are skipped; the BIC is never checked here.
    if (!m_iban.empty())
        return true;
    const size_t length = m_accountNumber.length();
    // Example: "12345" passes, "1234" and "12345678901" fail.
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
