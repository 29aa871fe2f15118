// A postal address of the customer: the billing address or the delivery
// address. The kind is fixed at construction and survives Assign.
#pragma once

#include "catalogue/CustomerInfo.h"

class CustomerAddress : public CustomerInfo
{
public:
    explicit CustomerAddress(int kind) : m_kind(kind) {}
    CustomerAddress(const CustomerAddress& other) = default;
    // Copies everything but the kind.
    void Assign(const CustomerAddress& other);

    bool WriteXML(XMLWriter& writer) override;
    // Last name, street, house number, city and country are set and the
    // postcode has at least four characters.
    bool IsValid() const override;
    // Empties the ten texts; kind and gender stay.
    void Clear() override;
    bool IsEmpty() const override;

    int GetKind() const { return m_kind; }
    int GetGender() const { return m_gender; }
    void SetGender(int gender) { m_gender = gender; }

    const wxString& GetCompany() const { return m_company; }
    const wxString& GetTitle() const { return m_title; }
    const wxString& GetFirstname() const { return m_firstName; }
    const wxString& GetLastname() const { return m_lastName; }
    const wxString& GetNameAddition() const { return m_nameAddition; }
    const wxString& GetStreet() const { return m_street; }
    const wxString& GetHouseNumber() const { return m_houseNumber; }
    const wxString& GetZip() const { return m_zip; }
    const wxString& GetCity() const { return m_city; }
    const wxString& GetCountry() const { return m_country; }

    // Each stores the text trimmed; the postcode keeps only its digits.
    void SetCompany(const wxString& text) { m_company = Trimmed(text); }
    void SetTitle(const wxString& text) { m_title = Trimmed(text); }
    void SetFirstname(const wxString& text) { m_firstName = Trimmed(text); }
    void SetLastname(const wxString& text) { m_lastName = Trimmed(text); }
    void SetNameAddition(const wxString& text) { m_nameAddition = Trimmed(text); }
    void SetStreet(const wxString& text) { m_street = Trimmed(text); }
    void SetHouseNumber(const wxString& text) { m_houseNumber = Trimmed(text); }
    void SetZip(const wxString& text) { m_zip = DigitsOnly(text); }
    void SetCity(const wxString& text) { m_city = Trimmed(text); }
    void SetCountry(const wxString& text) { m_country = Trimmed(text); }

private:
    int m_kind;
    wxString m_company;
    int m_gender = 0;
    wxString m_title;
    wxString m_firstName;
    wxString m_lastName;
    wxString m_nameAddition;
    wxString m_street;
    wxString m_houseNumber;
    wxString m_zip;
    wxString m_city;
    wxString m_country;
};
