// The counts a new-product page offers, each with its price: the page counts
// or copy counts the price list gives for a layout and cover, labelled
// "%u Seiten (%s)" or "%u Stück (%s)". Counts the price list names without a
// price are left out, and so is the copy count 0, which stands for the price
// table of any number of copies rather than for a number one can order.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <limits>
#include <vector>

class Cover;
class PageLayout;
class PriceModel;

struct PricedCount
{
    unsigned count;
    wxString label;
};

namespace PricedCounts {

constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

// The page counts priced for one copy, ascending, at most limit of them.
std::vector<PricedCount> PageCounts(const PriceModel& prices, const PageLayout& layout, const Cover& cover,
                                    std::size_t limit = kNoLimit);

// The copy counts, ascending, each priced with pageCount pages; at most limit.
std::vector<PricedCount> CopyCounts(const PriceModel& prices, const PageLayout& layout, const Cover& cover,
                                    unsigned pageCount, std::size_t limit = kNoLimit);

} // namespace PricedCounts
