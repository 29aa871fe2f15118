/*
 * Checks the rectangle helpers: fitting a source inside or around a target with its aspect kept,
 * fitting to one side, aligning, scaling with rounding, centres, offsets from a rectangle and size
 * compatibility. The fit functions return the scale and write the placed rectangle through an out
 * pointer that may be null, with placement taken from the flags.
 */
#include "render/RectHelpers.h"

#include <gtest/gtest.h>

namespace {
// The flags these tests pass where the placed rectangle is expected centred.
const int kCentre = 0x900;
}

TEST(RectHelpersTest, FitRectKeepsAspectAndAligns)
{
    struct Case {
        wxRect source, target;
        int flags;
        wxRect expected;
        double scale;
    };
    // 400 × 300 into 100 × 100 takes the smaller ratio, 100/400 = 0.25, giving 100 × 75. Centred,
    // y = 10 + (100 − 75) / 2 = 22, with the half dropped. The expected y of 35 is 10 + 100 − 75,
    // flush with the lower edge.
    const Case cases[] = {
        {{0, 0, 400, 300}, {10, 10, 100, 100}, kCentre, {10, 22, 100, 75}, 0.25},
        {{0, 0, 400, 300}, {10, 10, 100, 100}, 0, {10, 10, 100, 75}, 0.25},
        {{0, 0, 400, 300}, {10, 10, 100, 100}, 0x400, {10, 35, 100, 75}, 0.25},
        // Centring wins over an edge bit.
        {{0, 0, 400, 300}, {10, 10, 100, 100}, 0x400 | 0x800, {10, 22, 100, 75}, 0.25},
        {{0, 0, 300, 400}, {0, 0, 100, 100}, 0x200, {25, 0, 75, 100}, 0.25},
        {{0, 0, 300, 400}, {0, 0, 100, 100}, 0x100, {12, 0, 75, 100}, 0.25},
        // Equal aspect: the height branch.
        {{5, 5, 50, 50}, {0, 0, 100, 100}, 0, {0, 0, 100, 100}, 2.0},
        // Zero source height: empty rectangle at the aligned place.
        {{0, 0, 400, 0}, {0, 0, 100, 100}, kCentre, {50, 50, 0, 0}, 0.0},
        {{0, 0, 400, 300}, {0, 0, 0, 100}, 0x400, {0, 100, 0, 0}, 0.0},
    };
    for (const Case& c : cases) {
        wxRect out;
        EXPECT_DOUBLE_EQ(FitRect(c.source, c.target, &out, c.flags), c.scale);
        EXPECT_EQ(out, c.expected) << out.x << "," << out.y << "," << out.width << "," << out.height;
    }
}

TEST(RectHelpersTest, CoverRectOverhangsTarget)
{
    wxRect out;
    // CoverRect takes the larger ratio, 100/300 = 1/3, so the width becomes 133 and overhangs the
    // target.
    EXPECT_DOUBLE_EQ(CoverRect(wxRect(0, 0, 400, 300), wxRect(0, 0, 100, 100), &out, kCentre), 1.0 / 3);
    // 133 wide: (100 − 133) / 2 truncates toward zero to −16.
    EXPECT_EQ(out, wxRect(-16, 0, 133, 100));
    EXPECT_DOUBLE_EQ(CoverRect(wxRect(0, 0, 300, 400), wxRect(0, 0, 100, 100), &out, 0), 1.0 / 3);
    EXPECT_EQ(out, wxRect(0, 0, 100, 133));
    EXPECT_DOUBLE_EQ(CoverRect(wxRect(0, 0, 0, 400), wxRect(0, 0, 100, 100), &out, 0), 0.0);
    EXPECT_EQ(out, wxRect(0, 0, 0, 0));
}

