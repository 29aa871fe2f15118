// The split of one background crop over a spread's parts, against figures
// worked out by hand from the split's rule, and the read-back of the whole
// crop from the left page's part.
#include "dialogs/SpreadBackgroundSplit.h"

#include "book/ProductFixture.h"
#include "book/roots/SoftcoverRoot.h"
#include "book/spreads/FacingPages.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
struct Expected
{
    wxPoint offset;
    int width;
};

void ExpectPart(const SpreadBackgroundSplit::Part& part, const Expected& expected, const char* which)
{
    EXPECT_EQ(part.offset, expected.offset) << which;
    EXPECT_EQ(part.width, expected.width) << which;
}
}

TEST(SpreadBackgroundSplitTest, SplitsTheCropAsWorkedOutByHand)
{
    struct Case
    {
        const char* what;
        SpreadBackgroundSplit split;
        wxRect crop;
        Expected left, spine, right;
    };
    // T = (a + m) + s + (b + m); side by side the left part is (a + m + f)/T
    // of the width, the spine starts at (a + m)/T, the right page at
    // (a + m + s - f)/T; stacked parts keep the width and start down the
    // height by the same shares.
    const Case cases[] = {
        // Cover 2100 + 40 margin, spine 100, no inner margin: T = 4380.
        {"cover with spine", SpreadBackgroundSplit(2100, 2100, 40, 100, 0, false), wxRect(30, 20, 2190, 900),
         {{30, 20}, 1070}, {{30 + 1070, 20}, 50}, {{30 + 1120, 20}, 1070}},
        // The same with margins all round: 2180/4380 × 1000 = 497.7, 2140/4380 × 1000 = 488.6,
        // 100/4380 × 1000 = 22.8, 2200/4380 × 1000 = 502.3.
        {"cover with spine, full margins", SpreadBackgroundSplit(2100, 2100, 40, 100, 40, false),
         wxRect(0, 0, 1000, 400), {{0, 0}, 498}, {{489, 0}, 23}, {{502, 0}, 498}},
        // No spine: T = 4280, each half exactly.
        {"cover without spine", SpreadBackgroundSplit(2100, 2100, 40, 0, 0, false), wxRect(10, 5, 1000, 400),
         {{10, 5}, 500}, {{510, 5}, 0}, {{510, 5}, 500}},
        // Inner pages 2000 + 30 with full margins: T = 4060, 2060/4060 × 1000 = 507.4,
        // 2000/4060 × 1000 = 492.6.
        {"inner spread", SpreadBackgroundSplit(2000, 2000, 30, 0, 30, false), wxRect(100, 50, 1000, 400),
         {{100, 50}, 507}, {{600, 50}, 0}, {{593, 50}, 507}},
        // Page heights 1500 + 30 stacked: T = 3060, the lower page starts at 1500/3060 × 600 = 294.1.
        {"vertical spread", SpreadBackgroundSplit(1500, 1500, 30, 0, 30, true), wxRect(100, 50, 800, 600),
         {{100, 50}, 800}, {{100, 50 + 300}, 800}, {{100, 50 + 294}, 800}},
        // Without inner margins: T = 3060, the lower page at 1530/3060 × 600 = 300.
        {"duplex spread", SpreadBackgroundSplit(1500, 1500, 30, 0, 0, true), wxRect(0, 0, 800, 600),
         {{0, 0}, 800}, {{0, 300}, 800}, {{0, 300}, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectPart(c.split.Left(c.crop), c.left, "left");
        ExpectPart(c.split.Spine(c.crop), c.spine, "spine");
        ExpectPart(c.split.Right(c.crop), c.right, "right");
    }
}

// Confirming the dialog unchanged reads the whole crop back from the left
// page and splits it again: the parts must not move or grow, however often.
TEST(SpreadBackgroundSplitTest, ReadingBackAndSplittingAgainKeepsTheParts)
{
    const SpreadBackgroundSplit splits[] = {
        SpreadBackgroundSplit(2000, 2000, 30, 0, 30, false), // full page margins
        SpreadBackgroundSplit(2000, 2000, 30, 0, 0, false),  // margins on the outer sides only
        SpreadBackgroundSplit(2100, 2100, 40, 100, 40, false),
        SpreadBackgroundSplit(2480, 2480, 59, 0, 59, false),
        SpreadBackgroundSplit(1500, 1500, 30, 0, 30, true),
    };
    for (const SpreadBackgroundSplit& split : splits) {
        for (int width = 1; width <= 5000; width += 7) {
            const wxRect crop(40, 30, width, width / 2);
            const int left = split.Left(crop).width;
            int whole = split.WholeWidth(left);
            EXPECT_LE(std::abs(whole - width), 1) << width;
            for (int confirmation = 0; confirmation < 3; ++confirmation) {
                ASSERT_EQ(split.Left(wxRect(40, 30, whole, width / 2)).width, left) << width;
                whole = split.WholeWidth(split.Left(wxRect(40, 30, whole, width / 2)).width);
            }
        }
    }
}

// The measures come from the spread's product: duplex and vertical
// products stack their pages and split the height.
TEST(SpreadBackgroundSplitTest, TakesItsMeasuresFromTheSpreadsProduct)
{
    struct Case
    {
        CoverType type;
        bool stacked;
        Expected lower;
    };
    // The test layout's inner pages: 2000 × 1500, margin 30: T = 2 × 2030 =
    // 4060 wide, 2 × 1530 = 3060 high. A softcover bound at the top has its
    // margins on the outer sides only, the others all round.
    const Case cases[] = {
        {CoverType::Soft, false, {{10 + 493, 20}, 507}},     // 2000/4060 and 2060/4060 of 1000
        {CoverType::Vertical, true, {{10, 20 + 300}, 1000}}, // 1530/3060 of 600
        {CoverType::Duplex, true, {{10, 20 + 294}, 1000}},   // 1500/3060 of 600
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ProductFixture product(c.type);
        std::unique_ptr<SoftcoverRoot> root = product.MakeRoot<SoftcoverRoot>();
        WithPages(root.get(), 6);
        const FacingPages* spread = root->GetSpread(1);
        ASSERT_TRUE(spread && spread->GetPageCount() == 2);
        const SpreadBackgroundSplit split(*spread);
        EXPECT_EQ(split.IsStacked(), c.stacked);
        ExpectPart(split.Right(wxRect(10, 20, 1000, 600)), c.lower, "right");
    }
}
