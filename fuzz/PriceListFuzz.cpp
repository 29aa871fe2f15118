// Feeds arbitrary bytes to the price-list reader and asks the model read
// every price question the program asks: for the demo tenant's and a short
// layout and cover name, every copy count and page count the model lists
// (and a few it does not, up to the largest counts), each with and without
// every option the cover lists and with its fees, then the shipment fees for
// every country and payment kind.
#include "catalogue/Cover.h"
#include "catalogue/CustomerTexts.h"
#include "catalogue/DiscountList.h"
#include "catalogue/ItemPrice.h"
#include "catalogue/PageLayout.h"
#include "catalogue/PriceParser.h"
#include "catalogue/ShippingFees.h"
#include "catalogue/SimplePriceModel.h"
#include "foundation/StatefulParser.h"

#include <wx/init.h>
#include <wx/mstream.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

namespace {
const char* const kLayouts[] = {"A4-hoch", "a"};
const char* const kCovers[] = {"hard", "a"};
const unsigned kExtraCounts[] = {0, 1, 2, 10, 2147483648u, UINT_MAX};

// No price comes with no weight; a price is never below -1.
const ItemPrice& CheckPrice(const ItemPrice& price)
{
    if (price.GetPrice().GetAmount() < -1 || (!price.HasPrice() && price.GetWeight() != 0))
        std::abort();
    return price;
}

// The shipment fees of the cover's group for every country and payment kind,
// at the weight given and at the extremes.
void AskShipping(const PriceModel& model, const wxString& group, int weight)
{
    for (int kind = kPaymentCashOnDelivery; kind <= kPaymentGiropay; ++kind) {
        for (const wxString& country : model.CountryNames()) {
            for (int w : {weight, 0, INT_MAX})
                delete model.ShipmentFees(group, w, country, kind, 2);
        }
    }
}

// The product's price with and without every option the cover lists, and
// its fees for one payment kind; answers the price with the options.
ItemPrice* AskProduct(const PriceModel& model, const PageLayout& layout, const Cover& cover, unsigned pages,
                      unsigned copies, int paymentKind)
{
    StringMap options;
    for (const wxString& option : model.CoverOptions(layout, cover)) {
        options[option] = "ColorMatch";
        model.OptionPrice(layout, cover, pages, copies, option, "ColorMatch");
    }
    CheckPrice(*std::unique_ptr<ItemPrice>(model.PriceItem(layout, cover, pages, copies, nullptr)));
    delete model.ItemFees(layout, cover, pages, copies, paymentKind);
    ItemPrice* price = model.PriceItem(layout, cover, pages, copies, &options);
    CheckPrice(*price);
    return price;
}

void AskCover(const PriceModel& model, const PageLayout& layout, const Cover& cover)
{
    std::vector<unsigned> copyCounts(std::begin(kExtraCounts), std::end(kExtraCounts));
    for (int copies : model.CoverPrices(layout, cover))
        copyCounts.push_back(static_cast<unsigned>(copies));
    wxString group;
    int weight = 0;
    int paymentKind = kPaymentCashOnDelivery;
    for (unsigned copies : copyCounts) {
        std::vector<unsigned> pageCounts(1, 24);
        for (int pages : model.CopyCountPrices(layout, cover, copies))
            pageCounts.push_back(static_cast<unsigned>(pages));
        for (unsigned pages : pageCounts) {
            std::unique_ptr<ItemPrice> price(AskProduct(model, layout, cover, pages, copies, paymentKind));
            paymentKind = (paymentKind + 1) % (kPaymentGiropay + 1);
            group = price->GetGroup();
            weight = price->GetWeight();
        }
    }
    AskShipping(model, group, weight);
}

void Ask(const PriceModel& model)
{
    model.IsExpired();
    for (const char* layoutName : kLayouts) {
        const PageLayout layout(ProductType::Book, layoutName, wxSize(200, 100), wxSize(100, 100), wxSize(100, 100),
                                0, 0, 300, 2, 1, 1000, 1, true);
        if (const DiscountList* discounts = model.Discounts(layout)) {
            for (const Discount* rule : *discounts)
                rule->Value(12345);
        }
        for (const char* coverName : kCovers) {
            const Cover cover(coverName, CoverType::Hard, wxSize(200, 100), wxSize(100, 100), wxSize(100, 100));
            AskCover(model, layout, cover);
        }
    }
    for (const wxString& name : model.CountryNames()) {
        if (!model.FindCountry(name))
            std::abort();
    }
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer initializer;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PriceParser reader;
    StatefulParser parser(&reader);
    wxMemoryInputStream stream(data, size);
    if (!parser.Parse(stream))
        return 0;
    std::unique_ptr<SimplePriceModel> model(reader.TakePriceModel());
    if (model)
        Ask(*model);
    return 0;
}
