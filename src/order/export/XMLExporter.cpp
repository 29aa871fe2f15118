/*
 * Writes the order as XML: a root element in the exporter's namespace holding Order, then Invoice.
 * Each section has its own method that opens an element, writes its children in a fixed order and
 * closes it, so the nesting follows the call tree. WriteOptionalPlain and WriteOptionalAttribute
 * skip an empty value. WriteOptionalText leaves that to the writer's optional element. The other
 * helpers always write the element.
 */
#include "order/export/XMLExporter.h"

#include "catalogue/CustomerData.h"
#include "catalogue/CustomerTexts.h"
#include "catalogue/ShippingMethod.h"
#include "foundation/XMLExportable.h"
#include "foundation/XMLWriter.h"
#include "order/model/OrderData.h"

#include <wx/stream.h>

namespace {
// Set as the xmlns attribute of the root element.
const wchar_t kNamespace[] = L"http://www.lorvanta.de/schema/corvestry/order2ext";

void WriteText(XMLWriter& writer, const wchar_t* name, const wxString& text)
{
    writer.WriteElement(name, nullptr, text.wc_str());
}

void WriteOptionalText(XMLWriter& writer, const wchar_t* name, const wxString& text)
{
    writer.WriteOptionalElement(name, nullptr, text.wc_str());
}

void WriteOptionalPlain(XMLWriter& writer, const wchar_t* name, const wxString& text)
{
    if (!text.empty())
        writer.WritePlainElement(name, text);
}

void WriteInteger(XMLWriter& writer, const wchar_t* name, int64_t value)
{
    writer.WriteLongElement(name, static_cast<long>(value));
}

// An "Attribute" element: the value as plain text, the key as attribute.
void WriteAttribute(XMLWriter& writer, const wxString& key, const wxString& value)
{
    // The attribute list alternates names and values and ends with nullptr.
    const wchar_t* attributes[] = {L"key", key.wc_str(), nullptr};
    writer.WritePlainElement(L"Attribute", value, attributes);
}

void WriteOptionalAttribute(XMLWriter& writer, const wxString& key, const wxString& value)
{
    if (!value.empty())
        WriteAttribute(writer, key, value);
}
}

bool XMLExporter::Write(wxOutputStream& stream)
{
    if (!stream.IsOk())
        return false;
    {
        // The writer is scoped so it is destroyed before the stream's state is read for the
        // answer.
        XMLWriter writer(&stream);
        const wchar_t* attributes[] = {L"xmlns", kNamespace, nullptr};
        writer.StartElement(L"ExtendedOrder", attributes, false);
        WriteOrder(writer);
        WriteInvoice(writer);
        writer.EndElement(L"ExtendedOrder");
    }
    return stream.IsOk();
}

void XMLExporter::WriteOrder(XMLWriter& writer) const
{
    const OrderData& order = GetOrder();
    const wchar_t* attributes[] = {L"version", L"2", nullptr};
    writer.StartElement(L"Order", attributes, false);
    // The order number only when the order has one; the order date is always written.
    WriteOptionalPlain(writer, L"OrderNumber", order.GetOrderNumber());
    writer.WriteDateTimeElement(L"OrderDate", order.GetOrderDate());
    WriteCustomer(writer);
    writer.WritePlainElement(L"Agency", order.GetAgency());
    // Payment and shipping methods are written as names mapped from their values.
    writer.WritePlainElement(L"PaymentMethod", PaymentMethodName(order.GetCustomerData().GetPaymentKind()));
    writer.WritePlainElement(L"ShippingMethod", ShippingMethodName(order.GetShippingMethod()));
    const CustomerAddress& shipping = order.GetCustomerData().GetShippingAddress();
    // An empty shipping address is left out entirely.
    if (!shipping.IsEmpty())
        WriteAddress(writer, L"ShippingAddress", shipping);
    // Positions, order attributes and attachments follow the addresses, in this order.
    WritePositions(writer);
    WriteOrderAttributes(writer);
    // The order's own attachments; each position writes its own inside its element.
    WriteAttachments(writer, order);
    writer.EndElement(L"Order");
}

void XMLExporter::WriteCustomer(XMLWriter& writer) const
{
    const CustomerData& customer = GetOrder().GetCustomerData();
    writer.StartElement(L"Customer", nullptr, false);
    WriteOptionalPlain(writer, L"CustomerNumber", customer.GetCustomerNumber());
    // Only the billing address carries phone, mobile and e-mail; the shipping address passes no
    // communication.
    WriteAddress(writer, L"BillingAddress", customer.GetBillingAddress(), &customer.GetCommunication());
    WriteBankAccount(writer);
    WriteCreditCard(writer);
    writer.EndElement(L"Customer");
}

