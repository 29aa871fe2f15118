// Pictures drawn on toolkit device contexts: the transformed proxy's drawing
// bitmap, cut by polygon shapes through a one-bit mask, and placed by the
// device-context context.
#include "foundation/Numbers.h"
#include "render/AGGContext.h"
#include "render/BuiltinObjects.h"
#include "render/DCContext.h"
#include "render/ImageHolder.h"
#include "render/RotatedImageProxy.h"
#include "render/TransformedImageProxy.h"

#include "PictureChecks.h"
#include "TestImageProxy.h"
#include "TestShapes.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <cmath>

namespace {

const wxColour kRed(255, 0, 0);
const wxColour kBlue(0, 0, 255);

class TransformedImageProxyGuiTest : public TwoColourHolderFixture
{
protected:

    TransformedImageProxy& Proxy() { return *m_holder.GetTransformedProxy(); }

    // The holder drawn by the anti-aliased context, the same way.
    wxImage DrawAntiAliased(double turn)
    {
        wxImage ground = Canvas(80, 60);
        AGGContext ctx(&ground, wxRect(0, 0, 80, 60));
        ctx.RotateAround(wxPoint(40, 30), turn);
        m_holder.Draw(ctx, wxRect(20, 20, 40, 20));
        return ground;
    }

    // The holder drawn into (20, 20, 40, 20) of a white 80 × 60 bitmap.
    wxImage Draw(double turn = 0)
    {
        wxBitmap bitmap(80, 60, 24);
        {
            wxMemoryDC dc(bitmap);
            DCContext ctx(&dc);
            ctx.Clear(*wxWHITE);
            ctx.RotateAround(wxPoint(40, 30), turn);
            m_holder.Draw(ctx, wxRect(20, 20, 40, 20));
        }
        return bitmap.ConvertToImage();
    }
};

}

TEST_F(TransformedImageProxyGuiTest, DrawingBitmapIsKeptPerRequest)
{
    const wxRect source(0, 0, 400, 200);
    wxBitmap* bitmap = Proxy().GetDrawingBitmap(source, wxSize(40, 20));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetSize(), wxSize(41, 21));
    EXPECT_EQ(Proxy().GetDrawingBitmap(source, wxSize(40, 20)), bitmap);
    EXPECT_EQ(Proxy().GetCachedScaledImageSize(), wxSize(40, 20));
    // Another angle makes a new, turned one.
    Proxy().SetAngle(90);
    EXPECT_EQ(Proxy().GetDrawingBitmap(source, wxSize(40, 20))->GetSize(), wxSize(21, 41));
}

TEST_F(TransformedImageProxyGuiTest, LargeReleaseDropsOnlyALargeBitmap)
{
    SetLargeImageThreshold(600);
    const wxRect source(0, 0, 400, 200);
    Proxy().GetDrawingBitmap(source, wxSize(40, 20));
    const uint64_t large = GetLargeCachedPixels();
    const uint64_t small = GetSmallCachedPixels();
    // The turned scaled picture (41 × 21) and the bitmap are large; the
    // rotated proxy's own pictures stay.
    Proxy().Release(ImageProxy::kReleaseLarge);
    EXPECT_EQ(GetLargeCachedPixels(), large - 2u * 41u * 21u);
    EXPECT_EQ(GetSmallCachedPixels(), small);
}

TEST_F(TransformedImageProxyGuiTest, PolygonShapeMasksTheBitmap)
{
    m_holder.SetShape(FindShape("ellipse"));
    const wxBitmap* bitmap = Proxy().GetDrawingBitmap(wxRect(0, 0, 400, 200), wxSize(40, 20));
    ASSERT_NE(bitmap->GetMask(), nullptr);
    const wxImage picture = Draw();
    EXPECT_EQ(PixelAt(picture, 21, 21), *wxWHITE);
    EXPECT_EQ(PixelAt(picture, 58, 38), *wxWHITE);
    EXPECT_EQ(PixelAt(picture, 30, 30), kRed);
    EXPECT_EQ(PixelAt(picture, 50, 30), kBlue);
}

TEST_F(TransformedImageProxyGuiTest, UnturnedPictureFillsExactlyItsDestination)
{
    const wxImage picture = Draw();
    EXPECT_EQ(InkBounds(picture), wxRect(20, 20, 40, 20));
    EXPECT_EQ(PixelAt(picture, 20, 20), kRed);
    EXPECT_EQ(PixelAt(picture, 59, 39), kBlue);
}

