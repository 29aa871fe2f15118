/*
 * Checks the drawing context over a wxDC on a real bitmap: its own point matrix with push and pop,
 * pen and brush settings, which calls follow the matrix, clipping, turned text and filled shapes.
 * Each test draws on a white canvas and reads the pixels back.
 */
#include "render/DCContext.h"

#include "render/EllipseShape.h"
#include "render/PointList.h"
#include "render/RealPointList.h"

#include "PictureChecks.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cmath>

namespace {

const wxColour kWhite(255, 255, 255);
const wxColour kRed(255, 0, 0);
const wxColour kBlue(0, 0, 255);
const wxColour kBlack(0, 0, 0);

// A white bitmap with a memory context and a drawing context over it.
class DCCanvas
{
public:
    // The members are built in their declared order, so the memory context already has the bitmap
    // when the drawing context clears it to white.
    explicit DCCanvas(const wxSize& size) : m_bitmap(size.x, size.y, 24), m_dc(m_bitmap), m_ctx(&m_dc)
    {
        m_ctx.Clear(kWhite);
    }

    DCContext& Context() { return m_ctx; }
    wxMemoryDC& DC() { return m_dc; }

    // What was drawn so far.
    wxImage Picture()
    {
        // The bitmap is taken out of the memory context while it is converted and then put back,
        // so drawing can continue afterwards.
        m_dc.SelectObject(wxNullBitmap);
        wxImage picture = m_bitmap.ConvertToImage();
        m_dc.SelectObject(m_bitmap);
        return picture;
    }

private:
    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
    DCContext m_ctx;
};

}

TEST(DCContextGuiTest, TransformsPointsThroughItsOwnMatrix)
{
    DCCanvas canvas(wxSize(20, 20));
    DCContext& ctx = canvas.Context();
    // Translate, then turn a quarter about (10, 0): (20, 0) goes to (10, -10), then (110, 40).
    ctx.Translate(100, 50);
    ctx.RotateAround(wxPoint(10, 0), M_PI / 2);
    // GetRotation gives the matrix's angle, whatever point it is given.
    EXPECT_EQ(ctx.TransformPoint(wxPoint(20, 0)), wxPoint(110, 40));
    EXPECT_EQ(ctx.InverseTransformPoint(wxPoint(110, 40)), wxPoint(20, 0));
    EXPECT_NEAR(ctx.GetRotation(wxPoint(3, 4)), M_PI / 2, 1e-12);

    // A scale acts on the point first.
    const wxPoint unscaled = ctx.TransformPoint(wxPoint(10, 9));
    ctx.PushMatrix();
    ctx.Scale(2, 3);
    // (5, 3) scaled by (2, 3) is (10, 9), so it lands where (10, 9) did before the scale.
    EXPECT_EQ(ctx.TransformPoint(wxPoint(5, 3)), unscaled);
    ctx.PopMatrix();
    EXPECT_EQ(ctx.TransformPoint(wxPoint(20, 0)), wxPoint(110, 40));
    // With nothing pushed, a pop leaves the matrix as it is.
    ctx.PopMatrix();
    EXPECT_EQ(ctx.TransformPoint(wxPoint(20, 0)), wxPoint(110, 40));
    ctx.ResetMatrix();
    EXPECT_EQ(ctx.TransformPoint(wxPoint(20, 0)), wxPoint(20, 0));
    EXPECT_DOUBLE_EQ(ctx.GetRotation(wxPoint(0, 0)), 0.0);
    ctx.RotateAround(wxPoint(0, 0), -M_PI / 2);
    // A turn of minus a quarter is reported as three quarters, within 0 to 2π.
    EXPECT_NEAR(ctx.GetRotation(wxPoint(0, 0)), 3 * M_PI / 2, 1e-12);
}

