/*
 * Tests SimplePriceModel as built by PriceParser from PriceList XML. The areas covered are item
 * prices and weights by layout, cover, page count and copy count; quantity discounts; option
 * surcharges; shipping and payment fees by weight band; list data and expiry; and amounts that do
 * not fit 32 bits. ReadPrices feeds a document through StatefulParser and takes the model from the
 * reader. Product builds the layout and cover that the model looks up by name. Each table of cases
 * is worked out from the XML written next to it.
 */
#include "catalogue/Country.h"
#include "catalogue/Cover.h"
#include "catalogue/CustomerTexts.h"
#include "catalogue/DiscountList.h"
#include "catalogue/PageLayout.h"
#include "catalogue/PriceParser.h"
#include "catalogue/SimplePriceModel.h"
#include "foundation/StatefulParser.h"
#include "ExpectFees.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/time.h>

#include <memory>
#include <string>
#include <vector>

namespace {
// The reader collects the model while StatefulParser drives it over the stream, and TakePriceModel
// hands the model to the unique_ptr. The tests expect null for documents without a valid root,
// whether Parse fails or the reader made no model.
std::unique_ptr<SimplePriceModel> ReadPrices(const std::string& document)
{
    PriceParser reader;
    StatefulParser parser(&reader);
    wxMemoryInputStream stream(document.data(), document.size());
    if (!parser.Parse(stream))
        return nullptr;
    return std::unique_ptr<SimplePriceModel>(reader.TakePriceModel());
}

// The default root only sets the currency. Tests pass their own root attributes to check missing
// currency, a different currency and expiry.
std::string PriceList(const std::string& body, const std::string& root = "currency=\"EUR\"")
{
    return "<PriceList " + root + ">" + body + "</PriceList>";
}

// A layout and a cover that the price model knows only by name.
struct Product {
    PageLayout layout;
    Cover cover;
    // Every product shares the same sizes and numbers. Only the names and the product type vary,
    // and the calendar case shows that the type changes which fee bands apply.
    Product(const wxString& layoutName, const wxString& coverName, ProductType type = ProductType::Book)
        : layout(type, layoutName, wxSize(200, 100), wxSize(100, 100), wxSize(100, 100), 0, 0, 300, 2, 1, 1000, 1,
                 true),
          cover(coverName, CoverType::Hard, wxSize(200, 100), wxSize(100, 100), wxSize(100, 100))
    {
    }
};

// Copies the array into a std::vector so gtest can compare it with == and print both sides when
// they differ.
std::vector<int> Values(const wxArrayInt& array)
{
    return std::vector<int>(array.begin(), array.end());
}

// One book layout taxed at 1900. Its hard cover has loose PageCount entries, a CopyCount table for
// exactly 10 copies, and a CopyCount without a count whose entries join the loose ones in the
// per-copy table. The entry for 20 pages has no packing.
const char* const kTables = R"(
<PageLayout name="buch" tax="1900" group="buecher"><Covers><Cover name="hard"><PageCounts>
  <PageCount count="24" price="2500" weight="300" packing="50"/>
  <CopyCount count="10"><PageCount count="24" price="2500" weight="300" packing="50"/>
                        <PageCount count="28" price="2700" weight="320" packing="50"/></CopyCount>
  <CopyCount><PageCount count="32" price="2900" weight="340" packing="50"/></CopyCount>
  <PageCount count="20" price="2300" weight="280"/>
</PageCounts></Cover></Covers></PageLayout>)";
}