void XMLExporter::WriteAddress(XMLWriter& writer, const wchar_t* name, const CustomerAddress& address,
                               const CustomerCommunication* communication)
{
    writer.StartElement(name, nullptr, false);
    WriteOptionalText(writer, L"Company", address.GetCompany());
    // Gender is always written, as a name mapped from the value.
    writer.WritePlainElement(L"Gender", GenderName(address.GetGender()));
    WriteOptionalText(writer, L"Title", address.GetTitle());
    WriteOptionalText(writer, L"Firstname", address.GetFirstname());
    // Lastname, Street, City, Zip and Country are written even when empty; the other fields go
    // through the optional writer.
    WriteText(writer, L"Lastname", address.GetLastname());
    WriteOptionalText(writer, L"NameAddition", address.GetNameAddition());
    WriteText(writer, L"Street", address.GetStreet());
    WriteOptionalText(writer, L"HouseNumber", address.GetHouseNumber());
    WriteText(writer, L"City", address.GetCity());
    WriteText(writer, L"Zip", address.GetZip());
    WriteText(writer, L"Country", address.GetCountry());
    // Null for the shipping address, so the contact elements are left out there.
    if (communication) {
        WriteOptionalText(writer, L"Phone", communication->GetTelephone());
        WriteOptionalText(writer, L"Mobile", communication->GetMobile());
        WriteOptionalText(writer, L"EMail", communication->GetEMail());
    }
    writer.EndElement(name);
}

void XMLExporter::WriteBankAccount(XMLWriter& writer) const
{
    const CustomerData& customer = GetOrder().GetCustomerData();
    const BankAccount& account = customer.GetBankAccount();
    // Bank details are written only for direct debit with a filled account; an account stored
    // under another payment kind is not exported.
    if (customer.GetPaymentKind() != kPaymentDirectDebit || account.IsEmpty())
        return;
    writer.StartElement(L"BankAccount", nullptr, false);
    WriteText(writer, L"AccountOwner", account.GetAccountOwner());
    WriteText(writer, L"BankName", account.GetBankName());
    // An IBAN selects BIC and IBAN. Without one, the bank code and account number are written
    // instead, never both pairs.
    if (!account.GetIBAN().empty()) {
        WriteText(writer, L"BIC", account.GetBIC());
        WriteText(writer, L"IBAN", account.GetIBAN());
    } else {
        WriteText(writer, L"BankNumber", account.GetBankCode());
        WriteText(writer, L"AccountNumber", account.GetAccountNumber());
    }
    writer.EndElement(L"BankAccount");
}

void XMLExporter::WriteCreditCard(XMLWriter& writer) const
{
    const CustomerData& customer = GetOrder().GetCustomerData();
    const CreditCard& card = customer.GetCreditCard();
    // Card data is written only when credit card is the payment kind and a card is filled in.
    if (customer.GetPaymentKind() != kPaymentCreditCard || card.IsEmpty())
        return;
    writer.StartElement(L"CreditCard", nullptr, false);
    writer.WritePlainElement(L"CardType", CardTypeName(card.GetCardType()));
    WriteText(writer, L"CardNumber", card.GetCardNumber());
    writer.WriteDateElement(L"ExpirationDate", card.GetValidTo());
    WriteText(writer, L"CardOwner", card.GetCardOwner());
    WriteText(writer, L"CVV2", card.GetCVV2());
    writer.EndElement(L"CreditCard");
}

void XMLExporter::WritePositions(XMLWriter& writer) const
{
    const OrderData& order = GetOrder();
    // When the order has its own positions, its reference positions are not written at all.
    if (order.GetPositionCount() > 0) {
        writer.StartElement(L"Positions", nullptr, false);
        for (size_t i = 0; i < order.GetPositionCount(); ++i)
            WritePosition(writer, *order.GetPosition(i));
        writer.EndElement(L"Positions");
        return;
    }
    // With neither kind there is no positions element.
    if (order.GetRefPositionCount() == 0)
        return;
    writer.StartElement(L"RefPositions", nullptr, false);
    for (size_t i = 0; i < order.GetRefPositionCount(); ++i)
        WriteRefPosition(writer, *order.GetRefPosition(i));
    writer.EndElement(L"RefPositions");
}

void XMLExporter::WritePosition(XMLWriter& writer, const OrderPosition& position)
{
    writer.StartElement(L"Position", nullptr, false);
    WriteInteger(writer, L"CopyCount", position.GetCopyCount());
    WriteInteger(writer, L"PageCount", position.GetPageCount());
    writer.StartElement(L"Product", nullptr, false);
    WriteText(writer, L"ProductName", position.GetProductName());
    WriteText(writer, L"ProductVariant", position.GetProductVariant());
    WriteText(writer, L"ProductBinding", position.GetProductBinding());
    writer.EndElement(L"Product");
    writer.StartElement(L"Attributes", nullptr, false);
    // Fixed attributes under German keys come first, then the position's free attributes in their
    // container's order. Only the creation date and configuration hash are always present.
    WriteOptionalAttribute(writer, "Aktionscode", position.GetPromotionCode());
    WriteOptionalAttribute(writer, "Dateiname", position.GetFileName());
    // The creation date is formatted as text first, since attributes carry strings.
    WriteAttribute(writer, "Erstellungsdatum", XMLExportable::FormatDateTime(position.GetCreationDate()));
    WriteAttribute(writer, "Config-Hash", position.GetConfigurationHash());
    WriteOptionalAttribute(writer, "Client-Version", position.GetClientVersion());
    WriteOptionalAttribute(writer, "Client-Plattform", position.GetClientPlatform());
    WriteOptionalAttribute(writer, "Vorlage", position.GetTemplatePackage());
    // A free attribute whose key equals a fixed one is written as a second element, not merged.
    for (const auto& attribute : position.GetAttributes())
        WriteAttribute(writer, attribute.first, attribute.second);
    writer.EndElement(L"Attributes");
    // Attachments follow the attributes inside the Position element.
    WriteAttachments(writer, position);
    writer.EndElement(L"Position");
}

