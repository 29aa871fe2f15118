// The anti-aliased context: blending arithmetic worked out by hand, strokes,
// clipping, the matrix stack and the area a context may write.
#include "AGGTestSupport.h"
#include "SVGTestSupport.h"

#include "render/AGGContext.h"
#include "render/AGGSVGGraphic.h"
#include "render/AGGSVGShape.h"
#include "render/EllipseShape.h"
#include "render/PointList.h"
#include "render/RealPointList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

const wxColour kBlack(0, 0, 0);
const wxColour kWhite(255, 255, 255);
const wxColour kRed(255, 0, 0);

// Builds a list on the heap from the given points, each copied into its own new wxRealPoint; the
// caller owns the list and must delete it, as the tests do through unique_ptr or delete.
RealPointList* RealPoints(std::initializer_list<wxRealPoint> points)
{
    RealPointList* list = new RealPointList;
    // Makes the list delete its wxRealPoint elements when it is destroyed, so deleting the list
    // frees every point Append received.
    list->DeleteContents(true);
    for (const wxRealPoint& p : points)
        list->Append(new wxRealPoint(p));
    return list;
}

}

// c' = (alpha · 255 + 255) >> 8 for a covered pixel, a = (255 · (c' + 1)) >> 8,
// each channel p + floor((colour − p) · a / 256), worked out by hand.
TEST(AGGContextTest, FillsBlendAtTheOpacityWithTheEnginesArithmetic)
{
    // Each case fills a 10 × 10 box at one opacity. At 50 (c' = 127, a = 127) black over white
    // gives 255 + floor(−255 · 127 / 256) = 128. The cases at 150 and −20 expect the same pixels
    // as 100 and 0.
    const struct
    {
        int opacity;
        wxColour fill;
        wxColour background;
        wxColour expected;
    } cases[] = {
        {100, kBlack, kWhite, wxColour(0, 0, 0)},
        {50, kBlack, kWhite, wxColour(128, 128, 128)},
        {0, kBlack, kWhite, wxColour(255, 255, 255)},
        {10, kBlack, kWhite, wxColour(230, 230, 230)},
        {75, kBlack, kWhite, wxColour(64, 64, 64)},
        {25, kRed, wxColour(0, 0, 255), wxColour(62, 0, 192)},
        {50, wxColour(100, 150, 200), wxColour(200, 50, 0), wxColour(150, 99, 99)},
        {150, kBlack, kWhite, wxColour(0, 0, 0)},
        {-20, kBlack, kWhite, wxColour(255, 255, 255)},
    };
    for (const auto& c : cases) {
        wxImage image = Canvas(20, 20, c.background);
        AGGContext context(&image, wxRect(0, 0, 20, 20));
        context.SetFillColour(c.fill);
        context.SetOpacity(c.opacity);
        context.DrawRectangle(wxRect(2, 2, 10, 10));
        EXPECT_EQ(PixelAt(image, 6, 6), c.expected) << "opacity " << c.opacity;
        // Pixel (15, 15) lies outside the box's pixels 2 to 11, so it must keep the background
        // whatever the opacity.
        EXPECT_EQ(PixelAt(image, 15, 15), c.background);
    }
}

TEST(AGGContextTest, PartlyCoveredPixelsBlendByTheirCoverage)
{
    // Half of column 2 is covered: coverage 128.
    const struct
    {
        int opacity;
        int expected;
    } cases[] = {{100, 127}, {50, 191}};
    // With coverage 128, full opacity gives 255 − 128 = 127; at 50 the weight halves to 64, giving
    // 255 − 64 = 191. Column 3 lies beyond x = 2.5 and must stay white.
    for (const auto& c : cases) {
        wxImage image = Canvas(10, 10);
        AGGContext context(&image, wxRect(0, 0, 10, 10));
        context.SetFillColour(kBlack);
        context.SetOpacity(c.opacity);
        std::unique_ptr<RealPointList> polygon(RealPoints({{0, 0}, {2.5, 0}, {2.5, 5}, {0, 5}}));
        context.DrawRealPolygonList(*polygon);
        EXPECT_EQ(image.GetRed(2, 2), c.expected) << c.opacity;
        EXPECT_EQ(image.GetRed(3, 2), 255);
    }
}

