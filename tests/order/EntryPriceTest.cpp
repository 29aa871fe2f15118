/*
 * Prices one book per case with EntryPrice against the table model, optionally with a CouponList,
 * then compares each part of the result and hands the book back through ReleaseBook. The cases are
 * tables, so each row can be traced with its numbers.
 */
#include "order/EntryPrice.h"

#include "book/Book.h"
#include "book/persistence/BookFiles.h"
#include "catalogue/Coupon.h"
#include "catalogue/CouponList.h"

#include "BasketProducts.h"
#include "TablePriceModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
// Products of 2000 with shipping 490, payment fee 500 and extra fee 200 at
// 19 % VAT: "ohne" without a quantity-discount rule, "fix" with 300 off,
// "proz" with 10.5 % off, "manuell" with a discount stated on the invoice.
class EntryPriceTest : public testing::Test
{
protected:
    EntryPriceTest()
    {
        const struct
        {
            const char* layout;
            int type; // -1: no rule
            int amount;
        } rules[] = {{"ohne", -1, 0}, {"fix", Discount::kFixed, 300}, {"proz", Discount::kPercent, 1050},
                     {"manuell", Discount::kManual, 1}};
        // Each layout except ohne gets a Discount(1, type, amount); percent amounts are in
        // hundredths, so 1050 is 10.5 %.
        for (const auto& rule : rules) {
            TablePriceModel::Product& product = m_prices.products[rule.layout];
            product.pricePerCopy = 2000;
            product.shippingFee = 490;
            product.paymentFee = 500;
            product.extraFee = 200;
            if (rule.type >= 0)
                product.discount = std::make_shared<Discount>(1, rule.type, rule.amount);
        }
    }

    // Coupons of "F<amount>" (fixed), "P<rate>" (percent) and "S" (shipping).
    static std::unique_ptr<CouponList> Coupons(const std::vector<std::string>& names)
    {
        // No names gives a null list, the same as pricing without coupons.
        if (names.empty())
            return nullptr;
        auto list = std::make_unique<CouponList>();
        for (const std::string& name : names) {
            // The first letter picks the type and the rest is the amount, or 1 when only the
            // letter is given: "F800" is 800 off, "P1000" is 10 % and "S" is a shipping coupon.
            const int type = name[0] == 'F' ? Coupon::kFixed : name[0] == 'P' ? Coupon::kPercent : Coupon::kShipping;
            list->Append(new Coupon(type, 900, name.size() > 1 ? std::stoi(name.substr(1)) : 1, "", ""));
        }
        return list;
    }

    TablePriceModel m_prices;
    BasketProducts m_products;
};
}

TEST_F(EntryPriceTest, QuantityDiscountRulesWithAndWithoutCoupons)
{
    const struct
    {
        const char* layout;
        std::vector<std::string> coupons;
        int quantityDiscount, couponDiscount, shipping, net;
        bool applied, onInvoice;
    } cases[] = {
        {"ohne", {}, 0, 0, 490, 2490, false, false},
        {"ohne", {"F800"}, 0, 800, 490, 1690, true, false},
        {"ohne", {"F5000"}, 0, 2490, 490, 0, true, false},
        {"ohne", {"P1000"}, 0, 200, 490, 2290, true, false},
        {"ohne", {"S"}, 0, 0, 0, 2000, true, false},
        {"ohne", {"S", "F800"}, 0, 800, 0, 1200, true, false},
        {"fix", {}, 300, 0, 490, 2190, false, false},
        {"fix", {"F800"}, 300, 800, 490, 1390, true, false},
        {"fix", {"F5000"}, 300, 2190, 490, 0, true, false},
        {"fix", {"P1000"}, 300, 0, 490, 2190, false, false},
        // The percent coupon takes back what the shipping coupon applied,
        // but the shipping stays free.
        {"fix", {"P1000", "S"}, 300, 0, 0, 1700, false, false},
        {"proz", {}, 210, 0, 490, 2280, false, false},
        {"proz", {"F800", "P1000"}, 210, 800, 490, 1480, true, false},
        {"proz", {"S"}, 210, 0, 0, 1790, true, false},
        {"manuell", {}, 0, 0, 490, 2490, false, true},
        {"manuell", {"F800"}, 0, 800, 490, 1690, true, true},
        {"manuell", {"F800", "S"}, 0, 800, 0, 1200, true, true},
    };
    // "fix" with F800: 2000 − 300 + 490 = 2190, less the 800 coupon, gives 1390. F5000 is capped
    // at the 2190 left, giving net 0. P1000 takes 10 % of the 2000 goods, which is 200 for ohne,
    // but nothing and not applied on fix. For proz the rule is 10.5 % of 2000, which is 210.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + std::to_string(c.coupons.size()) + " coupons, first " +
                     (c.coupons.empty() ? "-" : c.coupons[0]));
        Book* book = m_products.MakeBook(c.layout, "/b/x.lv");
        const std::unique_ptr<CouponList> coupons = Coupons(c.coupons);
        const EntryPrice price(*book, m_prices, 24, 1, 0, coupons.get());
        EXPECT_TRUE(price.IsValid());
        EXPECT_EQ(price.GetQuantityDiscount(), c.quantityDiscount);
        EXPECT_EQ(price.GetCouponDiscount(), c.couponDiscount);
        EXPECT_EQ(price.GetShipping(), c.shipping);
        EXPECT_EQ(price.GetNet(), c.net);
        EXPECT_EQ(price.IsCouponApplied(), c.applied);
        EXPECT_EQ(price.IsDiscountOnInvoice(), c.onInvoice);
        // Payment and extra fees are added only while something is left to pay; a net of 0 gives a
        // total of 0.
        const int fees = c.net > 0 ? 500 + 200 : 0;
        EXPECT_EQ(price.GetTotal(), c.net + fees);
        ReleaseBook(book);
    }
}

TEST_F(EntryPriceTest, VatContainedInTheNetAmountAndWithThePaymentFee)
{
    Book* book = m_products.MakeBook("ohne", "/b/x.lv");
    const EntryPrice price(*book, m_prices, 24, 1, 0, nullptr);
    EXPECT_EQ(price.GetNetVat(), 398); // 2490 × 1900 / 11900 = 397.56
    // The net less its contained VAT: 2490 − 398.
    EXPECT_EQ(price.GetNetWithoutVat(), 2092);
    // The net plus the payment fee of 500.
    EXPECT_EQ(price.GetNetWithPaymentFee(), 2990);
    EXPECT_EQ(price.GetNetWithPaymentFeeVat(), 477); // 477.39
    ReleaseBook(book);
}

TEST_F(EntryPriceTest, ProductWithoutPriceIsNotValid)
{
    Book* book = m_products.MakeBook("unbekannt", "/b/x.lv");
    const EntryPrice price(*book, m_prices, 24, 1, 0, nullptr);
    EXPECT_FALSE(price.IsValid());
    // An unpriced layout reports price −1, while net and total stay 0.
    EXPECT_EQ(price.GetPrice(), -1);
    EXPECT_EQ(price.GetNet(), 0);
    EXPECT_EQ(price.GetTotal(), 0);
    ReleaseBook(book);
}
