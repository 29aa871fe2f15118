// The price record of a single document ordered alone (the single-order
// campaign page): its price without options, its own shipping, payment and
// extra fees for the payment kind, the quantity discount and one coupon.
#pragma once

#include <cstdint>
#include <memory>

class Book;
class CouponList;
class ItemPrice;
class PriceModel;
class ShippingFees;

class EntryPrice
{
public:
    // Prices copies of document at pageCount pages; coupons may be null.
    EntryPrice(const Book& document, const PriceModel& priceModel, unsigned pageCount, unsigned copies,
               int paymentKind, const CouponList* coupons);
    ~EntryPrice();
    EntryPrice(const EntryPrice&) = delete;
    EntryPrice& operator=(const EntryPrice&) = delete;

    const ItemPrice& GetItemPrice() const { return *m_itemPrice; }
    const ShippingFees& GetFees() const { return *m_fees; }
    // The price and the shipping fee are both available.
    bool IsValid() const { return m_valid; }
    int GetPrice() const { return m_price; }
    int GetCopies() const { return m_copies; }
    int GetVatRate() const { return m_vatRate; }
    int GetCouponDiscount() const { return m_couponDiscount; }
    int GetQuantityDiscount() const { return m_quantityDiscount; }
    // The quantity-discount rule is manual: the invoice states the discount.
    bool IsDiscountOnInvoice() const { return m_discountOnInvoice; }
    bool IsCouponApplied() const { return m_couponApplied; }
    // 0 when a shipping coupon frees it.
    int GetShipping() const { return m_shipping; }

    // max(0, price + shipping − coupon discount − quantity discount).
    int GetNet() const;
    // The payment and extra fee, charged only when something is to be paid.
    int GetPaymentFee() const;
    int GetExtraFee() const;
    // The VAT contained in the net amount at the product's rate.
    int GetNetVat() const;
    int GetNetWithoutVat() const;
    int GetNetWithPaymentFee() const;
    int GetNetWithPaymentFeeVat() const;
    // Net amount + payment fee + extra fee.
    int GetTotal() const;

private:
    void ApplyDiscountAndCoupon(const CouponList* coupons);
    int64_t GetRawNet() const;
    int VatContained(int amount) const;

    std::unique_ptr<ItemPrice> m_itemPrice;
    std::unique_ptr<ShippingFees> m_fees;
    bool m_valid;
    int m_price;
    int m_copies;
    int m_vatRate;
    int m_couponDiscount = 0;
    int m_quantityDiscount = 0;
    bool m_discountOnInvoice = false;
    bool m_couponApplied = false;
    int m_paymentFee;
    int m_shipping;
    int m_extraFee;
};