// A quarter turn counter-clockwise about the frame's centre (40, 30): the
// picture stands upright over (30, 10, 20, 40), its red left half below.
TEST_F(TransformedImageProxyGuiTest, TurnedPictureTurnsAboutItsCentre)
{
    const wxImage picture = Draw(M_PI / 2);
    const wxRect ink = InkBounds(picture);
    EXPECT_NEAR(ink.x, 30, 2);
    EXPECT_NEAR(ink.y, 10, 2);
    EXPECT_NEAR(ink.width, 20, 2);
    EXPECT_NEAR(ink.height, 40, 2);
    EXPECT_EQ(PixelAt(picture, 40, 45), kRed);
    EXPECT_EQ(PixelAt(picture, 40, 15), kBlue);
}

// Turned by quarter turns and freely, the picture lands where the
// anti-aliased context puts it, within a pixel on every side, red and blue
// on the same sides.
TEST_F(TransformedImageProxyGuiTest, TurnedPicturesLandWhereTheAntiAliasedContextPutsThem)
{
    for (int degrees : {90, 180, 270, 30, 200}) {
        SCOPED_TRACE(degrees);
        const double turn = DegreesToRadians(degrees);
        const wxRect expected = InkBounds(DrawAntiAliased(turn));
        const wxImage picture = Draw(turn);
        const wxRect ink = InkBounds(picture);
        EXPECT_NEAR(ink.GetLeft(), expected.GetLeft(), 1);
        EXPECT_NEAR(ink.GetTop(), expected.GetTop(), 1);
        EXPECT_NEAR(ink.GetRight(), expected.GetRight(), 1);
        EXPECT_NEAR(ink.GetBottom(), expected.GetBottom(), 1);
        // The red half's centre (30, 30) turned about (40, 30).
        const wxPoint red(std::lround(40 - 10 * std::cos(turn)), std::lround(30 + 10 * std::sin(turn)));
        EXPECT_EQ(PixelAt(picture, red.x, red.y), kRed);
        EXPECT_EQ(PixelAt(picture, 80 - red.x, 60 - red.y), kBlue);
    }
}

// Turned by any angle, the picture keeps the frame's centre and covers the
// box of the frame's turned corners, and no more: the corners the turned
// picture leaves uncovered stay as they were (the toolkit's turn alone
// fills them with black).
TEST_F(TransformedImageProxyGuiTest, FreeAnglesKeepTheFrameCentre)
{
    for (int degrees : {30, 45, 135, 200, 330}) {
        SCOPED_TRACE(degrees);
        const double turn = DegreesToRadians(degrees);
        const wxRect ink = InkBounds(Draw(turn));
        const double width = 40 * std::fabs(std::cos(turn)) + 20 * std::fabs(std::sin(turn));
        const double height = 40 * std::fabs(std::sin(turn)) + 20 * std::fabs(std::cos(turn));
        EXPECT_NEAR(ink.x + ink.width / 2.0, 40, 1.5);
        EXPECT_NEAR(ink.y + ink.height / 2.0, 30, 1.5);
        EXPECT_NEAR(ink.width, width, 2.5);
        EXPECT_NEAR(ink.height, height, 2.5);
    }
}

// A shape that masks the picture through its alpha channel leaves its cut
// out blank on the device context too, unturned and turned.
TEST_F(TransformedImageProxyGuiTest, SelfMaskingShapeLeavesItsCutOutBlank)
{
    HalfShape half;
    m_holder.SetShape(&half);
    // The mask is cut on the picture one pixel larger than the frame, so
    // its edge may move by that pixel.
    const wxImage unturned = Draw();
    const wxRect shown = InkBounds(unturned);
    EXPECT_NEAR(shown.x, 40, 1);
    EXPECT_NEAR(shown.width, 20, 1);
    EXPECT_EQ(PixelAt(unturned, 30, 30), *wxWHITE);
    EXPECT_EQ(PixelAt(unturned, 50, 30), kBlue);
    // Half a turn puts the remaining blue half on the left of the frame.
    const wxImage turned = Draw(M_PI);
    EXPECT_NEAR(InkBounds(turned).width, 20, 2);
    EXPECT_EQ(PixelAt(turned, 30, 30), kBlue);
    EXPECT_EQ(PixelAt(turned, 50, 30), *wxWHITE);
    // Turned freely, the cut out and the uncovered corners stay blank alike:
    // no black.
    const wxImage free = Draw(DegreesToRadians(30));
    // The blue half's centre (50, 30) turned 30 degrees about (40, 30).
    EXPECT_EQ(PixelAt(free, 48, 25), kBlue);
    EXPECT_EQ(CountPixels(free, [](const wxColour& c) { return c.Red() + c.Green() + c.Blue() < 128; }), 0);
    // What is left is 21 of the 41 × 21 picture's columns.
    EXPECT_NEAR(CountPixelsNot(free, *wxWHITE), 21 * 21, 20);
}
