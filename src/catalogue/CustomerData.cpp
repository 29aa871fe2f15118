/*
 * Gathers the customer parts and adds the ids. Assignment copies through CustomerAddress::Assign
 * so that each address keeps its kind. WriteXML writes the parts in a fixed order under one
 * CustomerData element. IsValid asks only for the payment details that the chosen payment kind
 * needs.
 */
#include "catalogue/CustomerData.h"

#include "catalogue/CustomerTexts.h"
#include "foundation/Numbers.h"
#include "foundation/TextUtils.h"
#include "foundation/XMLWriter.h"

#include <wx/time.h>

namespace {
const wchar_t* const kCustomerNamespace = L"http://www.lorvanta.de/schema/lorvanta/customer";
// Sixteen bytes as lowercase hex, in groups of 4, 2, 2, 2 and 6 bytes.
const char* const kClientIdFormat = "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x";
}

CustomerData::CustomerData() : m_billingAddress(kBillingAddress), m_shippingAddress(kShippingAddress) {}

CustomerData& CustomerData::operator=(const CustomerData& other)
{
    if (this == &other)
        return *this;
    m_tenantId = other.m_tenantId;
    m_origin = other.m_origin;
    m_clientId = other.m_clientId;
    m_customerNumber = other.m_customerNumber;
    // Assign, not plain assignment, so the billing and shipping slots keep the kinds given by the
    // constructor.
    m_billingAddress.Assign(other.m_billingAddress);
    m_shippingAddress.Assign(other.m_shippingAddress);
    m_communication = other.m_communication;
    m_bankAccount = other.m_bankAccount;
    m_creditCard = other.m_creditCard;
    m_campaign = other.m_campaign;
    m_paymentKind = other.m_paymentKind;
    return *this;
}

bool CustomerData::WriteXML(XMLWriter& writer, CustomerDataForm form)
{
    // The tenant text lives in this local so the pointer from wc_str stays valid while the
    // attributes are written.
    const wxString tenant = wxString::Format("%i", m_tenantId);
    const wchar_t* attributes[] = {L"xmlns", kCustomerNamespace, L"mandant", tenant.wc_str(),
                                   L"client", m_clientId.wc_str(), L"origin", m_origin.wc_str(), nullptr};
    writer.StartElement(L"CustomerData", attributes, false);
    // Each part is written first and only then combined with ok, so one failing part never stops
    // the later parts from being written.
    bool ok = m_billingAddress.WriteXML(writer);
    ok = m_shippingAddress.WriteXML(writer) && ok;
    ok = m_communication.WriteXML(writer) && ok;
    writer.WriteElement(L"Payment", nullptr, PaymentMethodName(m_paymentKind).wc_str());
    ok = m_bankAccount.WriteXML(writer) && ok;
    ok = m_creditCard.WriteXML(writer, form) && ok;
    ok = m_campaign.WriteXML(writer) && ok;
    writer.EndElement(L"CustomerData");
    return ok;
}

bool CustomerData::IsValid() const
{
    if (!m_billingAddress.IsValid())
        return false;
    // An empty delivery address is allowed; only a partly filled one must be valid.
    if (!m_shippingAddress.IsEmpty() && !m_shippingAddress.IsValid())
        return false;
    if (!m_communication.IsValid())
        return false;
    if (m_paymentKind == kPaymentDirectDebit && !m_bankAccount.IsValid())
        return false;
    if (m_paymentKind == kPaymentCreditCard && !m_creditCard.IsValid())
        return false;
    return true;
}

void CustomerData::Clear()
{
    m_billingAddress.Clear();
    m_shippingAddress.Clear();
    m_communication.Clear();
    m_campaign.Clear();
}

bool CustomerData::IsEmpty() const
{
    // Shipping address, bank account and credit card are not counted, so a record with only those
    // filled still reads as empty.
    return m_billingAddress.IsEmpty() && m_communication.IsEmpty() && m_campaign.IsEmpty();
}

void CustomerData::GenerateClientId()
{
    // An existing id, whether set or read back, is kept; only a missing one is made.
    if (!m_clientId.empty())
        return;
    const wxLongLong now = wxGetLocalTimeMillis();
    unsigned char bytes[16];
    // Bytes 0 to 9 come from RandomNumber; bytes 10 to 15 are filled from the time below.
    for (int i = 0; i < 10; ++i)
        bytes[i] = static_cast<unsigned char>((RandomNumber() / 8388607) & 0xFF);
    // Version 4, variant 10 of the UUID layout.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    const unsigned long long time = static_cast<unsigned long long>(now.GetValue());
    for (int i = 0; i < 6; ++i)
        bytes[10 + i] = static_cast<unsigned char>((time >> (40 - 8 * i)) & 0xFF);
    m_clientId = FormatSixteenBytes(kClientIdFormat, bytes);
}