TEST(AGGContextTest, PenWidthScalesWithTheMatrix)
{
    wxImage image = Canvas(80, 40);
    AGGContext context(&image, wxRect(0, 0, 80, 40));
    // Width 2 scaled by 3 makes a 6-pixel pen; the line at y = 5 lands on y = 15 and covers rows
    // 12 to 17, from x = 6 to x = 60.
    context.SetPen(kBlack, 2, 120, 132);
    context.Scale(3, 3);
    context.DrawLine(wxPoint(2, 5), wxPoint(20, 5));
    for (int y = 10; y < 21; ++y)
        EXPECT_EQ(image.GetRed(30, y), y >= 12 && y < 18 ? 0 : 255) << y;
    // Butt caps end the line at its end points.
    EXPECT_EQ(image.GetRed(5, 15), 255);
    EXPECT_EQ(image.GetRed(6, 15), 0);
    EXPECT_EQ(image.GetRed(59, 15), 0);
    EXPECT_EQ(image.GetRed(60, 15), 255);
}

TEST(AGGContextTest, InvalidColoursDrawNeitherFillNorOutline)
{
    // Fill colour wxNullColour: the inside (20, 20) stays white while the outline on x = 10 is
    // red.
    wxImage outlined = Canvas(40, 40);
    AGGContext outlineOnly(&outlined, wxRect(0, 0, 40, 40));
    outlineOnly.SetPen(kRed, 2, 120, 132);
    outlineOnly.SetFillColour(wxNullColour);
    outlineOnly.DrawRectangle(wxRect(10, 10, 20, 20));
    EXPECT_EQ(PixelAt(outlined, 20, 20), kWhite);
    EXPECT_EQ(PixelAt(outlined, 10, 20), kRed);

    // With a null pen only the 20 × 20 fill is drawn, exactly 400 black pixels, and DrawPoint adds
    // nothing, so every other pixel must not be black.
    wxImage filled = Canvas(40, 40);
    AGGContext fillOnly(&filled, wxRect(0, 0, 40, 40));
    fillOnly.SetPen(wxNullColour, 2, 120, 132);
    fillOnly.SetFillColour(kBlack);
    fillOnly.DrawRectangle(wxRect(10, 10, 20, 20));
    fillOnly.DrawPoint(wxPoint(2, 2));
    EXPECT_EQ(CountPixels(filled, [](const wxColour& c) { return c == kBlack; }), 400);
    EXPECT_EQ(CountPixelsNot(filled, kBlack), 40 * 40 - 400);
}

TEST(AGGContextTest, JoinAndCapOfThePenAreIgnored)
{
    const wxPoint zigzag[] = {{5, 30}, {15, 5}, {25, 30}, {35, 5}};
    wxImage a = Canvas(40, 40);
    wxImage b = Canvas(40, 40);
    // The two pens differ only in their join and cap arguments; identical pixels show those
    // arguments have no effect, and more than 100 drawn pixels show the zigzag was drawn at all.
    AGGContext first(&a, wxRect(0, 0, 40, 40));
    AGGContext second(&b, wxRect(0, 0, 40, 40));
    first.SetPen(kBlack, 3, 122, 130);
    second.SetPen(kBlack, 3, 120, 132);
    first.DrawLines(zigzag, 4);
    second.DrawLines(zigzag, 4);
    EXPECT_TRUE(SamePixels(a, b));
    EXPECT_GT(CountPixelsNot(a, kWhite), 100);
}

