/*
 * Checks the XMLExportable conversions between XML text and values: booleans, signed and unsigned
 * decimal numbers, integers, and dates with and without a time. Each parse case runs twice, once
 * on the raw UTF-8 char text and once on the same text as a wxString, so both overloads must give
 * the same result. Formatting is checked against exact strings, including the empty string for an
 * invalid date.
 */
#include "foundation/XMLExportable.h"

#include <gtest/gtest.h>

#include <climits>

TEST(XMLExportableTest, ParsesAndFormatsBooleans)
{
    // Only the exact lowercase spellings "1", "true" and "yes" count as true. Other letter case,
    // surrounding spaces and the empty string all give false, so the parser neither trims the text
    // nor folds its case.
    const struct {
        const char* text;
        bool value;
    } cases[] = {{"1", true},   {"true", true},   {"yes", true},  {"TRUE", false}, {"Yes", false},
                 {"0", false},  {"false", false}, {"", false},    {" 1", false},   {"yes ", false}};
    // Each case in UTF-8, as the XML reader holds it, and as a text.
    for (const auto& c : cases) {
        EXPECT_EQ(XMLExportable::ParseBool(c.text), c.value) << c.text;
        EXPECT_EQ(XMLExportable::ParseBool(wxString(c.text)), c.value) << c.text;
    }
    // Formatting always gives the word form, although "1" and "yes" also parse as true.
    EXPECT_EQ(XMLExportable::FormatBool(true), "true");
    EXPECT_EQ(XMLExportable::FormatBool(false), "false");
}

TEST(XMLExportableTest, ParsesLeadingDecimalNumbers)
{
    // outOfRange: a number is there, but long cannot hold it.
    const struct {
        const char* text;
        long value;
        bool outOfRange;
    } cases[] = {
        {"12abc", 12, false},
        {"abc", 0, false},
        {"", 0, false},
        {"  -7", -7, false},
        {"\t\n\v\f\r 3", 3, false},
        {"+5", 5, false},
        {"- 5", 0, false},
        {"-", 0, false},
        {"0x10", 0, false},
        {"007", 7, false},
        {"0", 0, false},
        {"-0", 0, false},
        {"1.5", 1, false},
        {"9223372036854775807", LONG_MAX, false},
        {"9223372036854775808", 0, true},
        {"-9223372036854775808", LONG_MIN, false},
        {"-9223372036854775809", 0, true},
        {"99999999999999999999999", 0, true},
        {" -99999999999999999999999kg", 0, true},
        {"12\xC2\xB5m", 12, false},
        {"\xC2\xA0" "5", 0, false},
    };
    // A multibyte UTF-8 character after the digits ends the number like any other non-digit. A
    // two-byte sequence in front of the digit is not taken as whitespace, so that case gives 0.
    for (const auto& c : cases) {
        EXPECT_EQ(XMLExportable::ParseLong(c.text), c.value) << c.text;
        // FromUTF8 is needed here because some cases carry multibyte UTF-8, and the text overload
        // must stop at the same place.
        EXPECT_EQ(XMLExportable::ParseLong(wxString::FromUTF8(c.text)), c.value) << c.text;
        // Only a number that is present but does not fit counts as out of range; "abc" and ""
        // report false.
        EXPECT_EQ(XMLExportable::IsLongOutOfRange(c.text), c.outOfRange) << c.text;
    }
}

TEST(XMLExportableTest, ParsesLeadingUnsignedNumbers)
{
    // A minus sign is refused outright: "-1" gives 0 instead of wrapping to ULONG_MAX, and so does
    // "-0". One past ULONG_MAX also gives 0, and a multibyte character after the 4 ends the number
    // at 4.
    const struct {
        const char* text;
        unsigned long value;
    } cases[] = {
        {"42kg", 42},
        {" +8", 8},
        {"18446744073709551615", ULONG_MAX},
        {"18446744073709551616", 0},
        {"-1", 0},
        {"-0", 0},
        {"kg", 0},
        {"4\xE2\x80\xAF" "2", 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XMLExportable::ParseULong(c.text), c.value) << c.text;
        EXPECT_EQ(XMLExportable::ParseULong(wxString::FromUTF8(c.text)), c.value) << c.text;
    }
    // A text's null character ends the number like any other.
    EXPECT_EQ(XMLExportable::ParseULong(wxString(L"7\0" L"8", 3)), 7u);
    // A null as the first character leaves no digits, so the result is 0 although an 8 follows.
    EXPECT_EQ(XMLExportable::ParseLong(wxString(L"\0" L"8", 2)), 0);
}

TEST(XMLExportableTest, FormatsIntegers)
{
    // The minimum int is written as -2147483647 - 1 because 2147483648 does not fit an int before
    // it is negated.
    EXPECT_EQ(XMLExportable::FormatInt(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(XMLExportable::FormatInt(0), "0");
    // The largest 32-bit unsigned must print without a sign.
    EXPECT_EQ(XMLExportable::FormatUInt(4294967295u), "4294967295");
}

TEST(XMLExportableTest, ParsesDatesAtTheStartOfText)
{
    // Only the date fields are checked. The time part after the day does not stop the date from
    // being valid.
    const wxDateTime date = XMLExportable::ParseDate("2020-03-01T10:00:00");
    ASSERT_TRUE(date.IsValid());
    EXPECT_EQ(date.GetYear(), 2020);
    EXPECT_EQ(date.GetMonth(), wxDateTime::Mar);
    EXPECT_EQ(date.GetDay(), 1);
    // A month or day out of range, a different separator style, an empty text and a text without a
    // day all give an invalid date rather than a rolled-over one, so 2021-02-30 does not become a
    // day in March.
    for (const char* text : {"2021-13-40", "2021-02-30", "01.03.2020", "", "2020-03"})
        EXPECT_FALSE(XMLExportable::ParseDate(text).IsValid()) << text;
}

TEST(XMLExportableTest, FormatsDatesInLocalTime)
{
    // The moment is built from local fields, and the same fields must come back, so the expected
    // text does not depend on the machine's time zone.
    const wxDateTime moment(9, wxDateTime::Dec, 1999, 7, 5, 3);
    EXPECT_EQ(XMLExportable::FormatDate(moment), "1999-12-09");
    EXPECT_EQ(XMLExportable::FormatDateTime(moment), "1999-12-09T07:05:03");
    // An invalid date formats as an empty string, not as an error text.
    EXPECT_EQ(XMLExportable::FormatDate(wxInvalidDateTime), "");
    EXPECT_EQ(XMLExportable::FormatDateTime(wxInvalidDateTime), "");
    // 2024 is a leap year, so February 29 parses and formats back to the same text.
    EXPECT_EQ(XMLExportable::FormatDate(XMLExportable::ParseDate("2024-02-29")), "2024-02-29");
}
