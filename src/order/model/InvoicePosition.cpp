#include "order/model/InvoicePosition.h"

bool InvoicePosition::IsConsistent() const
{
    // The product wraps as a 32-bit product would, without the undefined
    // behaviour of a signed overflow.
    const uint32_t product = static_cast<uint32_t>(m_unitPrice) * static_cast<uint32_t>(m_quantity);
    return static_cast<int32_t>(product) == m_total;
}
