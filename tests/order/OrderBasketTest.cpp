/*
 * Checks OrderBasket's sums, coupon choice, VAT split and limits against a TablePriceModel and
 * BasketCoupons filled by the fixture. Each test makes a basket for a payment and country,
 * installs the coupons, adds books made by BasketProducts through Add, then reads totals,
 * per-entry coupons and validity flags. In every case of the table the subtotal is goods less
 * percent discount plus shipping and payment fee, and the grand total adds the extra fee. The
 * remaining tests cover recompute status, an empty or full basket, quantities, options, removal,
 * unpriced products, missing bands and amount overflow.
 */
#include "order/OrderBasket.h"

#include "book/Book.h"
#include "book/persistence/BookFiles.h"
#include "catalogue/Coupon.h"
#include "catalogue/ItemPrice.h"
#include "order/ProductEntry.h"
#include "order/ShipmentEntry.h"

#include "../book/StubApplicationShell.h"
#include "BasketCoupons.h"
#include "BasketProducts.h"
#include "TablePriceModel.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {
// Payment code for cash on delivery; it is the last part of every band key below, so these bands
// apply only to baskets made with this payment.
constexpr int kCashOnDelivery = 0;

// Books of 1500 and 5000 and one of 1500 with a fixed quantity discount of
// 300, shipped together ("buch": up to 1000 g for 490, two or more products
// 690, cash-on-delivery fee 500, extra fee 200); cards of 3000 at 7 % VAT
// shipped apart ("karte": 300, fee 400, extra fee 100); a book of 10000
// whose shipping is 1400 ("gross"). Every product weighs 500 g.
class OrderBasketTest : public testing::Test
{
protected:
    OrderBasketTest() : m_shell(nullptr)
    {
        m_shell.workModes = m_products.WorkModes();
        Product("buch15", 1500, "buch");
        Product("buch50", 5000, "buch");
        // The quantity discount starts at one copy, so a single copy already costs 1500 − 300 =
        // 1200 net.
        Product("rabatt15", 1500, "buch").discount = std::make_shared<Discount>(1, Discount::kFixed, 300);
        // vatRate is in hundredths of a percent, so 700 is 7 %; the other products fall under the
        // 1900 (19 %) seen in the expected VatByRate pairs.
        Product("karte30", 3000, "karte").vatRate = 700;
        Product("gross", 10000, "gross");
        // Bands are keyed group/country/payment; a basket whose country has no key leaves the fees
        // invalid, as the CH basket shows. The first buch band reaches 1000 g, so two 500 g books
        // still ship for the two-product price 690.
        m_prices.bands["buch/DE/0"] = {{1000, 490, 690, 0, 500, 200}, {100000, 990, 990, 1, 500, 200}};
        m_prices.bands["karte/DE/0"] = {{100000, 300, 400, 0, 400, 100}};
        m_prices.bands["gross/DE/0"] = {{100000, 1400, 1400, 0, 500, 0}};

        const int fixed = Coupon::kFixed, percent = Coupon::kPercent, shipping = Coupon::kShipping;
        // The fixed codes fit only the books, so the card can never take one.
        for (const char* layout : {"buch15", "buch50", "rabatt15"}) {
            m_coupons.Add("FIX2000", layout, {{fixed, 2000}});
            m_coupons.Add("FIX500", layout, {{fixed, 500}});
            m_coupons.Add("FIX800", layout, {{fixed, 800}});
        }
        for (const char* layout : {"buch15", "buch50", "rabatt15", "karte30", "gross"}) {
            // Percent amounts are in hundredths too: 1000 is 10 %, which takes 500 off 5000 in the
            // percent case.
            m_coupons.Add("PROZ10", layout, {{percent, 1000}});
            m_coupons.Add("VERSAND", layout, {{shipping, 1}});
            m_coupons.Add("PROZVERSAND", layout, {{percent, 1000}, {shipping, 1}});
        }
    }

    // Creates or overwrites the layout's entry and returns it, so a caller can set a discount or
    // VAT rate in the same statement.
    TablePriceModel::Product& Product(const wxString& layout, int price, const wxString& group)
    {
        TablePriceModel::Product& product = m_prices.products[layout];
        product.pricePerCopy = price;
        product.weightPerCopy = 500;
        product.group = group;
        return product;
    }