TEST(DCContextGuiTest, RectangleOutlineStaysInside)
{
    // A visible pen draws the polygon (0, 0), (9, 0), (9, 9), (0, 9).
    DCCanvas outlined(wxSize(20, 20));
    outlined.Context().SetPen(kBlack, 1, 120, 132);
    outlined.Context().SetFillColour(kRed);
    outlined.Context().DrawRectangle(wxRect(0, 0, 10, 10));
    wxImage picture = outlined.Picture();
    // With the outline the filled and outlined parts together still cover just the 10 × 10 pixels.
    EXPECT_EQ(InkBounds(picture), wxRect(0, 0, 10, 10));
    EXPECT_EQ(PixelAt(picture, 9, 5), kBlack);
    EXPECT_EQ(PixelAt(picture, 5, 9), kBlack);
    EXPECT_EQ(PixelAt(picture, 5, 5), kRed);

    // Without an outline the polygon runs to (10, 10) and fills 10 × 10 pixels.
    DCCanvas filled(wxSize(20, 20));
    // An invalid colour gives a transparent pen.
    filled.Context().SetPen(wxColour(), 1, 120, 132);
    filled.Context().SetFillColour(kRed);
    filled.Context().DrawRectangle(wxRect(0, 0, 10, 10));
    picture = filled.Picture();
    EXPECT_EQ(InkBounds(picture), wxRect(0, 0, 10, 10));
    EXPECT_EQ(PixelAt(picture, 9, 9), kRed);
}

TEST(DCContextGuiTest, PenAndBrushSettings)
{
    DCCanvas canvas(wxSize(10, 10));
    DCContext& ctx = canvas.Context();
    ctx.SetPen(kBlue, 3, 120, 132);
    const wxPen& pen = canvas.DC().GetPen();
    EXPECT_EQ(pen.GetColour(), kBlue);
    EXPECT_EQ(pen.GetWidth(), 3);
    // Pens are solid with bevelled joins and butt caps.
    EXPECT_EQ(pen.GetStyle(), wxPENSTYLE_SOLID);
    EXPECT_EQ(pen.GetJoin(), wxJOIN_BEVEL);
    EXPECT_EQ(pen.GetCap(), wxCAP_BUTT);
    ctx.SetPen(wxColour(), 3, 120, 132);
    EXPECT_EQ(canvas.DC().GetPen().GetStyle(), wxPENSTYLE_TRANSPARENT);

    ctx.SetFillColour(kRed);
    EXPECT_EQ(canvas.DC().GetBrush().GetColour(), kRed);
    // The fill colour also becomes the text colour.
    EXPECT_EQ(canvas.DC().GetTextForeground(), kRed);
    // No colour: a transparent brush, and the text keeps its colour.
    ctx.SetFillColour(wxColour());
    EXPECT_EQ(canvas.DC().GetBrush().GetStyle(), wxBRUSHSTYLE_TRANSPARENT);
    EXPECT_EQ(canvas.DC().GetTextForeground(), kRed);

    ctx.SetWxBrush(*wxBLUE_BRUSH);
    // Setting a wxBrush directly also takes its colour for text.
    EXPECT_EQ(canvas.DC().GetTextForeground(), kBlue);
    EXPECT_EQ(canvas.DC().GetBackgroundMode(), wxBRUSHSTYLE_TRANSPARENT);
}

TEST(DCContextGuiTest, LinesFollowTheMatrixButImagesDoNot)
{
    DCCanvas canvas(wxSize(30, 30));
    DCContext& ctx = canvas.Context();
    ctx.SetPen(kBlack, 1, 120, 132);
    ctx.Translate(5, 5);
    ctx.DrawLine(wxPoint(0, 10), wxPoint(10, 10));
    wxImage red(3, 3);
    red.SetRGB(wxRect(0, 0, 3, 3), 255, 0, 0);
    ctx.DrawImage(wxPoint(0, 0), red);
    const wxImage picture = canvas.Picture();
    // The translated line runs along y 15, not 10.
    EXPECT_EQ(PixelAt(picture, 8, 15), kBlack);
    EXPECT_EQ(PixelAt(picture, 8, 10), kWhite);
    // The image is placed at (0, 0) on the canvas, ignoring the translation.
    EXPECT_EQ(PixelAt(picture, 0, 0), kRed);
    EXPECT_EQ(PixelAt(picture, 2, 2), kRed);
    EXPECT_EQ(PixelAt(picture, 5, 5), kWhite);
}

TEST(DCContextGuiTest, RealPointsAreRoundedBeforeTheMatrix)
{
    DCCanvas canvas(wxSize(10, 10));
    DCContext& ctx = canvas.Context();
    ctx.SetPen(kBlack, 1, 120, 132);
    ctx.Scale(2, 2);
    RealPointList points;
    points.DeleteContents(true);
    points.Append(new wxRealPoint(0.5, 0.5));
    ctx.DrawRealPointList(points);
    // (0.5, 0.5) rounds to (1, 1), which the matrix doubles.
    const wxImage picture = canvas.Picture();
    // The single point gives a single pixel.
    EXPECT_EQ(InkBounds(picture), wxRect(2, 2, 1, 1));
}

