/*
 * Rebuilds the basket's sums in one fixed sequence. PriceEntries prices each entry and groups the
 * entries into shipments by price group. Fixed coupons go to entries from the greatest value down,
 * and a percent coupon applies only when the fixed-coupon walk runs out of entries. Shipments are
 * then priced, and any product still without a coupon can take a shipping coupon. A Pass carries
 * the status table, the applied count and the 64-bit sums between the steps. m_couponCodes is
 * emptied and refilled with only the applied codes, and each change to products, coupons or
 * payment ends in Recompute.
 */
#include "order/OrderBasket.h"

#include "book/ApplicationShell.h"
#include "book/Book.h"
#include "book/BookRoot.h"
#include "catalogue/Coupon.h"
#include "catalogue/CouponList.h"
#include "catalogue/ItemPrice.h"
#include "catalogue/MoneyMath.h"
#include "catalogue/PageLayout.h"
#include "catalogue/PriceModel.h"
#include "catalogue/ShippingFees.h"
#include "foundation/Numbers.h"
#include "order/CouponsForEntry.h"
#include "order/ProductEntry.h"
#include "order/ShipmentEntry.h"
#include "workmodes/WorkMode.h"

#include <algorithm>
#include <limits>

namespace {
// Upper bound for the first round of the descending walks, which take only values strictly below
// the current threshold.
constexpr int64_t kNoThreshold = std::numeric_limits<int32_t>::max();

// The first coupon of the type in the list; null when none or no list.
const Coupon* FindCoupon(const CouponList* list, int type)
{
    if (!list)
        return nullptr;
    for (const Coupon* coupon : *list) {
        if (coupon->GetType() == type)
            return coupon;
    }
    return nullptr;
}

// lround(a × b / c) in doubles; 0 when c is 0.
int64_t Scaled(int64_t a, int64_t b, int64_t c)
{
    // Example: Scaled(5000, 1500, 10000) is 750, that is 15% of 50.00.
    return c == 0 ? 0 : MulDivRound(static_cast<double>(a), static_cast<double>(b), static_cast<double>(c));
}
}

// Lives for one Recompute only, so nothing from an earlier pass leaks into the next.
struct OrderBasket::Pass {
    CouponStatusMap statuses;
    size_t applied = 0;
    // Wide sums of this pass, stored into the 32-bit fields at the end.
    int64_t goodsTotal = 0;
    int64_t percentDiscount = 0;
    int64_t shippingTotal = 0;
    std::vector<std::pair<int, int64_t>> netByRate;

    // Linear search by code. Answers null for a code absent from the table, but Apply passes only
    // codes taken from the table itself.
    int* StatusOf(const wxString& code)
    {
        for (auto& status : statuses) {
            if (status.first == code)
                return &status.second;
        }
        return nullptr;
    }
};

OrderBasket::OrderBasket(const PriceModel& priceModel, int paymentKind, const wxString& deliveryCountry)
    : m_priceModel(priceModel), m_couponLookup(CouponsForEntry), m_paymentKind(paymentKind),
      m_deliveryCountry(deliveryCountry)
{
}

OrderBasket::~OrderBasket()
{
    // The shipments point at the entries; the entries release their documents.
    m_shipments.clear();
    m_products.clear();
}

void OrderBasket::SetCouponLookup(CouponLookup lookup)
{
    m_couponLookup = std::move(lookup);
}

ProductEntry* OrderBasket::FindEntry(const wxString& path) const
{
    for (const auto& entry : m_products) {
        if (entry->GetFilePath() == path)
            return entry.get();
    }
    return nullptr;
}

bool OrderBasket::ContainsFile(const wxString& path) const
{
    return FindEntry(path) != nullptr;
}

bool OrderBasket::AddProduct(Book* document)
{
    // A rejected document leaves its reference with the caller.
    if (!document || !CanAddProduct() || ContainsFile(document->GetPath()))
        return false;
    const BookRoot& root = document->GetRoot();
    const ApplicationShell* shell = ApplicationShell::Get();
    // Without an application shell there is no work mode, and the quantity stays 1.
    WorkMode* workMode =
        shell ? shell->GetWorkMode(static_cast<int>(root.GetPageLayout().GetProductType())) : nullptr;
    unsigned quantity = 1;
    // When the work mode offers a choice of copy count, the document's stored count wins. A count
    // of 0 falls back to the first count the price list offers, or 0 when it offers none.
    if (workMode && workMode->HasCopyCountChoice()) {
        quantity = root.GetCopyCount();
        if (quantity == 0) {
            const std::vector<int> counts = CopyCountsFor(*document);
            quantity = counts.empty() ? 0 : static_cast<unsigned>(counts.front());
        }
    }
    m_products.push_back(std::make_unique<ProductEntry>(document, workMode, quantity,
                                                        m_priceModel.CoverOptionsFor(*document)));
    Recompute();
    return true;
}