TEST(SimplePriceModelTest, TablesForExactCopyCountsHoldTotalsOthersPricesPerCopy)
{
    std::unique_ptr<SimplePriceModel> model = ReadPrices(PriceList(kTables));
    ASSERT_NE(model, nullptr);
    Product book("buch", "hard");
    // Worked from kTables. The 10-copy table holds totals, so 24 pages × 10 copies costs 2500 and
    // weighs 300 + 50 = 350. Per-copy entries multiply and add packing once: 11 copies give 2500 ×
    // 11 = 27500 and 300 × 11 + 50 = 3350. 32 pages × 3 copies give 8700 and 1070, and 20 pages ×
    // 2 copies give 4600 and 560 with no packing. A missing entry gives −1 and weight 0.
    const struct {
        unsigned pages;
        unsigned copies;
        int price;
        int weight;
    } cases[] = {
        {24, 10, 2500, 350},   // the table for exactly 10 copies: totals
        {24, 11, 27500, 3350}, // no table of its own: per copy from the table for any count
        {24, 1, 2500, 350},
        {32, 3, 8700, 1070},   // a CopyCount without count is the per-copy table
        {28, 10, 2700, 370},
        {28, 9, -1, 0},        // priced only in the 10-copy table
        {20, 2, 4600, 560},    // no packing
        {22, 1, -1, 0},
    };
    for (const auto& c : cases) {
        std::unique_ptr<ItemPrice> item(model->PriceItem(book.layout, book.cover, c.pages, c.copies, nullptr));
        EXPECT_EQ(item->GetPrice().GetAmount(), c.price) << c.pages << " pages, " << c.copies << " copies";
        EXPECT_EQ(item->GetWeight(), c.weight) << c.pages << " pages, " << c.copies << " copies";
        EXPECT_EQ(item->GetVatRate(), 1900);
        EXPECT_EQ(item->GetGroup(), "buecher");
        EXPECT_EQ(item->GetPrice().GetCurrency(), "EUR");
    }
    // Copy counts that have a table: 0 stands for the per-copy table, and 10 for the table for
    // exactly 10 copies.
    EXPECT_EQ(Values(model->CoverPrices(book.layout, book.cover)), (std::vector<int>{0, 10}));
    EXPECT_EQ(Values(model->CopyCountPrices(book.layout, book.cover, 10)), (std::vector<int>{24, 28}));
    // Seven copies have no table of their own, so the per-copy table answers. Its page counts come
    // back ascending (20, 24, 32), although the file lists 24, 32, 20.
    EXPECT_EQ(Values(model->CopyCountPrices(book.layout, book.cover, 7)), (std::vector<int>{20, 24, 32}));
}

TEST(SimplePriceModelTest, MissingEntriesAnswerWithSharedEmptyValues)
{
    std::unique_ptr<SimplePriceModel> model = ReadPrices(PriceList(kTables));
    ASSERT_NE(model, nullptr);
    Product unknownCover("buch", "soft");
    Product unknownLayout("heft", "hard");
    const wxArrayInt& empty = model->CoverPrices(unknownCover.layout, unknownCover.cover);
    EXPECT_TRUE(empty.IsEmpty());
    // Comparing addresses shows that each miss here returns the very same empty array, so callers
    // can keep the reference without a copy.
    EXPECT_EQ(&model->CoverPrices(unknownLayout.layout, unknownLayout.cover), &empty);
    EXPECT_EQ(&model->CopyCountPrices(unknownCover.layout, unknownCover.cover, 1), &empty);
    EXPECT_TRUE(model->CoverOptions(unknownLayout.layout, unknownLayout.cover).IsEmpty());
    EXPECT_EQ(model->Discounts(unknownLayout.layout), nullptr);

    // An unknown layout still yields an ItemPrice: price −1 and zero or empty for everything else,
    // including no discount rule.
    std::unique_ptr<ItemPrice> item(model->PriceItem(unknownLayout.layout, unknownLayout.cover, 24, 1, nullptr));
    EXPECT_EQ(item->GetPrice().GetAmount(), -1);
    EXPECT_EQ(item->GetVatRate(), 0);
    EXPECT_EQ(item->GetWeight(), 0);
    EXPECT_EQ(item->GetGroup(), "");
    EXPECT_EQ(item->GetDiscountRule(), nullptr);
}

