/*
 * Builds an empty order dated now, answers lookups that fall back to empty or zero, and checks
 * that invoice lines, taxes and totals agree.
 */
#include "order/model/OrderData.h"

// m_invoiceDate can copy m_orderDate here because m_orderDate is declared first and so is already
// set.
OrderData::OrderData(const CustomerData& customerData)
    : m_customerData(customerData), m_orderDate(wxDateTime::Now()), m_invoiceDate(m_orderDate)
{
}

wxString OrderData::GetText(size_t index) const
{
    return index < m_texts.GetCount() ? m_texts[index] : wxString();
}

int32_t OrderData::GetTax(int rate) const
{
    const auto found = m_taxes.find(rate);
    return found == m_taxes.end() ? 0 : found->second;
}

bool OrderData::IsConsistent() const
{
    // Sums in 64 bits, so that no sum of 32-bit amounts wraps into agreement.
    int64_t lines = 0;
    for (size_t i = 0; i < m_invoicePositions.GetCount(); ++i) {
        const InvoicePosition& position = *m_invoicePositions.Get(i);
        if (!position.IsConsistent())
            return false;
        lines += position.GetTotal();
    }
    // Example: lines of 1000 and -1500 sum to -500, which passes with a total of 0 but fails with
    // a total of 200.
    if (lines != m_total && !(lines < 0 && m_total == 0))
        return false;
    int64_t taxes = 0;
    for (const auto& tax : m_taxes)
        taxes += tax.second;
    return m_subtotal + taxes == m_total;
}
