// A picture element's picture drawn by the anti-aliased context through its
// holder: the shown part, its shape, its gradient and the context's turn.
#include "render/AGGContext.h"
#include "render/BuiltinObjects.h"
#include "render/ImageHolder.h"
#include "render/RotatedImageProxy.h"
#include "render/TransformedImageProxy.h"

#include "PictureChecks.h"
#include "TestImageProxy.h"
#include "TestShapes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const wxColour kWhite(255, 255, 255);
const wxColour kRed(255, 0, 0);
const wxColour kBlue(0, 0, 255);

class AGGImageProxyTest : public TwoColourHolderFixture
{
protected:
    // The holder drawn into (10, 10, 40, 20) of a white 60 × 50 picture.
    wxImage Draw(double turn = 0)
    {
        wxImage image = Canvas(60, 50);
        AGGContext ctx(&image, wxRect(0, 0, 60, 50));
        ctx.RotateAround(wxPoint(30, 20), turn);
        m_holder.Draw(ctx, wxRect(10, 10, 40, 20));
        return image;
    }
};

}

TEST_F(AGGImageProxyTest, DrawsTheScaledPictureIntoTheFrame)
{
    const wxImage image = Draw();
    EXPECT_EQ(PixelAt(image, 10, 10), kRed);
    EXPECT_EQ(PixelAt(image, 29, 29), kRed);
    EXPECT_EQ(PixelAt(image, 31, 10), kBlue);
    EXPECT_EQ(PixelAt(image, 49, 29), kBlue);
    EXPECT_EQ(PixelAt(image, 9, 9), kWhite);
    EXPECT_EQ(PixelAt(image, 50, 30), kWhite);
    EXPECT_EQ(CountPixelsNot(image, kWhite), 40 * 20);
}

TEST_F(AGGImageProxyTest, CropChoosesThePart)
{
    // The right half of the picture: all blue.
    m_holder.SetCropSize(wxSize(200, 0));
    m_holder.SetCropOffset(wxPoint(200, 0));
    const wxImage image = Draw();
    EXPECT_EQ(CountPixels(image, [](const wxColour& c) { return c == kBlue; }), 40 * 20);
}

TEST_F(AGGImageProxyTest, PolygonShapeCutsThePicture)
{
    m_holder.SetShape(FindShape("ellipse"));
    const wxImage image = Draw();
    EXPECT_EQ(PixelAt(image, 10, 10), kWhite);
    EXPECT_EQ(PixelAt(image, 49, 29), kWhite);
    EXPECT_EQ(PixelAt(image, 20, 20), kRed);
    EXPECT_EQ(PixelAt(image, 40, 20), kBlue);
    // An ellipse covers π/4 of its box; edge pixels count when more than half covered.
    EXPECT_NEAR(CountPixels(image, [](const wxColour& c) { return c.Green() < 128; }), M_PI / 4 * 800, 20);
}

TEST_F(AGGImageProxyTest, SelfMaskingShapeMasksThroughTheAlphaChannel)
{
    HalfShape half;
    m_holder.SetShape(&half);
    const wxImage image = Draw();
    EXPECT_EQ(PixelAt(image, 15, 20), kWhite);
    EXPECT_EQ(PixelAt(image, 40, 20), kBlue);
    EXPECT_EQ(CountPixelsNot(image, kWhite), 20 * 20);
}

TEST_F(AGGImageProxyTest, GradientFadesTheChosenEdge)
{
    m_holder.SetGradient(FindGradient("l"));
    const wxImage image = Draw();
    // Faded to white at the left edge, full colour at the right.
    EXPECT_GT(image.GetGreen(10, 20), 128);
    EXPECT_EQ(PixelAt(image, 49, 20), kBlue);
}

TEST_F(AGGImageProxyTest, PictureTurnsWithTheContext)
{
    // A quarter turn counter-clockwise about the frame's centre: the frame
    // stands upright over (20, 0, 20, 40), the red left half at the bottom.
    const wxImage image = Draw(M_PI / 2);
    EXPECT_EQ(PixelAt(image, 30, 35), kRed);
    EXPECT_EQ(PixelAt(image, 30, 5), kBlue);
    EXPECT_EQ(PixelAt(image, 12, 20), kWhite);
    EXPECT_NEAR(CountPixelsNot(image, kWhite), 800, 60);
}
