// The page count of a photo book in the "Tessaline" wizard: the page counts
// the current price list offers, each priced for one copy; coming back
// selects the count chosen before. Leaving makes the document.
#pragma once

#include "wizard/PricedCountPage.h"

class PageCountSelectDialog : public PricedCountPage
{
public:
    PageCountSelectDialog(const GuiStyle* style, MainDialog* host, NewProductRequest& request);

    bool OnLeave() override;

private:
    std::vector<PricedCount> Offer(const PriceModel& prices, const PageLayout& layout,
                                   const Cover& cover) const override;
    // The entry of the request's page count, else the first.
    int Preselection(const std::vector<PricedCount>& offered) const override;
};