    // Coupons are installed before any product or code is added, so every AddCoupon sees the codes
    // of its layouts.
    std::unique_ptr<OrderBasket> MakeBasket(const wxString& country = "DE")
    {
        auto basket = std::make_unique<OrderBasket>(m_prices, kCashOnDelivery, country);
        m_coupons.Install(*basket);
        return basket;
    }

    // Adds a book of the layout, its path numbered by the basket's count.
    bool Add(OrderBasket& basket, const wxString& layout, ProductType kind = ProductType::Book,
             unsigned copyCount = 0)
    {
        // Numbering by the count makes each accepted path new, because the basket refuses a
        // product whose path it already holds.
        Book* book = m_products.MakeBook(layout, wxString::Format("/b/%s-%zu.lv", layout, basket.GetProductCount()),
                                         kind, copyCount);
        if (basket.AddProduct(book))
            return true;
        // A refused book still belongs to the caller, so it is released here; the refusal test
        // checks its reference count stays 1.
        ReleaseBook(book);
        return false;
    }

    BasketProducts m_products;
    StubApplicationShell m_shell;
    TablePriceModel m_prices;
    BasketCoupons m_coupons;
};

// One basket's amounts, compared as a whole so a failing case prints every field at once.
struct Sums {
    int goods, percentDiscount, shipping, paymentFee, extraFee, subtotal, grandTotal;
};

bool operator==(const Sums& a, const Sums& b)
{
    return a.goods == b.goods && a.percentDiscount == b.percentDiscount && a.shipping == b.shipping &&
           a.paymentFee == b.paymentFee && a.extraFee == b.extraFee && a.subtotal == b.subtotal &&
           a.grandTotal == b.grandTotal;
}

// Lets gtest print both sides when an EXPECT_EQ on Sums fails.
std::ostream& operator<<(std::ostream& out, const Sums& s)
{
    return out << "goods " << s.goods << ", percent " << s.percentDiscount << ", shipping " << s.shipping
               << ", payment " << s.paymentFee << ", extra " << s.extraFee << ", subtotal " << s.subtotal
               << ", total " << s.grandTotal;
}

// Field order matches Sums, so the brace-initialised expectations read goods, percent, shipping,
// payment fee, extra fee, subtotal, total.
Sums SumsOf(const OrderBasket& basket)
{
    return {basket.GetGoodsTotal(),  basket.GetPercentDiscount(), basket.GetShippingTotal(),
            basket.GetPaymentFee(),  basket.GetExtraFee(),        basket.GetSubtotal(),
            basket.GetGrandTotal()};
}

std::vector<std::string> CouponsOf(const OrderBasket& basket)
{
    std::vector<std::string> coupons;
    for (size_t i = 0; i < basket.GetProductCount(); ++i) {
        const ProductEntry& entry = basket.GetProduct(i);
        // An entry without a coupon yields ":0", with an empty code.
        coupons.push_back(entry.GetCouponCode().ToStdString() + ":" + std::to_string(entry.GetCouponAmount()));
    }
    return coupons;
}
}