TEST(RectHelpersTest, FitToOneDimensionAndAlign)
{
    wxRect out;
    // The height fit, 150/300 = 0.5, gives 200 × 150, which is centred on the 50-wide target at x
    // = (50 − 200) / 2 = −75.
    EXPECT_DOUBLE_EQ(FitRectToHeight(wxRect(0, 0, 400, 300), wxRect(0, 0, 50, 150), &out, 0x100), 0.5);
    EXPECT_EQ(out, wxRect(-75, 0, 200, 150));
    // The width fit, 200/400 = 0.5, gives a height of 150, placed at y = 50 − 150 = −100, flush
    // with the lower edge.
    EXPECT_DOUBLE_EQ(FitRectToWidth(wxRect(0, 0, 400, 300), wxRect(0, 0, 200, 50), &out, 0x400), 0.5);
    EXPECT_EQ(out, wxRect(0, -100, 200, 150));
    EXPECT_DOUBLE_EQ(FitRectToWidth(wxRect(0, 0, 400, 0), wxRect(0, 0, 200, 50), &out, 0), 0.0);
    // AlignRect keeps the 20 × 10 size: x = 100 + 50 − 20 = 130 and y = 100 + (50 − 10) / 2 = 120.
    AlignRect(wxRect(7, 7, 20, 10), wxRect(100, 100, 50, 50), &out, 0x200 | 0x800);
    EXPECT_EQ(out, wxRect(130, 120, 20, 10));
    // A null out only computes the result.
    EXPECT_DOUBLE_EQ(FitRect(wxRect(0, 0, 400, 300), wxRect(0, 0, 100, 100), nullptr, 0), 0.25);
    AlignRect(wxRect(0, 0, 1, 1), wxRect(0, 0, 5, 5), nullptr, 0);
}

TEST(RectHelpersTest, ScaleCentreAndOffset)
{
    wxRect out;
    ScaleRect(wxRect(1, 3, 5, 7), &out, 0.5);
    // lround: 0.5 → 1, 1.5 → 2, 2.5 → 3, 3.5 → 4.
    EXPECT_EQ(out, wxRect(1, 2, 3, 4));
    ScaleRect(wxRect(-1, -3, 10, 10), &out, 0.5);
    // lround rounds halves away from zero, so −0.5 becomes −1 and −1.5 becomes −2.
    EXPECT_EQ(out, wxRect(-1, -2, 5, 5));

    EXPECT_EQ(RectCentre(wxRect(0, 0, 5, 5)), wxPoint(2, 2));
    // Half the size truncates toward zero, so −5 gives −2.
    EXPECT_EQ(RectCentre(wxRect(0, 0, -5, -5)), wxPoint(-2, -2));

    const wxRect rect(0, 0, 10, 10);
    EXPECT_EQ(OffsetFromRect(wxPoint(15, 5), rect), wxPoint(5, 0));
    // A point at x + width or y + height gets no offset, while (15, 5) is 5 past the right side.
    EXPECT_EQ(OffsetFromRect(wxPoint(10, 10), rect), wxPoint(0, 0));
    EXPECT_EQ(OffsetFromRect(wxPoint(-3, 12), rect), wxPoint(-3, 2));
}

TEST(RectHelpersTest, SizeCompatibilityNeedsSizeAndAspect)
{
    EXPECT_TRUE(IsSizeCompatible(wxSize(220, 300), wxSize(210, 297), 0.1));
    EXPECT_FALSE(IsSizeCompatible(wxSize(210, 400), wxSize(210, 297), 0.1));
    // Even a tolerance of 100 rejects a side shorter than the reference's: 296 < 297 here and 209
    // < 210 below.
    EXPECT_FALSE(IsSizeCompatible(wxSize(400, 296), wxSize(210, 297), 100.0));
    EXPECT_FALSE(IsSizeCompatible(wxSize(209, 1000), wxSize(210, 297), 100.0));
    // Wider by more than the tolerance.
    EXPECT_FALSE(IsSizeCompatible(wxSize(300, 297), wxSize(210, 297), 0.1));
    // Exactly twice the reference has the same aspect, so a tolerance of 0 passes.
    EXPECT_TRUE(IsSizeCompatible(wxSize(420, 594), wxSize(210, 297), 0.0));
}