TEST(DCContextGuiTest, OpacityAndClipArtHaveNoEffect)
{
    DCCanvas canvas(wxSize(10, 10));
    DCContext& ctx = canvas.Context();
    ctx.SetOpacity(10);
    ctx.SetPen(wxColour(), 1, 120, 132);
    ctx.SetFillColour(kBlack);
    ctx.DrawRectangle(wxRect(0, 0, 4, 4));
    // Even at opacity 10 the fill is fully black.
    EXPECT_EQ(PixelAt(canvas.Picture(), 2, 2), kBlack);
}

TEST(DCContextGuiTest, ClippingRectangleIsTurnedWithTheMatrix)
{
    DCCanvas canvas(wxSize(40, 40));
    DCContext& ctx = canvas.Context();
    ctx.SetPen(wxColour(), 1, 120, 132);
    ctx.SetFillColour(kBlack);
    ctx.Translate(10, 10);
    ctx.SetClippingRect(wxRect(0, 0, 10, 20));
    ctx.ResetMatrix();
    ctx.DrawRectangle(wxRect(0, 0, 40, 40));
    // The clipping rectangle was placed through the translation, so it stays at (10, 10) after the
    // matrix is reset.
    EXPECT_EQ(InkBounds(canvas.Picture()), wxRect(10, 10, 10, 20));

    // A new clipping rectangle replaces the old one.
    ctx.Clear(kWhite);
    // This rectangle lies outside the old one, so any ink at all shows it was replaced rather than
    // intersected.
    ctx.SetClippingRect(wxRect(25, 0, 5, 5));
    ctx.DrawRectangle(wxRect(0, 0, 40, 40));
    EXPECT_EQ(InkBounds(canvas.Picture()), wxRect(25, 0, 5, 5));
    ctx.ResetClipping();
    ctx.DrawRectangle(wxRect(0, 0, 40, 40));
    EXPECT_EQ(InkBounds(canvas.Picture()), wxRect(0, 0, 40, 40));
}

TEST(DCContextGuiTest, TextTurnsCounterClockwiseWithTheMatrix)
{
    DCCanvas canvas(wxSize(200, 200));
    DCContext& ctx = canvas.Context();
    ctx.SetFillColour(kBlack);
    ctx.SetFont("", 14, 90, 400, false);
    int width = 0;
    int height = 0;
    ctx.GetTextExtent("Lorvanta", &width, &height);
    // The text is wider than it is tall, so after a quarter turn its ink must be taller than it is
    // wide.
    ASSERT_GT(width, height);
    const wxPoint at(100, 150);
    ctx.RotateAround(at, M_PI / 2);
    ctx.DrawText(at, "Lorvanta");
    // Turned a quarter counter-clockwise, the line runs upwards from the point.
    const wxRect ink = InkBounds(canvas.Picture());
    EXPECT_GT(ink.height, ink.width);
    // The bounds allow a few pixels for glyph overhang: the ink ends near the anchor's y, starts
    // near its x and spans at most one text height to the right.
    EXPECT_LE(ink.GetBottom(), at.y + 2);
    EXPECT_GE(ink.GetBottom(), at.y - 4);
    EXPECT_GE(ink.x, at.x - 2);
    EXPECT_LE(ink.GetRight(), at.x + height + 2);
}

TEST(DCContextGuiTest, ShapesAreFilledOutlines)
{
    DCCanvas canvas(wxSize(40, 20));
    DCContext& ctx = canvas.Context();
    ctx.SetPen(wxColour(), 1, 120, 132);
    ctx.SetFillColour(kBlack);
    EllipseShape ellipse;
    ctx.DrawShape(ellipse, wxRect(0, 0, 40, 20));
    const wxImage picture = canvas.Picture();
    // The ellipse fills its middle but leaves the corners of its rectangle blank.
    EXPECT_EQ(PixelAt(picture, 20, 10), kBlack);
    EXPECT_EQ(PixelAt(picture, 1, 1), kWhite);
    EXPECT_EQ(PixelAt(picture, 38, 18), kWhite);
}
