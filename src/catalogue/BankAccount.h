// The customer's bank account for direct debit: the old account number with
// bank code, or an IBAN with BIC.
#pragma once

#include "catalogue/CustomerInfo.h"

class BankAccount : public CustomerInfo
{
public:
    bool WriteXML(XMLWriter& writer) override;
    // Owner and bank name are set, and either an IBAN is given or the account
    // number has 5 to 10 digits and the bank code exactly 8 digits. The IBAN's
    // check digits are the payment page's business.
    bool IsValid() const override;
    void Clear() override;
    bool IsEmpty() const override;

    // The account number and the IBAN each lose their last four characters
    // (a shorter one becomes empty), so that only their leading part is kept
    // in the preferences.
    void DropLastFourCharacters();

    const wxString& GetAccountNumber() const { return m_accountNumber; }
    const wxString& GetAccountOwner() const { return m_accountOwner; }
    const wxString& GetBankCode() const { return m_bankCode; }
    const wxString& GetBankName() const { return m_bankName; }
    const wxString& GetIBAN() const { return m_iban; }
    const wxString& GetBIC() const { return m_bic; }

    void SetAccountNumber(const wxString& text) { m_accountNumber = DigitsOnly(text); }
    void SetAccountOwner(const wxString& text) { m_accountOwner = Trimmed(text); }
    void SetBankCode(const wxString& text) { m_bankCode = DigitsOnly(text); }
    void SetBankName(const wxString& text) { m_bankName = Trimmed(text); }
    void SetIBAN(const wxString& text) { m_iban = text; }
    void SetBIC(const wxString& text) { m_bic = text; }

private:
    wxString m_accountNumber;
    wxString m_accountOwner;
    wxString m_bankCode;
    wxString m_bankName;
    wxString m_iban;
    wxString m_bic;
};
