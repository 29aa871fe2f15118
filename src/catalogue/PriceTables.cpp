/*
 * Lookup and insertion helpers for the price-list tables: option value maps made on demand and
 * integer arrays kept sorted.
 */
#include "catalogue/PriceTables.h"

#include <algorithm>

StringIntegerMap& OptionPriceMap::Values(const wxString& option)
{
    StringIntegerMap* values = Get(option);
    if (!values) {
        // The option map owns its values, so the new map is freed along with it.
        values = new StringIntegerMap;
        Put(option, values);
    }
    return *values;
}

bool OptionPriceMap::FindPrice(const wxString& option, const wxString& value, int64_t& price) const
{
    const StringIntegerMap* values = Get(option);
    if (!values)
        return false;
    StringIntegerMap::const_iterator it = values->find(value);
    if (it == values->end())
        return false;
    price = it->second;
    return true;
}

void SortedIntegers::Insert(int value)
{
    // Compared with <, never by subtraction, so extreme values keep their order.
    const auto place = std::lower_bound(begin(), end(), value);
    // Example: in [2, 5, 9], inserting 5 changes nothing, while 7 goes in at index 2.
    if (place != end() && *place == value)
        return;
    wxArrayInt::Insert(value, static_cast<size_t>(place - begin()));
}
