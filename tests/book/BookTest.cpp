#include "book/Book.h"
#include "ProductFixture.h"
#include "catalogue/Cover.h"
#include "catalogue/CustomerTexts.h"
#include "catalogue/PageLayout.h"
#include "catalogue/PriceParser.h"
#include "catalogue/SimplePriceModel.h"
#include "foundation/StatefulParser.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
// Two copy-count tables for one cover, and a product band for photo books.
const char* const kPrices = R"(<PriceList currency="EUR">
<PageLayout name="buch" tax="1900"><Covers><Cover name="hard"><PageCounts>
  <PageCount count="24" price="2500" weight="300" packing="50"/>
  <PageCount count="32" price="2900" weight="340" packing="50"/>
  <CopyCount count="10"><PageCount count="24" price="2500" weight="300" packing="50"/>
                        <PageCount count="28" price="2700" weight="320" packing="50"/></CopyCount>
</PageCounts></Cover></Covers></PageLayout>
<PaymentMethod name="Vorauskasse" for="Lorvanta"><Weight max="5000" shippingFee="495"/></PaymentMethod>
</PriceList>)";

std::unique_ptr<SimplePriceModel> ReadPrices()
{
    PriceParser reader;
    StatefulParser parser(&reader);
    wxMemoryInputStream stream(kPrices, strlen(kPrices));
    EXPECT_TRUE(parser.Parse(stream));
    return std::unique_ptr<SimplePriceModel>(reader.TakePriceModel());
}

std::vector<int> Values(const wxArrayInt& array)
{
    return std::vector<int>(array.begin(), array.end());
}
}

TEST(BookTest, PriceQuestionsAboutADocumentReadItsProductRoot)
{
    std::unique_ptr<SimplePriceModel> model = ReadPrices();
    ASSERT_NE(model, nullptr);
    const PageLayout layout(ProductType::Book, "buch", wxSize(200, 100), wxSize(100, 100), wxSize(100, 100), 0, 0,
                            300, 2, 24, 96, 4, true);
    const Cover cover("hard", CoverType::Hard, wxSize(200, 100), wxSize(100, 100), wxSize(100, 100));
    Book book(WithPages(new HardcoverRoot(layout, nullptr, cover), 32));
    EXPECT_EQ(&book.GetRoot().GetPageLayout(), &layout);
    EXPECT_EQ(&book.GetRoot().GetCover(), &cover);
    const PriceModel& prices = *model;
    EXPECT_EQ(Values(prices.CoverPricesFor(book)), (std::vector<int>{0, 10}));
    EXPECT_EQ(Values(prices.CopyCountPricesFor(book, 10)), (std::vector<int>{24, 28}));
    EXPECT_EQ(prices.CoverOptionsFor(book).GetCount(), 1u);
    EXPECT_EQ(std::unique_ptr<ItemPrice>(prices.ItemPriceFor(book, 2, nullptr))->GetPrice().GetAmount(), 5800);
    EXPECT_EQ(std::unique_ptr<ItemPrice>(prices.ItemPriceForPageCount(book, 24, 10, nullptr))->GetWeight(), 350);
    EXPECT_EQ(std::unique_ptr<ShippingFees>(prices.ItemFeesFor(book, 1, kPaymentPrepayment))->GetShippingFee().GetAmount(),
              495);
    EXPECT_EQ(std::unique_ptr<ShippingFees>(prices.ItemFeesForPageCount(book, 22, 1, kPaymentPrepayment))
                  ->GetShippingFee()
                  .GetAmount(),
              -1);
}
