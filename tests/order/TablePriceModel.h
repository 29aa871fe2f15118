// A price model for the basket tests whose answers are plain tables, so that
// a test states every price, discount and fee it computes with:
// per page layout a price per copy, VAT rate, weight per copy, group, an
// optional quantity-discount rule, option surcharges per copy and the copy
// counts offered; per "group/country/payment kind" the weight bands. A
// layout the tables lack has no price.
#pragma once

#include "catalogue/Discount.h"
#include "catalogue/PriceModel.h"

#include <map>
#include <memory>
#include <vector>

class TablePriceModel : public PriceModel
{
public:
    struct Product {
        int pricePerCopy = 0;
        int vatRate = 1900;
        int weightPerCopy = 0;
        wxString group = "G";
        // The rule applies from its book count on; null: none.
        std::shared_ptr<Discount> discount;
        // Option name → value name → surcharge per copy, in the option
        // names' order.
        std::vector<std::pair<wxString, std::map<wxString, int>>> options;
        std::vector<int> copyCounts;
        // What ItemFees answers for the product shipped alone.
        int shippingFee = 0;
        int paymentFee = 0;
        int extraFee = 0;
        int shippingMethod = 0; // 0 Post, 1 DHL
    };
    struct Band {
        int maxWeight;
        int fee;    // one product
        int fee2;   // two or more
        int method; // 0 Post, 1 DHL
        int paymentFee;
        int extraFee;
    };

    std::map<wxString, Product> products;
    // "group/country/payment kind" → bands, ascending by maximum weight.
    std::map<wxString, std::vector<Band>> bands;

    const wxString& Currency() const override { return m_currency; }
    // Local-time seconds; 0, long past, makes the model expired.
    long long expires = 0;
    long long Expires() const override { return expires; }
    wxString Message() const override { return wxString(); }
    // What stands for "${address}" in the order pages' texts.
    wxString address;
    wxString Address() const override { return address; }
    const wxArrayString& CountryNames() const override { return m_empty; }
    const Country* FindCountry(const wxString&) const override { return nullptr; }
    const wxArrayInt& CoverPrices(const PageLayout& layout, const Cover& cover) const override;
    const wxArrayInt& CopyCountPrices(const PageLayout&, const Cover&, unsigned) const override { return m_noCounts; }
    const DiscountList* Discounts(const PageLayout&) const override { return nullptr; }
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
    const Product* Find(const PageLayout& layout) const;

    wxString m_currency = "EUR";
    wxArrayString m_empty;
    wxArrayInt m_noCounts;
    mutable std::map<wxString, wxArrayString> m_optionNames;
    mutable std::map<wxString, wxArrayInt> m_copyCounts;
};
