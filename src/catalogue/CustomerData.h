// What a customer types on the order pages, with the tenant id, the client id
// of this installation, the origin and the customer number. One copy lives in
// the preferences, one in every book file; the order file is filled from it.
#pragma once

#include "catalogue/BankAccount.h"
#include "catalogue/CampaignData.h"
#include "catalogue/CreditCard.h"
#include "catalogue/CustomerAddress.h"
#include "catalogue/CustomerCommunication.h"
#include "catalogue/CustomerInfo.h"

class CustomerData : public CustomerInfo
{
public:
    CustomerData();
    CustomerData(const CustomerData& other) = default;
    // Copies every field; each address keeps its kind.
    CustomerData& operator=(const CustomerData& other);

    // The stored form of the preferences and book files (card number and
    // CVV2 written empty).
    bool WriteXML(XMLWriter& writer) override { return WriteXML(writer, CustomerDataForm::Stored); }
    bool WriteXML(XMLWriter& writer, CustomerDataForm form);
    // Valid addresses (the delivery address may be empty), valid
    // communication data, and the bank account or credit card that the
    // payment kind needs.
    bool IsValid() const override;
    // Empties the addresses, the communication data and the campaign; bank
    // account, credit card, payment kind and the ids stay.
    void Clear() override;
    bool IsEmpty() const override;

    // Makes a random client id (a version-4 UUID layout ending in the local
    // time) when there is none yet.
    void GenerateClientId();

    int GetTenantId() const { return m_tenantId; }
    void SetTenantId(int id) { m_tenantId = id; }
    const wxString& GetOrigin() const { return m_origin; }
    void SetOrigin(const wxString& origin) { m_origin = origin; }
    const wxString& GetClientId() const { return m_clientId; }
    void SetClientId(const wxString& clientId) { m_clientId = clientId; }
    const wxString& GetCustomerNumber() const { return m_customerNumber; }
    void SetCustomerNumber(const wxString& number) { m_customerNumber = number; }
    int GetPaymentKind() const { return m_paymentKind; }
    void SetPaymentKind(int kind) { m_paymentKind = kind; }

    CustomerAddress& GetBillingAddress() { return m_billingAddress; }
    const CustomerAddress& GetBillingAddress() const { return m_billingAddress; }
    CustomerAddress& GetShippingAddress() { return m_shippingAddress; }
    const CustomerAddress& GetShippingAddress() const { return m_shippingAddress; }
    // Where the order goes: the delivery address, or the billing address
    // while the delivery address is empty.
    const CustomerAddress& GetDeliveryAddress() const
    {
        return m_shippingAddress.IsEmpty() ? m_billingAddress : m_shippingAddress;
    }
    CustomerCommunication& GetCommunication() { return m_communication; }
    const CustomerCommunication& GetCommunication() const { return m_communication; }
    BankAccount& GetBankAccount() { return m_bankAccount; }
    const BankAccount& GetBankAccount() const { return m_bankAccount; }
    CreditCard& GetCreditCard() { return m_creditCard; }
    const CreditCard& GetCreditCard() const { return m_creditCard; }
    CampaignData& GetCampaign() { return m_campaign; }
    const CampaignData& GetCampaign() const { return m_campaign; }

private:
    int m_tenantId = 0;
    wxString m_origin;
    wxString m_clientId;
    wxString m_customerNumber;
    CustomerAddress m_billingAddress;
    CustomerAddress m_shippingAddress;
    CustomerCommunication m_communication;
    BankAccount m_bankAccount;
    CreditCard m_creditCard;
    CampaignData m_campaign;
    int m_paymentKind = 0;
};
