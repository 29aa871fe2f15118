// The price list held in memory as nested tables (see PriceTables.h), filled
// once by the price-list reader through the building operations and then
// only queried. Layouts and covers are looked up by their exact names.
#pragma once

#include "catalogue/CountryMap.h"
#include "catalogue/PriceModel.h"

#include <memory>
#include <unordered_map>
#include <vector>

struct CopyCountPrice;
struct CoverPrice;
struct LayoutPrice;
struct PageCountPrice;
struct ShippingBand;

class SimplePriceModel : public PriceModel
{
public:
    SimplePriceModel(const wxString& currency, long long expires);
    ~SimplePriceModel() override;

    // Building, in document order.
    void SetMessage(const wxString& message) { m_message = message; }
    void SetAddress(const wxString& address) { m_address = address; }
    // Adds the layout with no covers; a known layout stays as it is.
    void AddLayout(const wxString& layout, int vatRate, const wxString& group);
    // Ignored for an unknown layout; adds the cover and the copy-count table
    // as needed and replaces an earlier entry for the page count.
    void AddPageCountPrice(const wxString& layout, const wxString& cover, unsigned copies, unsigned pageCount,
                           int price, int weight, int packing);
    // Ignored for an unknown layout or page-count entry. A surcharge beyond
    // 32 bits is kept: an item with the value chosen then has no price.
    void AddPageCountOption(const wxString& layout, const wxString& cover, unsigned copies, unsigned pageCount,
                            const wxString& option, const wxString& value, int64_t price);
    // On the named cover when it has prices, or on every cover the layout has
    // now when cover is empty; an earlier price of the value is replaced.
    void AddCoverOption(const wxString& layout, const wxString& cover, const wxString& option,
                        const wxString& value, int64_t price);
    // The layout need not be known: discounts are kept by layout name.
    void AddDiscount(const wxString& layout, uint64_t bookCount, int type, int amount);
    // Bands for single products of a product type (keyword) and payment kind.
    void AddProductBand(const wxString& productType, int paymentKind, int maximum, int method, int shippingFee,
                        int paymentFee, int extraFee);
    // Bands for shipments of a group to a country; the country is recorded
    // with the payment kind.
    void AddShipmentBand(const wxString& group, const wxString& country, int paymentKind, int maximum, int method,
                         int shippingFee, int paymentFee, int extraFee, int secondShippingFee);
    // Merges into a known country of that name or adds a copy.
    void AddCountry(const Country& country);

    const wxString& Currency() const override { return m_currency; }
    long long Expires() const override { return m_expires; }
    wxString Message() const override { return m_message; }
    wxString Address() const override { return m_address; }
    const wxArrayString& CountryNames() const override { return m_countries.GetKeys(); }
    const Country* FindCountry(const wxString& name) const override { return m_countries.Get(name); }
    const wxArrayInt& CoverPrices(const PageLayout& layout, const Cover& cover) const override;
    const wxArrayInt& CopyCountPrices(const PageLayout& layout, const Cover& cover, unsigned copies) const override;
    const DiscountList* Discounts(const PageLayout& layout) const override;
    const wxArrayString& CoverOptions(const PageLayout& layout, const Cover& cover) const override;
    Money OptionPrice(const PageLayout& layout, const Cover& cover, unsigned pageCount, unsigned copies,
                      const wxString& option, const wxString& value) const override;
    ItemPrice* PriceItem(const PageLayout& layout, const Cover& cover, unsigned pageCount, unsigned copies,
                         const StringMap* options) const override;
    ShippingFees* ShipmentFees(const wxString& group, int weight, const wxString& country, int paymentKind,
                               unsigned count) const override;
    ShippingFees* ItemFees(const PageLayout& layout, const Cover& cover, unsigned pageCount, unsigned copies,
                           int paymentKind) const override;

private:
    using LayoutPriceMap = std::unordered_map<wxString, std::unique_ptr<LayoutPrice>, wxStringHash, wxStringEqual>;
    using ShippingPriceMap = std::unordered_map<wxString, std::vector<ShippingBand>, wxStringHash, wxStringEqual>;
    using DiscountMap = std::unordered_map<wxString, std::unique_ptr<DiscountList>, wxStringHash, wxStringEqual>;

    LayoutPrice* FindLayout(const wxString& layout) const;
    CoverPrice* FindCover(const wxString& layout, const wxString& cover) const;
    // The cover's table for exactly that copy count, else its table for copy
    // count 0; null when neither exists.
    static const CopyCountPrice* FindTable(const CoverPrice& cover, unsigned copies);
    // Adds the cover and table as needed; null for an unknown layout.
    CopyCountPrice* MakeTable(const wxString& layout, const wxString& cover, unsigned copies);
    const PageCountPrice* FindPageCountPrice(const wxString& layout, const wxString& cover, unsigned pageCount,
                                             unsigned copies) const;
    // The entry's price with the chosen options and its weight for the number
    // of copies; false when either leaves 32 bits.
    bool TotalPrice(const wxString& layout, const wxString& cover, const PageCountPrice& entry, unsigned copies,
                    const StringMap* options, int64_t& price, int64_t& weight) const;
    // The surcharge of the entry's value, else of the cover's; 0 when neither
    // prices it.
    int64_t FindOptionPrice(const wxString& layout, const wxString& cover, const PageCountPrice* entry,
                            const wxString& option, const wxString& value) const;
    // The first band with the smallest maximum not below the weight.
    const ShippingBand* FindBand(const wxString& key, int weight) const;
    const Discount* MatchDiscount(const wxString& layout, unsigned copies) const;
    int VatRate(const wxString& layout) const;
    Money MakeMoney(int amount) const { return Money(amount, m_currency); }
    ShippingFees* MakeFees(const ShippingBand* band, int vatRate, bool secondFee) const;

    wxString m_currency;
    long long m_expires;
    wxString m_message;
    wxString m_address;
    LayoutPriceMap m_layouts;
    ShippingPriceMap m_shipping;
    DiscountMap m_discounts;
    CountryMap m_countries;
};