void XMLExporter::WriteRefPosition(XMLWriter& writer, const RefPosition& position)
{
    // A reference position also uses the element name Position. It sits under RefPositions and
    // carries the order and position numbers instead of product data.
    writer.StartElement(L"Position", nullptr, false);
    writer.WritePlainElement(L"OrderNumber", position.GetOrderNumber());
    WriteInteger(writer, L"Position", position.GetPositionNumber());
    WriteInteger(writer, L"CopyCount", position.GetCopyCount());
    writer.StartElement(L"Attributes", nullptr, false);
    WriteOptionalAttribute(writer, "Aktionscode", position.GetPromotionCode());
    writer.EndElement(L"Attributes");
    writer.EndElement(L"Position");
}

// The template takes any owner with GetAttachmentCount and GetAttachment, used both for the order
// and for positions.
template <class Owner>
void XMLExporter::WriteAttachments(XMLWriter& writer, const Owner& owner)
{
    // The Attachments element is written even when the owner has none.
    writer.StartElement(L"Attachments", nullptr, false);
    for (size_t i = 0; i < owner.GetAttachmentCount(); ++i) {
        const OrderAttachment& attachment = *owner.GetAttachment(i);
        // The type name is kept in a local so its wide string stays valid while the attribute
        // array points into it.
        const wxString type = AttachmentTypeName(attachment.GetType());
        const wchar_t* attributes[] = {L"type", type.wc_str(), nullptr};
        writer.StartElement(L"Attachment", attributes, false);
        WriteText(writer, L"FileName", attachment.GetFileName());
        WriteInteger(writer, L"FileSize", attachment.GetFileSize());
        writer.EndElement(L"Attachment");
    }
    writer.EndElement(L"Attachments");
}

void XMLExporter::WriteOrderAttributes(XMLWriter& writer) const
{
    const OrderData& order = GetOrder();
    const CustomerData& customer = order.GetCustomerData();
    writer.StartElement(L"Attributes", nullptr, false);
    WriteOptionalAttribute(writer, "Aktionscode", order.GetPromotionCode());
    // Client-Hash, Herkunft and Opt-In are always written, Opt-In as J or N.
    WriteAttribute(writer, "Client-Hash", customer.GetClientId());
    WriteAttribute(writer, "Herkunft", customer.GetOrigin());
    WriteAttribute(writer, "Opt-In", customer.GetCommunication().GetOptIn() ? "J" : "N");
    // Testbestellung appears only for test orders; a regular order has no such attribute.
    if (order.IsTestOrder())
        WriteAttribute(writer, "Testbestellung", "J");
    writer.EndElement(L"Attributes");
}

void XMLExporter::WriteInvoice(XMLWriter& writer) const
{
    const OrderData& order = GetOrder();
    writer.StartElement(L"Invoice", nullptr, false);
    WriteOptionalPlain(writer, L"InvoiceNumber", order.GetInvoiceNumber());
    writer.WriteDateTimeElement(L"InvoiceDate", order.GetInvoiceDate());
    WriteInteger(writer, L"Subtotal", order.GetSubtotal());
    WriteInteger(writer, L"Total", order.GetTotal());
    // Positions, TaxPositions and Texts are written even when empty.
    writer.StartElement(L"Positions", nullptr, false);
    for (size_t i = 0; i < order.GetInvoicePositionCount(); ++i) {
        const InvoicePosition& position = *order.GetInvoicePosition(i);
        writer.StartElement(L"Position", nullptr, false);
        // A position's unit price goes out under the element name Subtotal.
        WriteInteger(writer, L"Subtotal", position.GetUnitPrice());
        WriteInteger(writer, L"Quantity", position.GetQuantity());
        WriteInteger(writer, L"Total", position.GetTotal());
        WriteText(writer, L"Text", position.GetText());
        writer.EndElement(L"Position");
    }
    writer.EndElement(L"Positions");
    writer.StartElement(L"TaxPositions", nullptr, false);
    for (const auto& tax : order.GetTaxes()) {
        writer.StartElement(L"Position", nullptr, false);
        // Each tax entry's first member is written as TaxRate and its second as Tax.
        WriteInteger(writer, L"TaxRate", tax.first);
        WriteInteger(writer, L"Tax", tax.second);
        writer.EndElement(L"Position");
    }
    writer.EndElement(L"TaxPositions");
    writer.StartElement(L"Texts", nullptr, false);
    for (size_t i = 0; i < order.GetTextCount(); ++i)
        writer.WriteElement(L"Text", nullptr, order.GetText(i).wc_str());
    writer.EndElement(L"Texts");
    writer.EndElement(L"Invoice");
}
