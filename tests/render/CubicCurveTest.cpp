/*
 * Checks that a cubic curve is broken into straight segments that stay within a quarter pixel of
 * the true curve and end exactly on its start and end points. The result is compared with dense
 * sampling of the curve. A curve that starts a path opens with command 1, while one that carries
 * on an existing path begins with command 2 like every other vertex.
 */
#include "RecordingSink.h"
#include "render/CubicCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Vertex = RecordedVertex;

// Distance from a point to the curve, by dense sampling of the Bernstein form.
double DistanceToCurve(const CubicCurve& c, double x, double y)
{
    // Brute force: 20001 evenly spaced values of t, keeping the closest sample. This is accurate
    // enough to check a quarter-pixel bound.
    double best = 1e9;
    for (int i = 0; i <= 20000; ++i) {
        const double t = i / 20000.0;
        const double u = 1 - t;
        const double bx = u * u * u * c.x1 + 3 * u * u * t * c.x2 + 3 * u * t * t * c.x3 + t * t * t * c.x4;
        const double by = u * u * u * c.y1 + 3 * u * u * t * c.y2 + 3 * u * t * t * c.y3 + t * t * t * c.y4;
        best = std::min(best, std::hypot(bx - x, by - y));
    }
    return best;
}

}

TEST(CubicCurveTest, FlattensOntoTheCurveFromStartToEnd)
{
    const CubicCurve curve(wxPoint(0, 50), wxPoint(0, 10), wxPoint(40, 0), wxPoint(100, 0));
    RecordingSink sink;
    // true starts a new path, so the first vertex carries command 1.
    curve.EmitOutline(sink, true);
    ASSERT_GT(sink.vertices.size(), 4u);
    EXPECT_EQ(sink.vertices.front().command, 1u);
    EXPECT_DOUBLE_EQ(sink.vertices.front().x, 0);
    EXPECT_DOUBLE_EQ(sink.vertices.front().y, 50);
    EXPECT_DOUBLE_EQ(sink.vertices.back().x, 100);
    EXPECT_DOUBLE_EQ(sink.vertices.back().y, 0);
    for (size_t i = 1; i < sink.vertices.size(); ++i) {
        EXPECT_EQ(sink.vertices[i].command, 2u);
        EXPECT_LT(DistanceToCurve(curve, sink.vertices[i].x, sink.vertices[i].y), 0.25);
    }
    // Between neighbouring points the chord stays within a quarter pixel.
    for (size_t i = 1; i < sink.vertices.size(); ++i) {
        const Vertex& a = sink.vertices[i - 1];
        const Vertex& b = sink.vertices[i];
        // A chord's midpoint is where it strays furthest from a gently bent curve, so checking it
        // catches segments that are too long.
        EXPECT_LT(DistanceToCurve(curve, (a.x + b.x) / 2, (a.y + b.y) / 2), 0.25);
    }
}

TEST(CubicCurveTest, ContinuingCurveStartsWithLine)
{
    // The eight-number form takes the four points as x, y pairs, here along the line y = 2.5.
    const CubicCurve curve(1.5, 2.5, 10, 2.5, 20, 2.5, 30, 2.5);
    RecordingSink sink;
    curve.EmitOutline(sink, false);
    ASSERT_FALSE(sink.vertices.empty());
    // Carrying on a path, even the start point is given as a line vertex.
    EXPECT_EQ(sink.vertices.front().command, 2u);
    EXPECT_DOUBLE_EQ(sink.vertices.front().x, 1.5);
    EXPECT_DOUBLE_EQ(sink.vertices.back().x, 30);
}
