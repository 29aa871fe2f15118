/*
 * Keeps a price list as nested tables (layout, then cover, then copy count, then page count), plus
 * shipping bands keyed by joined text and discount lists keyed by layout name, and answers price,
 * option, discount and shipping queries from them. The building calls must come first and in
 * order: a layout must be added before any page-count price for it is kept, and a page-count entry
 * before its options. Lookups fall back from the exact copy-count table to the table for copy
 * count 0. Counts beyond the int range are never stored, and money totals are summed in 64 bits
 * and become -1 when they leave 32 bits.
 */
#include "catalogue/SimplePriceModel.h"

#include "catalogue/Cover.h"
#include "catalogue/CustomerTexts.h"
#include "catalogue/DiscountList.h"
#include "catalogue/LayoutKeywords.h"
#include "catalogue/MoneyMath.h"
#include "catalogue/PageLayout.h"
#include "catalogue/PriceTables.h"
#include "foundation/TextUtils.h"

#include <limits>

namespace {
// What a query answers for a layout, cover or table the list lacks. Made once
// for the process, so callers may hold the reference.
const wxArrayInt& NoCounts()
{
    static const wxArrayInt empty;
    return empty;
}

// Copy counts and page counts are kept as the signed keys of their tables.
bool FitsKey(unsigned count)
{
    // Example: 2147483647 passes and 4294967295 fails; a failing count is dropped by the building
    // calls, and in lookups it finds nothing or only the copy-count-0 table.
    return count <= static_cast<unsigned>(std::numeric_limits<int>::max());
}
}

SimplePriceModel::SimplePriceModel(const wxString& currency, long long expires)
    : m_currency(currency), m_expires(expires)
{
    // The map is made owner of its values because AddShipmentBand and AddCountry hand it objects
    // made with new.
    m_countries.SetOwnsValues(true);
}

SimplePriceModel::~SimplePriceModel() = default;

void SimplePriceModel::AddLayout(const wxString& layout, int vatRate, const wxString& group)
{
    // operator[] inserts an empty pointer for a new name, so the check tells a new layout from a
    // repeated one; the first definition's VAT rate and group are kept.
    std::unique_ptr<LayoutPrice>& entry = m_layouts[layout];
    if (entry)
        return;
    entry.reset(new LayoutPrice);
    entry->vatRate = vatRate;
    entry->group = group;
}

CopyCountPrice* SimplePriceModel::MakeTable(const wxString& layout, const wxString& cover, unsigned copies)
{
    LayoutPrice* layoutPrice = FindLayout(layout);
    if (!layoutPrice || !FitsKey(copies))
        return nullptr;
    std::unique_ptr<CoverPrice>& coverPrice = layoutPrice->covers[cover];
    if (!coverPrice)
        coverPrice.reset(new CoverPrice);
    // Copy count 0 names the table that serves any copy count without a table of its own (see
    // FindTable).
    const int key = static_cast<int>(copies);
    std::unique_ptr<CopyCountPrice>& table = coverPrice->tables[key];
    if (!table) {
        table.reset(new CopyCountPrice);
        // The copy count is listed only when its table is first made, so the list holds each copy
        // count once.
        coverPrice->copyCounts.Insert(key);
    }
    return table.get();
}

void SimplePriceModel::AddPageCountPrice(const wxString& layout, const wxString& cover, unsigned copies,
                                         unsigned pageCount, int price, int weight, int packing)
{
    // The cover and table are created before the page count is checked, so they exist even when
    // the page count is then refused.
    CopyCountPrice* table = MakeTable(layout, cover, copies);
    if (!table || !FitsKey(pageCount))
        return;
    std::unique_ptr<PageCountPrice> entry(new PageCountPrice);
    entry->price = price;
    entry->weight = weight;
    entry->packing = packing;
    // A price given for a specific copy count already covers all those copies and is not
    // multiplied; a price in the table for 0 is per copy.
    entry->allCopies = copies != 0;
    const int key = static_cast<int>(pageCount);
    table->pageCounts.Insert(key);
    table->entries[key] = std::move(entry);
}

void SimplePriceModel::AddPageCountOption(const wxString& layout, const wxString& cover, unsigned copies,
                                          unsigned pageCount, const wxString& option, const wxString& value,
                                          int64_t price)
{
    // Goes through MakeTable, so an option line for a new copy count still creates and lists an
    // empty table, though the option is dropped when no page-count entry exists.
    CopyCountPrice* table = MakeTable(layout, cover, copies);
    if (!table || !FitsKey(pageCount))
        return;
    auto entry = table->entries.find(static_cast<int>(pageCount));
    if (entry == table->entries.end())
        return;
    // The assignment replaces an earlier surcharge for the same option value on this entry.
    entry->second->options.Values(option)[value] = price;
}

