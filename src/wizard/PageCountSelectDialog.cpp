/*
 * Adapts PricedCountPage to page counts. Offer lists PricedCounts::PageCounts, Preselection finds
 * the request's count among them, and OnLeave stores the chosen count before making the document.
 */
#include "wizard/PageCountSelectDialog.h"

#include "workmodes/NewProductRequest.h"

PageCountSelectDialog::PageCountSelectDialog(const GuiStyle* style, MainDialog* host, NewProductRequest& request)
    : PricedCountPage(style, host, request, "heading-pagecount")
{
}

std::vector<PricedCount> PageCountSelectDialog::Offer(const PriceModel& prices, const PageLayout& layout,
                                                      const Cover& cover) const
{
    return PricedCounts::PageCounts(prices, layout, cover);
}

int PageCountSelectDialog::Preselection(const std::vector<PricedCount>& offered) const
{
    // For example, offered counts 24, 32 and 48 with a request count of 32 select index 1.
    for (size_t i = 0; i < offered.size(); ++i)
        if (offered[i].count == GetRequest().GetPageCount())
            return static_cast<int>(i);
    return 0;
}

bool PageCountSelectDialog::OnLeave()
{
    unsigned pages = 0;
    if (!GetChosenCount(pages))
        return false;
    GetRequest().SetPageCount(pages);
    // If CreateDocument fails the page stays, but the new count remains stored in the request.
    return GetRequest().CreateDocument() != nullptr;
}