// Every case computed by hand from the basket's rules.
TEST_F(OrderBasketTest, SumsOfTheBasketCases)
{
    const struct
    {
        const char* name;
        std::vector<const char*> layouts;
        std::vector<const char*> codes;
        std::vector<int> answers; // of AddCoupon, code by code
        std::vector<std::string> coupons; // per entry, "code:amount"
        // For one buch15 with FIX800: goods 1500 − 800 = 700, subtotal 700 + 490 + 500 = 1690,
        // total 1690 + 200 = 1890.
        Sums sums;
        // Pairs of rate and VAT contained in the subtotal, split by each rate's share of the net
        // goods: in the larger-shipment case 5690 splits about 1897 and 3793 by 1500:3000, giving
        // 303 at 19 % and 248 at 7 %.
        VatByRate vat;
    } cases[] = {
        {"a 2000 coupon on 1500 leaves 500 for the shipping of 490",
         {"buch15"}, {"FIX2000"}, {4}, {"FIX2000:1500"}, {0, 0, 0, 0, 0, 0, 0}, {{1900, 0}}},
        // The coupon takes at most price less quantity discount (1200): the
        // net amount stays 0 and 800 go to the shipping.
        {"a coupon beyond price less quantity discount",
         {"rabatt15"}, {"FIX2000"}, {4}, {"FIX2000:1200"}, {0, 0, 0, 0, 0, 0, 0}, {{1900, 0}}},
        {"800 beats 500 on one product",
         {"buch15"}, {"FIX500", "FIX800"}, {4, 4}, {"FIX800:800"}, {700, 0, 490, 500, 200, 1690, 1890}, {{1900, 270}}},
        // The card fits no code: the 500 code stays valid and is displaced.
        {"800 displaces 500 beside a product no code fits",
         {"buch15", "karte30"}, {"FIX500", "FIX800"}, {4, 5}, {"FIX800:800", ":0"},
         {3700, 0, 790, 400, 100, 4890, 4990}, {{1900, 148}, {700, 259}}},
        {"a percent coupon of 10 % on 5000",
         {"buch50"}, {"PROZ10"}, {4}, {":0"}, {5000, 500, 490, 500, 200, 5490, 5690}, {{1900, 877}}},
        {"no percent coupon when every product carries one",
         {"buch50"}, {"FIX500", "PROZ10"}, {4, 3}, {"FIX500:500"}, {4500, 0, 490, 500, 200, 5490, 5690},
         {{1900, 877}}},
        // Sums 1990 and 3300: the fees of the card's shipment, once.
        {"the fees of the larger shipment",
         {"buch15", "karte30"}, {}, {}, {":0", ":0"}, {4500, 0, 790, 400, 100, 5690, 5790},
         {{1900, 303}, {700, 248}}},
        {"a shipping coupon frees the shipment",
         {"buch15"}, {"VERSAND"}, {4}, {"VERSAND:0"}, {1500, 0, 0, 500, 200, 2000, 2200}, {{1900, 319}}},
        {"a percent coupon that also frees the shipping",
         {"buch15", "karte30"}, {"PROZVERSAND"}, {4}, {":0", ":0"}, {4500, 450, 0, 400, 100, 4450, 4550},
         {{1900, 237}, {700, 194}}},
        // Equal values: only the later entry is visited and takes the coupon.
        {"of two equal products only the later one gets a coupon",
         {"buch15", "buch15"}, {"FIX500", "FIX800"}, {4, 5}, {":0", "FIX800:800"},
         {2200, 0, 690, 500, 200, 3390, 3590}, {{1900, 541}}},
        {"VAT 1900 of a subtotal of 11900 on goods of 10000",
         {"gross"}, {}, {}, {":0"}, {10000, 0, 1400, 500, 0, 11900, 11900}, {{1900, 1900}}},
        {"a code no product fits", {"buch15"}, {"NIEMAND"}, {1}, {":0"}, {1500, 0, 490, 500, 200, 2490, 2690},
         {{1900, 398}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh basket per case keeps one case's codes and products out of the next.
        std::unique_ptr<OrderBasket> basket = MakeBasket();
        for (const char* layout : c.layouts)
            ASSERT_TRUE(Add(*basket, layout));
        std::vector<int> answers;
        for (const char* code : c.codes)
            answers.push_back(basket->AddCoupon(code));
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(CouponsOf(*basket), c.coupons);
        EXPECT_EQ(SumsOf(*basket), c.sums);
        EXPECT_EQ(basket->GetVatByRate(), c.vat);
        // Every case holds only priced products with a DE band, so both flags hold.
        EXPECT_TRUE(basket->ArePricesValid());
        EXPECT_TRUE(basket->AreFeesValid());
    }
}

TEST_F(OrderBasketTest, AfterEveryRecomputeOnlyTheAppliedCodesStay)
{
    std::unique_ptr<OrderBasket> basket = MakeBasket();
    ASSERT_TRUE(Add(*basket, "buch15"));
    // Both codes get the same answer, but with a single product the 800 code replaces the 500 one.
    EXPECT_EQ(basket->AddCoupon("FIX500"), 4);
    EXPECT_EQ(basket->AddCoupon("FIX800"), 4);
    EXPECT_FALSE(basket->HasCoupon("FIX500"));
    EXPECT_TRUE(basket->HasCoupon("FIX800"));
    // The displaced code does not come back when the better one goes.
    EXPECT_TRUE(basket->RemoveCoupon("FIX800"));
    // A second removal finds nothing to take off and returns false.
    EXPECT_FALSE(basket->RemoveCoupon("FIX800"));
    EXPECT_TRUE(basket->GetCouponCodes().IsEmpty());
    EXPECT_EQ(basket->GetProduct(0).GetCouponCode(), "");
    EXPECT_EQ(basket->GetGoodsTotal(), 1500);

    // A code that fits no product is answered 1 and is not kept.
    EXPECT_EQ(basket->AddCoupon("NIEMAND"), 1);
    EXPECT_FALSE(basket->HasCoupon("NIEMAND"));

    // The status table of a recompute with two codes redeemed at once.
    EXPECT_EQ(basket->AddCoupon("FIX500"), 4);
    CouponStatusMap statuses;
    // Recompute fills the map with each held code's status, here the 4 that AddCoupon returned for
    // FIX500.
    basket->Recompute(&statuses);
    EXPECT_EQ(statuses, (CouponStatusMap{{"FIX500", 4}}));
}

TEST_F(OrderBasketTest, EmptyBasketHasNoValidPricesAndNoSums)
{
    std::unique_ptr<OrderBasket> basket = MakeBasket();
    EXPECT_FALSE(basket->ArePricesValid());
    EXPECT_FALSE(basket->AreFeesValid());
    // Recomputing an empty basket keeps prices invalid and every sum zero; a code then fits
    // nothing and is answered 1 as an unknown code is.
    basket->Recompute();
    EXPECT_FALSE(basket->ArePricesValid());
    EXPECT_EQ(SumsOf(*basket), (Sums{0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(basket->AddCoupon("FIX500"), 1);
    EXPECT_EQ(basket->GetShipmentCount(), 0u);
}

TEST_F(OrderBasketTest, EleventhProductAndSameFileTwiceAreRefused)
{
    std::unique_ptr<OrderBasket> basket = MakeBasket();
    Book* first = m_products.MakeBook("buch15", "/b/eins.lv");
    ASSERT_TRUE(basket->AddProduct(first));
    Book* again = m_products.MakeBook("buch50", "/b/eins.lv");
    // Another layout at the same path is still refused, so the check is by path alone.
    EXPECT_FALSE(basket->AddProduct(again));
    EXPECT_EQ(again->GetRefCount(), 1); // still the caller's
    ReleaseBook(again);
    // A path differing in case is another file.
    EXPECT_TRUE(Add(*basket, "buch15"));
    // The upper-case spelling of the first path does not match "/b/eins.lv", so paths are compared
    // case-sensitively.
    EXPECT_FALSE(basket->ContainsFile("/B/EINS.LV"));
    // Fills the basket until CanAddProduct turns false, which the next lines expect at 10
    // products.
    while (basket->CanAddProduct())
        ASSERT_TRUE(Add(*basket, "buch15"));
    EXPECT_EQ(basket->GetProductCount(), OrderBasket::MaxProducts());
    const Sums before = SumsOf(*basket);
    // The refused eleventh add changes neither the count nor any sum.
    EXPECT_FALSE(Add(*basket, "buch15"));
    EXPECT_EQ(basket->GetProductCount(), 10u);
    EXPECT_EQ(SumsOf(*basket), before);
}

TEST_F(OrderBasketTest, QuantityStartsFromTheStoredOrFirstOfferedCopyCount)
{
    m_prices.products["klapp"] = m_prices.products["buch15"];
    m_prices.products["klapp"].copyCounts = {10, 25, 50};
    m_prices.products["leer"] = m_prices.products["buch15"];
    std::unique_ptr<OrderBasket> basket = MakeBasket();
    // A folding card with no stored count starts at its first offered count, 10; one stored as 25
    // keeps 25; a layout offering none starts at 0; a book starts at 1 whatever is stored.
    ASSERT_TRUE(Add(*basket, "klapp", ProductType::Foldingcard));
    ASSERT_TRUE(Add(*basket, "klapp", ProductType::Foldingcard, 25));
    ASSERT_TRUE(Add(*basket, "leer", ProductType::Foldingcard));
    ASSERT_TRUE(Add(*basket, "buch15", ProductType::Book, 25));
    const unsigned expected[] = {10, 25, 0, 1};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(basket->GetProduct(i).GetQuantity(), expected[i]) << i;
    // 10 copies × 1500 = 15000.
    EXPECT_EQ(basket->GetProduct(0).GetItemPrice()->GetPrice().GetAmount(), 15000);
}

TEST_F(OrderBasketTest, QuantityOptionAndRemovalRecompute)
{
    TablePriceModel::Product& book = m_prices.products["buch15"];
    // Option surcharges are per copy: matt adds 200 to each copy of buch15.
    book.options = {{"Material", {{"matt", 200}}}, {"Veredelung", {{"lack", 100}}}};
    std::unique_ptr<OrderBasket> basket = MakeBasket();
    ASSERT_TRUE(Add(*basket, "buch15"));
    ASSERT_TRUE(Add(*basket, "karte30"));
    const wxString path = basket->GetProduct(0).GetFilePath();
    const wxArrayString& names = basket->GetProduct(0).GetOptionNames();
    EXPECT_EQ(std::vector<wxString>(names.begin(), names.end()), (std::vector<wxString>{"Material", "Veredelung"}));

    EXPECT_TRUE(basket->SetQuantity(path, 2));
    // Setting the quantity the entry already has reports false.
    EXPECT_FALSE(basket->SetQuantity(path, 2));
    EXPECT_FALSE(basket->SetQuantity("/nirgends.lv", 3));
    EXPECT_TRUE(basket->SetOption(path, "Material", "matt"));
    EXPECT_FALSE(basket->SetOption(path, "Farbe", "rot"));
    // The card's layout has no options, so it refuses Material.
    EXPECT_FALSE(basket->SetOption(basket->GetProduct(1).GetFilePath(), "Material", "matt"));
    // 2 copies × (1500 + 200 for matt) = 3400.
    EXPECT_EQ(basket->GetProduct(0).GetItemPrice()->GetPrice().GetAmount(), 2 * (1500 + 200));
    EXPECT_EQ(basket->GetGoodsTotal(), 3400 + 3000);

    // Removing the book recomputes the basket: only the card's 3000 and its one shipment remain.
    EXPECT_TRUE(basket->RemoveProduct(path));
    EXPECT_FALSE(basket->RemoveProduct(path));
    EXPECT_EQ(basket->GetProductCount(), 1u);
    EXPECT_EQ(basket->GetGoodsTotal(), 3000);
    EXPECT_EQ(basket->GetShipmentCount(), 1u);
}

TEST_F(OrderBasketTest, UnpricedProductsAndMissingBandsMakeTheBasketInvalid)
{
    std::unique_ptr<OrderBasket> basket = MakeBasket();
    ASSERT_TRUE(Add(*basket, "buch15"));
    // unbekannt has no entry in the price table, so the basket cannot price it.
    ASSERT_TRUE(Add(*basket, "unbekannt"));
    EXPECT_FALSE(basket->ArePricesValid());
    // The unpriced product never takes a product coupon.
    EXPECT_EQ(basket->AddCoupon("FIX500"), 4);
    EXPECT_EQ(CouponsOf(*basket), (std::vector<std::string>{"FIX500:500", ":0"}));
    EXPECT_EQ(basket->GetGoodsTotal(), 1000 - 1);

    // No band has a CH key, so shipping cannot be priced while the products still are.
    std::unique_ptr<OrderBasket> abroad = MakeBasket("CH");
    ASSERT_TRUE(Add(*abroad, "buch15"));
    EXPECT_TRUE(abroad->ArePricesValid());
    EXPECT_FALSE(abroad->AreFeesValid());
    // Switching to DE finds buch/DE/0 and brings back the 490 for one 500 g book.
    abroad->SetPayment(kCashOnDelivery, "DE");
    EXPECT_TRUE(abroad->AreFeesValid());
    EXPECT_EQ(abroad->GetShippingTotal(), 490);
}

TEST_F(OrderBasketTest, SumsBeyondTheAmountRangeAreHeldNotWrapped)
{
    // INT_MAX / 2 + 1 = 1073741824; two such books make 2147483648, one more than INT_MAX =
    // 2147483647.
    Product("teuer", std::numeric_limits<int>::max() / 2 + 1, "buch");
    std::unique_ptr<OrderBasket> basket = MakeBasket();
    ASSERT_TRUE(Add(*basket, "teuer"));
    EXPECT_TRUE(basket->ArePricesValid());
    ASSERT_TRUE(Add(*basket, "teuer"));
    // The overflowing sum marks prices invalid, and the totals are held at INT_MAX instead of
    // wrapping to a negative amount.
    EXPECT_FALSE(basket->ArePricesValid());
    EXPECT_EQ(basket->GetGoodsTotal(), std::numeric_limits<int>::max());
    EXPECT_EQ(basket->GetGrandTotal(), std::numeric_limits<int>::max());
}
