/*
 * Implements the copy-count page on top of PricedCountPage. Offer prices the price list's copy
 * counts with the page count PricedPageCount gives for the layout's product type. OnLeave turns
 * the chosen count into a new document.
 */
#include "wizard/CopyCountSelectDialog.h"

#include "book/Book.h"
#include "book/BookRoot.h"
#include "catalogue/PageLayout.h"
#include "workmodes/NewProductRequest.h"

CopyCountSelectDialog::CopyCountSelectDialog(const GuiStyle* style, MainDialog* host, NewProductRequest& request)
    : PricedCountPage(style, host, request, "heading-copycount")
{
}

unsigned CopyCountSelectDialog::PricedPageCount(const PageLayout& layout)
{
    // For example, a folding card is priced as 4 pages, and any type not listed gives 0.
    switch (layout.GetProductType()) {
    case ProductType::Postcard:
    case ProductType::Greetingcard:
        return 2;
    case ProductType::Foldingcard:
        return 4;
    default:
        return 0;
    }
}

std::vector<PricedCount> CopyCountSelectDialog::Offer(const PriceModel& prices, const PageLayout& layout,
                                                      const Cover& cover) const
{
    return PricedCounts::CopyCounts(prices, layout, cover, PricedPageCount(layout));
}

bool CopyCountSelectDialog::OnLeave()
{
    unsigned copies = 0;
    // Without a chosen count the page stays (false), and the request is not touched.
    if (!GetChosenCount(copies))
        return false;
    // The request's page count is reset to 0 before CreateDocument, whatever an earlier page
    // stored there.
    GetRequest().SetPageCount(0);
    Book* document = GetRequest().CreateDocument();
    // If CreateDocument fails the page stays, with the page count already reset to 0.
    if (!document)
        return false;
    document->GetRoot().SetCopyCount(copies);
    return true;
}