TEST(AGGContextTest, ClipStaysWhereItWasSetInDeviceSpace)
{
    wxImage image = Canvas(40, 40);
    AGGContext context(&image, wxRect(0, 0, 40, 40));
    context.SetFillColour(kBlack);
    // The clip is set before the translation. The moved rectangle covers the whole canvas, yet
    // only the clip's 10 × 10 = 100 pixels are drawn.
    context.SetClippingRect(wxRect(10, 10, 10, 10));
    context.Translate(5, 5);
    context.DrawRectangle(wxRect(-5, -5, 40, 40));
    EXPECT_EQ(CountPixelsNot(image, kWhite), 100);
    EXPECT_EQ(PixelAt(image, 10, 10), kBlack);
    EXPECT_EQ(PixelAt(image, 19, 19), kBlack);

    context.ResetClipping();
    // Once the clip is removed, the same rectangle blackens every pixel.
    context.DrawRectangle(wxRect(-5, -5, 40, 40));
    EXPECT_EQ(CountPixelsNot(image, kBlack), 0);
}

TEST(AGGContextTest, ClipUnderRotationIsTheBoxOfTheTwoMappedCorners)
{
    wxImage image = Canvas(40, 40);
    AGGContext context(&image, wxRect(0, 0, 40, 40));
    context.SetFillColour(kBlack);
    context.RotateAround(wxPoint(20, 20), M_PI / 2);
    // (10, 10) maps to (10, 30), (20, 15) to (15, 20).
    context.SetClippingRect(wxRect(10, 10, 10, 5));
    context.ResetMatrix();
    context.DrawRectangle(wxRect(0, 0, 40, 40));
    // The box of the mapped corners spans x 10 to 15 and y 20 to 30, so 5 × 10 = 50 pixels. The
    // clip still applies after ResetMatrix, so it stays in device space.
    EXPECT_EQ(CountPixelsNot(image, kWhite), 50);
    EXPECT_EQ(PixelAt(image, 10, 20), kBlack);
    EXPECT_EQ(PixelAt(image, 14, 29), kBlack);
}

TEST(AGGContextTest, OnlyUprightBoxesOnWholePixelsFillAsBoxes)
{
    // Upright boxes on whole pixels are filled row by row; any other four
    // corners go through the rasteriser: what each fills is what its
    // outline covers.
    struct Case {
        const char* name;
        std::vector<wxPoint> corners;
        int filled;   // pixels fully black
        int touched;  // pixels not white
    };
    const Case cases[] = {
        {"box", {{4, 4}, {14, 4}, {14, 9}, {4, 9}}, 50, 50},
        {"box the other way round", {{14, 9}, {14, 4}, {4, 4}, {4, 9}}, 50, 50},
        {"diamond", {{10, 0}, {20, 10}, {10, 20}, {0, 10}}, 180, 220},
        {"crossed", {{0, 0}, {10, 0}, {0, 10}, {10, 10}}, 40, 60},
        {"folded back", {{0, 0}, {10, 0}, {10, 10}, {10, 0}}, 0, 0},
    };
    // The two boxes give the same 50 pixels whatever the corner order. The diamond and the crossed
    // corners have partly covered edge pixels (touched exceeds filled). The folded-back corners
    // enclose no area and draw nothing.
    for (const Case& c : cases) {
        wxImage image = Canvas(40, 40);
        AGGContext context(&image, wxRect(0, 0, 40, 40));
        context.SetFillColour(kBlack);
        context.DrawPolygon(c.corners.data(), c.corners.size());
        EXPECT_EQ(CountPixels(image, [](const wxColour& p) { return p == kBlack; }), c.filled) << c.name;
        EXPECT_EQ(CountPixelsNot(image, kWhite), c.touched) << c.name;
    }

    // Mirrored onto whole pixels the box still fills exactly; halved onto
    // half pixels its edges are covered by half.
    wxImage mirrored = Canvas(40, 40);
    AGGContext flipped(&mirrored, wxRect(0, 0, 40, 40));
    flipped.SetFillColour(kBlack);
    // Translate(30, 0) then Scale(−1, 1) maps x 2 to 7 onto 28 down to 23, so the box covers x 23
    // to 27 and y 3 to 6: 5 × 4 = 20 pixels.
    flipped.Translate(30, 0);
    flipped.Scale(-1, 1);
    flipped.DrawRectangle(wxRect(2, 3, 5, 4));
    EXPECT_EQ(CountPixelsNot(mirrored, kWhite), 20);
    EXPECT_EQ(PixelAt(mirrored, 23, 3), kBlack);
    EXPECT_EQ(PixelAt(mirrored, 27, 6), kBlack);

    wxImage halved = Canvas(40, 40);
    AGGContext half(&halved, wxRect(0, 0, 40, 40));
    half.SetFillColour(kBlack);
    // Halving x maps 3 to 7 onto 1.5 to 3.5: pixel 2 is fully covered, and pixels 1 and 3 are half
    // covered, which gives 127.
    half.Scale(0.5, 1);
    half.DrawRectangle(wxRect(3, 0, 4, 2));
    EXPECT_EQ(PixelAt(halved, 1, 0), wxColour(127, 127, 127));
    EXPECT_EQ(PixelAt(halved, 2, 0), kBlack);
    EXPECT_EQ(PixelAt(halved, 3, 0), wxColour(127, 127, 127));
}

