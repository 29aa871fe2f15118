/*
 * Checks IBAN validation on published examples written with spaces or lower case. It also checks
 * that every single-digit change after the country code is refused, that texts too short to carry
 * check digits are refused, and that normalization drops separators and upper-cases letters.
 */
#include "foundation/IBAN.h"

#include <gtest/gtest.h>

TEST(IBANTest, AcceptsPublishedExamplesInAnySpelling)
{
    // Example numbers published by the banking registries.
    const char* valid[] = {
        "DE89370400440532013000",
        "de89 3704 0044 0532 0130 00",
        "GB82 WEST 1234 5698 7654 32",
        "AT61 1904 3002 3457 3201",
        "CH93 0076 2011 6238 5295 7",
    };
    for (const char* text : valid)
        EXPECT_TRUE(IBAN(text).IsValid()) << text;
}

TEST(IBANTest, RejectsAnyChangedDigitAndShortTexts)
{
    const wxString good = "DE89370400440532013000";
    for (size_t i = 2; i < good.length(); ++i) {
        wxString changed = good;
        // Bumps one digit at a time from the check digits on, with '9' wrapping to '0', so the
        // text stays all digits and differs from the good one in exactly one place.
        changed[i] = changed[i] == '9' ? wxUniChar('0') : wxUniChar(changed[i].GetValue() + 1);
        EXPECT_FALSE(IBAN(changed).IsValid()) << changed;
    }
    EXPECT_FALSE(IBAN("DE8").IsValid());
    EXPECT_FALSE(IBAN("").IsValid());
}

TEST(IBANTest, NormalizesToLettersAndDigits)
{
    EXPECT_EQ(IBAN("de89 3704-0044.0532/0130 00").GetNormalized(), "DE89370400440532013000");
}
