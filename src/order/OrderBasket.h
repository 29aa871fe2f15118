// The model of one order while the order dialog runs: the documents to be
// ordered with their quantities and price options, the redeemed coupon
// codes, and every sum the order pages show: goods, quantity discounts,
// product coupons, a percent coupon, shipping per shipment, the payment and
// extra fees, the totals and the VAT contained per rate. Every change
// recomputes the whole basket (Recompute), so the sums are always those of
// the whole basket.
//
// Amounts are cents; rates are hundredths of a percent; weights grams. Sums
// are formed in 64 bits: one that leaves the 32-bit range makes the prices
// invalid and is held at the nearest end of it, never wrapped. The
// shipments, the status table and the VAT table keep the order in which
// their keys first came up. GUI thread only: a recompute may ask the coupon
// service inside a modal download dialog.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Book;
class CouponList;
class PriceModel;
class ProductEntry;
class ShipmentEntry;

// Coupon code to status, in the order of the redeemed codes.
using CouponStatusMap = std::vector<std::pair<wxString, int>>;
// VAT rate to amount, in the order the rates first came up.
using VatByRate = std::vector<std::pair<int, int>>;

class OrderBasket
{
public:
    // What OrderBasket::Recompute reports per redeemed code.
    enum CouponStatus {
        kCouponInvalid = 1,   // no coupon for any product of the basket
        kCouponNotBest = 2,   // another code gives more for the products it fits
        kCouponNoProduct = 3, // every product already carries a coupon
        kCouponApplied = 4,
        kCouponDisplacing = 5 // applied, and a code valid before is no longer (AddCoupon only)
    };
    // The coupons a code grants one product, or null; the list is not owned.
    using CouponLookup = std::function<const CouponList*(const wxString& code, const ProductEntry& entry)>;

    // An empty basket, not yet recomputed: both flags false, all sums 0.
    // The price model is not owned and outlives the basket.
    OrderBasket(const PriceModel& priceModel, int paymentKind, const wxString& deliveryCountry);
    // Releases the document of every entry.
    ~OrderBasket();
    OrderBasket(const OrderBasket&) = delete;
    OrderBasket& operator=(const OrderBasket&) = delete;

    // Where the basket asks for coupons: CouponsForEntry unless set.
    void SetCouponLookup(CouponLookup lookup);

    static size_t MaxProducts() { return 10; }
    bool CanAddProduct() const { return m_products.size() < MaxProducts(); }
    bool ContainsFile(const wxString& path) const;
    // Takes over one reference of document and recomputes; false, leaving
    // the reference with the caller, for an eleventh product or a second
    // entry of the same file.
    bool AddProduct(Book* document);
    // The first entry with the path: false when it already has the quantity
    // or when no entry has the path.
    bool SetQuantity(const wxString& path, unsigned quantity);
    // The first entry with the path: false when the price list offers no
    // option of that name for the document or no entry has the path.
    bool SetOption(const wxString& path, const wxString& name, const wxString& value);
    // Releases the first entry with the path; false when none.
    bool RemoveProduct(const wxString& path);

    bool HasCoupon(const wxString& code) const;
    // Redeems a normalised code and answers its status (CouponStatus).
    int AddCoupon(const wxString& code);
    // False when the code was not in the basket.
    bool RemoveCoupon(const wxString& code);
    void SetPayment(int paymentKind, const wxString& deliveryCountry);
    // Recomputes everything; the status of every redeemed code goes to
    // statuses when given.
    void Recompute(CouponStatusMap* statuses = nullptr);

    // The price list's currency text.
    wxString GetCurrency() const;
    // The copy counts the price list offers for the document's layout and cover.
    std::vector<int> CopyCountsFor(const Book& document) const;

    const PriceModel& GetPriceModel() const { return m_priceModel; }
    int GetPaymentKind() const { return m_paymentKind; }
    const wxString& GetDeliveryCountry() const { return m_deliveryCountry; }
    // Every product has a price and every sum fits; false while empty.
    bool ArePricesValid() const { return m_pricesValid; }
    // Every shipment has a shipping fee.
    bool AreFeesValid() const { return m_feesValid; }

    size_t GetProductCount() const { return m_products.size(); }
    ProductEntry& GetProduct(size_t index) const { return *m_products[index]; }
    size_t GetShipmentCount() const { return m_shipments.size(); }
    ShipmentEntry& GetShipment(size_t index) const { return *m_shipments[index]; }
    // After a recompute, exactly the applied codes.
    const wxArrayString& GetCouponCodes() const { return m_couponCodes; }

    const wxString& GetPercentCouponCode() const { return m_percentCouponCode; }
    int GetGoodsTotal() const { return m_goodsTotal; }
    int GetPercentDiscount() const { return m_percentDiscount; }
    bool IsFreeShipping() const { return m_freeShipping; }
    int GetGoodsAfterDiscount() const { return m_goodsAfterDiscount; }
    // 0 Post, 1 DHL: the highest over all shipments.
    int GetShippingMethod() const { return m_shippingMethod; }
    int GetShippingTotal() const { return m_shippingTotal; }
    int GetPaymentFee() const { return m_paymentFee; }
    int GetSubtotal() const { return m_subtotal; }
    // Charged once, outside the VAT.
    int GetExtraFee() const { return m_extraFee; }
    int GetGrandTotal() const { return m_grandTotal; }
    const VatByRate& GetVatByRate() const { return m_vatByRate; }

private:
    // The state of one recompute: the status table and the applied count.
    struct Pass;

    ProductEntry* FindEntry(const wxString& path) const;
    ShipmentEntry& ShipmentFor(const wxString& key);
    bool HasCoupons(const wxString& code, const ProductEntry& entry) const;
    // The steps of Recompute, in order.
    void PriceEntries();
    void RateCodes(Pass& pass);
    bool ApplyProductCoupons(Pass& pass);
    void ApplyBestFixedCoupon(Pass& pass, ProductEntry& entry, int64_t value);
    void SumGoods(Pass& pass);
    void ApplyPercentCoupon(Pass& pass);
    void PriceShipments();
    void ApplyShippingCoupons(Pass& pass);
    bool ApplyShippingCoupon(Pass& pass, ShipmentEntry& shipment);
    void SumFees(Pass& pass);
    void SumVat(const Pass& pass);
    void Apply(Pass& pass, const wxString& code);
    // The sum as a 32-bit amount; one beyond the range is held at its end
    // and makes the prices invalid.
    int Store(int64_t sum);

    const PriceModel& m_priceModel;
    CouponLookup m_couponLookup;
    int m_paymentKind;
    wxString m_deliveryCountry;
    bool m_pricesValid = false;
    bool m_feesValid = false;
    std::vector<std::unique_ptr<ProductEntry>> m_products;
    wxArrayString m_couponCodes;
    std::vector<std::unique_ptr<ShipmentEntry>> m_shipments;
    wxString m_percentCouponCode;
    int m_goodsTotal = 0;
    int m_percentDiscount = 0;
    bool m_freeShipping = false;
    int m_goodsAfterDiscount = 0;
    int m_shippingMethod = 0;
    int m_shippingTotal = 0;
    int m_paymentFee = 0;
    int m_subtotal = 0;
    int m_extraFee = 0;
    int m_grandTotal = 0;
    VatByRate m_vatByRate;
};
