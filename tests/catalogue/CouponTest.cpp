/*
 * Tests reading coupon lists from XML and the money arithmetic of coupons and discounts. Read
 * wraps a document in a memory stream and takes ownership of the list ReadCouponList returns. That
 * list is null for each refused document and for an unusable stream. Further tests check the value
 * each type yields for a price and that type texts must match exactly.
 */
#include "catalogue/Coupon.h"
#include "catalogue/CouponList.h"
#include "catalogue/CouponParser.h"
#include "catalogue/Discount.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <memory>
#include <string>

namespace {
std::unique_ptr<CouponList> Read(const std::string& document)
{
    wxMemoryInputStream stream(document.data(), document.size());
    // ReadCouponList hands back a raw pointer; from here the unique_ptr owns it.
    return std::unique_ptr<CouponList>(ReadCouponList(stream));
}
}

TEST(CouponTest, ReadsEveryKindOfDiscountWithTheDocumentsTenant)
{
    std::unique_ptr<CouponList> coupons = Read(
        "<Coupon mandant=\"900\">"
        "<Discount type=\"fixed\" amount=\"500\" provides=\"5 EUR\" requires=\"\"/>"
        "<Discount type=\"percent\" amount=\"1500\"/>"
        "<Discount type=\"shipping\" amount=\"1\" requires=\"Buch\"/>"
        "<Discount type=\"Percent\" amount=\"700\"/>"
        "<Discount amount=\"0\" type=\"percent\"/>"
        "<Discount/>"
        "<Other amount=\"9\"/>"
        "</Coupon>");
    ASSERT_NE(coupons, nullptr);
    // Seven children but four coupons: the zero amount, the missing amount and the Other element
    // are skipped.
    ASSERT_EQ(coupons->GetCount(), 4u);
    // The capitalised "Percent" is no known type, yet that discount is kept and read as fixed; a
    // missing provides or requires reads as empty.
    const struct {
        int type;
        int amount;
        const char* provides;
        const char* requires;
    } expected[] = {{Coupon::kFixed, 500, "5 EUR", ""},
                    {Coupon::kPercent, 1500, "", ""},
                    {Coupon::kShipping, 1, "", "Buch"},
                    {Coupon::kFixed, 700, "", ""}};
    size_t i = 0;
    for (CouponList::const_iterator it = coupons->begin(); it != coupons->end(); ++it, ++i) {
        const Coupon& coupon = **it;
        EXPECT_EQ(coupon.GetType(), expected[i].type) << i;
        EXPECT_EQ(coupon.GetAmount(), expected[i].amount) << i;
        // The root's mandant attribute is given to every coupon of the document.
        EXPECT_EQ(coupon.GetTenantId(), 900) << i;
        EXPECT_EQ(coupon.GetProvides(), expected[i].provides) << i;
        EXPECT_EQ(coupon.GetRequires(), expected[i].requires) << i;
    }
}

TEST(CouponTest, DocumentWithoutTenantGivesTenantMinusOne)
{
    std::unique_ptr<CouponList> coupons = Read("<Coupon><Discount amount=\"300\"/></Coupon>");
    ASSERT_NE(coupons, nullptr);
    EXPECT_EQ(coupons->GetFirst()->GetData()->GetTenantId(), -1);
}

TEST(CouponTest, RefusedDocumentsGiveNull)
{
    // One non-numeric amount, a wrong or nested root, or malformed XML refuses the whole document
    // rather than yielding the coupons that could be read.
    const char* const documents[] = {
        "<Coupon mandant=\"900\"/>",                                    // no discount
        "<Coupon mandant=\"900\"><Discount amount=\"0\"/></Coupon>",    // only a zero amount
        "<Coupon mandant=\"900\"><Discount amount=\"x\"/></Coupon>",    // amount not a number
        "<Gutschein><Discount amount=\"500\"/></Gutschein>",            // another root
        "<Coupon mandant=\"900\"><Discount amount=\"500\"/>",           // truncated
        "<Coupon mandant=\"900\"><Discount amount=\"500\"/></Coupon><", // junk after the root
        "",
        "<html><body>500 Internal Server Error</body></html>",
        "<Result><Coupon mandant=\"900\"><Discount amount=\"500\"/></Coupon></Result>",
    };
    for (const char* document : documents)
        EXPECT_EQ(Read(document), nullptr) << document;
}

TEST(CouponTest, UnusableStreamGivesNull)
{
    wxFileInputStream missing("/nonexistent/coupon.xml");
    // A stream that cannot be opened gives null as well, not an empty list.
    EXPECT_EQ(ReadCouponList(missing), nullptr);
}

TEST(CouponTest, ValuesOfCouponsAndDiscounts)
{
    // lround(3999 × 1500 / 10000) = lround(599.85) = 600; lround(12345 × 1000 / 10000) = 1235.
    EXPECT_EQ(Coupon(Coupon::kPercent, 900, 1500, "", "").Value(3999), 600);
    // A fixed coupon gives its amount whatever the price; a shipping coupon gives 0.
    EXPECT_EQ(Coupon(Coupon::kFixed, 900, 500, "", "").Value(3999), 500);
    EXPECT_EQ(Coupon(Coupon::kShipping, 900, 1, "", "").Value(3999), 0);
    // Amounts are hundredths of a percent: 12345 × 1000 / 10000 = 1234.5, which lround takes away
    // from zero to 1235, and to −1235 for the negative base.
    EXPECT_EQ(Discount(5, Discount::kPercent, 1000).Value(12345), 1235);
    EXPECT_EQ(Discount(5, Discount::kPercent, 1000).Value(-12345), -1235);
    EXPECT_EQ(Discount(10, Discount::kFixed, 2000).Value(1), 2000);
    // A manual discount contributes nothing, for positive, zero and negative bases alike.
    for (int base : {0, 1, 99999, -5})
        EXPECT_EQ(Discount(50, Discount::kManual, 1).Value(base), 0) << base;
    // A percentage far above 100 % of a large price is held at the 32-bit range.
    EXPECT_EQ(Discount(1, Discount::kPercent, 2000000000).Value(2000000000), 2147483647);
    // 2000000000 × 2000000000 / 10000 = 4 × 10^14, so the positive base clamps to 2147483647 and
    // the negative one to −2147483648.
    EXPECT_EQ(Discount(1, Discount::kPercent, 2000000000).Value(-2000000000), -2147483647 - 1);
}

TEST(CouponTest, TypeTextsMatchExactly)
{
    const struct {
        const char* text;
        bool coupon;
        int couponType;
        bool discount;
        int discountType;
    } cases[] = {
        {"fixed", true, 0, true, 0},      {"percent", true, 1, true, 1}, {"shipping", true, 2, false, -1},
        {"manual", false, -1, true, 2},   {"Fixed", false, -1, false, -1}, {"", false, -1, false, -1},
        {"percent ", false, -1, false, -1},
    };
    for (const auto& c : cases) {
        // Both start at −1 so the checks show that a failed parse leaves its output untouched.
        int couponType = -1;
        int discountType = -1;
        EXPECT_EQ(Coupon::ParseType(c.text, couponType), c.coupon) << c.text;
        EXPECT_EQ(couponType, c.couponType) << c.text;
        // Coupon and Discount share 0 and 1 for fixed and percent but differ on 2: shipping is
        // only a coupon type, manual only a discount type.
        EXPECT_EQ(Discount::ParseType(c.text, discountType), c.discount) << c.text;
        EXPECT_EQ(discountType, c.discountType) << c.text;
    }
}