// One-pixel outlines of upright boxes on whole pixels are stroked row by row:
// the pixels must be the rasteriser's own, which a clip with corners a
// thousandth of a pixel off the grid (the same clip at the rasteriser's
// precision) still asks for.
TEST(AGGContextTest, OutlinesOfBoxesOnWholePixelsAreTheRasterisersPixels)
{
    struct Case {
        const char* name;
        wxRect box;
        wxColour pen;
        int penWidth;
        double moved; // the matrix's shift, sideways
        wxRect clip;
    };
    // A clip larger than the 40 × 40 canvas, for the cases that do not test clipping.
    const wxRect all(-10, -10, 60, 60);
    const Case cases[] = {
        {"small box", wxRect(3, 4, 2, 2), kBlack, 1, 0, all},
        {"wide box", wxRect(5, 6, 21, 3), kRed, 1, 0, all},
        {"tall box", wxRect(10, 2, 4, 30), wxColour(40, 90, 200), 1, 0, all},
        {"moved by whole pixels", wxRect(3, 3, 9, 9), kBlack, 1, 7, all},
        {"too thin for the rows", wxRect(3, 3, 1, 9), kBlack, 1, 0, all},
        {"touching the picture's edge", wxRect(0, 0, 12, 12), kBlack, 1, 0, all},
        {"clipped to the box", wxRect(5, 5, 20, 10), kBlack, 1, 0, wxRect(5, 5, 20, 10)},
        {"clipped across", wxRect(5, 5, 20, 10), kRed, 1, 0, wxRect(12, 0, 30, 9)},
        {"clipped away", wxRect(5, 5, 20, 10), kRed, 1, 0, wxRect(30, 30, 5, 5)},
        {"moved by half a pixel", wxRect(3, 3, 9, 9), kBlack, 1, 0.5, all},
        {"two pixels wide", wxRect(3, 3, 9, 9), kBlack, 2, 0, all},
    };
    for (const Case& c : cases) {
        // Each case is drawn twice: once on exact whole pixels, which takes the row-by-row path,
        // and once with the clip set through a scale of 1.00001, which puts its corners just off
        // the grid. The two images must match byte for byte.
        SCOPED_TRACE(c.name);
        auto draw = [&c](bool offGrid) {
            wxImage image = Canvas(40, 40);
            AGGContext context(&image, wxRect(0, 0, 40, 40));
            // Only the clip is affected: ResetMatrix runs before the pen is set and before
            // anything is drawn.
            const double off = offGrid ? 0.001 : 0.0;
            context.Scale(1 + off / 100, 1 + off / 100);
            context.SetClippingRect(c.clip);
            context.ResetMatrix();
            context.SetPen(c.pen, c.penWidth, wxJOIN_MITER, wxCAP_BUTT);
            context.SetFillColour(wxColour());
            if (c.moved != 0) {
                // Builds the box's four corners shifted sideways by moved, with the far edges at
                // GetRight() + 1, the box's outer edge. For (3, 3, 9, 9) moved by 7, x runs from
                // 10 to 19.
                RealPointList* corners = RealPoints({{c.box.x + c.moved, double(c.box.y)},
                                                    {c.box.GetRight() + 1 + c.moved, double(c.box.y)},
                                                    {c.box.GetRight() + 1 + c.moved, double(c.box.GetBottom() + 1)},
                                                    {c.box.x + c.moved, double(c.box.GetBottom() + 1)}});
                context.DrawRealPolygonList(*corners);
                delete corners;
            } else {
                context.DrawRectangle(c.box);
            }
            return image;
        };
        const wxImage rows = draw(false);
        const wxImage rasterised = draw(true);
        // Only the "clipped away" case, whose clip lies off the box, leaves the image all white;
        // every other case must draw something.
        EXPECT_EQ(CountPixelsNot(rows, kWhite) == 0, c.clip == wxRect(30, 30, 5, 5));
        // 40 × 40 × 3 is the size of the images' RGB data, so the whole picture is compared.
        EXPECT_EQ(std::memcmp(rows.GetData(), rasterised.GetData(), 40 * 40 * 3), 0);
    }
}

