/*
 * Works out one basket entry's price in integer amounts. The constructor takes the item price, VAT
 * rate and fees from the price model, then ApplyDiscountAndCoupon sets the quantity discount and
 * at most one coupon besides free shipping. The getters derive net, VAT and totals from these
 * fields on each call. Net is price plus shipping minus coupon and quantity discount, clamped to 0
 * and the int32 maximum; payment and extra fees count only while that raw net is above zero.
 */
#include "order/EntryPrice.h"

#include "book/Book.h"
#include "book/BookRoot.h"
#include "catalogue/Coupon.h"
#include "catalogue/CouponList.h"
#include "catalogue/Discount.h"
#include "catalogue/ItemPrice.h"
#include "catalogue/PriceModel.h"
#include "catalogue/ShippingFees.h"
#include "foundation/Numbers.h"

#include <algorithm>
#include <limits>

EntryPrice::EntryPrice(const Book& document, const PriceModel& priceModel, unsigned pageCount, unsigned copies,
                       int paymentKind, const CouponList* coupons)
    : m_itemPrice(priceModel.ItemPriceForPageCount(document, pageCount, copies, nullptr)),
      m_fees(priceModel.ItemFeesForPageCount(document, pageCount, copies, paymentKind)),
      m_price(m_itemPrice->GetPrice().GetAmount()), m_copies(static_cast<int>(copies)),
      m_vatRate(m_itemPrice->GetVatRate()), m_paymentFee(m_fees->GetPaymentFee().GetAmount()),
      m_shipping(m_fees->GetShippingFee().GetAmount()), m_extraFee(m_fees->GetExtraFee().GetAmount())
{
    // A negative price or shipping marks the entry invalid, but the discount step still runs.
    m_valid = m_price >= 0 && m_shipping >= 0;
    ApplyDiscountAndCoupon(coupons);
}

EntryPrice::~EntryPrice() = default;

void EntryPrice::ApplyDiscountAndCoupon(const CouponList* coupons)
{
    const Coupon* chosen = nullptr;
    bool shippingCoupon = false;
    if (coupons) {
        // Every shipping coupon only makes shipping free; of the other coupons only the first in
        // list order is used.
        for (const Coupon* coupon : *coupons) {
            if (coupon->GetType() == Coupon::kShipping)
                shippingCoupon = true;
            else if (!chosen)
                chosen = coupon;
        }
    }
    if (shippingCoupon) {
        m_shipping = 0;
        m_couponApplied = true;
    }
    const Discount* rule = m_itemPrice->GetDiscountRule();
    if (!rule) {
        if (chosen) {
            // With no discount rule, the coupon value is computed on the item price and capped at
            // price plus shipping. For price 3000, shipping 400 and a value of 5000, 3400 comes
            // off and the net is 0.
            m_couponDiscount = static_cast<int>(
                std::min<int64_t>(chosen->Value(m_price), static_cast<int64_t>(m_price) + m_shipping));
            m_couponApplied = true;
        }
        return;
    }
    // A manual discount is settled on the invoice, so nothing is taken off here.
    m_discountOnInvoice = rule->GetType() == Discount::kManual;
    m_quantityDiscount = m_discountOnInvoice ? 0 : std::min(rule->Value(m_price), m_price);
    if (!chosen)
        return;
    if (chosen->GetType() == Coupon::kPercent) {
        // With a quantity discount a percent coupon takes nothing off.
        m_couponDiscount = 0;
        m_couponApplied = false;
        return;
    }
    // The cap keeps the net at or above zero. For price 5000, shipping 500, a quantity discount of
    // 1000 and a coupon of 8000, the coupon is capped at 4500 and the net is 0.
    m_couponDiscount = static_cast<int>(std::min<int64_t>(
        chosen->GetAmount(), static_cast<int64_t>(m_price) - m_quantityDiscount + m_shipping));
    m_couponApplied = true;
}

int64_t EntryPrice::GetRawNet() const
{
    return static_cast<int64_t>(m_price) + m_shipping - m_couponDiscount - m_quantityDiscount;
}

int EntryPrice::GetNet() const
{
    // Raw net stays 64-bit so that large sums do not wrap before the clamp.
    return static_cast<int>(std::clamp<int64_t>(GetRawNet(), 0, std::numeric_limits<int32_t>::max()));
}

int EntryPrice::GetPaymentFee() const
{
    // A coupon covering price and shipping makes raw net 0, so the entry owes no payment fee.
    return GetRawNet() > 0 ? m_paymentFee : 0;
}

int EntryPrice::GetExtraFee() const
{
    return GetRawNet() > 0 ? m_extraFee : 0;
}

int EntryPrice::VatContained(int amount) const
{
    // Takes the VAT contained in a gross amount, with 10000 meaning 100 %. For example, amount
    // 11900 at rate 1900 gives 1900.
    return static_cast<int>(MulDivRound(amount, m_vatRate, m_vatRate + 10000.0));
}

int EntryPrice::GetNetVat() const
{
    return VatContained(GetNet());
}

int EntryPrice::GetNetWithoutVat() const
{
    return GetNet() - GetNetVat();
}

int EntryPrice::GetNetWithPaymentFee() const
{
    return static_cast<int>(std::min<int64_t>(static_cast<int64_t>(GetNet()) + GetPaymentFee(),
                                              std::numeric_limits<int32_t>::max()));
}

int EntryPrice::GetNetWithPaymentFeeVat() const
{
    return VatContained(GetNetWithPaymentFee());
}

int EntryPrice::GetTotal() const
{
    return static_cast<int>(std::min<int64_t>(static_cast<int64_t>(GetNetWithPaymentFee()) + GetExtraFee(),
                                              std::numeric_limits<int32_t>::max()));
}