void SimplePriceModel::AddCoverOption(const wxString& layout, const wxString& cover, const wxString& option,
                                      const wxString& value, int64_t price)
{
    LayoutPrice* layoutPrice = FindLayout(layout);
    if (!layoutPrice)
        return;
    if (!cover.empty()) {
        // FindCover never creates, unlike MakeTable, so a cover that has no page-count price yet
        // does not get the option.
        if (CoverPrice* coverPrice = FindCover(layout, cover))
            coverPrice->options.Values(option)[value] = price;
        return;
    }
    for (auto& entry : layoutPrice->covers)
        entry.second->options.Values(option)[value] = price;
}

void SimplePriceModel::AddDiscount(const wxString& layout, uint64_t bookCount, int type, int amount)
{
    std::unique_ptr<DiscountList>& list = m_discounts[layout];
    if (!list)
        list.reset(new DiscountList);
    // Rules stay in the order added; MatchDiscount relies on that order to prefer the first of
    // rules with equal book counts.
    list->Append(new Discount(bookCount, type, amount));
}

void SimplePriceModel::AddProductBand(const wxString& productType, int paymentKind, int maximum, int method,
                                      int shippingFee, int paymentFee, int extraFee)
{
    // The key joins the product type and the payment method's name with a slash, the same form
    // ItemFees rebuilds; product bands have no second shipping fee, so it is stored as 0.
    const wxString key = wxString::Format("%s/%s", productType, PaymentMethodName(paymentKind));
    // Bands are appended unsorted; FindBand scans all of them for each query.
    m_shipping[key].push_back(ShippingBand{maximum, method, shippingFee, paymentFee, extraFee, 0});
}

void SimplePriceModel::AddShipmentBand(const wxString& group, const wxString& country, int paymentKind,
                                       int maximum, int method, int shippingFee, int paymentFee, int extraFee,
                                       int secondShippingFee)
{
    const wxString key = wxString::Format("%s/%s/%s", group, country, PaymentMethodName(paymentKind));
    m_shipping[key].push_back(
        ShippingBand{maximum, method, shippingFee, paymentFee, extraFee, secondShippingFee});
    // A country first met here is created with only its name and an empty display name, so a later
    // AddCountry can fill in the rest; each payment kind of its bands is added to it.
    Country* known = m_countries.Get(country);
    if (!known) {
        known = new Country(country, 0);
        known->SetDisplayName(wxString());
        m_countries.Put(country, known);
    }
    known->AddPaymentMethod(paymentKind);
}

void SimplePriceModel::AddCountry(const Country& country)
{
    // Assign updates the existing object in place, so a pointer already returned by FindCountry
    // keeps pointing at the current data.
    if (Country* known = m_countries.Get(country.GetName()))
        known->Assign(country);
    else
        m_countries.Put(country.GetName(), new Country(country));
}

LayoutPrice* SimplePriceModel::FindLayout(const wxString& layout) const
{
    auto it = m_layouts.find(layout);
    return it == m_layouts.end() ? nullptr : it->second.get();
}

CoverPrice* SimplePriceModel::FindCover(const wxString& layout, const wxString& cover) const
{
    const LayoutPrice* layoutPrice = FindLayout(layout);
    if (!layoutPrice)
        return nullptr;
    auto it = layoutPrice->covers.find(cover);
    return it == layoutPrice->covers.end() ? nullptr : it->second.get();
}

const CopyCountPrice* SimplePriceModel::FindTable(const CoverPrice& cover, unsigned copies)
{
    // A copy count beyond the int range skips the exact lookup and can only reach the table for 0.
    if (FitsKey(copies)) {
        auto exact = cover.tables.find(static_cast<int>(copies));
        if (exact != cover.tables.end())
            return exact->second.get();
    }
    auto anyCount = cover.tables.find(0);
    return anyCount == cover.tables.end() ? nullptr : anyCount->second.get();
}

const PageCountPrice* SimplePriceModel::FindPageCountPrice(const wxString& layout, const wxString& cover,
                                                           unsigned pageCount, unsigned copies) const
{
    const CoverPrice* coverPrice = FindCover(layout, cover);
    const CopyCountPrice* table = coverPrice ? FindTable(*coverPrice, copies) : nullptr;
    // The page count needs an exact entry; there is no fallback to a nearby page count.
    if (!table || !FitsKey(pageCount))
        return nullptr;
    auto entry = table->entries.find(static_cast<int>(pageCount));
    return entry == table->entries.end() ? nullptr : entry->second.get();
}

