// How the automatic fill spreads the pictures: hand-computed cases, the
// cases the plain rule leaves open, and many seeded draws against an
// independent model (distribution_model.py).
#include "wizard/PictureDistribution.h"

#include "foundation/Numbers.h"

#include "support/RunTool.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Join(const std::vector<int>& values)
{
    std::ostringstream out;
    for (int value : values)
        out << value << ' ';
    return out.str();
}

// Worked by hand from the rule. The 4 × 50 case: S = 200, J(0) = 4 + 6 ≥ 10
// gives base 1 and remainder 6, a share of 1.5 a page rounded to 2, the
// carried error taking one back on every other page.
TEST(PictureDistributionTest, SpreadsByWeightWithinMinAndMax)
{
    const struct {
        int min, max, pictures;
        std::vector<int> weights;
        std::vector<int> counts;
    } cases[] = {
        // min × pages already takes the pictures: the last pages stay empty.
        {1, 4, 15, std::vector<int>(20, 50), std::vector<int>(20, 1)},
        // max × pages cannot take them all.
        {1, 4, 13, {10, 90, 40}, {4, 4, 4}},
        {1, 4, 10, {50, 50, 50, 50}, {2, 3, 2, 3}},
        // Every page drew 0: they weigh the same instead of dividing by zero.
        {1, 4, 8, {0, 0, 0, 0}, {2, 2, 2, 2}},
        // A base count above the pictures (remainder −2) gives one back from
        // the last page on.
        {1, 4, 7, {1, 1, 1}, {3, 2, 2}},
        {1, 4, 10, {0, 0, 0, 0}, {3, 3, 2, 2}},
        // The first page's weight would give it 5: it keeps 4 and the last
        // page below 4 takes the fifth.
        {1, 4, 9, {100, 5, 5}, {4, 2, 3}},
        // Pages at max hold up the carried error: the shares add up to 128,
        // and the last two pages below max take the two pictures
        // that would find no page.
        {1, 3, 130, {12, 91, 44, 65, 38, 21, 17, 31, 78, 34, 50, 61, 83, 22, 20, 69, 42, 7, 85, 40, 40, 6, 70, 81,
                     21, 45, 32, 11, 13, 1, 9, 88, 87, 82, 92, 95, 88, 76, 52, 92, 89, 69, 44, 79, 43, 8, 96},
         {2, 3, 3, 3, 3, 2, 2, 3, 3, 2, 3, 3, 3, 3, 2, 3, 3, 2, 3, 3, 2, 2, 3, 3, 3, 2, 3, 2, 2, 3, 3, 3, 3, 3, 3, 3,
          3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
    };
    for (const auto& c : cases) {
        const std::vector<int> counts = PictureDistribution::Distribute(c.min, c.max, c.pictures, c.weights);
        EXPECT_EQ(counts, c.counts) << c.pictures << " pictures, weights " << Join(c.weights);
    }
}

TEST(PictureDistributionTest, WeightsRepeatWithTheSeedAndStayWithinAHundred)
{
    SeedRandomNumber(7);
    const std::vector<int> first = PictureDistribution::DrawWeights(50);
    SeedRandomNumber(7);
    EXPECT_EQ(PictureDistribution::DrawWeights(50), first);
    for (int weight : first) {
        EXPECT_GE(weight, 0);
        EXPECT_LE(weight, 100);
    }
    EXPECT_TRUE(PictureDistribution::DrawWeights(0).empty());
}

// Seeded weights over many shapes of books, some with every weight 0 and
// some with a few large weights among small ones: the program's counts equal
// the model's, every page lies between min and max, and the counts add up
// to the pictures whenever min and max allow it.
TEST(PictureDistributionTest, AgreesWithTheModelOverSeededRuns)
{
    std::mt19937 shapes(20261214);
    const auto between = [&shapes](int low, int high) { return std::uniform_int_distribution<int>(low, high)(shapes); };
    std::ostringstream input;
    int cases = 0;
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        const int min = between(1, 3);
        const int max = min + between(0, 5);
        const int pages = between(1, 60);
        const int pictures = between(1, max * pages + 3);
        SeedRandomNumber(seed);
        std::vector<int> weights = PictureDistribution::DrawWeights(pages);
        if (seed % 50 == 0)
            weights.assign(pages, 0);
        else if (seed % 7 == 0)
            for (int& weight : weights)
                weight = weight > 90 ? 100 : weight % 6;
        const std::vector<int> counts = PictureDistribution::Distribute(min, max, pictures, weights);
        ASSERT_EQ(counts.size(), weights.size());
        const int sum = std::accumulate(counts.begin(), counts.end(), 0);
        for (int count : counts) {
            EXPECT_GE(count, min) << "seed " << seed;
            EXPECT_LE(count, max) << "seed " << seed;
        }
        if (min * pages <= pictures && pictures <= max * pages) {
            EXPECT_EQ(sum, pictures) << "seed " << seed;
        }
        input << min << ' ' << max << ' ' << pictures << " | " << Join(weights) << "| " << Join(counts) << '\n';
        ++cases;
    }
    std::string output;
    const int status = RunTool({"python3", SourcePath("tests/wizard/distribution_model.py").ToStdString()},
                               input.str(), &output);
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(cases, 1000);
}

} // namespace
