/*
 * Tests the five outline shapes and the point lists built from them. Each Shape sends its outline
 * as vertices to a sink through EmitOutline for a target rectangle. RecordingSink keeps them, so
 * the tests can check commands and coordinates, where a first vertex of 1 is followed by vertices
 * of 2. Further checks cover the names and flags shared by all five shapes, the lists returned by
 * CreateOutline and CreateRealOutline, and PointSink's rounding into integer points.
 */
#include "RecordingSink.h"
#include "render/EllipseShape.h"
#include "render/FlowerShape.h"
#include "render/HeartShape.h"
#include "render/PointList.h"
#include "render/PointSink.h"
#include "render/RealPointList.h"
#include "render/RectangleShape.h"
#include "render/StarShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Vertex = RecordedVertex;

std::vector<Vertex> Outline(const Shape& shape, const wxRect& rect)
{
    RecordingSink sink;
    shape.EmitOutline(sink, rect);
    return sink.vertices;
}

}

TEST(ShapesTest, StarAlternatesOuterAndInnerPoints)
{
    // A 100 × 100 star has ten points alternating between radius 50 and radius 25, starting at the
    // top centre (50, 0).
    const std::vector<Vertex> v = Outline(StarShape(), wxRect(0, 0, 100, 100));
    ASSERT_EQ(v.size(), 10u);
    EXPECT_EQ(v[0].command, 1u);
    EXPECT_EQ(v[0].x, 50);
    EXPECT_EQ(v[0].y, 0);
    for (size_t i = 1; i < v.size(); ++i)
        EXPECT_EQ(v[i].command, 2u);
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v[i].x, std::round(v[i].x));
        EXPECT_EQ(v[i].y, std::round(v[i].y));
        // Rounded points lie within a pixel of their radius.
        EXPECT_NEAR(std::hypot(v[i].x - 50, v[i].y - 50), i % 2 ? 25 : 50, 1.0) << i;
    }
    // Odd sizes truncate the half: the centre of a 101-wide star is at 50.
    EXPECT_EQ(Outline(StarShape(), wxRect(0, 0, 101, 101))[0].x, 50);
}

TEST(ShapesTest, EllipseSendsEachJointTwice)
{
    RecordingSink sink;
    // The ellipse is centred at (50, 25) with half axes 50 and 25, and starts at its left end (0,
    // 25).
    EllipseShape().EmitOutline(sink, wxRect(0, 0, 100, 50));
    ASSERT_FALSE(sink.vertices.empty());
    EXPECT_EQ(sink.vertices.front().command, 1u);
    EXPECT_EQ(sink.vertices.front().x, 0);
    EXPECT_EQ(sink.vertices.front().y, 25);
    EXPECT_EQ(sink.Count(50, 0), 2);
    EXPECT_EQ(sink.Count(100, 25), 2);
    EXPECT_EQ(sink.Count(50, 50), 2);
    // Every point lies close to the true ellipse.
    for (const Vertex& v : sink.vertices) {
        // The radius is normalised by the half axes; (100, 25) gives hypot(1, 0) = 1.
        const double r = std::hypot((v.x - 50) / 50, (v.y - 25) / 25);
        EXPECT_NEAR(r, 1.0, 0.01) << v.x << "," << v.y;
    }
    // Width 101 uses the half width 50.
    RecordingSink odd;
    EllipseShape().EmitOutline(odd, wxRect(0, 0, 101, 51));
    // The centre uses the truncated half width of 50, while the right end still reaches x = 101,
    // the rectangle's full width.
    EXPECT_TRUE(odd.Passes(50, 0));
    EXPECT_TRUE(odd.Passes(101, 25));
}

TEST(ShapesTest, RoundedRectangleRadiusFollowsTheShorterSide)
{
    // In both orientations the shorter side is 60 and the corner radius comes out as 10, so the
    // outline starts at (0, 10).
    for (const wxRect& rect : {wxRect(0, 0, 300, 60), wxRect(0, 0, 60, 300)}) {
        RecordingSink sink;
        RectangleShape().EmitOutline(sink, rect);
        EXPECT_EQ(sink.vertices.front().x, 0);
        EXPECT_EQ(sink.vertices.front().y, 10);
        EXPECT_TRUE(sink.Passes(10, 0));
        EXPECT_TRUE(sink.Passes(rect.width - 10, 0));
        EXPECT_TRUE(sink.Passes(rect.width, rect.height - 10));
        EXPECT_TRUE(sink.Passes(0, rect.height - 10));
    }
}