const wxArrayInt& SimplePriceModel::CoverPrices(const PageLayout& layout, const Cover& cover) const
{
    const CoverPrice* coverPrice = FindCover(layout.GetName(), cover.GetName());
    // The returned list belongs to the model or to the shared empty list, so the caller does not
    // free it.
    return coverPrice ? coverPrice->copyCounts : NoCounts();
}

const wxArrayInt& SimplePriceModel::CopyCountPrices(const PageLayout& layout, const Cover& cover,
                                                    unsigned copies) const
{
    const CoverPrice* coverPrice = FindCover(layout.GetName(), cover.GetName());
    const CopyCountPrice* table = coverPrice ? FindTable(*coverPrice, copies) : nullptr;
    return table ? table->pageCounts : NoCounts();
}

const DiscountList* SimplePriceModel::Discounts(const PageLayout& layout) const
{
    auto it = m_discounts.find(layout.GetName());
    return it == m_discounts.end() ? nullptr : it->second.get();
}

const wxArrayString& SimplePriceModel::CoverOptions(const PageLayout& layout, const Cover& cover) const
{
    const CoverPrice* coverPrice = FindCover(layout.GetName(), cover.GetName());
    return coverPrice ? coverPrice->options.GetKeys() : NoNames();
}

int64_t SimplePriceModel::FindOptionPrice(const wxString& layout, const wxString& cover,
                                          const PageCountPrice* entry, const wxString& option,
                                          const wxString& value) const
{
    // The entry's surcharge overrides the cover's: with Gloss 300 on the cover and 500 on the
    // entry the result is 500, and without the entry's value it is 300.
    int64_t price = 0;
    // A value priced at 0 on the entry is still found, so it hides the cover's price for that
    // value.
    if (entry && entry->options.FindPrice(option, value, price))
        return price;
    const CoverPrice* coverPrice = FindCover(layout, cover);
    if (coverPrice && coverPrice->options.FindPrice(option, value, price))
        return price;
    return 0;
}

Money SimplePriceModel::OptionPrice(const PageLayout& layout, const Cover& cover, unsigned pageCount,
                                    unsigned copies, const wxString& option, const wxString& value) const
{
    const PageCountPrice* entry = FindPageCountPrice(layout.GetName(), cover.GetName(), pageCount, copies);
    const int64_t surcharge = FindOptionPrice(layout.GetName(), cover.GetName(), entry, option, value);
    // Unlike TotalPrice, the surcharge is not multiplied by the copy count here.
    return MakeMoney(FitsAmount(surcharge) ? static_cast<int>(surcharge) : -1);
}

bool SimplePriceModel::TotalPrice(const wxString& layout, const wxString& cover, const PageCountPrice& entry,
                                  unsigned copies, const StringMap* options, int64_t& price, int64_t& weight) const
{
    // Example: a table-0 entry with price 500, weight 300 and packing 50 gives 5000 and 3050 for
    // 10 copies; the same entry in the 10-copy table gives 500 and 350.
    const int64_t multiplier = entry.allCopies ? 1 : copies;
    if (!CheckedMultiply(entry.price, multiplier, price) || !CheckedMultiply(entry.weight, multiplier, weight) ||
        !CheckedAdd(weight, entry.packing, weight))
        return false;
    if (options) {
        for (StringMap::const_iterator it = options->begin(); it != options->end(); ++it) {
            // Each chosen option adds its surcharge times the multiplier; an option value priced
            // nowhere adds 0.
            int64_t surcharge = FindOptionPrice(layout, cover, &entry, it->first, it->second);
            if (!FitsAmount(surcharge) || !CheckedMultiply(surcharge, multiplier, surcharge) ||
                !CheckedAdd(price, surcharge, price))
                return false;
        }
    }
    // Only the final totals must fit 32 bits; the sums on the way only need to fit 64 bits.
    return FitsAmount(price) && FitsAmount(weight);
}

