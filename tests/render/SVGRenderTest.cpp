/*
 * Checks the AGGPathRenderer drawing calls on small SVG documents loaded from text. Each test
 * renders with RenderMask, RenderOwnColours, RenderOneColour or RenderOutline into a Canvas, then
 * checks single pixels or counts of changed pixels. Every call takes the buffer with its width and
 * height, a wxRect onto which the graphic's bounds are mapped, and an agg::trans_affine applied
 * after that mapping. Masks hold one coverage byte per pixel and start at 0. Colour buffers hold
 * three bytes per pixel and mostly start white, so any value below 255 shows paint.
 */
#include "SVGTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// A default-constructed agg::trans_affine is the identity.
const agg::trans_affine kIdentity;
// The square fills its whole viewBox, so its coverage equals the target rectangle.
const char* kSquare = "<svg viewBox=\"0 0 100 100\"><rect width=\"100\" height=\"100\"/></svg>";

// Number of pixels whose channel differs from value.
int CountChanged(const Canvas& canvas, unsigned char value, int channel = 0)
{
    // Used with 255 on a white canvas, the count is the number of painted pixels; used with 0 on a
    // mask, it is the number of covered pixels.
    int count = 0;
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x)
            count += canvas.At(x, y, channel) != value;
    }
    return count;
}

}

TEST(SVGRenderTest, BoundsMapExactlyOntoTheTargetRectangle)
{
    auto graphic = Load(kSquare);
    ASSERT_TRUE(graphic);
    Canvas mask(80, 90, 1, 0);
    // The rectangle covers columns 10 to 59 and rows 20 to 69. Its edges fall on whole pixels, so
    // each pixel must be exactly 255 or 0, with no anti-aliased fringe.
    graphic->RenderMask(mask.pixels.data(), mask.width, mask.height, wxRect(10, 20, 50, 50), kIdentity);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            const bool inside = x >= 10 && x < 60 && y >= 20 && y < 70;
            ASSERT_EQ(mask.At(x, y), inside ? 255 : 0) << x << "," << y;
        }
    }
}

TEST(SVGRenderTest, FillsTheWholeBufferUpToTheLastRowAndColumn)
{
    auto graphic = Load(kSquare);
    ASSERT_TRUE(graphic);
    // With odd sizes, a mapping that fell short at the far edge would leave the last row or column
    // below 255.
    Canvas mask(31, 17, 1, 0);
    graphic->RenderMask(mask.pixels.data(), mask.width, mask.height, wxRect(0, 0, 31, 17), kIdentity);
    EXPECT_EQ(CountChanged(mask, 255), 0);
}

TEST(SVGRenderTest, MatrixActsAfterTheMapping)
{
    auto graphic = Load(kSquare);
    ASSERT_TRUE(graphic);
    Canvas mask(60, 60, 1, 0);
    // Mapped to (0, 0, 10, 10), then scaled by 2 and moved by (30, 40).
    agg::trans_affine matrix = agg::trans_affine_scaling(2) * agg::trans_affine_translation(30, 40);
    graphic->RenderMask(mask.pixels.data(), mask.width, mask.height, wxRect(0, 0, 10, 10), matrix);
    EXPECT_EQ(mask.At(30, 40), 255);
    EXPECT_EQ(mask.At(49, 59), 255);
    EXPECT_EQ(mask.At(29, 40), 0);
    EXPECT_EQ(mask.At(50, 50), 0);
    EXPECT_EQ(CountChanged(mask, 0), 20 * 20);
}

