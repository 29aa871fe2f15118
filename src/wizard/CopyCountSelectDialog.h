// The number of copies of a card, flipchart or canvas in the "Tessaline"
// wizard: the copy counts of the current price list, each priced with the
// page count its product type is sold with. Leaving makes the document (with
// only the pages the product always has) and stores the copy count in it.
#pragma once

#include "wizard/PricedCountPage.h"

class CopyCountSelectDialog : public PricedCountPage
{
public:
    CopyCountSelectDialog(const GuiStyle* style, MainDialog* host, NewProductRequest& request);

    bool OnLeave() override;

    // The page count a product type's copies are priced with: 2 for
    // postcards and greeting cards, 4 for folding cards, else 0.
    static unsigned PricedPageCount(const PageLayout& layout);

private:
    std::vector<PricedCount> Offer(const PriceModel& prices, const PageLayout& layout,
                                   const Cover& cover) const override;
};
