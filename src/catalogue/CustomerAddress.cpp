#include "catalogue/CustomerAddress.h"

#include "catalogue/CustomerTexts.h"
#include "foundation/XMLWriter.h"

void CustomerAddress::Assign(const CustomerAddress& other)
{
    const int kind = m_kind;
    *this = other;
    m_kind = kind;
}

bool CustomerAddress::WriteXML(XMLWriter& writer)
{
    const wxString type = AddressKindName(m_kind);
    const wchar_t* attributes[] = {L"type", type.wc_str(), nullptr};
    writer.StartElement(L"Address", attributes, false);
    writer.WriteElement(L"Company", nullptr, m_company.wc_str());
    writer.WriteElement(L"Gender", nullptr, GenderName(m_gender).wc_str());
    writer.WriteElement(L"Title", nullptr, m_title.wc_str());
    writer.WriteElement(L"Firstname", nullptr, m_firstName.wc_str());
    writer.WriteElement(L"Lastname", nullptr, m_lastName.wc_str());
    writer.WriteElement(L"NameAddition", nullptr, m_nameAddition.wc_str());
    writer.WriteElement(L"Street", nullptr, m_street.wc_str());
    writer.WriteElement(L"HouseNo", nullptr, m_houseNumber.wc_str());
    writer.WriteElement(L"Zip", nullptr, m_zip.wc_str());
    writer.WriteElement(L"City", nullptr, m_city.wc_str());
    writer.WriteElement(L"Country", nullptr, m_country.wc_str());
    writer.EndElement(L"Address");
    return true;
}

bool CustomerAddress::IsValid() const
{
    return !m_lastName.empty() && !m_street.empty() && !m_houseNumber.empty() && !m_city.empty() &&
           !m_country.empty() && m_zip.length() >= 4;
}

void CustomerAddress::Clear()
{
    const int gender = m_gender;
    Assign(CustomerAddress(m_kind));
    m_gender = gender;
}

bool CustomerAddress::IsEmpty() const
{
    return m_company.empty() && m_title.empty() && m_firstName.empty() && m_lastName.empty() &&
           m_nameAddition.empty() && m_street.empty() && m_houseNumber.empty() && m_zip.empty() &&
           m_city.empty() && m_country.empty();
}