TEST(AGGContextTest, ClearFillsTheWholeAreaWhateverTheState)
{
    wxImage image = Canvas(40, 40);
    // The area starts at (10, 5) and is 20 × 25. The matrix, a 2 × 2 clip and 10 % opacity are set
    // before Clear, and Clear is expected to ignore them all.
    AGGContext context(&image, wxRect(10, 5, 20, 25));
    context.Translate(7, 3);
    context.Scale(0.5, 2);
    context.SetClippingRect(wxRect(0, 0, 2, 2));
    context.SetOpacity(10);
    context.Clear(kRed);
    // Exactly the area's 500 pixels turn red, at full colour. The checks at (9, 5) and (10, 30)
    // fall just outside the area.
    EXPECT_EQ(CountPixels(image, [](const wxColour& c) { return c == kRed; }), 20 * 25);
    EXPECT_EQ(PixelAt(image, 10, 5), kRed);
    EXPECT_EQ(PixelAt(image, 29, 29), kRed);
    EXPECT_EQ(PixelAt(image, 9, 5), kWhite);
    EXPECT_EQ(PixelAt(image, 10, 30), kWhite);
}

TEST(AGGContextTest, EmptyPointListsDrawNothing)
{
    wxImage image = Canvas(20, 20);
    AGGContext context(&image, wxRect(0, 0, 20, 20));
    context.SetFillColour(kBlack);
    context.SetPen(kRed, 2, 120, 132);
    PointList points;
    RealPointList realPoints;
    // Null arrays with a count of zero and empty lists must each draw nothing and return.
    context.DrawPolygon(nullptr, 0);
    context.DrawLines(nullptr, 0);
    context.DrawPoints(nullptr, 0);
    context.DrawPolygonList(points);
    context.DrawLineList(points);
    context.DrawRealPolygonList(realPoints);
    context.DrawRealLineList(realPoints);
    context.DrawPointList(points);
    EXPECT_EQ(CountPixelsNot(image, kWhite), 0);
    // A rectangle drawn afterwards shows the context still draws normally.
    context.DrawRectangle(wxRect(5, 5, 5, 5));
    EXPECT_EQ(PixelAt(image, 7, 7), kBlack);
}

