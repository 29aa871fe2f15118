// Picture drawing of the anti-aliased engine: bilinear samples, edge
// repetition, alpha channels, opacity, shapes and edge gradients, with the
// expected pixels worked out by hand from the weights, the blending rule and
// the fade curve 127.5 × (1 − cos(i · π / 255)).
#include "AGGTestSupport.h"

#include "render/AGGContext.h"
#include "render/AGGRenderer.h"
#include "render/EdgeGradientSpan.h"
#include "render/EllipseShape.h"
#include "render/Gradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const wxColour kBlack(0, 0, 0);

// A grey picture of the given values, row by row.
wxImage GreyPicture(int width, int height, const std::vector<unsigned char>& values)
{
    wxImage picture(width, height, false);
    for (int i = 0; i < width * height; ++i)
        picture.SetRGB(i % width, i / width, values[i], values[i], values[i]);
    return picture;
}

}

TEST(AGGPictureTest, SamplesBilinearlyWithRoundedWeights)
{
    // At (10.5, 10.5) pixel (11, 11) samples the middle of the four picture
    // pixels: (0 + 1 + 1 + 0) · 16384 + 32768 >> 16 = 1.
    wxImage image = Canvas(20, 20, kBlack);
    AGGRenderer renderer(&image, wxRect(0, 0, 20, 20));
    renderer.DrawImage(GreyPicture(2, 2, {0, 1, 1, 0}), nullptr, nullptr, 10.5, 10.5);
    EXPECT_EQ(image.GetRed(11, 11), 1);

    // At x 10.25 pixel 11 samples 3/4 of the way from picture pixel 0 to 1:
    // (64 · 0 + 192 · 2) · 256 + 32768 >> 16 = 2; pixel 12 a quarter of the
    // way from 1 to 2: (64 · 2 + 192 · 0) · 256 + 32768 >> 16 = 1.
    wxImage shifted = Canvas(20, 20, kBlack);
    AGGRenderer other(&shifted, wxRect(0, 0, 20, 20));
    other.DrawImage(GreyPicture(3, 1, {0, 2, 0}), nullptr, nullptr, 10.25, 10);
    EXPECT_EQ(shifted.GetRed(11, 10), 2);
    EXPECT_EQ(shifted.GetRed(12, 10), 1);
}

TEST(AGGPictureTest, PixelsBeyondThePictureRepeatItsEdge)
{
    wxImage image = Canvas(20, 20, kBlack);
    AGGRenderer renderer(&image, wxRect(0, 0, 20, 20));
    wxImage picture(4, 4, false);
    picture.SetRGB(wxRect(0, 0, 4, 4), 200, 100, 50);
    renderer.DrawImage(picture, nullptr, nullptr, 10.5, 10.5);
    EXPECT_EQ(PixelAt(image, 11, 11), wxColour(200, 100, 50));
    // A quarter covered (coverage 64, a = 64): floor(v · 64 / 256) of the
    // edge colour, no darker fringe.
    EXPECT_EQ(PixelAt(image, 10, 10), wxColour(50, 25, 12));
    // Half covered (a = 128).
    EXPECT_EQ(PixelAt(image, 10, 12), wxColour(100, 50, 25));
    EXPECT_EQ(PixelAt(image, 14, 14), wxColour(50, 25, 12));
    EXPECT_EQ(PixelAt(image, 15, 15), kBlack);
}

TEST(AGGPictureTest, QuarterTurnsMapPicturePixelsExactly)
{
    wxImage picture(3, 2, false);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            picture.SetRGB(x, y, 40 * x + 10, 100 * y + 20, 7);
    }
    wxImage image = Canvas(40, 40);
    AGGContext context(&image, wxRect(0, 0, 40, 40));
    // Clockwise on the screen: user (x, y) lands at (20 − y, 10 + x).
    context.Translate(20, 10);
    context.RotateAround(wxPoint(0, 0), -M_PI / 2);
    context.DrawImage(wxPoint(0, 0), picture);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(PixelAt(image, 19 - y, 10 + x), PixelAt(picture, x, y)) << x << "," << y;
    }
    EXPECT_EQ(CountPixelsNot(image, *wxWHITE), 6);
}

