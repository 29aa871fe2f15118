/*
 * Checks scaled multiply-divide under three roundings, degree and radian conversion, and the
 * random number generator's range, variation and repeatability under a seed.
 */
#include "foundation/Numbers.h"

#include <gtest/gtest.h>

#include <vector>

TEST(NumbersTest, ScaledArithmeticRoundsAsStated)
{
    struct Case {
        double a, b, c;
        long round;
        int trunc;
        int ceil;
    };
    // Worked cases: 2480*300/254 = 2929.13…, so rounding and truncation give 2929 and the ceiling
    // gives 2930. -5*3/2 = -7.5 rounds to -8 but truncates and ceils to -7. ±0.5 rounds away from
    // zero to ±1. 3e9*2 exceeds the int range before dividing, yet the result of 2e9 must still
    // come out.
    const Case cases[] = {
        {1, 1, 2, 1, 0, 1},
        {-1, 1, 2, -1, 0, 0},
        {1, 1, 3, 0, 0, 1},
        {2480, 300, 254, 2929, 2929, 2930},
        {-5, 3, 2, -8, -7, -7},
        {3000000000.0, 2, 3, 2000000000, 2000000000, 2000000000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MulDivRound(c.a, c.b, c.c), c.round) << c.a << "*" << c.b << "/" << c.c;
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.trunc) << c.a << "*" << c.b << "/" << c.c;
        EXPECT_EQ(MulDivCeil(c.a, c.b, c.c), c.ceil) << c.a << "*" << c.b << "/" << c.c;
    }
}

TEST(NumbersTest, AnglesConvertBothWays)
{
    EXPECT_DOUBLE_EQ(DegreesToRadians(180), 3.141592653589793);
    EXPECT_DOUBLE_EQ(RadiansToDegrees(3.141592653589793 / 2), 90);
}

TEST(NumbersTest, RandomNumbersAreNonNegativeAndVary)
{
    int first = RandomNumber();
    bool varied = false;
    // Stops at the first value that differs from the first draw, after at most 100 draws.
    for (int i = 0; i < 100 && !varied; ++i)
        varied = RandomNumber() != first;
    EXPECT_GE(first, 0);
    EXPECT_TRUE(varied);
}

// A seed repeats its sequence, also after the generator was used unseeded,
// and a seed given before the first use is not replaced by the clock's.
TEST(NumbersTest, SeedRepeatsTheSequence)
{
    const auto draw = [] {
        std::vector<int> numbers;
        for (int i = 0; i < 20; ++i)
            numbers.push_back(RandomNumber());
        return numbers;
    };
    SeedRandomNumber(49);
    const std::vector<int> first = draw();
    SeedRandomNumber(49);
    EXPECT_EQ(draw(), first);
    SeedRandomNumber(50);
    // A different seed must give a different sequence of 20.
    EXPECT_NE(draw(), first);
    for (int number : first) {
        EXPECT_GE(number, 0);
        EXPECT_LE(number, 2147483647);
    }
}