bool OrderBasket::SetQuantity(const wxString& path, unsigned quantity)
{
    ProductEntry* entry = FindEntry(path);
    // An unchanged quantity skips the recompute and reports false.
    if (!entry || entry->GetQuantity() == quantity)
        return false;
    entry->SetQuantity(quantity);
    Recompute();
    return true;
}

bool OrderBasket::SetOption(const wxString& path, const wxString& name, const wxString& value)
{
    ProductEntry* entry = FindEntry(path);
    // The option name must be one the price list offers for this document, compared
    // case-sensitively.
    if (!entry || m_priceModel.CoverOptionsFor(entry->GetDocument()).Index(name, true) == wxNOT_FOUND)
        return false;
    entry->SetOption(name, value);
    Recompute();
    return true;
}

bool OrderBasket::RemoveProduct(const wxString& path)
{
    const auto found = std::find_if(m_products.begin(), m_products.end(),
                                    [&](const auto& entry) { return entry->GetFilePath() == path; });
    if (found == m_products.end())
        return false;
    // Shipments hold raw pointers to entries, so they are dropped before the entry is erased;
    // Recompute rebuilds them.
    m_shipments.clear();
    m_products.erase(found);
    Recompute();
    return true;
}

bool OrderBasket::HasCoupon(const wxString& code) const
{
    return m_couponCodes.Index(code, true) != wxNOT_FOUND;
}

int OrderBasket::AddCoupon(const wxString& code)
{
    // A code is stored once. Redeeming it again just re-reads its status.
    if (!HasCoupon(code))
        m_couponCodes.Add(code);
    CouponStatusMap statuses;
    Recompute(&statuses);
    int status = kCouponInvalid;
    bool validLeftOut = false;
    for (const auto& entry : statuses) {
        if (entry.first == code)
            status = entry.second;
        validLeftOut = validLeftOut || entry.second == kCouponNotBest;
    }
    // Example: code A was NotBest before and B is added and applied. If A comes back NotBest, B is
    // reported as displacing another valid code.
    return status == kCouponApplied && validLeftOut ? kCouponDisplacing : status;
}

bool OrderBasket::RemoveCoupon(const wxString& code)
{
    const int index = m_couponCodes.Index(code, true);
    if (index == wxNOT_FOUND)
        return false;
    m_couponCodes.RemoveAt(index);
    Recompute();
    return true;
}

void OrderBasket::SetPayment(int paymentKind, const wxString& deliveryCountry)
{
    m_paymentKind = paymentKind;
    m_deliveryCountry = deliveryCountry;
    Recompute();
}

wxString OrderBasket::GetCurrency() const
{
    return m_priceModel.Currency();
}

std::vector<int> OrderBasket::CopyCountsFor(const Book& document) const
{
    const wxArrayInt& counts = m_priceModel.CoverPricesFor(document);
    return std::vector<int>(counts.begin(), counts.end());
}

ShipmentEntry& OrderBasket::ShipmentFor(const wxString& key)
{
    for (const auto& shipment : m_shipments) {
        if (shipment->GetKey() == key)
            return *shipment;
    }
    m_shipments.push_back(std::make_unique<ShipmentEntry>(key));
    return *m_shipments.back();
}

bool OrderBasket::HasCoupons(const wxString& code, const ProductEntry& entry) const
{
    const CouponList* list = m_couponLookup(code, entry);
    return list && list->GetCount() > 0;
}

