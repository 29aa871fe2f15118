#include "render/AffineTransformation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectMaps(const AffineTransformation& m, wxRealPoint from, wxRealPoint to)
{
    const wxRealPoint p = m.Apply(from);
    EXPECT_NEAR(p.x, to.x, 1e-9) << "x of (" << from.x << ", " << from.y << ")";
    EXPECT_NEAR(p.y, to.y, 1e-9) << "y of (" << from.x << ", " << from.y << ")";
}

}

TEST(AffineTransformationTest, LaterOperationsActFirst)
{
    AffineTransformation m;
    m.Translate(10, 0).Scale(2, 2);
    ExpectMaps(m, {1, 0}, {12, 0});
}

TEST(AffineTransformationTest, RotationAboutAPointAfterTranslation)
{
    // Translate(100, 50), then a rotation by π/2 about (10, 0): (20, 0) turns
    // to (10, −10) and lands at (110, 40).
    AffineTransformation m;
    m.Translate(100, 50);
    m.Translate(10, 0).Rotate(M_PI / 2).Translate(-10, 0);
    ExpectMaps(m, {20, 0}, {110, 40});
    ExpectMaps(m, {10, 0}, {110, 50});
}

TEST(AffineTransformationTest, PositiveAngleTurnsCounterClockwiseOnScreen)
{
    AffineTransformation m;
    m.Rotate(M_PI / 2);
    // The x axis turns up the screen (y down), the y axis to the right.
    ExpectMaps(m, {1, 0}, {0, -1});
    ExpectMaps(m, {0, 1}, {1, 0});
}

TEST(AffineTransformationTest, SkewAndMultiplyComposeAsStated)
{
    AffineTransformation skew;
    skew.Skew(0.5, 0.25);
    ExpectMaps(skew, {4, 2}, {4 + 0.5 * 2, 0.25 * 4 + 2});

    AffineTransformation scaled;
    scaled.Scale(3, 5);
    AffineTransformation shifted(1, 0, 0, 1, 7, 11);
    // shifted ∘ scaled: scale first, then shift.
    AffineTransformation m = shifted;
    m.Multiply(scaled);
    ExpectMaps(m, {1, 1}, {10, 16});
    m = scaled;
    m.Multiply(shifted);
    ExpectMaps(m, {1, 1}, {24, 60});
}
