// The nested tables in which SimplePriceModel keeps a price list: per page
// layout its rate, group and covers; per cover the price tables by copy
// count and the cover options; per table the entries by page count with
// their own options; and the weight bands of the shipping tables.
#pragma once

#include "foundation/OrderedMap.h"

#include <wx/dynarray.h>
#include <wx/hashmap.h>
#include <wx/string.h>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

// Surcharges are kept as the price list gives them, in 64 bits: one beyond
// 32 bits makes any price that includes it no price.
WX_DECLARE_STRING_HASH_MAP(int64_t, StringIntegerMap);

// Option name → (value name → price in cents), in order of first definition.
class OptionPriceMap : public OrderedMap<StringIntegerMap>
{
public:
    OptionPriceMap() { SetOwnsValues(true); }
    // The value map of the option, made empty when new.
    StringIntegerMap& Values(const wxString& option);
    // The price of the value; false when it has none.
    bool FindPrice(const wxString& option, const wxString& value, int64_t& price) const;
};

// An ascending array of distinct integers.
class SortedIntegers : public wxArrayInt
{
public:
    // Inserts value at its place; nothing when it is there already.
    void Insert(int value);
};

struct PageCountPrice {
    int price = 0;
    int weight = 0;
    int packing = 0;
    // The entry's price and weight are for all copies of its table's copy count.
    bool allCopies = false;
    OptionPriceMap options;
};

struct CopyCountPrice {
    SortedIntegers pageCounts;
    std::map<int, std::unique_ptr<PageCountPrice>> entries;
};

struct CoverPrice {
    // 0 stands for the table that applies to any number of copies.
    SortedIntegers copyCounts;
    std::map<int, std::unique_ptr<CopyCountPrice>> tables;
    OptionPriceMap options;
};

using CoverPriceMap = std::unordered_map<wxString, std::unique_ptr<CoverPrice>, wxStringHash, wxStringEqual>;

struct LayoutPrice {
    int vatRate = 0;
    wxString group;
    CoverPriceMap covers;
};

struct ShippingBand {
    // Inclusive upper bound of the weight band.
    int maximum = 0;
    int method = 0;
    int shippingFee = 0;
    // VAT included.
    int paymentFee = 0;
    // Passed on without VAT.
    int extraFee = 0;
    // Replaces the shipping fee for shipments of more than one product.
    int secondShippingFee = 0;
};
