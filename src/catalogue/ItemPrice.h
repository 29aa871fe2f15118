// The price of one product line: total price of all copies with option
// surcharges, VAT rate, shipping weight, product group and the matched
// quantity discount. Made by PriceModel::PriceItem; the caller owns it.
#pragma once

#include "catalogue/Money.h"

class Discount;

class ItemPrice
{
public:
    ItemPrice(const Money& price, int vatRate, int weight, const wxString& group, const Discount* discountRule,
              const Money& discount)
        : m_price(price), m_vatRate(vatRate), m_weight(weight), m_group(group), m_discountRule(discountRule),
          m_discount(discount)
    {
    }

    // Amount -1 when the product has no price.
    const Money& GetPrice() const { return m_price; }
    bool HasPrice() const { return m_price.GetAmount() >= 0; }
    // Hundredths of a percent; 0 when the layout has no prices.
    int GetVatRate() const { return m_vatRate; }
    // Total weight including packing; 0 without a price.
    int GetWeight() const { return m_weight; }
    // Key of the shipping tables; empty when none.
    const wxString& GetGroup() const { return m_group; }
    // The matched rule inside the price model (not owned, valid while the
    // model lives); null when none matched.
    const Discount* GetDiscountRule() const { return m_discountRule; }
    // The rule's value for the price; 0 when none matched.
    const Money& GetDiscount() const { return m_discount; }

private:
    Money m_price;
    int m_vatRate;
    int m_weight;
    wxString m_group;
    const Discount* m_discountRule;
    Money m_discount;
};