TEST(SVGRenderTest, UnpaintedPathsShowOnlyAsOutlines)
{
    auto graphic = Load("<svg viewBox=\"0 0 100 100\"><rect x=\"20\" y=\"20\" width=\"60\" height=\"60\" "
                        "fill=\"none\" stroke=\"none\"/></svg>");
    ASSERT_TRUE(graphic);
    const wxRect rect(0, 0, 100, 100);
    Canvas rgb(100, 100, 3, 255);
    graphic->RenderOwnColours(rgb.pixels.data(), 100, 100, rect, kIdentity, 1.0);
    // The colours are read as alpha in the top byte and red in the low byte, so 0xff0000ffu is
    // opaque red.
    graphic->RenderOneColour(rgb.pixels.data(), 100, 100, rect, 0xff0000ffu, kIdentity);
    Canvas mask(100, 100, 1, 0);
    graphic->RenderMask(mask.pixels.data(), 100, 100, rect, kIdentity);
    EXPECT_EQ(CountChanged(rgb, 255), 0);
    EXPECT_EQ(CountChanged(mask, 0), 0);

    // Outline: blue (bits 16-23) at 4 device pixels, centred on the edges.
    graphic->RenderOutline(rgb.pixels.data(), 100, 100, rect, 0xffff0000u, 4.0, kIdentity);
    // A 4-pixel outline centred on the edge at x = 20 covers columns 18 to 21. Column 19 turns
    // blue, while column 17 and the interior at 50 stay white.
    EXPECT_EQ(rgb.At(19, 50, 0), 0);
    EXPECT_EQ(rgb.At(19, 50, 2), 255);
    EXPECT_EQ(rgb.At(21, 50, 0), 0);
    EXPECT_EQ(rgb.At(17, 50, 0), 255);
    EXPECT_EQ(rgb.At(50, 50, 0), 255);
}

TEST(SVGRenderTest, OpacitiesScaleAlpha)
{
    auto graphic = Load("<svg viewBox=\"0 0 10 10\"><rect width=\"10\" height=\"10\" fill=\"red\"/>"
                        "</svg>");
    ASSERT_TRUE(graphic);
    Canvas rgb(10, 10, 3, 0);
    // Opacity 0.5 halves the alpha, so red drawn over black gives a red channel of about 128.
    graphic->RenderOwnColours(rgb.pixels.data(), 10, 10, wxRect(0, 0, 10, 10), kIdentity, 0.5);
    EXPECT_NEAR(rgb.At(5, 5, 0), 128, 1);
    EXPECT_EQ(rgb.At(5, 5, 1), 0);

    auto translucent = Load("<svg viewBox=\"0 0 10 10\"><rect width=\"10\" height=\"10\" fill-opacity=\"0.5\"/>"
                            "</svg>");
    ASSERT_TRUE(translucent);
    Canvas mask(10, 10, 1, 0);
    translucent->RenderMask(mask.pixels.data(), 10, 10, wxRect(0, 0, 10, 10), kIdentity);
    EXPECT_NEAR(mask.At(5, 5), 128, 1);

    // One colour keeps the path's own opacity and multiplies the colour's.
    Canvas green(10, 10, 3, 0);
    // Alpha 0x80 (about 0.5) times the path's fill-opacity of 0.5 gives about 0.25, so green 255
    // over black lands near 64.
    translucent->RenderOneColour(green.pixels.data(), 10, 10, wxRect(0, 0, 10, 10), 0x8000ff00u, kIdentity);
    EXPECT_EQ(green.At(5, 5, 0), 0);
    EXPECT_NEAR(green.At(5, 5, 1), 64, 1);
}

TEST(SVGRenderTest, StrokesScaleWithTheGraphic)
{
    auto graphic = Load("<svg viewBox=\"0 0 100 100\"><line x1=\"50\" y1=\"0\" x2=\"50\" y2=\"100\" "
                        "stroke=\"black\" stroke-width=\"10\"/></svg>");
    ASSERT_TRUE(graphic);
    Canvas rgb(200, 200, 3, 255);
    // The 100-unit viewBox is drawn 200 pixels wide, so the 10-unit stroke becomes 20 pixels
    // centred on x = 100, covering columns 90 to 109.
    graphic->RenderOwnColours(rgb.pixels.data(), 200, 200, wxRect(0, 0, 200, 200), kIdentity, 1.0);
    int painted = 0;
    for (int x = 0; x < 200; ++x)
        painted += rgb.At(x, 100) == 0;
    EXPECT_EQ(painted, 20);
    EXPECT_EQ(rgb.At(89, 100), 255);
    EXPECT_EQ(rgb.At(90, 100), 0);
    EXPECT_EQ(rgb.At(109, 100), 0);
}