TEST(AGGPictureTest, WholePixelPlacementsCopyThePictureInsideTheClip)
{
    // Moved by whole pixels, every sample falls on a picture pixel's centre
    // and every pixel is fully covered: the picture comes out unchanged,
    // cut by the canvas edge and by a clip box of whole pixels.
    wxImage picture(6, 4, false);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x)
            picture.SetRGB(x, y, 30 * x + 5, 50 * y + 9, 200);
    }
    struct Case {
        double x, y;      // where the picture is drawn, before the move of (1, 2)
        wxRect clip;      // the clip box, empty for none
        wxRect expected;  // canvas pixels the picture covers
    };
    const Case cases[] = {
        {3, 2, wxRect(), wxRect(4, 4, 6, 4)},
        {-3, -4, wxRect(), wxRect(0, 0, 4, 2)},
        {15, 1, wxRect(), wxRect(16, 3, 4, 4)},
        {3, 2, wxRect(6, 5, 3, 2), wxRect(6, 5, 3, 2)},
        {3, 2, wxRect(-5, -5, 40, 40), wxRect(4, 4, 6, 4)},
    };
    for (const Case& c : cases) {
        wxImage image = Canvas(20, 20, kBlack);
        AGGRenderer renderer(&image, wxRect(0, 0, 20, 20));
        renderer.GetMatrix() *= agg::trans_affine_translation(1, 2);
        if (!c.clip.IsEmpty())
            renderer.SetClipBox(c.clip.x - 1, c.clip.y - 2, c.clip.GetRight(), c.clip.GetBottom() - 1);
        renderer.DrawImage(picture, nullptr, nullptr, c.x, c.y);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const int px = x - int(c.x) - 1;
                const int py = y - int(c.y) - 2;
                const wxColour expected = c.expected.Contains(x, y) ? PixelAt(picture, px, py) : kBlack;
                ASSERT_EQ(PixelAt(image, x, y), expected) << c.x << "," << c.y << " at " << x << "," << y;
            }
        }
    }

    // A clip edge between pixels still covers the edge pixel by half.
    wxImage image = Canvas(20, 20, kBlack);
    AGGRenderer renderer(&image, wxRect(0, 0, 20, 20));
    renderer.SetClipBox(0, 0, 10.5, 20);
    renderer.DrawImage(Canvas(6, 4), nullptr, nullptr, 6, 6);
    EXPECT_EQ(image.GetRed(9, 7), 255);
    EXPECT_EQ(image.GetRed(10, 7), 127);
    EXPECT_EQ(image.GetRed(11, 7), 0);
}

TEST(AGGPictureTest, AlphaChannelIsSampledLikeTheColours)
{
    wxImage picture(2, 2, false);
    picture.SetRGB(wxRect(0, 0, 2, 2), 255, 255, 255);
    picture.SetAlpha();
    const unsigned char alpha[] = {0, 255, 255, 0};
    std::copy(alpha, alpha + 4, picture.GetAlpha());

    wxImage image = Canvas(20, 20, kBlack);
    AGGRenderer renderer(&image, wxRect(0, 0, 20, 20));
    renderer.DrawImageWithAlpha(picture, nullptr, nullptr, 10.5, 10.5);
    // Alpha (0 + 255 + 255 + 0) · 16384 + 32768 >> 16 = 128: floor(255 · 128 / 256).
    EXPECT_EQ(image.GetRed(11, 11), 127);

    // The context picks the alpha path for a picture with alpha.
    wxImage viaContext = Canvas(20, 20, kBlack);
    AGGContext context(&viaContext, wxRect(0, 0, 20, 20));
    context.DrawImage(wxPoint(5, 5), picture);
    EXPECT_EQ(viaContext.GetRed(5, 5), 0);
    EXPECT_EQ(viaContext.GetRed(6, 5), 255);
}

TEST(AGGPictureTest, PicturesBlendAtTheOpacity)
{
    wxImage image = Canvas(20, 20, kBlack);
    AGGContext context(&image, wxRect(0, 0, 20, 20));
    context.SetOpacity(50);
    context.DrawImage(wxPoint(5, 5), Canvas(4, 4));
    // c' = 127, a = 127: floor(255 · 127 / 256).
    EXPECT_EQ(image.GetRed(6, 6), 126);
}