TEST(SimplePriceModelTest, LargestQuantityDiscountNotAboveTheCopiesApplies)
{
    // Six rules; a percent amount of 1000 takes off 10 %. The rule with bookCount 0 and the one
    // with amount 0 are dropped, which leaves four.
    std::unique_ptr<SimplePriceModel> model = ReadPrices(PriceList(R"(
<PageLayout name="buch" tax="1900"><Covers><Cover name="hard"><PageCounts>
  <PageCount count="24" price="12345" weight="300"/></PageCounts></Cover></Covers>
  <Discounts>
    <Discount type="fixed" bookCount="5" amount="100"/>
    <Discount type="percent" bookCount="10" amount="1000"/>
    <Discount type="fixed" bookCount="10" amount="900"/>
    <Discount type="manual" bookCount="50" amount="1"/>
    <Discount type="fixed" bookCount="0" amount="5"/>
    <Discount type="fixed" bookCount="2" amount="0"/>
  </Discounts></PageLayout>)"));
    ASSERT_NE(model, nullptr);
    Product book("buch", "hard");
    ASSERT_NE(model->Discounts(book.layout), nullptr);
    EXPECT_EQ(model->Discounts(book.layout)->GetCount(), 4u) << "rules without book count or amount are dropped";
    // Below 5 copies no rule applies. At 10 copies two rules have bookCount 10, and the percent
    // rule, written first, wins: 10 % of 12345 × 10. At 4,000,000,000 copies the largest bookCount
    // not above the copies is still 50, the manual rule.
    const struct {
        unsigned copies;
        int bookCount;
        int discount;
    } cases[] = {
        {1, 0, 0},
        {4, 0, 0},
        {5, 5, 100},
        {10, 10, 12345},   // the first rule for 10 copies: 10 % of 123450
        {12, 10, 14814},   // lround(148140 × 1000 / 10000)
        {50, 50, 0},       // a manual rule takes nothing off
        {4000000000u, 50, 0},
    };
    for (const auto& c : cases) {
        std::unique_ptr<ItemPrice> item(model->PriceItem(book.layout, book.cover, 24, c.copies, nullptr));
        const Discount* rule = item->GetDiscountRule();
        EXPECT_EQ(rule ? static_cast<int>(rule->GetBookCount()) : 0, c.bookCount) << c.copies;
        EXPECT_EQ(item->GetDiscount().GetAmount(), c.discount) << c.copies;
    }
}

TEST(SimplePriceModelTest, OptionPricesComeFromTheEntryElseTheCover)
{
    std::unique_ptr<SimplePriceModel> model = ReadPrices(PriceList(R"(
<PageLayout name="buch" tax="1900"><Covers>
  <Cover name="hard"><PageCounts>
    <PageCount count="24" price="3000" weight="900"><Option name="Material"><Value name="Hochglanz" price="300"/></Option>
                                                     <Option name="Material"><Value name="ColorMatch" price="99"/></Option></PageCount>
    <PageCount count="28" price="3300" weight="1000"/></PageCounts>
    <Options><Option name="Praegung"><Value name="Gold" price="500"/></Option></Options></Cover>
  <Cover name="soft"><PageCounts><PageCount count="24" price="2000" weight="600"/></PageCounts></Cover>
  <Cover name="heft"><Options><Option name="Praegung"><Value name="Gold" price="1"/></Option></Options></Cover>
</Covers>
<Options><Option name="Material"><Value name="Hochglanz" price="250"/><Value name="ColorMatch" price="77"/></Option></Options>
</PageLayout>)"));
    ASSERT_NE(model, nullptr);
    Product hard("buch", "hard");
    Product soft("buch", "soft");
    // The entry for 24 pages prices Material itself, the hard cover adds Praegung, and the layout
    // lists Material for all covers. An option price is looked up on the entry first, then on the
    // cover, then on the layout. The entry repeats Material, and the values of both occurrences
    // count. ColorMatch costs 77 at layout level, yet only the entry's own 99 is ever charged. The
    // soft cover sees nothing of hard's Praegung.
    const struct {
        Product* product;
        unsigned pages;
        const char* option;
        const char* value;
        int price;
    } cases[] = {
        {&hard, 24, "Material", "Hochglanz", 300}, // on the entry
        {&hard, 28, "Material", "Hochglanz", 250}, // from the layout-wide options
        {&hard, 24, "Praegung", "Gold", 500},      // on the cover
        {&hard, 24, "Material", "ColorMatch", 99}, // the entry's own price stays
        {&hard, 28, "Material", "ColorMatch", 0},  // the standard material never costs extra
        {&soft, 24, "Material", "ColorMatch", 0},
        {&soft, 24, "Praegung", "Gold", 0},
        {&hard, 24, "Material", "Seide", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(model->OptionPrice(c.product->layout, c.product->cover, c.pages, 1, c.option, c.value).GetAmount(),
                  c.price)
            << c.pages << " " << c.option << "=" << c.value;

    // The cover's own options come first, then the layout-wide ones; the entry's options are not
    // added here.
    const wxArrayString& names = model->CoverOptions(hard.layout, hard.cover);
    ASSERT_EQ(names.GetCount(), 2u);
    EXPECT_EQ(names[0], "Praegung");
    EXPECT_EQ(names[1], "Material");
    // The soft cover lists only the layout-wide Material.
    ASSERT_EQ(model->CoverOptions(soft.layout, soft.cover).GetCount(), 1u);
    Product heft("buch", "heft");
    // The heft cover defines options but no page counts, so it lists none.
    EXPECT_TRUE(model->CoverOptions(heft.layout, heft.cover).IsEmpty()) << "a cover without prices keeps no options";

    StringMap chosen;
    chosen["Material"] = "Hochglanz";
    chosen["Praegung"] = "Gold";
    std::unique_ptr<ItemPrice> item(model->PriceItem(hard.layout, hard.cover, 24, 3, &chosen));
    // Price: (3000 + 300 + 500) × 3 = 11400. Weight: 900 × 3 = 2700, since this entry has no
    // packing.
    EXPECT_EQ(item->GetPrice().GetAmount(), (3000 + 300 + 500) * 3);
    EXPECT_EQ(item->GetWeight(), 2700);
}

TEST(SimplePriceModelTest, WeightBandsAndTheirFees)
{
    // Net payment fees are grossed up by 19 %, the rate of buch. buch is the last layout with a
    // tax, since nichts has none. Layout-level PaymentMethods with a for attribute precede an
    // untagged Giropay.
    std::unique_ptr<SimplePriceModel> model = ReadPrices(PriceList(R"(
<PageLayout name="ohne" tax="700"/>
<PageLayout name="buch" tax="1900" group="buch"><Covers><Cover name="hard"><PageCounts>
  <PageCount count="24" price="3000" weight="1400" packing="100"/></PageCounts></Cover></Covers></PageLayout>
<PageLayout name="nichts"/>
<ProductGroup name="buch"><Country name="Deutschland">
  <PaymentMethod name="Nachnahme">
    <Weight max="1000" shippingFee="390" paymentFee="350"/>
    <Weight max="2000" shippingFee="490" shippingFee2="590" paymentFee="199"/>
    <Weight max="2000" shippingFee="1" paymentFee="1"/>
    <Weight shippingMethod="DHL" max="31500" shippingFee="690" shippingFee2="100" paymentFeeInclTax="500"/>
    <Weight shippingMethod="UPS" max="50000" shippingFee="1"/>
    <Weight max="0" shippingFee="1"/>
  </PaymentMethod>
  <PaymentMethod name="Scheck"><Weight max="60000" shippingFee="1"/></PaymentMethod>
</Country></ProductGroup>
<PaymentMethod name="Giropay" for="Lorvanta"><Weight max="3000" shippingFee="495" paymentFeeInclTax="150" extraFee="30"/></PaymentMethod>
<PaymentMethod name="Bar" for="Lorvanta"><Weight max="3000" shippingFee="1"/></PaymentMethod>
<PaymentMethod name="Giropay"><Weight max="3000" shippingFee="1"/></PaymentMethod>)"));
    ASSERT_NE(model, nullptr);
    // Of the two bands up to 2000, only the first counts. A missing shippingFee2 falls back to the
    // first fee, and a lower one (DHL's 100) is raised to it: 3 copies at 2001 still pay 690. A
    // paymentFeeInclTax of 500 is used as it stands. 31501 exceeds the DHL band, and the UPS band
    // up to 50000 is not chosen, so nothing is found. An invoice finds no method in this country
    // and gets no fees.
    const struct {
        int weight;
        unsigned count;
        int kind;
        ExpectedFees expected;
    } cases[] = {
        // 350 net: 200 pass on as extra fee, lround(150 × 1.19) = 179 (the rate of the last taxed layout)
        {900, 1, kPaymentCashOnDelivery, {0, 0, 390, 179, 200}},
        {1000, 2, kPaymentCashOnDelivery, {0, 0, 390, 179, 200}}, // a second fee never below the first
        // 199 net: lround(199 × 1.19) = 237; of two bands with the same maximum the first
        {1500, 1, kPaymentCashOnDelivery, {0, 0, 490, 237, 0}},
        {1500, 2, kPaymentCashOnDelivery, {0, 0, 590, 237, 0}},
        {2001, 1, kPaymentCashOnDelivery, {1, 0, 690, 500, 0}},
        {2001, 3, kPaymentCashOnDelivery, {1, 0, 690, 500, 0}},
        {31501, 1, kPaymentCashOnDelivery, {0, 0, -1, -1, -1}},
        {500, 1, kPaymentInvoice, {0, 0, -1, -1, -1}},
    };
    for (const auto& c : cases)
        ExpectFees(model->ShipmentFees("buch", c.weight, "Deutschland", c.kind, c.count),
                   c.expected, std::to_string(c.weight) + " x" + std::to_string(c.count));

    // The tagged Giropay band is used, not the untagged one further down that charges 1. The fees
    // come back as written (495, 150, 30), and the layout's 1900 appears in the result.
    Product book("buch", "hard");
    // 1400 × 1 + 100 = 1500 in the Giropay band of photo books; always the first shipping fee.
    ExpectFees(model->ItemFees(book.layout, book.cover, 24, 1, kPaymentGiropay),
               {0, 1900, 495, 150, 30}, "single book");
    // 1400 × 2 + 100 = 2900 still fits; 3 copies weigh 4300 and find no band.
    ExpectFees(model->ItemFees(book.layout, book.cover, 24, 2, kPaymentGiropay),
               {0, 1900, 495, 150, 30}, "two books");
    ExpectFees(model->ItemFees(book.layout, book.cover, 24, 3, kPaymentGiropay),
               {0, 1900, -1, -1, -1}, "three books");
    // A band exists for 1500, but without a price for 26 pages there are no fees.
    ExpectFees(model->ItemFees(book.layout, book.cover, 26, 1, kPaymentGiropay),
               {0, 1900, -1, -1, -1}, "no price, though a band exists");
    Product calendar("buch", "hard", ProductType::Calendar);
    ExpectFees(
        model->ItemFees(calendar.layout, calendar.cover, 24, 1, kPaymentGiropay),
        {0, 1900, -1, -1, -1}, "bands are kept by product type");

    // The only country known is the one named in the product group. It was never defined with a
    // display name, so that name is empty.
    ASSERT_EQ(model->CountryNames().GetCount(), 1u);
    const Country* germany = model->FindCountry("Deutschland");
    ASSERT_NE(germany, nullptr);
    EXPECT_EQ(germany->GetDisplayName(), "");
    EXPECT_TRUE(germany->FindPaymentMethod(kPaymentCashOnDelivery));
    EXPECT_FALSE(germany->FindPaymentMethod(kPaymentInvoice));
    EXPECT_EQ(model->FindCountry("Schweiz"), nullptr);
}

TEST(SimplePriceModelTest, LayoutsWithoutTaxGetNoPricesButKeepDiscounts)
{
    // frei has no tax, so its prices are dropped while its discount of 50 for 2 copies stays. The
    // second buch layout adds its 28-page price to the first. The nameless layout and the one
    // whose tax is not a number have no checks of their own.
    std::unique_ptr<SimplePriceModel> model = ReadPrices(PriceList(R"(
<PageLayout name="frei"><Covers><Cover name="hard"><PageCounts><PageCount count="24" price="1" weight="1"/></PageCounts></Cover></Covers>
  <Discounts><Discount bookCount="2" amount="50"/></Discounts></PageLayout>
<PageLayout name="buch" tax="1900" group="erst"><Covers><Cover name="hard"><PageCounts><PageCount count="24" price="100" weight="1"/></PageCounts></Cover></Covers></PageLayout>
<PageLayout name="buch" tax="700" group="zweit"><Covers><Cover name="hard"><PageCounts><PageCount count="28" price="200" weight="1"/></PageCounts></Cover></Covers></PageLayout>
<PageLayout tax="1900"><Covers><Cover name="hard"><PageCounts><PageCount count="24" price="1" weight="1"/></PageCounts></Cover></Covers></PageLayout>
<PageLayout name="x" tax="abc"/>)"));
    ASSERT_NE(model, nullptr);
    Product untaxed("frei", "hard");
    std::unique_ptr<ItemPrice> item(model->PriceItem(untaxed.layout, untaxed.cover, 24, 2, nullptr));
    EXPECT_EQ(item->GetPrice().GetAmount(), -1);
    ASSERT_NE(item->GetDiscountRule(), nullptr) << "discounts are kept by layout name";
    EXPECT_EQ(item->GetDiscount().GetAmount(), 50);

    Product book("buch", "hard");
    std::unique_ptr<ItemPrice> later(model->PriceItem(book.layout, book.cover, 28, 1, nullptr));
    // The price 200 comes from the second buch element, yet the rate 1900 and the group "erst"
    // come from the first.
    EXPECT_EQ(later->GetPrice().GetAmount(), 200) << "a repeated layout adds prices";
    EXPECT_EQ(later->GetVatRate(), 1900) << "the first layout of a name keeps its rate";
    EXPECT_EQ(later->GetGroup(), "erst");
}

TEST(SimplePriceModelTest, PricesBeyond32BitsAreNoPriceRatherThanWrapped)
{
    std::unique_ptr<SimplePriceModel> model = ReadPrices(PriceList(R"(
<PageLayout name="buch" tax="1900"><Covers><Cover name="hard"><PageCounts>
  <PageCount count="24" price="2000000000" weight="1000" packing="7"/>
  <PageCount count="28" price="100" weight="2000000000" packing="7"/>
  <PageCount count="32" price="5000000000" weight="10"/>
  <PageCount count="36" price="100" weight="5000000000"/>
  <PageCount count="40" price="2147483647" weight="1"><Option name="Extra"><Value name="ja" price="1"/></Option></PageCount>
  <PageCount count="44" price="100" weight="1"><Option name="Extra"><Value name="ja" price="5000000000"/></Option></PageCount>
  <PageCount count="46" price="100" weight="1"><Option name="Extra"><Value name="ja" price="-99999999999999999999"/></Option></PageCount>
  <PageCount count="48" price="100" weight="1" packing="-99999999999999999999"/>
  <PageCount count="52" price="2147483647" weight="-1"><Option name="A"><Value name="ja" price="2147483647"/></Option>
    <Option name="B"><Value name="ja" price="2147483647"/></Option><Option name="C"><Value name="ja" price="2147483647"/></Option>
    <Option name="D"><Value name="ja" price="4"/></Option></PageCount>
</PageCounts><Options><Option name="Extra"><Value name="ja" price="7"/></Option>
  <Option name="Gross"><Value name="ja" price="5000000000"/></Option></Options></Cover></Covers>
<Discounts><Discount type="percent" bookCount="1" amount="1000"/></Discounts></PageLayout>
<PaymentMethod name="Vorauskasse" for="Lorvanta"><Weight max="2147483647" shippingFee="495"/></PaymentMethod>
<PaymentMethod name="Rechnung" for="Lorvanta"><Weight max="1000" shippingFee="5000000000"/>
  <Weight max="2000" shippingFee="600" paymentFeeInclTax="300"/></PaymentMethod>
<ProductGroup name="buecher"><Country name="Deutschland"><PaymentMethod name="Rechnung">
  <Weight max="1000" shippingFee="495" paymentFeeInclTax="99999999999"/>
  <Weight max="2000" shippingFee="495" shippingFee2="-2147483649"/>
  <Weight max="3000" paymentFee="2147483647"/>
  <Weight max="4000" shippingFee="800"/>
</PaymentMethod></Country></ProductGroup>)"));
    ASSERT_NE(model, nullptr);
    Product book("buch", "hard");
    StringMap extra;
    extra["Extra"] = "ja";
    StringMap gross;
    gross["Gross"] = "ja";
    StringMap four;
    for (const char* option : {"A", "B", "C", "D"})
        four[option] = "ja";
    // The largest int is 2147483647. Twice 2000000000 cents, or twice a weight of 2000000007,
    // exceeds it and gives −1 and weight 0. Amounts in the file beyond 32 or 64 bits make an entry
    // or option unusable rather than zero. On 40 pages, 2147483647 plus one cent of Extra
    // overflows. On 24 pages, the cover's Extra of 7 gives 2000000007. On 52 pages, three options
    // of 2147483647 plus one of 4 sum with the price to 2^33.
    const struct {
        unsigned pages;
        unsigned copies;
        const StringMap* options;
        int price;
        int weight;
    } cases[] = {
        {24, 1, nullptr, 2000000000, 1007},
        {24, 2, nullptr, -1, 0},       // 4000000000 cents do not fit
        {28, 1, nullptr, 100, 2000000007},
        {28, 2, nullptr, -1, 0},       // nor does a weight of 4000000007
        {32, 1, nullptr, -1, 0},       // a price beyond 32 bits in the file makes the entry unusable, not free
        {36, 1, nullptr, -1, 0},       // so does a weight beyond 32 bits
        {48, 1, nullptr, -1, 0},       // and a packing beyond 64 bits
        {40, 1, nullptr, 2147483647, 1},
        {40, 1, &extra, -1, 0},        // one cent of surcharge too many
        {44, 1, &extra, -1, 0},        // a surcharge beyond 32 bits is no price, not a free option
        {44, 1, nullptr, 100, 1},      // without the option the entry keeps its price
        {46, 1, &extra, -1, 0},        // nor is one beyond 64 bits
        {24, 1, &gross, -1, 0},        // on the cover as on the page count
        {24, 1, &extra, 2000000007, 1007},
        {24, 4000000000u, nullptr, -1, 0},
        // (2^31 - 1) × 4 + 4 = 2^33 cents for 2^31 copies: 2^64, which wraps to 0 in 64 bits.
        {52, 2147483648u, &four, -1, 0},
    };
    for (const auto& c : cases) {
        std::unique_ptr<ItemPrice> item(model->PriceItem(book.layout, book.cover, c.pages, c.copies, c.options));
        EXPECT_EQ(item->GetPrice().GetAmount(), c.price) << c.pages << " x" << c.copies;
        EXPECT_EQ(item->GetWeight(), c.weight) << c.pages << " x" << c.copies;
    }
    // The entry's Extra of 5000000000 is unusable and gives −1 instead of falling back to the
    // cover's 7. On 24 pages, which has no entry option, the cover's 7 applies.
    EXPECT_EQ(model->OptionPrice(book.layout, book.cover, 44, 1, "Extra", "ja").GetAmount(), -1);
    EXPECT_EQ(model->OptionPrice(book.layout, book.cover, 24, 1, "Extra", "ja").GetAmount(), 7);
    // Two copies of 28 pages weigh 4000000007, which does not fit, so no fees. One copy weighs
    // 2000000007, which still fits the band up to 2147483647.
    ExpectFees(model->ItemFees(book.layout, book.cover, 28, 2, kPaymentPrepayment),
               {0, 1900, -1, -1, -1}, "weight beyond 32 bits");
    ExpectFees(model->ItemFees(book.layout, book.cover, 28, 1, kPaymentPrepayment),
               {0, 1900, 495, 0, 0}, "heaviest weight that fits");
    // The item weighs 1 and would fit the first Rechnung band, whose 5000000000 shipping fee makes
    // it unusable, so the band up to 2000 answers. In the country bands, the third band's
    // 2147483647 × 1.19 rounds to 2555505540, above the int range. All three weights therefore
    // reach the band up to 4000.
    ExpectFees(model->ItemFees(book.layout, book.cover, 44, 1, kPaymentInvoice),
               {0, 1900, 600, 300, 0}, "a band with a shipping fee beyond 32 bits is not used");
    // Each of the first three bands has a fee that does not fit 32 bits, the
    // third one after adding 19 % VAT to its net payment fee.
    for (int weight : {500, 1500, 2500})
        ExpectFees(model->ShipmentFees("buecher", weight, "Deutschland", kPaymentInvoice, 2),
                   {0, 0, 800, 0, 0}, "unusable band up to " + std::to_string(weight));
}

TEST(SimplePriceModelTest, ListDataAndExpiry)
{
    // One day ahead of now, so the list counts as not expired.
    const long long future = wxGetLocalTime() + 86400;
    std::unique_ptr<SimplePriceModel> model = ReadPrices(PriceList(R"(
<Message>Erste</Message><Message>Neue <![CDATA[Preise]]> &amp; mehr</Message>
<Address>Lorvanta, Musterweg 1</Address>
<CountryDefinition name="Niederlande" displayName="Nederland" zipLength="4"/>
<CountryDefinition name="Polen" displayName="Polen"/>
<CountryDefinition name="Dänemark" zipLength="4"/>)",
                                                                   "currency=\"CHF\" expires=\"" +
                                                                       std::to_string(future) + "\""));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Currency(), "CHF");
    // A later Message replaces an earlier one, and CDATA and entities join into one text.
    EXPECT_EQ(model->Message(), "Neue Preise & mehr");
    EXPECT_EQ(model->Address(), "Lorvanta, Musterweg 1");
    EXPECT_EQ(model->Expires(), future);
    EXPECT_FALSE(model->IsExpired());
    // Only Niederlande is kept, and it has both a display name and a zip length. Polen lacks
    // zipLength and Dänemark lacks displayName.
    ASSERT_EQ(model->CountryNames().GetCount(), 1u);
    EXPECT_EQ(model->FindCountry("Niederlande")->GetDisplayName(), "Nederland");
    EXPECT_EQ(model->FindCountry("Niederlande")->GetPostcodeLength(), 4);

    EXPECT_TRUE(ReadPrices(PriceList(""))->IsExpired()) << "a list without expiry is always expired";
    // An expiry one day in the past counts as expired.
    EXPECT_TRUE(ReadPrices(PriceList("", "currency=\"EUR\" expires=\"" + std::to_string(future - 2 * 86400) + "\""))
                    ->IsExpired());
}

TEST(SimplePriceModelTest, DocumentsWithoutAValidRootGiveNoModel)
{
    // The root must be PriceList and must carry a currency. A different root element, or an HTML
    // error page, gives no model either.
    const char* const documents[] = {
        "<PriceList><PageLayout name=\"buch\" tax=\"1900\"/></PriceList>", // no currency
        "<Preise currency=\"EUR\"/>",
        "<html><body>Not found</body></html>",
    };
    for (const char* document : documents) {
        std::unique_ptr<SimplePriceModel> model = ReadPrices(document);
        EXPECT_EQ(model, nullptr) << document;
    }
}