TEST(SVGRenderTest, NonZeroWindingLeavesReversedHolesOpen)
{
    // The first inner square runs the same way as its outer one, so the winding count there is 2
    // and (5, 5) is filled. The second inner square runs the other way, so the count is 0 and (15,
    // 5) is a hole. The point (11, 5) lies in the second square's ring.
    auto graphic = Load("<svg viewBox=\"0 0 30 10\"><path d=\"M0 0 H10 V10 H0 Z M2 2 H8 V8 H2 Z "
                        "M10 0 H20 V10 H10 Z M12 2 V8 H18 V2 Z\"/></svg>");
    ASSERT_TRUE(graphic);
    Canvas mask(30, 10, 1, 0);
    graphic->RenderMask(mask.pixels.data(), 30, 10, wxRect(0, 0, 30, 10), kIdentity);
    EXPECT_EQ(mask.At(5, 5), 255);
    EXPECT_EQ(mask.At(15, 5), 0);
    EXPECT_EQ(mask.At(11, 5), 255);
    EXPECT_EQ(mask.At(25, 5), 0);
}

TEST(SVGRenderTest, GraphicsWithoutAreaDrawNothing)
{
    // One document is a horizontal line, one a vertical line, one has no content and one has a
    // zero-sized viewBox.
    const char* documents[] = {
        "<svg><path d=\"M0 10 L100 10\" stroke=\"black\" stroke-width=\"5\"/></svg>",
        "<svg><path d=\"M10 0 L10 100\" stroke=\"black\"/></svg>",
        "<svg/>",
        "<svg viewBox=\"0 0 0 0\"><path d=\"M3 3\"/></svg>",
    };
    for (const char* svg : documents) {
        auto graphic = Load(svg);
        ASSERT_TRUE(graphic) << svg;
        Canvas rgb(20, 20, 3, 255);
        Canvas mask(20, 20, 1, 0);
        const wxRect rect(0, 0, 20, 20);
        graphic->RenderOwnColours(rgb.pixels.data(), 20, 20, rect, kIdentity, 1.0);
        graphic->RenderOutline(rgb.pixels.data(), 20, 20, rect, 0xff000000u, 3.0, kIdentity);
        graphic->RenderOneColour(rgb.pixels.data(), 20, 20, rect, 0xff000000u, kIdentity);
        graphic->RenderMask(mask.pixels.data(), 20, 20, rect, kIdentity);
        EXPECT_EQ(CountChanged(rgb, 255), 0) << svg;
        EXPECT_EQ(CountChanged(mask, 0), 0) << svg;
    }
}

TEST(SVGRenderTest, PathsOutsideTheBufferAreClipped)
{
    auto graphic = Load("<svg viewBox=\"0 0 10 10\"><rect x=\"-1000\" y=\"-1000\" width=\"3000\" height=\"3000\" "
                        "stroke=\"blue\" stroke-width=\"50\"/><path d=\"M-5 5 L500 5\" stroke=\"red\"/></svg>");
    ASSERT_TRUE(graphic);
    // Guard bytes around the buffer show any write outside it.
    std::vector<unsigned char> memory(16 + 7 * 5 * 3 + 16, 0xa5);
    unsigned char* pixels = memory.data() + 16;
    // The target rectangle starts at (-3, -2) and reaches far past the 7 × 5 buffer; the second
    // matrix also rotates by 0.5 radians and shifts, so geometry crosses every edge.
    for (const agg::trans_affine& matrix : {kIdentity, agg::trans_affine_rotation(0.5) * agg::trans_affine_translation(-30, 70)}) {
        graphic->RenderOwnColours(pixels, 7, 5, wxRect(-3, -2, 20, 20), matrix, 1.0);
        graphic->RenderOutline(pixels, 7, 5, wxRect(-3, -2, 20, 20), 0xffffffffu, 9.0, matrix);
    }
    for (size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(memory[i], 0xa5);
        EXPECT_EQ(memory[memory.size() - 1 - i], 0xa5);
    }
}

