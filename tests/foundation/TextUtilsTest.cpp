/*
 * Checks that FormatSixteenBytes fills a format of sixteen conversions with the bytes in order,
 * and checks the sign of CompareIntegers and that StringEquals is case-sensitive.
 */
#include "foundation/TextUtils.h"

#include <gtest/gtest.h>

TEST(TextUtilsTest, FormatsSixteenBytes)
{
    // 0 and 0xff show the zero-padded, lowercase two-digit form at both ends of the range.
    const unsigned char bytes[16] = {0, 1, 2, 0xff, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0x90, 0xa0, 0xb0, 0xc0};
    const wxString format = "%02x%02x%02x%02x%02x%02x%02x%02x%02x%02x%02x%02x%02x%02x%02x%02x";
    EXPECT_EQ(FormatSixteenBytes(format, bytes), "000102ff102030405060708090a0b0c0");
}

TEST(TextUtilsTest, ComparisonsAndEquality)
{
    EXPECT_LT(CompareIntegers(3, 5), 0);
    EXPECT_EQ(CompareIntegers(5, 5), 0);
    EXPECT_TRUE(StringEquals("Abc", "Abc"));
    EXPECT_FALSE(StringEquals("Abc", "abc"));
}