TEST(AGGPictureTest, PolygonShapesCutThePicture)
{
    EllipseShape ellipse;
    wxImage image = Canvas(60, 60);
    AGGContext context(&image, wxRect(0, 0, 60, 60));
    context.DrawPicture(wxPoint(10, 10), Canvas(40, 40, kBlack), &ellipse, nullptr);
    EXPECT_EQ(PixelAt(image, 30, 30), kBlack);
    EXPECT_EQ(PixelAt(image, 11, 11), *wxWHITE);
    EXPECT_EQ(PixelAt(image, 48, 48), *wxWHITE);
    EXPECT_EQ(PixelAt(image, 11, 30), kBlack);

    // A picture with its own alpha is cut the same way and keeps its alpha
    // inside: half-transparent black over white, 255 + floor(−255 · 128 / 256).
    wxImage halfBlack = Canvas(40, 40, kBlack);
    halfBlack.SetAlpha();
    std::fill(halfBlack.GetAlpha(), halfBlack.GetAlpha() + 40 * 40, 128);
    wxImage cut = Canvas(60, 60);
    AGGContext other(&cut, wxRect(0, 0, 60, 60));
    other.DrawPicture(wxPoint(10, 10), halfBlack, &ellipse, nullptr);
    EXPECT_EQ(PixelAt(cut, 30, 30), wxColour(127, 127, 127));
    EXPECT_EQ(PixelAt(cut, 11, 11), *wxWHITE);
    EXPECT_EQ(PixelAt(cut, 48, 48), *wxWHITE);
}

TEST(AGGPictureTest, FadeCurveRisesFromZeroToFull)
{
    const unsigned char* fade = EdgeGradientSpan::FadeTable();
    EXPECT_EQ(fade[0], 0);
    EXPECT_EQ(fade[12], 1);
    EXPECT_EQ(fade[128], 128);
    EXPECT_EQ(fade[255], 255);
    for (int i = 1; i < 256; ++i)
        EXPECT_GE(fade[i], fade[i - 1]);
}

TEST(AGGPictureTest, GradientFadesTheChosenEdges)
{
    // A white 100 × 20 picture over black. For column x the picture position
    // in 1/16 pixel is 16x + 8, E = 16 · 120, L = trunc((16x + 8) · 2.4),
    // pos = L · 2 / 3, the pixel floor(255 · fade[pos] / 256).
    const struct
    {
        int edges;
        int x;
        int y;
        int expected;
    } cases[] = {
        {Gradient::kLeft, 0, 10, 0},     {Gradient::kLeft, 1, 10, 12},   {Gradient::kLeft, 2, 10, 36},
        {Gradient::kLeft, 3, 10, 68},    {Gradient::kLeft, 4, 10, 105},  {Gradient::kLeft, 5, 10, 146},
        {Gradient::kLeft, 6, 10, 184},   {Gradient::kLeft, 7, 10, 217},  {Gradient::kLeft, 8, 10, 240},
        {Gradient::kLeft, 9, 10, 252},   {Gradient::kLeft, 10, 10, 255}, {Gradient::kLeft, 50, 10, 255},
        {Gradient::kLeft, 99, 10, 255},  {Gradient::kLeft, 5, 0, 146},   {Gradient::kRight, 0, 10, 255},
        {Gradient::kRight, 90, 10, 252}, {Gradient::kRight, 95, 10, 106}, {Gradient::kRight, 99, 10, 0},
        // Left and top: the nearer fade of the two counts.
        {Gradient::kLeft | Gradient::kTop, 0, 0, 0},
        {Gradient::kLeft | Gradient::kTop, 5, 0, 36},
        {Gradient::kLeft | Gradient::kTop, 3, 1, 68},
        {Gradient::kLeft | Gradient::kTop, 9, 9, 252},
    };
    for (const auto& c : cases) {
        const Gradient gradient("fade", c.edges);
        wxImage image = Canvas(100, 20, kBlack);
        AGGRenderer renderer(&image, wxRect(0, 0, 100, 20));
        renderer.DrawImage(Canvas(100, 20), nullptr, &gradient, 0, 0);
        EXPECT_EQ(image.GetRed(c.x, c.y), c.expected) << "edges " << c.edges << " at " << c.x << "," << c.y;
    }
}

TEST(AGGPictureTest, GradientCombinesWithThePicturesOwnAlpha)
{
    wxImage picture = Canvas(100, 20);
    picture.SetAlpha();
    std::fill(picture.GetAlpha(), picture.GetAlpha() + 100 * 20, 128);
    const Gradient gradient("fade", Gradient::kLeft);
    wxImage image = Canvas(100, 20, kBlack);
    AGGRenderer renderer(&image, wxRect(0, 0, 100, 20));
    renderer.DrawImageWithAlpha(picture, nullptr, &gradient, 0, 0);
    // Inside: alpha 128 (floor(255 · 128 / 256)); column 5: fade 147, and
    // 128 · 147 / 255 rounds to 74, floor(255 · 74 / 256) = 73.
    EXPECT_EQ(image.GetRed(50, 10), 127);
    EXPECT_EQ(image.GetRed(5, 10), 73);
    EXPECT_EQ(image.GetRed(0, 10), 0);
}
