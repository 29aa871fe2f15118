/*
 * Checks money formatting and amount limits. FormatMoney writes the currency code, a space, the
 * whole units, a comma and two cent digits, putting the sign before the whole part even when that
 * part is 0. FitsAmount and AmountFromLong bound amounts to the range of a 32-bit int. Shipping
 * method keywords and names convert into each other exactly.
 */
#include "catalogue/Money.h"
#include "catalogue/MoneyMath.h"
#include "catalogue/ShippingMethod.h"

#include <gtest/gtest.h>

#include <limits>

TEST(MoneyTest, FormatsCentsWithADecimalComma)
{
    const struct {
        int amount;
        const char* expected;
    } cases[] = {
        {0, "EUR 0,00"},
        {5, "EUR 0,05"},
        {-5, "EUR -0,05"},
        {123456, "EUR 1234,56"},
        {-100, "EUR -1,00"},
        {std::numeric_limits<int>::max(), "EUR 21474836,47"},
        {std::numeric_limits<int>::min(), "EUR -21474836,48"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatMoney(Money(c.amount, "EUR")), c.expected) << c.amount;
    // An empty currency still leaves the separating space in front of the amount.
    EXPECT_EQ(FormatMoney(Money(1999, "")), " 19,99");
}

TEST(MoneyTest, AmountsBeyond32BitsAreRecognised)
{
    EXPECT_TRUE(FitsAmount(2147483647LL));
    EXPECT_FALSE(FitsAmount(2147483648LL));
    EXPECT_TRUE(FitsAmount(-2147483648LL));
    EXPECT_FALSE(FitsAmount(-2147483649LL));
    // An amount outside int gives 0, not a truncated value.
    EXPECT_EQ(AmountFromLong(5000000000LL), 0);
    EXPECT_EQ(AmountFromLong(-42), -42);
}

TEST(MoneyTest, ShippingMethodKeywords)
{
    const struct {
        const char* text;
        bool parsed;
        int method;
    } cases[] = {{"Post", true, 0}, {"DHL", true, 1}, {"dhl", false, 7}, {"", false, 7}, {"UPS", false, 7}};
    for (const auto& c : cases) {
        // 7 is no method, so an unchanged 7 shows that a failed parse left the target alone.
        // Matching is case-sensitive, as "dhl" shows.
        int method = 7;
        EXPECT_EQ(ParseShippingMethod(c.text, method), c.parsed) << c.text;
        EXPECT_EQ(method, c.method) << c.text;
        if (c.parsed) {
            EXPECT_EQ(ShippingMethodName(method), c.text);
        }
    }
    for (const int outside : {-1, 2, 7})
        EXPECT_EQ(ShippingMethodName(outside), "") << outside;
}
