// One line of an order's invoice: a text, the unit price and total in cents
// and the quantity.
#pragma once

#include "order/model/OwningList.h"

#include <wx/string.h>

#include <cstdint>

class InvoicePosition
{
public:
    InvoicePosition(const wxString& text, int32_t unitPrice, int64_t quantity, int32_t total)
        : m_text(text), m_unitPrice(unitPrice), m_quantity(quantity), m_total(total)
    {
    }

    const wxString& GetText() const { return m_text; }
    int32_t GetUnitPrice() const { return m_unitPrice; }
    int64_t GetQuantity() const { return m_quantity; }
    int32_t GetTotal() const { return m_total; }

    // Unit price × quantity, taken in 32 bits as the order system takes
    // it, equals the total.
    bool IsConsistent() const;

private:
    wxString m_text;
    int32_t m_unitPrice;
    int64_t m_quantity;
    int32_t m_total;
};

using InvoicePositionList = OwningList<InvoicePosition>;