ItemPrice* SimplePriceModel::PriceItem(const PageLayout& layout, const Cover& cover, unsigned pageCount,
                                       unsigned copies, const StringMap* options) const
{
    const wxString& layoutName = layout.GetName();
    const PageCountPrice* entry = FindPageCountPrice(layoutName, cover.GetName(), pageCount, copies);
    // A total beyond the 32-bit range, or a sum on the way beyond 64 bits, is
    // no price rather than a wrapped one.
    int64_t price = -1;
    int64_t weight = 0;
    // With no entry the price stays -1 and the weight 0; a failed total is reset to these, since
    // TotalPrice may already have written partial values.
    if (entry && !TotalPrice(layoutName, cover.GetName(), *entry, copies, options, price, weight)) {
        price = -1;
        weight = 0;
    }
    const LayoutPrice* layoutPrice = FindLayout(layoutName);
    // The discount depends only on layout and copy count, so it is looked up even when the item
    // has no price.
    const Discount* rule = MatchDiscount(layoutName, copies);
    // price is -1 or within 32 bits at this point, so the narrowing keeps its value.
    const int amount = static_cast<int>(price);
    // The model keeps no reference to the new ItemPrice; the discount amount is the matched rule's
    // Value of the item amount.
    return new ItemPrice(MakeMoney(amount), layoutPrice ? layoutPrice->vatRate : 0, static_cast<int>(weight),
                         layoutPrice ? layoutPrice->group : wxString(), rule,
                         MakeMoney(rule ? rule->Value(amount) : 0));
}

const Discount* SimplePriceModel::MatchDiscount(const wxString& layout, unsigned copies) const
{
    auto it = m_discounts.find(layout);
    if (it == m_discounts.end())
        return nullptr;
    const Discount* best = nullptr;
    for (DiscountList::const_iterator rule = it->second->begin(); rule != it->second->end(); ++rule) {
        const uint64_t bookCount = (*rule)->GetBookCount();
        // Rules for 0 books never match, and a rule applies once the copies reach its book count:
        // rules 5, 10 and 20 with 12 copies pick 10.
        if (bookCount == 0 || bookCount > copies)
            continue;
        // Strictly larger, so the first of equal rules stays.
        if (!best || bookCount > best->GetBookCount())
            best = *rule;
    }
    return best;
}

const ShippingBand* SimplePriceModel::FindBand(const wxString& key, int weight) const
{
    auto it = m_shipping.find(key);
    if (it == m_shipping.end())
        return nullptr;
    const ShippingBand* best = nullptr;
    for (const ShippingBand& band : it->second) {
        // A band whose maximum equals the weight qualifies: maxima 1000, 2000 and 5000 with weight
        // 1500 give the 2000 band, and weight 6000 gives none.
        if (band.maximum < weight)
            continue;
        if (!best || band.maximum < best->maximum)
            best = &band;
    }
    return best;
}

ShippingFees* SimplePriceModel::MakeFees(const ShippingBand* band, int vatRate, bool secondFee) const
{
    // The VAT rate is passed through even when no band matched.
    if (!band)
        return new ShippingFees(0, vatRate, MakeMoney(-1), MakeMoney(-1), MakeMoney(-1));
    return new ShippingFees(band->method, vatRate, MakeMoney(secondFee ? band->secondShippingFee : band->shippingFee),
                            MakeMoney(band->paymentFee), MakeMoney(band->extraFee));
}

ShippingFees* SimplePriceModel::ShipmentFees(const wxString& group, int weight, const wxString& country,
                                             int paymentKind, unsigned count) const
{
    const wxString key = wxString::Format("%s/%s/%s", group, country, PaymentMethodName(paymentKind));
    // Shipment fees always carry VAT rate 0 here; one item uses the band's shipping fee, and two
    // or more use its second shipping fee.
    return MakeFees(FindBand(key, weight), 0, count > 1);
}

ShippingFees* SimplePriceModel::ItemFees(const PageLayout& layout, const Cover& cover, unsigned pageCount,
                                         unsigned copies, int paymentKind) const
{
    const int vatRate = VatRate(layout.GetName());
    const PageCountPrice* entry = FindPageCountPrice(layout.GetName(), cover.GetName(), pageCount, copies);
    if (!entry)
        return MakeFees(nullptr, vatRate, false);
    // Same weight rule as TotalPrice: the per-copy weight times the copies, unless the entry
    // covers all copies, plus packing once; options do not change the weight.
    const int64_t weight = entry->weight * static_cast<int64_t>(entry->allCopies ? 1 : copies) + entry->packing;
    if (!FitsAmount(weight))
        return MakeFees(nullptr, vatRate, false);
    // The key must have the same form as those built in AddProductBand, or no product band is
    // found.
    const wxString key = wxString::Format("%s/%s", ProductTypeName(static_cast<int>(layout.GetProductType())),
                                          PaymentMethodName(paymentKind));
    return MakeFees(FindBand(key, static_cast<int>(weight)), vatRate, false);
}

int SimplePriceModel::VatRate(const wxString& layout) const
{
    const LayoutPrice* layoutPrice = FindLayout(layout);
    // An unknown layout gives rate 0.
    return layoutPrice ? layoutPrice->vatRate : 0;
}