TEST(SVGRenderTest, ExtremeGeometryIsLeftOutAndTheRestDrawn)
{
    // The two nested scales multiply to 1e400, beyond the range of a double. The other elements
    // carry control points, a stroke width or a miter limit near that range; only the lime square
    // is ordinary.
    auto graphic = Load("<svg viewBox=\"0 0 10 10\">"
                        "<path d=\"M0 0 C1e300 1e300 -1e300 1e300 5 5 Z\" stroke=\"red\" stroke-linejoin=\"round\"/>"
                        "<path d=\"M1 1 L9 1 L1 9 Z\" stroke=\"red\" stroke-width=\"1e250\" stroke-linejoin=\"round\"/>"
                        "<g transform=\"scale(1e200)\"><g transform=\"scale(1e200)\"><rect width=\"1\" height=\"1\"/>"
                        "</g></g>"
                        "<path d=\"M0 0 L5 0 L0 0.0001\" stroke=\"red\" stroke-width=\"2\" stroke-miterlimit=\"1e300\"/>"
                        "<rect x=\"6\" y=\"6\" width=\"4\" height=\"4\" fill=\"lime\"/></svg>");
    ASSERT_TRUE(graphic);
    Canvas rgb(10, 10, 3, 255);
    graphic->RenderOwnColours(rgb.pixels.data(), 10, 10, wxRect(0, 0, 10, 10), kIdentity, 1.0);
    // The lime square must still be drawn: red 0, green 255.
    EXPECT_EQ(rgb.At(8, 8, 0), 0);
    EXPECT_EQ(rgb.At(8, 8, 1), 255);
    // The triangle with the enormous stroke is filled but not stroked.
    EXPECT_EQ(rgb.At(2, 2, 1), 0);
    // The triangle's default black fill shows as green and blue at 0.
    EXPECT_EQ(rgb.At(2, 2, 2), 0);
}

TEST(SVGRenderTest, ThreadsMayDrawOneGraphicAtOnce)
{
    auto graphic = Load("<svg viewBox=\"0 0 100 100\"><g stroke=\"navy\" stroke-width=\"3\" fill=\"gold\">"
                        "<path d=\"M10 50 C10 10 90 10 90 50 S10 90 10 50 Z\"/>"
                        "<path d=\"M20 20 Q50 0 80 20 T80 80\" fill=\"none\" stroke-linejoin=\"round\"/></g></svg>");
    ASSERT_TRUE(graphic);
    // Twenty passes at half opacity pile up, so the result depends on every pass; interference
    // between threads would show as a changed byte.
    const auto draw = [&] {
        Canvas rgb(120, 120, 3, 255);
        for (int i = 0; i < 20; ++i)
            graphic->RenderOwnColours(rgb.pixels.data(), 120, 120, wxRect(10, 10, 100, 100), kIdentity, 0.5);
        return rgb.pixels;
    };
    // A single-threaded run gives the expected bytes.
    const std::vector<unsigned char> expected = draw();
    std::vector<std::vector<unsigned char>> results(4);
    std::vector<std::thread> threads;
    for (auto& result : results)
        threads.emplace_back([&] { result = draw(); });
    for (std::thread& t : threads)
        t.join();
    for (const auto& result : results)
        EXPECT_EQ(result, expected);
}

TEST(SVGRenderTest, EmptyElementsPaintNothingOfTheNextPath)
{
    auto graphic = Load("<svg viewBox=\"0 0 10 10\"><rect width=\"0\" height=\"5\" fill=\"red\" stroke=\"lime\"/>"
                        "<rect width=\"10\" height=\"10\" fill=\"blue\" fill-opacity=\"0.5\"/></svg>");
    ASSERT_TRUE(graphic);
    // The zero-width rectangle still takes an entry in the path list.
    ASSERT_EQ(graphic->GetPaths().size(), 2u);
    Canvas rgb(10, 10, 3, 255);
    graphic->RenderOwnColours(rgb.pixels.data(), 10, 10, wxRect(0, 0, 10, 10), kIdentity, 1.0);
    // Blue at half opacity over white gives about (127, 127, 255).
    EXPECT_NEAR(rgb.At(5, 5, 0), 127, 1);
    EXPECT_NEAR(rgb.At(5, 5, 1), 127, 1);
    EXPECT_EQ(rgb.At(5, 5, 2), 255);
    // Column 0 is where the zero-width rectangle lies; green there must match the blue fill alone,
    // so its lime stroke paints nothing.
    EXPECT_NEAR(rgb.At(0, 5, 1), 127, 1);
}
