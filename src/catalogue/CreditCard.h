// The customer's credit card. Card number and CVV2 are secrets: the XML form
// kept in the preferences and in book files writes them empty.
#pragma once

#include "catalogue/CustomerInfo.h"

#include <wx/datetime.h>

class CreditCard : public CustomerInfo
{
public:
    // The stored form: card number and CVV2 empty.
    bool WriteXML(XMLWriter& writer) override { return WriteXML(writer, CustomerDataForm::Stored); }
    bool WriteXML(XMLWriter& writer, CustomerDataForm form);
    // Owner set, a card number of at least 12 digits that passes the Luhn
    // check, a CVV2 of 3 characters and a valid-to date in the future.
    bool IsValid() const override;
    // Empties card number, CVV2 and owner; valid-to becomes now; the card
    // type stays.
    void Clear() override;
    bool IsEmpty() const override;

    // The Luhn check digit test over a text of digits.
    static bool PassesLuhnCheck(const wxString& digits);

    int GetCardType() const { return m_cardType; }
    void SetCardType(int type) { m_cardType = type; }
    const wxString& GetCardNumber() const { return m_cardNumber; }
    const wxString& GetCVV2() const { return m_cvv2; }
    const wxString& GetCardOwner() const { return m_cardOwner; }
    const wxDateTime& GetValidTo() const { return m_validTo; }
    void SetValidTo(const wxDateTime& date) { m_validTo = date; }

    void SetCardNumber(const wxString& text) { m_cardNumber = DigitsOnly(text); }
    void SetCVV2(const wxString& text) { m_cvv2 = DigitsOnly(text); }
    void SetCardOwner(const wxString& text) { m_cardOwner = Trimmed(text); }

private:
    int m_cardType = 0;
    wxString m_cardNumber;
    wxString m_cvv2;
    wxString m_cardOwner;
    wxDateTime m_validTo;
};
