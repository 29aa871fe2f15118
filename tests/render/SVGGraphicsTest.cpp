/*
 * Tests the AGG-drawn SVG shapes, border shapes and graphics on white wxImages, and the edge set
 * of Gradient. A shape makes an alpha mask from its interior drawing and draws its outline in a
 * pen. A border shape draws a frame in the pen colour or in its own colours. ApplyMask multiplies
 * into any alpha the picture already has. The drawings use a 100-unit viewBox, so on a 50-pixel
 * image every coordinate is halved.
 */
#include "SVGTestSupport.h"
#include "render/AGGSVGBorderShape.h"
#include "render/AGGSVGGraphic.h"
#include "render/AGGSVGShape.h"
#include "render/Gradient.h"
#include "render/PointList.h"

#include <wx/image.h>

#include <gtest/gtest.h>

namespace {

const agg::trans_affine kIdentity;

// A frame: a black ring with a translucent inner line, and its interior.
const char* kFrame = "<svg viewBox=\"0 0 100 100\"><path d=\"M0 0 H100 V100 H0 Z M20 20 V80 H80 V20 Z\" "
                     "fill=\"#102030\"/><rect x=\"40\" y=\"40\" width=\"20\" height=\"20\" fill=\"white\" "
                     "fill-opacity=\"0.5\"/></svg>";
const char* kInterior = "<svg viewBox=\"0 0 100 100\"><rect x=\"20\" y=\"20\" width=\"60\" height=\"60\"/></svg>";

wxImage WhiteImage(int width, int height)
{
    // The pixels start unset, so SetRGB paints every one white; the image has no alpha channel
    // yet.
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width, height), 255, 255, 255);
    return image;
}

}

TEST(SVGGraphicsTest, GradientKeepsItsEdges)
{
    // GetEdges returns the edge mask as given, and the display name is the name string.
    const Gradient all("left-right-top-bottom", 15);
    EXPECT_EQ(all.GetEdges(), 15);
    EXPECT_TRUE(all.HasEdge(Gradient::kLeft));
    EXPECT_TRUE(all.HasEdge(Gradient::kBottom));
    EXPECT_EQ(all.GetDisplayName(), "left-right-top-bottom");
    // kTop alone holds no left edge.
    const Gradient top("top", Gradient::kTop);
    EXPECT_FALSE(top.HasEdge(Gradient::kLeft));
    EXPECT_TRUE(top.IsKindOf(wxCLASSINFO(NamedObject)));
}

TEST(SVGGraphicsTest, ShapeMaskLeavesUnpaintedAreasTransparent)
{
    // The shape is given a raw pointer, and the test deletes the drawing itself at the end.
    AGGPathRenderer* interior = Load(kInterior).release();
    AGGSVGShape shape("innen", interior);
    EXPECT_TRUE(shape.CanDrawWithAGG());
    EXPECT_FALSE(shape.IsOnTop());
    wxImage image = WhiteImage(50, 50);
    ASSERT_FALSE(image.HasAlpha());
    // The interior rect 20–80 maps to 10–40 on the 50-pixel image, so (10, 10) lies inside and (9,
    // 9) and (45, 25) outside.
    shape.ApplyMask(image, wxRect(0, 0, 50, 50));
    // ApplyMask adds an alpha channel to an image that had none.
    ASSERT_TRUE(image.HasAlpha());
    EXPECT_EQ(image.GetAlpha(2, 2), 0);
    EXPECT_EQ(image.GetAlpha(45, 25), 0);
    EXPECT_EQ(image.GetAlpha(25, 25), 255);
    EXPECT_EQ(image.GetAlpha(10, 10), 255);
    EXPECT_EQ(image.GetAlpha(9, 9), 0);
    // The colours stay untouched and no outline is given to polygon users.
    EXPECT_EQ(image.GetRed(2, 2), 255);
    std::unique_ptr<PointList> outline(shape.CreateOutline(wxRect(0, 0, 50, 50)));
    EXPECT_TRUE(outline->IsEmpty());
    delete interior;
}

// A picture with its own alpha keeps it inside the mask and loses it
// outside: its alpha is multiplied by the mask, for both kinds of SVG shape.
TEST(SVGGraphicsTest, MasksMultiplyIntoThePicturesOwnAlpha)
{
    const std::unique_ptr<AGGPathRenderer> interior = Load(kInterior);
    const std::unique_ptr<AGGPathRenderer> frame = Load(kFrame);
    const AGGSVGShape shape("innen", interior.get());
    const AGGSVGBorderShape border("linie", frame.get(), interior.get(), false, false);
    for (const Shape* s : {static_cast<const Shape*>(&shape), static_cast<const Shape*>(&border)}) {
        SCOPED_TRACE(s->GetName().utf8_string());
        wxImage image = WhiteImage(50, 50);
        image.SetAlpha();
        for (int x = 0; x < 50; ++x) {
            for (int y = 0; y < 50; ++y)
                image.SetAlpha(x, y, x < 25 ? 100 : 200);
        }
        s->ApplyMask(image, wxRect(0, 0, 50, 50));
        EXPECT_EQ(image.GetAlpha(2, 2), 0);
        EXPECT_EQ(image.GetAlpha(45, 25), 0);
        // Inside the mask the picture's alpha comes through unchanged, multiplied by full
        // coverage.
        EXPECT_EQ(image.GetAlpha(20, 25), 100);
        EXPECT_EQ(image.GetAlpha(30, 25), 200);
    }
}

