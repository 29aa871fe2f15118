/*
 * Holds one postal address whose kind is fixed. Assign and Clear each copy a whole object and then
 * restore fields around that copy, so the kind, and for Clear also the gender, survives. WriteXML
 * names the kind in a type attribute.
 */
#include "catalogue/CustomerAddress.h"

#include "catalogue/CustomerTexts.h"

void CustomerAddress::Assign(const CustomerAddress& other)
{
    // The implicit copy assignment overwrites the kind, so it is saved first and put back
    // afterwards.
    const int kind = m_kind;
    *this = other;
    m_kind = kind;
}

bool CustomerAddress::WriteXML(XMLWriter& writer)
{
    const wxString type = AddressKindName(m_kind);
    // Null-terminated name/value pairs; type is a local, so its wide pointer stays valid while
    // WriteTextChildren writes it.
    const wchar_t* attributes[] = {L"type", type.wc_str(), nullptr};
    WriteTextChildren(writer, L"Address", attributes,
                      {{L"Company", m_company},
                       {L"Gender", GenderName(m_gender)},
                       {L"Title", m_title},
                       {L"Firstname", m_firstName},
                       {L"Lastname", m_lastName},
                       {L"NameAddition", m_nameAddition},
                       {L"Street", m_street},
                       {L"HouseNo", m_houseNumber},
                       {L"Zip", m_zip},
                       {L"City", m_city},
                       {L"Country", m_country}});
    return true;
}

bool CustomerAddress::IsValid() const
{
    // The postcode only ever holds digits through SetZip, so this asks for at least four digits.
    return !m_lastName.empty() && !m_street.empty() && !m_houseNumber.empty() && !m_city.empty() &&
           !m_country.empty() && m_zip.length() >= 4;
}

void CustomerAddress::Clear()
{
    const int gender = m_gender;
    // A fresh address of the same kind supplies the empty texts; the gender is restored after it
    // because the copy resets it to 0.
    Assign(CustomerAddress(m_kind));
    m_gender = gender;
}

bool CustomerAddress::IsEmpty() const
{
    // Kind and gender are not counted, so a cleared address is empty.
    return m_company.empty() && m_title.empty() && m_firstName.empty() && m_lastName.empty() &&
           m_nameAddition.empty() && m_street.empty() && m_houseNumber.empty() && m_zip.empty() &&
           m_city.empty() && m_country.empty();
}