TEST(ShapesTest, HeartAndFlowerStayInsideTheirRectangle)
{
    // The rectangle spans x from 20 to 180 and y from 10 to 130, with its centre line at x = 100.
    const wxRect rect(20, 10, 160, 120);
    const std::unique_ptr<Shape> shapes[] = {std::make_unique<HeartShape>(), std::make_unique<FlowerShape>()};
    for (const auto& shape : shapes) {
        const std::vector<Vertex> v = Outline(*shape, rect);
        ASSERT_GT(v.size(), 20u);
        EXPECT_EQ(v.front().command, 1u);
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (const Vertex& p : v) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        EXPECT_GE(minX, rect.x - 0.5) << shape->GetName();
        // wxRect::GetRight and GetBottom return the last pixel inside (179 and 129), so the 1.5
        // margin lets points reach the outer edges at 180 and 130.
        EXPECT_LE(maxX, rect.GetRight() + 1.5) << shape->GetName();
        EXPECT_GE(minY, rect.y - 0.5) << shape->GetName();
        EXPECT_LE(maxY, rect.GetBottom() + 1.5) << shape->GetName();
        // Both reach close to all four sides and are symmetric about the
        // vertical centre line.
        EXPECT_NEAR((minX + maxX) / 2, rect.x + rect.width / 2.0, 0.5) << shape->GetName();
        // The height must exceed 0.9 × 120 = 108.
        EXPECT_GT(maxY - minY, rect.height * 0.9) << shape->GetName();
    }
    // The heart's tip is the bottom centre.
    const std::vector<Vertex> heart = Outline(HeartShape(), rect);
    EXPECT_DOUBLE_EQ(heart.front().x, 100);
    EXPECT_DOUBLE_EQ(heart.front().y, 130);
}

TEST(ShapesTest, PolygonShapesAreNamedAndDrawnByTheCaller)
{
    const std::unique_ptr<Shape> shapes[] = {std::make_unique<EllipseShape>(), std::make_unique<FlowerShape>(),
                                             std::make_unique<HeartShape>(), std::make_unique<RectangleShape>(),
                                             std::make_unique<StarShape>()};
    // Each expected name is compared with both GetName and GetDisplayName.
    const char* names[] = {"Ellipse", "Blume", "Herz", "Runde Ecken", "Stern"};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(shapes[i]->GetName(), names[i]);
        EXPECT_EQ(shapes[i]->GetDisplayName(), names[i]);
        EXPECT_FALSE(shapes[i]->CanDrawWithAGG());
        EXPECT_TRUE(shapes[i]->MasksWithOwnOutline());
        EXPECT_FALSE(shapes[i]->IsColored());
        EXPECT_FALSE(shapes[i]->IsOnTop());
        EXPECT_TRUE(shapes[i]->IsKindOf(wxCLASSINFO(Shape)));
    }
}

TEST(ShapesTest, OutlineListsOwnTheirPoints)
{
    // The caller owns the returned list, and the unique_ptr releases it.
    std::unique_ptr<PointList> points(StarShape().CreateOutline(wxRect(0, 0, 100, 100)));
    ASSERT_EQ(points->GetCount(), 10u);
    EXPECT_EQ(*points->GetFirst()->GetData(), wxPoint(50, 0));
    std::unique_ptr<RealPointList> real(EllipseShape().CreateRealOutline(wxRect(0, 0, 100, 50)));
    ASSERT_GT(real->GetCount(), 8u);
    EXPECT_EQ(*real->GetFirst()->GetData(), wxRealPoint(0, 25));
}

TEST(ShapesTest, PointSinkRoundsHalvesAwayFromZero)
{
    PointList points;
    // With DeleteContents(true), the wxList deletes the points it holds when it is destroyed.
    points.DeleteContents(true);
    PointSink sink(&points);
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3, while 2.49 gives 2 and -0.5
    // gives -1.
    sink.AddVertex(1, 2.5, -2.5);
    sink.AddVertex(2, 2.49, -0.5);
    EXPECT_EQ(*points.Item(0)->GetData(), wxPoint(3, -3));
    EXPECT_EQ(*points.Item(1)->GetData(), wxPoint(2, -1));
}
