// How the customer is reached: telephone, mobile and e-mail, and whether the
// customer agreed to hear about promotions (sent with an order, not part of
// the XML form, untouched by Clear and not counted by IsEmpty).
#pragma once

#include "catalogue/CustomerInfo.h"

class CustomerCommunication : public CustomerInfo
{
public:
    bool WriteXML(XMLWriter& writer) override;
    // A telephone of 1 to 15 digits, a mobile of at most 15 digits and a
    // well-formed e-mail address.
    bool IsValid() const override;
    void Clear() override;
    bool IsEmpty() const override;

    const wxString& GetTelephone() const { return m_telephone; }
    const wxString& GetMobile() const { return m_mobile; }
    const wxString& GetEMail() const { return m_email; }
    bool GetOptIn() const { return m_optIn; }

    // The digits of the number as typed, a "+" before them (the
    // international prefix) kept as "00": "+49 30 1234567" is stored as
    // "0049301234567", not as the national-looking "49301234567".
    void SetTelephone(const wxString& text) { m_telephone = PhoneDigits(text); }
    void SetMobile(const wxString& text) { m_mobile = PhoneDigits(text); }
    void SetEMail(const wxString& text) { m_email = Trimmed(text); }
    void SetOptIn(bool optIn) { m_optIn = optIn; }

private:
    static wxString PhoneDigits(const wxString& text);

    wxString m_telephone;
    wxString m_mobile;
    wxString m_email;
    bool m_optIn = false;
};