TEST(SVGGraphicsTest, ShapeDrawsItsOutlinesInThePen)
{
    AGGPathRenderer* interior = Load(kInterior).release();
    AGGSVGShape shape("innen", interior);
    wxImage image = WhiteImage(50, 50);
    // The pen runs 2 pixels wide along the interior's edge at x 10, so (10, 25) turns red while
    // (25, 25) keeps its green: only the outline is drawn.
    shape.Draw(image, wxRect(0, 0, 50, 50), *wxRED, 255, 2.0, kIdentity);
    EXPECT_EQ(image.GetRed(10, 25), 255);
    EXPECT_EQ(image.GetGreen(10, 25), 0);
    EXPECT_EQ(image.GetGreen(25, 25), 255);
    delete interior;
}

TEST(SVGGraphicsTest, BorderShapeInOneColourKeepsPathOpacity)
{
    AGGPathRenderer* frame = Load(kFrame).release();
    AGGPathRenderer* interior = Load(kInterior).release();
    // As the checks below show, the fourth argument sets IsColored and the fifth IsOnTop.
    AGGSVGBorderShape plain("linie", frame, interior, false, true);
    EXPECT_TRUE(plain.IsOnTop());
    EXPECT_FALSE(plain.IsColored());
    EXPECT_FALSE(plain.MasksWithOwnOutline());

    wxImage image = WhiteImage(100, 100);
    plain.Draw(image, wxRect(0, 0, 100, 100), wxColour(0, 0, 255), 255, 1.0, kIdentity);
    // The ring in the pen colour, the translucent square half blue over white.
    EXPECT_EQ(image.GetRed(5, 5), 0);
    EXPECT_EQ(image.GetBlue(5, 5), 255);
    // The square's 0.5 opacity mixes blue into white, giving red 255 × 0.5 ≈ 127.
    EXPECT_NEAR(image.GetRed(50, 50), 127, 1);
    EXPECT_EQ(image.GetBlue(50, 50), 255);
    // (30, 30) lies in the ring's inner opening and stays white.
    EXPECT_EQ(image.GetRed(30, 30), 255);

    // Half element opacity: the ring half blue.
    image = WhiteImage(100, 100);
    plain.Draw(image, wxRect(0, 0, 100, 100), wxColour(0, 0, 255), 128, 1.0, kIdentity);
    // Element opacity 128 of 255 mixes the pen colour half into white.
    EXPECT_NEAR(image.GetRed(5, 5), 127, 1);

    // The mask comes from the interior drawing.
    image = WhiteImage(100, 100);
    plain.ApplyMask(image, wxRect(0, 0, 100, 100));
    EXPECT_EQ(image.GetAlpha(5, 5), 0);
    EXPECT_EQ(image.GetAlpha(50, 50), 255);
    delete frame;
    delete interior;
}

TEST(SVGGraphicsTest, ColouredBorderShapeUsesItsOwnColours)
{
    AGGPathRenderer* frame = Load(kFrame).release();
    AGGPathRenderer* interior = Load(kInterior).release();
    AGGSVGBorderShape gold("gold", frame, interior, true, false);
    EXPECT_TRUE(gold.IsColored());
    wxImage image = WhiteImage(100, 100);
    gold.Draw(image, wxRect(0, 0, 100, 100), *wxRED, 255, 1.0, kIdentity);
    // The coloured border ignores the red pen and paints the frame's own #102030.
    EXPECT_EQ(image.GetRed(5, 5), 0x10);
    EXPECT_EQ(image.GetGreen(5, 5), 0x20);
    EXPECT_EQ(image.GetBlue(5, 5), 0x30);
    image = WhiteImage(100, 100);
    gold.Draw(image, wxRect(0, 0, 100, 100), *wxRED, 128, 1.0, kIdentity);
    // Half opacity averages 0x10 with the white 255.
    EXPECT_NEAR(image.GetRed(5, 5), (0x10 + 255) / 2, 1);
    // The outline form strokes the frame drawing in the pen.
    image = WhiteImage(100, 100);
    gold.DrawColoured(image, wxRect(0, 0, 100, 100), *wxRED, 255, 2.0, kIdentity);
    // x 20 is the frame's inner edge and is stroked red, so its green is 0; x 10 inside the ring
    // is not painted.
    EXPECT_EQ(image.GetGreen(20, 50), 0);
    EXPECT_EQ(image.GetGreen(10, 50), 255);
    delete frame;
    delete interior;
}

TEST(SVGGraphicsTest, GraphicDrawsInOwnColoursOrOutlined)
{
    AGGSVGGraphic graphic("sonne", Load("<svg viewBox=\"0 0 10 10\"><rect x=\"2\" y=\"2\" width=\"6\" height=\"6\" "
                                        "fill=\"lime\" stroke=\"none\"/></svg>")
                                       .release());
    wxImage image = WhiteImage(10, 10);
    // Drawn in its own lime fill: red 0 and green 255 inside, while (1, 1), outside the 2–8
    // square, stays white.
    graphic.Draw(image, wxRect(0, 0, 10, 10), 255, kIdentity);
    EXPECT_EQ(image.GetRed(5, 5), 0);
    EXPECT_EQ(image.GetGreen(5, 5), 255);
    EXPECT_EQ(image.GetRed(1, 1), 255);

    image = WhiteImage(10, 10);
    // The outline form strokes the square's edge at x 2 in black and leaves its inside white.
    graphic.DrawColoured(image, wxRect(0, 0, 10, 10), wxColour(0, 0, 0), 255, 2.0, kIdentity);
    EXPECT_EQ(image.GetRed(2, 5), 0);
    EXPECT_EQ(image.GetRed(5, 5), 255);

    // An image without pixels is left alone.
    wxImage empty;
    graphic.Draw(empty, wxRect(0, 0, 10, 10), 255, kIdentity);
}
