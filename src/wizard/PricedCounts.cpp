/*
 * Turns a price list's page counts or copy counts into labelled entries. Label walks the counts in
 * order, prices each one through the given callback, and keeps only the counts that have a price,
 * until limit entries are kept.
 */
#include "wizard/PricedCounts.h"

#include "catalogue/ItemPrice.h"
#include "catalogue/Money.h"
#include "catalogue/PriceModel.h"

#include <memory>

namespace {

// Prices each count with price(count) and labels the priced ones with format
// ("%u ... (%s)"), in the order of counts, until limit are labelled.
template <typename PriceOf>
std::vector<PricedCount> Label(const wxArrayInt& counts, const wxString& format, std::size_t limit, PriceOf price)
{
    std::vector<PricedCount> priced;
    for (const int count : counts) {
        // The limit counts kept entries, so counts that are skipped below do not use it up.
        if (priced.size() >= limit)
            break;
        if (count <= 0)
            continue;
        // The ItemPrice the callback answers is owned here and deleted after the label is made.
        const std::unique_ptr<ItemPrice> item(price(static_cast<unsigned>(count)));
        if (!item || !item->HasPrice())
            continue;
        priced.push_back({static_cast<unsigned>(count),
                          wxString::Format(format, static_cast<unsigned>(count), FormatMoney(item->GetPrice()))});
    }
    return priced;
}

} // namespace

namespace PricedCounts {

std::vector<PricedCount> PageCounts(const PriceModel& prices, const PageLayout& layout, const Cover& cover,
                                    std::size_t limit)
{
    return Label(prices.CopyCountPrices(layout, cover, 1), "%u Seiten (%s)", limit, [&](unsigned pages) {
        return prices.PriceItem(layout, cover, pages, 1, nullptr);
    });
}

std::vector<PricedCount> CopyCounts(const PriceModel& prices, const PageLayout& layout, const Cover& cover,
                                    unsigned pageCount, std::size_t limit)
{
    // This format is read from UTF-8 because of the "ü" in "Stück"; the page-count format is plain
    // ASCII.
    return Label(prices.CoverPrices(layout, cover), wxString::FromUTF8("%u Stück (%s)"), limit,
                 [&](unsigned copies) { return prices.PriceItem(layout, cover, pageCount, copies, nullptr); });
}

} // namespace PricedCounts
