// One shipment of the order basket: the products of one product group ship
// together, with their summed weight and net amount, the coupon value left
// over beyond their prices (taken off the shipping fee), a code that frees
// the shipping, and the shipment's fees. Made by OrderBasket::Recompute only.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <vector>

class ProductEntry;
class ShippingFees;

class ShipmentEntry
{
public:
    explicit ShipmentEntry(const wxString& key);
    ~ShipmentEntry();
    ShipmentEntry(const ShipmentEntry&) = delete;
    ShipmentEntry& operator=(const ShipmentEntry&) = delete;

    // The product group.
    const wxString& GetKey() const { return m_key; }

    // Grams; held at the 32-bit maximum, which no weight band reaches.
    int GetWeight() const { return m_weight; }
    void AddWeight(int weight);
    int64_t GetGoods() const { return m_goods; }
    void AddGoods(int64_t net) { m_goods += net; }
    int64_t GetSurplus() const { return m_surplus; }
    void AddSurplus(int64_t surplus) { m_surplus += surplus; }
    const wxString& GetShippingCouponCode() const { return m_shippingCouponCode; }
    void SetShippingCouponCode(const wxString& code) { m_shippingCouponCode = code; }

    // Null before the basket asked the price model.
    const ShippingFees* GetFees() const { return m_fees.get(); }
    void SetFees(ShippingFees* fees);
    // The fees' shipping fee; -1 without fees.
    int GetShippingFee() const;

    // The basket's entries of this group, not owned.
    const std::vector<ProductEntry*>& GetEntries() const { return m_entries; }
    void AddEntry(ProductEntry* entry) { m_entries.push_back(entry); }

private:
    wxString m_key;
    int m_weight = 0;
    int64_t m_goods = 0;
    wxString m_shippingCouponCode;
    int64_t m_surplus = 0;
    std::unique_ptr<ShippingFees> m_fees;
    std::vector<ProductEntry*> m_entries;
};
