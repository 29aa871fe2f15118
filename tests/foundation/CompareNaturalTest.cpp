#include "foundation/CompareNatural.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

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
        // A text whose units run out first sorts first, whatever the lengths.
        {"-_a", "a_", -1},
        {"-_a", "-a10", -1},
        {"-a10", "a_", -1},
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

namespace {
// Names made of letters, digits, separators and characters above U+00A0.
std::vector<wxString> RandomNames(size_t count)
{
    static const wchar_t kAlphabet[] = L"abZ@_-. :~09\u00e4\u00a0";
    std::mt19937 random(20);
    std::uniform_int_distribution<size_t> length(0, 7);
    std::uniform_int_distribution<size_t> pick(0, std::size(kAlphabet) - 2);
    std::vector<wxString> names{"a_", "-_a", "-a10", "7", "007", "x.", "x"};
    while (names.size() < count) {
        wxString name;
        for (size_t n = length(random); n > 0; --n)
            name += kAlphabet[pick(random)];
        names.push_back(name);
    }
    return names;
}
}

// Sorting with the comparison is sound only for a strict weak order: after
// sorting, no name sorts before one placed ahead of it, and names that compare
// equal stand together.
TEST(CompareNaturalTest, IsAStrictWeakOrder)
{
    std::vector<wxString> names = RandomNames(600);
    std::sort(names.begin(), names.end(),
              [](const wxString& a, const wxString& b) { return CompareNatural(a, b) < 0; });
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(CompareNatural(names[i], names[i]), 0) << names[i];
        for (size_t j = i + 1; j < names.size(); ++j) {
            const int order = Sign(CompareNatural(names[i], names[j]));
            ASSERT_LE(order, 0) << names[i] << " vs " << names[j];
            ASSERT_EQ(Sign(CompareNatural(names[j], names[i])), -order) << names[j] << " vs " << names[i];
            if (order == 0 && j > i + 1) {
                ASSERT_EQ(CompareNatural(names[i], names[j - 1]), 0) << names[i] << " vs " << names[j - 1];
                ASSERT_EQ(CompareNatural(names[i + 1], names[j]), 0) << names[i + 1] << " vs " << names[j];
            }
        }
    }
}