// The steps depend on each other's results. Coupon values need item prices, SumGoods needs the
// coupon discounts, shipping coupons need shipment fees and the surplus, and SumVat reads
// m_paymentFee set by SumFees.
void OrderBasket::Recompute(CouponStatusMap* statuses)
{
    Pass pass;
    // Shipments are rebuilt from scratch on each pass.
    m_shipments.clear();
    m_vatByRate.clear();
    // An empty basket never has valid prices.
    m_pricesValid = !m_products.empty();
    m_feesValid = true;
    PriceEntries();
    RateCodes(pass);
    const bool percentAllowed = ApplyProductCoupons(pass);
    SumGoods(pass);
    m_percentCouponCode.clear();
    m_freeShipping = false;
    if (percentAllowed)
        ApplyPercentCoupon(pass);
    PriceShipments();
    // Shipping coupons are skipped when a percent coupon already frees shipping or when every
    // product carries a coupon.
    if (!m_freeShipping && pass.applied < m_products.size())
        ApplyShippingCoupons(pass);
    SumFees(pass);
    SumVat(pass);
    // With every product coupled to a code, a valid code left over has nowhere to go.
    if (pass.applied >= m_products.size()) {
        for (auto& status : pass.statuses) {
            if (status.second == kCouponNotBest)
                status.second = kCouponNoProduct;
        }
    }
    if (statuses)
        *statuses = std::move(pass.statuses);
}

int OrderBasket::Store(int64_t sum)
{
    // Example: 3,000,000,000 does not fit, so it is stored as the 32-bit maximum and the prices
    // become invalid.
    if (FitsAmount(sum))
        return static_cast<int>(sum);
    m_pricesValid = false;
    return sum < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
}

void OrderBasket::Apply(Pass& pass, const wxString& code)
{
    *pass.StatusOf(code) = kCouponApplied;
    // RateCodes emptied the list, so it ends up holding the applied codes in the order they were
    // applied.
    m_couponCodes.Add(code);
}

void OrderBasket::PriceEntries()
{
    for (const auto& entry : m_products) {
        // The entry's coupon is cleared so that a coupon from the previous pass cannot survive
        // repricing.
        entry->ClearCoupon();
        ItemPrice* price = m_priceModel.ItemPriceFor(entry->GetDocument(), entry->GetQuantity(), &entry->GetOptions());
        entry->SetItemPrice(price);
        if (!price->HasPrice())
            m_pricesValid = false;
        // The price group is the shipment key. Weights add up per shipment.
        ShipmentEntry& shipment = ShipmentFor(price->GetGroup());
        shipment.AddWeight(price->GetWeight());
        shipment.AddEntry(entry.get());
    }
}

void OrderBasket::RateCodes(Pass& pass)
{
    for (const wxString& code : m_couponCodes) {
        // A code fits when at least one entry gets a coupon list for it.
        const bool fits = std::any_of(m_products.begin(), m_products.end(),
                                      [&](const auto& entry) { return HasCoupons(code, *entry); });
        // NotBest is the starting status of each fitting code; only Apply raises it to Applied.
        pass.statuses.emplace_back(code, fits ? kCouponNotBest : kCouponInvalid);
    }
    // From here on a code comes back exactly when it is applied.
    m_couponCodes.Clear();
}

// One product coupon per entry, the entries visited from the greatest value
// down. Among entries of equal value only the later one is visited. True
// when the walk ended because no further entry qualified, which lets a
// percent coupon apply.
bool OrderBasket::ApplyProductCoupons(Pass& pass)
{
    if (m_products.empty())
        return false;
    int64_t threshold = kNoThreshold;
    for (;;) {
        ProductEntry* chosen = nullptr;
        int64_t value = -1;
        for (const auto& entry : m_products) {
            const int64_t v = entry->GetValue();
            // Example: values 500, 300, 300 and 100 are visited as 500, then the second 300, then
            // 100. The equal first 300 is never reached because the threshold drops to 300.
            if (v >= 0 && v < threshold && v >= value) {
                chosen = entry.get();
                value = v;
            }
        }
        // No entry left below the threshold: the walk is exhausted.
        if (!chosen)
            return true;
        ApplyBestFixedCoupon(pass, *chosen, value);
        // The threshold drops even when no code gave this entry a fixed coupon.
        threshold = value;
        // Every product carries a coupon, so there is nothing left for a percent coupon.
        if (pass.applied >= m_products.size())
            return false;
    }
}

