// An order as the customer confirmed it: the customer record, the amounts,
// dates, shipping method, tenant and promotion code, the ordered products
// with their package files, the invoice lines and the VAT per rate. The
// summary page builds it, the order workflow owns it, the export page adds
// the package files and writes it as the order XML. Amounts are cents.
#pragma once

#include "order/model/InvoicePosition.h"
#include "order/model/OrderAttachment.h"
#include "order/model/OrderPosition.h"
#include "order/model/RefPosition.h"

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include <cstdint>
#include <map>

class CustomerData;

// VAT rate in hundredths of a percent to the amount in cents, by rate.
using TaxMap = std::map<int, int32_t>;

class OrderData
{
public:
    // An empty order for the record (not owned), dated now.
    explicit OrderData(const CustomerData& customerData);
    OrderData(const OrderData&) = delete;
    OrderData& operator=(const OrderData&) = delete;

    const CustomerData& GetCustomerData() const { return m_customerData; }

    // The total without VAT: total minus the sum of the taxes.
    int32_t GetSubtotal() const { return m_subtotal; }
    void SetSubtotal(int32_t amount) { m_subtotal = amount; }
    // The amount to pay.
    int32_t GetTotal() const { return m_total; }
    void SetTotal(int32_t amount) { m_total = amount; }
    const wxString& GetOrderNumber() const { return m_orderNumber; }
    const wxDateTime& GetOrderDate() const { return m_orderDate; }
    void SetOrderDate(const wxDateTime& date) { m_orderDate = date; }
    const wxString& GetInvoiceNumber() const { return m_invoiceNumber; }
    const wxDateTime& GetInvoiceDate() const { return m_invoiceDate; }
    void SetInvoiceDate(const wxDateTime& date) { m_invoiceDate = date; }
    // 0 Post, 1 DHL.
    int GetShippingMethod() const { return m_shippingMethod; }
    void SetShippingMethod(int method) { m_shippingMethod = method; }
    // The tenant's id in decimal.
    const wxString& GetAgency() const { return m_agency; }
    void SetAgency(const wxString& agency) { m_agency = agency; }
    // The code of the coupon on the whole order; empty when none.
    const wxString& GetPromotionCode() const { return m_promotionCode; }
    void SetPromotionCode(const wxString& code) { m_promotionCode = code; }
    bool IsTestOrder() const { return m_testOrder; }

    // Each takes over its item; null is ignored. A lookup past the end
    // gives null.
    void AddPosition(OrderPosition* position) { m_positions.Add(position); }
    size_t GetPositionCount() const { return m_positions.GetCount(); }
    OrderPosition* GetPosition(size_t index) const { return m_positions.Get(index); }
    void AddRefPosition(RefPosition* position) { m_refPositions.Add(position); }
    size_t GetRefPositionCount() const { return m_refPositions.GetCount(); }
    RefPosition* GetRefPosition(size_t index) const { return m_refPositions.Get(index); }
    void AddAttachment(OrderAttachment* attachment) { m_attachments.Add(attachment); }
    size_t GetAttachmentCount() const { return m_attachments.GetCount(); }
    OrderAttachment* GetAttachment(size_t index) const { return m_attachments.Get(index); }
    void AddInvoicePosition(InvoicePosition* position) { m_invoicePositions.Add(position); }
    size_t GetInvoicePositionCount() const { return m_invoicePositions.GetCount(); }
    InvoicePosition* GetInvoicePosition(size_t index) const { return m_invoicePositions.Get(index); }

    void AddText(const wxString& text) { m_texts.Add(text); }
    size_t GetTextCount() const { return m_texts.GetCount(); }
    // Empty past the end.
    wxString GetText(size_t index) const;

    // Sets or replaces the amount of a rate.
    void SetTax(int rate, int32_t amount) { m_taxes[rate] = amount; }
    // 0 for a rate without amount.
    int32_t GetTax(int rate) const;
    const TaxMap& GetTaxes() const { return m_taxes; }

    // Every invoice line is consistent, the lines add up to the total (or
    // to less than 0 with a total of 0), and subtotal plus taxes is the total.
    bool IsConsistent() const;

private:
    const CustomerData& m_customerData;
    int32_t m_subtotal = 0;
    int32_t m_total = 0;
    wxString m_orderNumber;
    wxDateTime m_orderDate;
    wxString m_invoiceNumber;
    wxDateTime m_invoiceDate;
    int m_shippingMethod = 0;
    wxString m_agency;
    wxString m_promotionCode;
    bool m_testOrder = false;
    OrderPositionList m_positions;
    RefPositionList m_refPositions;
    OrderAttachmentList m_attachments;
    InvoicePositionList m_invoicePositions;
    wxArrayString m_texts;
    TaxMap m_taxes;
};
