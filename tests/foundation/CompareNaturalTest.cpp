#include "foundation/CompareNatural.h"

#include <gtest/gtest.h>

namespace {
int Sign(int v)
{
    return (v > 0) - (v < 0);
}

struct Case {
    const char* a;
    const char* b;
    int order;
};
}

TEST(CompareNaturalTest, OrdersAsPeopleRead)
{
    const Case cases[] = {
        {"img9.jpg", "img10.jpg", -1},
        {"file2", "file10", -1},
        {"7", "007", -1},         // the runs are equal; then the shorter text sorts first
        {"a7b", "a007b", -1},
        {"img_10", "img10", 1},  // equal but for the length rule: the longer sorts after
        {"a-b", "ab", 1},
        {"a", "b", -1},
        {"Z", "a", -1},
        {"B", "a", -1},
        {"same", "same", 0},
        {"", "", 0},
        {"", "a", -1},
        {"x.", "x", 1},           // the last character counts even when it is a separator
        {"Bild 2", "Bild 12", -1},
        {"ä", "z", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(CompareNatural(wxString::FromUTF8(c.a), wxString::FromUTF8(c.b))), c.order)
            << c.a << " vs " << c.b;
        EXPECT_EQ(Sign(CompareNatural(wxString::FromUTF8(c.b), wxString::FromUTF8(c.a))), -c.order)
            << c.b << " vs " << c.a;
    }
}

TEST(CompareNaturalTest, LongDigitRunsCompareByValue)
{
    // Time stamps and camera counters longer than any fixed-width integer.
    EXPECT_LT(CompareNatural("IMG_20231224183055123456789.jpg", "IMG_20231224183055123456790.jpg"), 0);
    EXPECT_GT(CompareNatural("99999999999999999999999", "9999999999999999999999"), 0);
    EXPECT_EQ(CompareNatural("000123456789012345678901", "123456789012345678901"), 3);
    EXPECT_GT(CompareNatural("x000123456789012345678902", "x123456789012345678901y"), 0);
    EXPECT_LT(CompareNatural("4294967296", "4294967297"), 0);
    EXPECT_GT(CompareNatural("x18446744073709551617", "x18446744073709551616"), 0);
}
