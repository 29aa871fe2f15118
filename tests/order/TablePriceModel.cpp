/*
 * Answers every price query from the public tables, with each lookup going through Find by the
 * layout's name. An unknown layout gets a price or fees of -1, or empty lists. CoverPrices and
 * CoverOptions refill an array cached per layout name in a mutable map and return a reference to
 * it. That reference stays valid, but its contents change on the next call for the same name.
 * PriceItem adds OptionPrice's surcharges per copy.
 */
#include "TablePriceModel.h"

#include "catalogue/PageLayout.h"

const TablePriceModel::Product* TablePriceModel::Find(const PageLayout& layout) const
{
    const auto found = products.find(layout.GetName());
    return found == products.end() ? nullptr : &found->second;
}

const wxArrayInt& TablePriceModel::CoverPrices(const PageLayout& layout, const Cover&) const
{
    // The map owns the array so the returned reference outlives the call; Clear drops what an
    // earlier call for the same layout put in.
    wxArrayInt& counts = m_copyCounts[layout.GetName()];
    counts.Clear();
    if (const Product* product = Find(layout)) {
        for (int count : product->copyCounts)
            counts.Add(count);
    }
    return counts;
}

const wxArrayString& TablePriceModel::CoverOptions(const PageLayout& layout, const Cover&) const
{
    wxArrayString& names = m_optionNames[layout.GetName()];
    names.Clear();
    if (const Product* product = Find(layout)) {
        for (const auto& option : product->options)
            names.Add(option.first);
    }
    return names;
}

Money TablePriceModel::OptionPrice(const PageLayout& layout, const Cover&, unsigned, unsigned,
                                   const wxString& option, const wxString& value) const
{
    if (const Product* product = Find(layout)) {
        for (const auto& entry : product->options) {
            // The first entry whose name matches and that holds the value wins; an unknown option
            // or value costs 0.
            const auto found = entry.second.find(value);
            if (entry.first == option && found != entry.second.end())
                return Money(found->second, m_currency);
        }
    }
    return Money(0, m_currency);
}

ItemPrice* TablePriceModel::PriceItem(const PageLayout& layout, const Cover& cover, unsigned pageCount,
                                      unsigned copies, const StringMap* options) const
{
    const Product* product = Find(layout);
    if (!product)
        return new ItemPrice(Money(-1, m_currency), 0, 0, wxString(), nullptr, Money(0, m_currency));
    // Example: 250 per copy, 4 copies and a 30 surcharge give 1000 + 120 = 1120.
    int price = product->pricePerCopy * static_cast<int>(copies);
    if (options) {
        for (const auto& chosen : *options)
            price += OptionPrice(layout, cover, pageCount, copies, chosen.first, chosen.second).GetAmount() *
                     static_cast<int>(copies);
    }
    // The rule applies only once copies reach its book count, e.g. count 5 with 4 copies gives
    // none; its value is taken from the total including surcharges.
    const Discount* rule =
        product->discount && product->discount->GetBookCount() <= copies ? product->discount.get() : nullptr;
    return new ItemPrice(Money(price, m_currency), product->vatRate,
                         product->weightPerCopy * static_cast<int>(copies), product->group, rule,
                         Money(rule ? rule->Value(price) : 0, m_currency));
}

ShippingFees* TablePriceModel::ShipmentFees(const wxString& group, int weight, const wxString& country,
                                            int paymentKind, unsigned count) const
{
    const auto found = bands.find(wxString::Format("%s/%s/%d", group, country, paymentKind));
    if (found != bands.end()) {
        for (const Band& band : found->second) {
            // Bands are ascending, so the first whose maximum covers the weight is chosen; a count
            // above 1 takes fee2, and a weight beyond every band falls through to -1 fees.
            if (band.maxWeight >= weight)
                return new ShippingFees(band.method, 0, Money(count > 1 ? band.fee2 : band.fee, m_currency),
                                        Money(band.paymentFee, m_currency), Money(band.extraFee, m_currency));
        }
    }
    return new ShippingFees(0, 0, Money(-1, m_currency), Money(-1, m_currency), Money(-1, m_currency));
}

ShippingFees* TablePriceModel::ItemFees(const PageLayout& layout, const Cover&, unsigned, unsigned, int) const
{
    const Product* product = Find(layout);
    if (!product)
        return new ShippingFees(0, 0, Money(-1, m_currency), Money(-1, m_currency), Money(-1, m_currency));
    // The payment kind and counts are ignored; the product's fixed fees are answered.
    return new ShippingFees(product->shippingMethod, product->vatRate, Money(product->shippingFee, m_currency),
                            Money(product->paymentFee, m_currency), Money(product->extraFee, m_currency));
}
