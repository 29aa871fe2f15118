/*
 * Adds up a shipment's weight in 64 bits, and holds the weight at the int maximum when FitsAmount
 * rejects the sum.
 */
#include "order/ShipmentEntry.h"

#include "catalogue/MoneyMath.h"
#include "catalogue/ShippingFees.h"

#include <limits>

ShipmentEntry::ShipmentEntry(const wxString& key) : m_key(key) {}

ShipmentEntry::~ShipmentEntry() = default;

void ShipmentEntry::AddWeight(int weight)
{
    const int64_t sum = static_cast<int64_t>(m_weight) + weight;
    m_weight = FitsAmount(sum) ? static_cast<int>(sum) : std::numeric_limits<int>::max();
}

void ShipmentEntry::SetFees(ShippingFees* fees)
{
    // reset deletes any earlier fees and takes ownership of the new ones; a null argument clears
    // them.
    m_fees.reset(fees);
}

int ShipmentEntry::GetShippingFee() const
{
    return m_fees ? m_fees->GetShippingFee().GetAmount() : -1;
}