// The fixed coupon of the greatest amount among the codes not yet applied.
// It takes at most the entry's value (price less quantity discount), so the
// net amount never goes below 0; the rest is surplus for the shipping.
void OrderBasket::ApplyBestFixedCoupon(Pass& pass, ProductEntry& entry, int64_t value)
{
    int best = 0;
    wxString bestCode;
    for (const auto& status : pass.statuses) {
        if (status.second != kCouponNotBest)
            continue;
        const CouponList* list = m_couponLookup(status.first, entry);
        if (!list)
            continue;
        for (const Coupon* coupon : *list) {
            // Strictly greater, so among equal amounts the code earlier in the status table wins.
            if (coupon->GetType() == Coupon::kFixed && coupon->GetAmount() > best) {
                best = coupon->GetAmount();
                bestCode = status.first;
            }
        }
    }
    if (bestCode.empty())
        return;
    // Example: a 1000 coupon on an entry worth 600 takes 600, and the remaining 400 goes to the
    // shipment as surplus.
    entry.SetCoupon(bestCode, static_cast<int>(std::min<int64_t>(best, value)));
    ShipmentEntry& shipment = ShipmentFor(entry.GetItemPrice()->GetGroup());
    shipment.AddSurplus(std::max<int64_t>(0, best - value));
    // The same code may also grant a shipping coupon, which frees this shipment.
    if (FindCoupon(m_couponLookup(bestCode, entry), Coupon::kShipping))
        shipment.SetShippingCouponCode(bestCode);
    Apply(pass, bestCode);
    ++pass.applied;
}

void OrderBasket::SumGoods(Pass& pass)
{
    for (const auto& entry : m_products) {
        // The entry's net amount is read after the coupon pass, so its coupon discount is
        // included.
        const int64_t net = entry->GetNet();
        const ItemPrice& price = *entry->GetItemPrice();
        const int rate = price.GetVatRate();
        // One running total per VAT rate, kept in the order in which the rates first appear.
        auto found = std::find_if(pass.netByRate.begin(), pass.netByRate.end(),
                                  [rate](const auto& pair) { return pair.first == rate; });
        if (found == pass.netByRate.end())
            pass.netByRate.emplace_back(rate, net);
        else
            found->second += net;
        ShipmentFor(price.GetGroup()).AddGoods(net);
        pass.goodsTotal += net;
    }
}

// The percent coupon of the greatest rate among the codes not applied to a
// product, on the goods total.
void OrderBasket::ApplyPercentCoupon(Pass& pass)
{
    int bestRate = 0;
    const CouponList* bestList = nullptr;
    for (const auto& status : pass.statuses) {
        // Codes already used by an entry are left out.
        if (status.second == kCouponApplied)
            continue;
        for (const auto& entry : m_products) {
            const CouponList* list = m_couponLookup(status.first, *entry);
            if (!list)
                continue;
            for (const Coupon* coupon : *list) {
                // Amounts are hundredths of a percent. Among equal rates the first one found wins.
                if (coupon->GetType() == Coupon::kPercent && coupon->GetAmount() > bestRate) {
                    bestRate = coupon->GetAmount();
                    m_percentCouponCode = status.first;
                    bestList = list;
                }
            }
        }
    }
    if (m_percentCouponCode.empty())
        return;
    // Example: goods of 20000 at rate 1000 (10%) give a discount of 2000.
    pass.percentDiscount = Scaled(pass.goodsTotal, bestRate, 10000);
    // The percent code frees shipping when its list also has a shipping coupon.
    m_freeShipping = FindCoupon(bestList, Coupon::kShipping) != nullptr;
    Apply(pass, m_percentCouponCode);
}

void OrderBasket::PriceShipments()
{
    for (const auto& shipment : m_shipments) {
        shipment->SetFees(m_priceModel.ShipmentFees(shipment->GetKey(), shipment->GetWeight(), m_deliveryCountry,
                                                    m_paymentKind, shipment->GetEntries().size()));
        // A negative shipping fee means the price list has no fee for this shipment.
        if (shipment->GetShippingFee() < 0)
            m_feesValid = false;
    }
}

// Shipping coupons for the shipments from the greatest remaining shipping
// fee down, one code per shipment, given to an entry without a coupon.
void OrderBasket::ApplyShippingCoupons(Pass& pass)
{
    int64_t threshold = kNoThreshold;
    for (;;) {
        ShipmentEntry* chosen = nullptr;
        int64_t value = -1;
        for (const auto& shipment : m_shipments) {
            // The fee that is left once the shipment's fixed-coupon surplus is taken off.
            const int64_t s = shipment->GetShippingFee() - shipment->GetSurplus();
            if (s >= 0 && s < threshold && s >= value) {
                chosen = shipment.get();
                value = s;
            }
        }
        if (!chosen)
            return;
        ApplyShippingCoupon(pass, *chosen);
        threshold = value;
        if (pass.applied >= m_products.size())
            return;
    }
}