TEST(AGGContextTest, MatrixOperationsComposeInFrontOfTheCurrentMatrix)
{
    wxImage image = Canvas(200, 100);
    AGGContext context(&image, wxRect(0, 0, 200, 100));
    context.SetPen(kRed, 1, 120, 132);
    EXPECT_DOUBLE_EQ(context.GetRotation(wxPoint(3, 4)), 0.0);

    // (20, 0) turns about (10, 0) to (10, -10), then moves to (110, 40).
    context.PushMatrix();
    // The rotation applies first and the translation after, so new operations compose in front of
    // the current matrix. GetRotation reports the turn at any point.
    context.Translate(100, 50);
    context.RotateAround(wxPoint(10, 0), M_PI / 2);
    EXPECT_NEAR(context.GetRotation(wxPoint(7, 7)), M_PI / 2, 1e-12);
    context.DrawPoint(wxPoint(20, 0));
    EXPECT_EQ(PixelAt(image, 110, 40), kRed);
    context.PopMatrix();

    // Translate(10, 0) then Scale(2, 2): (1, 0) lands at x = 12.
    context.Translate(10, 0);
    context.Scale(2, 2);
    context.DrawPoint(wxPoint(1, 3));
    EXPECT_EQ(PixelAt(image, 12, 6), kRed);

    // ResetMatrix discards the translate-and-scale. The −π/2 turn that follows is reported as
    // 3π/2, and only the two drawn points are coloured.
    context.ResetMatrix();
    context.PopMatrix();
    context.RotateAround(wxPoint(50, 50), -M_PI / 2);
    EXPECT_NEAR(context.GetRotation(wxPoint(0, 0)), 3 * M_PI / 2, 1e-12);
    EXPECT_EQ(CountPixelsNot(image, kWhite), 2);
}

TEST(AGGContextTest, PointsOutsideThePictureAreIgnored)
{
    wxImage image = Canvas(40, 40);
    // The area is the 20 × 20 box at (10, 10), and point coordinates are taken relative to it.
    // Integer points below 0, at 20 or beyond, or huge all fall outside and are ignored.
    AGGContext context(&image, wxRect(10, 10, 20, 20));
    context.SetPen(kRed, 1, 120, 132);
    const wxPoint outside[] = {{-1, 0}, {20, 5}, {5, 20}, {-100000, 5}, {5, 2000000000}, {-2000000000, -5}};
    context.DrawPoints(outside, 6);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::unique_ptr<RealPointList> real(
        RealPoints({{19.6, 3}, {-0.5, 3}, {nan, 3}, {3, nan}, {1e300, 3}, {-0.4, 19.4}}));
    context.DrawRealPointList(*real);
    EXPECT_EQ(CountPixelsNot(image, kWhite), 1);
    EXPECT_EQ(PixelAt(image, 10, 29), kRed);

    // The area's corner points (0, 0) and (19, 19) map to device pixels (10, 10) and (29, 29).
    context.DrawPoint(wxPoint(0, 0));
    context.DrawPoint(wxPoint(19, 19));
    EXPECT_EQ(PixelAt(image, 10, 10), kRed);
    EXPECT_EQ(PixelAt(image, 29, 29), kRed);
    EXPECT_EQ(CountPixelsNot(image, kWhite), 3);
}

TEST(AGGContextTest, DrawingStaysInsideTheArea)
{
    wxImage image = Canvas(40, 40);
    AGGContext context(&image, wxRect(10, 10, 20, 20));
    EXPECT_EQ(context.GetSize(), wxSize(20, 20));
    context.SetFillColour(kBlack);
    context.SetPen(kRed, 7, 120, 132);
    // The oversized rectangle fills only the area's 400 pixels. The 7-pixel red line across row 3
    // leaves 7 of its rows not black, hence 400 − 20 · 7 black pixels. Nothing outside the area
    // changes.
    context.DrawRectangle(wxRect(-100, -100, 1000, 1000));
    context.DrawLine(wxPoint(-50, 3), wxPoint(500, 3));
    EXPECT_EQ(CountPixelsNot(image, kWhite), 400);
    EXPECT_EQ(CountPixels(image, [](const wxColour& c) { return c == kBlack; }), 400 - 20 * 7);
}

