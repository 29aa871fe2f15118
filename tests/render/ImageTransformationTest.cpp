/*
 * Checks ImageTransformation, which turns points about a centre by a whole-degree angle, then
 * scales and offsets them and can undo all of it, and checks how BoundingBox grows over points and
 * rectangles. Each case builds a fresh transformation, so no state carries from one to the next.
 */
#include "render/BoundingBox.h"
#include "render/ImageTransformation.h"

#include <gtest/gtest.h>

TEST(ImageTransformationTest, AngleIsNormalised)
{
    const struct {
        int in, out;
    } cases[] = {{-90, 270}, {720, 0}, {359, 359}, {360, 0}, {-720, 0}, {-1, 359}, {450, 90}};
    for (const auto& c : cases) {
        ImageTransformation t;
        t.SetAngle(c.in);
        EXPECT_EQ(t.GetAngle(), c.out) << c.in;
    }
    ImageTransformation t;
    t.SetAngle(-90);
    // Sine and cosine follow the folded 270°, which gives −1 and 0.
    EXPECT_NEAR(t.GetSine(), -1.0, 1e-12);
    EXPECT_NEAR(t.GetCosine(), 0.0, 1e-12);
}

TEST(ImageTransformationTest, PositiveAngleTurnsUpTheScreenAndInverts)
{
    ImageTransformation t;
    t.SetAngle(90);
    EXPECT_EQ(t.Apply(wxPoint(10, 0)), wxPoint(0, -10));
    EXPECT_EQ(t.ApplyInverse(wxPoint(0, -10)), wxPoint(10, 0));

    t.SetCentre(wxPoint(100, 50));
    t.SetAngle(180);
    // (110, 60) lies 10 right of and 10 below the centre, and a half turn puts it 10 left of and
    // 10 above it, at (90, 40).
    EXPECT_EQ(t.Apply(wxPoint(110, 60)), wxPoint(90, 40));
    for (const wxPoint& p : {wxPoint(3, 4), wxPoint(-70, 12), wxPoint(100, 50)})
        EXPECT_EQ(t.ApplyInverse(t.Apply(p)), p);
}

TEST(ImageTransformationTest, ZeroAngleLeavesPointsAlone)
{
    ImageTransformation t;
    t.SetCentre(wxPoint(7, 9));
    for (const wxPoint& p : {wxPoint(0, 0), wxPoint(-5, 13), wxPoint(1000, -1000)}) {
        EXPECT_EQ(t.Apply(p), p);
        EXPECT_EQ(t.ApplyInverse(p), p);
    }
}

TEST(ImageTransformationTest, ScaleAndOffsetFollowTheTurn)
{
    ImageTransformation t;
    t.SetAngle(90);
    t.SetScale(2, 3);
    t.SetOffset(wxPoint(5, 6));
    // (10, 0) turns to (0, −10), scales to (0, −30), moves to (5, −24).
    EXPECT_EQ(t.Apply(wxPoint(10, 0)), wxPoint(5, -24));
    EXPECT_EQ(t.ApplyInverse(wxPoint(5, -24)), wxPoint(10, 0));
}

TEST(BoundingBoxTest, GrowsOverPointsAndRects)
{
    BoundingBox box;
    EXPECT_EQ(box.GetRect(), wxRect(268435456, 268435456, -536870912, -536870912));
    box.AddPoint(wxPoint(5, 7));
    EXPECT_EQ(box.GetRect(), wxRect(5, 7, 0, 0));
    box.AddRect(wxRect(0, 0, 10, 10));
    EXPECT_EQ(box.GetRect(), wxRect(0, 0, 10, 10));
    box.AddPoint(wxPoint(-3, 12));
    // A lone point gives zero size, so width is right minus left. The rectangle reaches 10 and the
    // point reaches −3, so the width is 10 − (−3) = 13 and the height is 12 − 0 = 12.
    EXPECT_EQ(box.GetRect(), wxRect(-3, 0, 13, 12));
}