bool OrderBasket::ApplyShippingCoupon(Pass& pass, ShipmentEntry& shipment)
{
    for (const auto& status : pass.statuses) {
        if (status.second != kCouponNotBest)
            continue;
        for (ProductEntry* entry : shipment.GetEntries()) {
            if (!entry->GetCouponCode().empty())
                continue;
            const CouponList* list = m_couponLookup(status.first, *entry);
            // Only a code whose list for this entry is a single shipping coupon qualifies.
            if (!list || list->GetCount() != 1 || list->GetFirst()->GetData()->GetType() != Coupon::kShipping)
                continue;
            const wxString code = status.first;
            // A zero discount marks the entry as coupled, so no second code reaches it.
            entry->SetCoupon(code, 0);
            shipment.SetShippingCouponCode(code);
            Apply(pass, code);
            ++pass.applied;
            return true;
        }
    }
    return false;
}

// Shipping per shipment; the payment and extra fee once, those of the
// shipment with the greatest goods-plus-shipping sum.
void OrderBasket::SumFees(Pass& pass)
{
    int paymentFee = 0;
    int extraFee = 0;
    int64_t best = 0;
    m_shippingMethod = 0;
    for (const auto& shipment : m_shipments) {
        const ShippingFees& fees = *shipment->GetFees();
        m_shippingMethod = std::max(m_shippingMethod, fees.GetMethod());
        // Shipping is free under a percent free-shipping coupon or when the shipment has its own
        // shipping code.
        const bool free = m_freeShipping || !shipment->GetShippingCouponCode().empty();
        // Example: fee 690 and surplus 400 leave 290 charged. A surplus larger than the fee
        // charges 0.
        const int64_t charged = free ? 0 : std::max<int64_t>(0, shipment->GetShippingFee() - shipment->GetSurplus());
        const int64_t sum = shipment->GetGoods() + charged;
        // A shipment with nothing to pay adds nothing and cannot choose the payment fees.
        if (sum == 0)
            continue;
        pass.shippingTotal += charged;
        // Strictly greater, so among equal sums the earliest shipment supplies the payment and
        // extra fee.
        if (sum > best) {
            best = sum;
            paymentFee = fees.GetPaymentFee().GetAmount();
            extraFee = fees.GetExtraFee().GetAmount();
        }
    }
    const int64_t goodsAfterDiscount = pass.goodsTotal - pass.percentDiscount;
    const int64_t charged = goodsAfterDiscount + pass.shippingTotal;
    // Nothing is charged for goods or shipping, so no payment or extra fee applies either.
    if (charged == 0) {
        paymentFee = 0;
        extraFee = 0;
    }
    const int64_t subtotal = charged + paymentFee;
    // Each sum is clamped on storage, and any clamping invalidates the prices.
    m_goodsTotal = Store(pass.goodsTotal);
    m_percentDiscount = Store(pass.percentDiscount);
    m_goodsAfterDiscount = Store(goodsAfterDiscount);
    m_shippingTotal = Store(pass.shippingTotal);
    m_paymentFee = paymentFee;
    m_extraFee = extraFee;
    m_subtotal = Store(subtotal);
    m_grandTotal = Store(subtotal + extraFee);
}

// The VAT contained per rate: the subtotal (with shipping, payment fee and
// percent discount) spread over the rates by their share of the goods.
void OrderBasket::SumVat(const Pass& pass)
{
    // This is the same base as the subtotal in SumFees, which excludes the extra fee, rebuilt from
    // the unclamped sums.
    const int64_t subtotal = static_cast<int64_t>(pass.goodsTotal) - pass.percentDiscount + pass.shippingTotal +
                             m_paymentFee;
    for (const auto& rate : pass.netByRate) {
        const int64_t share =
            subtotal != 0 && rate.second != 0 && pass.goodsTotal != 0 ? Scaled(subtotal, rate.second, pass.goodsTotal) : 0;
        // The VAT contained in the share is share × rate / (10000 + rate). Example: 11900 at 1900
        // contains 1900.
        const int64_t vat = share != 0 && rate.first != 0 ? Scaled(share, rate.first, rate.first + 10000) : 0;
        m_vatByRate.emplace_back(rate.first, Store(vat));
    }
}
