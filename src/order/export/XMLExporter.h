// The order XML: "ExtendedOrder" with the order (customer, payment,
// shipping, positions, attributes, attachments) and the invoice, in the
// order, under the conditions and in the value forms the order system
// reads. Every value goes through the writer's escaping: attributes and
// plain values escaped, texts in CDATA. It is the one file that carries the
// card number and check number in the clear, because the print service
// needs them; it is written only into the enciphering stream of the order
// file.
#pragma once

#include "order/export/OrderExporter.h"

class CustomerAddress;
class CustomerCommunication;
class OrderPosition;
class RefPosition;
class XMLWriter;

class XMLExporter : public OrderExporter
{
public:
    explicit XMLExporter(const OrderData& order) : OrderExporter(order) {}

    bool Write(wxOutputStream& stream) override;

private:
    void WriteOrder(XMLWriter& writer) const;
    void WriteCustomer(XMLWriter& writer) const;
    void WriteBankAccount(XMLWriter& writer) const;
    void WriteCreditCard(XMLWriter& writer) const;
    void WritePositions(XMLWriter& writer) const;
    void WriteOrderAttributes(XMLWriter& writer) const;
    void WriteInvoice(XMLWriter& writer) const;
    // The address children of address; the billing address closes with the
    // customer's telephone, mobile and e-mail (communication).
    static void WriteAddress(XMLWriter& writer, const wchar_t* name, const CustomerAddress& address,
                             const CustomerCommunication* communication = nullptr);
    static void WritePosition(XMLWriter& writer, const OrderPosition& position);
    static void WriteRefPosition(XMLWriter& writer, const RefPosition& position);
    template <class Owner>
    static void WriteAttachments(XMLWriter& writer, const Owner& owner);
};