TEST(AGGContextTest, BrokenMatricesAndCoordinatesDrawNothingOutsideTheArea)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN, huge, negative, zero and tiny scales each make a degenerate matrix. Shapes, text and
    // pictures drawn through it may touch the area but no pixel outside it.
    const double scales[] = {nan, 1e300, -1e300, 0.0, 1e-300};
    for (double scale : scales) {
        wxImage image = Canvas(40, 40);
        AGGContext context(&image, wxRect(10, 10, 20, 20));
        context.SetFillColour(kBlack);
        context.SetPen(kRed, 3, 120, 132);
        context.Scale(scale, scale);
        context.DrawRectangle(wxRect(1, 1, 5, 5));
        context.DrawText(wxPoint(0, 0), "Text");
        context.DrawImage(wxPoint(0, 0), Canvas(8, 8, kBlack));
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                const bool inside = x >= 10 && x < 30 && y >= 10 && y < 30;
                ASSERT_TRUE(inside || PixelAt(image, x, y) == kWhite) << scale << " " << x << "," << y;
            }
        }
    }
    wxImage image = Canvas(40, 40);
    AGGContext context(&image, wxRect(0, 0, 40, 40));
    context.SetFillColour(kBlack);
    // This last drawing of NaN and near-overflow coordinates has no expectation: the test passes
    // as long as both calls return.
    std::unique_ptr<RealPointList> wild(RealPoints({{nan, 0}, {1e308, 5}, {-1e308, 1e308}, {5, nan}}));
    context.DrawRealPolygonList(*wild);
    context.DrawRealLineList(*wild);
}

TEST(AGGContextTest, PolygonShapesAreFilledThroughTheirOutline)
{
    EllipseShape ellipse;
    wxImage image = Canvas(60, 60);
    AGGContext context(&image, wxRect(0, 0, 60, 60));
    context.SetFillColour(kBlack);
    // The ellipse's box corner (12, 12) lies outside the curve and stays white.
    context.DrawShape(ellipse, wxRect(10, 10, 40, 40));
    EXPECT_EQ(PixelAt(image, 30, 30), kBlack);
    EXPECT_EQ(PixelAt(image, 12, 12), kWhite);

    wxImage outlined = Canvas(60, 60);
    AGGContext other(&outlined, wxRect(0, 0, 60, 60));
    other.SetFillColour(kBlack);
    // With no pen set, DrawShapeOutline of this polygon shape gives exactly the pixels of
    // DrawShape.
    other.DrawShapeOutline(ellipse, wxRect(10, 10, 40, 40));
    EXPECT_TRUE(SamePixels(image, outlined));
}

TEST(AGGContextTest, ClipArtAndShapesDrawWhereTheAreaIs)
{
    const char* square = "<svg viewBox=\"0 0 10 10\"><rect width=\"10\" height=\"10\" fill=\"#0000ff\"/></svg>";
    AGGSVGGraphic graphic("square", LoadSVG(square, static_cast<int>(strlen(square))));
    wxImage image = Canvas(60, 60);
    AGGContext context(&image, wxRect(20, 30, 30, 30));
    context.Translate(2, 1);
    // The area starts at (20, 30) and the translation adds (2, 1), so the graphic's 10 × 10 box
    // covers device pixels 22 to 31 and 31 to 40: 100 blue pixels.
    context.DrawGraphic(graphic, wxRect(0, 0, 10, 10));
    EXPECT_EQ(PixelAt(image, 22, 31), wxColour(0, 0, 255));
    EXPECT_EQ(PixelAt(image, 31, 40), wxColour(0, 0, 255));
    EXPECT_EQ(CountPixelsNot(image, kWhite), 100);

    // An SVG shape draws its outline in the pen colour; without a pen
    // colour it draws nothing.
    std::unique_ptr<AGGPathRenderer> drawing = Load(square);
    ASSERT_TRUE(drawing);
    AGGSVGShape shape("square", drawing.get());
    wxImage outline = Canvas(60, 60);
    AGGContext shapes(&outline, wxRect(20, 30, 30, 30));
    // Without a pen, DrawShape of the SVG shape leaves the picture white.
    shapes.DrawShape(shape, wxRect(5, 5, 10, 10));
    EXPECT_EQ(CountPixelsNot(outline, kWhite), 0);
    shapes.SetPen(kRed, 2, 120, 132);
    shapes.DrawShapeOutline(shape, wxRect(5, 5, 10, 10));
    // The outline of the box (5, 5, 10, 10) lies at area x 5, device x 25. Device pixel (5, 5) is
    // outside the area and must stay white.
    EXPECT_EQ(PixelAt(outline, 25, 40), kRed);
    EXPECT_EQ(PixelAt(outline, 5, 5), kWhite);
}
