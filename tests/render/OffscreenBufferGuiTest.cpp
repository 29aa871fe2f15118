// The offscreen buffer of the views: kept while its rectangle stays, made
// anew in the background colour otherwise, and blitted at its position; in
// a 24-bit picture and in the display's pixels alike.
#include "AGGTestSupport.h"
#include "SVGTestSupport.h"

#include "render/AGGContext.h"
#include "render/AGGSVGGraphic.h"
#include "render/AGGSVGShape.h"
#include "render/EllipseShape.h"
#include "render/OffscreenBuffer.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <cstring>

namespace {

// Each test runs twice, once over a 24-bit picture and once over display pixels, and both kinds
// must behave alike.
class OffscreenBufferGuiTest : public testing::TestWithParam<OffscreenBuffer::Pixels>
{
};

INSTANTIATE_TEST_SUITE_P(Pixels, OffscreenBufferGuiTest,
                         testing::Values(OffscreenBuffer::Pixels::kPicture, OffscreenBuffer::Pixels::kDisplay),
                         [](const testing::TestParamInfo<OffscreenBuffer::Pixels>& info) {
                             // Names the two instances Picture and Display in the test output.
                             return info.param == OffscreenBuffer::Pixels::kPicture ? "Picture" : "Display";
                         });

}

TEST_P(OffscreenBufferGuiTest, KeepsItsContextWhileTheRectangleStays)
{
    OffscreenBuffer buffer(GetParam());
    // Before any GetContext there is no picture to copy.
    EXPECT_FALSE(buffer.CopyImage().IsOk());
    const wxRect rect(40, 30, 20, 10);
    // The first request makes a 20 × 10 buffer filled with red and returns a context on it.
    AGGContext* context = buffer.GetContext(rect, *wxRED);
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(buffer.CopyImage().IsOk());
    EXPECT_EQ(CountPixelsNot(buffer.CopyImage(), *wxRED), 0);

    // Window coordinates land in the buffer.
    context->SetFillColour(*wxBLUE);
    context->DrawRectangle(wxRect(41, 31, 2, 2));
    // The buffer's top-left is the rectangle's (40, 30), so window point (41, 31) is buffer pixel
    // (1, 1).
    EXPECT_EQ(PixelAt(buffer.CopyImage(), 1, 1), *wxBLUE);

    // For the same rectangle, the same context comes back and the new colour is ignored, so the
    // blue stays.
    EXPECT_EQ(buffer.GetContext(rect, *wxGREEN), context);
    EXPECT_EQ(PixelAt(buffer.CopyImage(), 1, 1), *wxBLUE);

    // Moving by one pixel counts as a new rectangle, so the buffer is made anew in green.
    buffer.GetContext(wxRect(41, 30, 20, 10), *wxGREEN);
    EXPECT_EQ(CountPixelsNot(buffer.CopyImage(), *wxGREEN), 0);

    buffer.Release();
    EXPECT_FALSE(buffer.CopyImage().IsOk());
    // After Release, the next request builds the buffer afresh.
    buffer.GetContext(wxRect(41, 30, 20, 10), *wxWHITE);
    EXPECT_EQ(CountPixelsNot(buffer.CopyImage(), *wxWHITE), 0);
}

// One picture after another into the same buffer, as the overview draws its
// cells: every one starts cleared, at its own place, in the kept pixels while
// the size stays.
TEST_P(OffscreenBufferGuiTest, PrepareClearsForEveryDrawing)
{
    OffscreenBuffer buffer(GetParam());
    AGGContext* first = buffer.Prepare(wxRect(0, 0, 20, 10), *wxRED);
    first->SetFillColour(*wxBLUE);
    first->DrawRectangle(wxRect(0, 0, 20, 10));
    // Display pixels may expose no image. The pointer is kept only when one exists, and the
    // storage check below runs only then.
    const unsigned char* pixels = buffer.GetImage() ? buffer.GetImage()->GetData() : nullptr;

    AGGContext* second = buffer.Prepare(wxRect(30, 0, 20, 10), *wxGREEN);
    if (pixels) {
        EXPECT_EQ(buffer.GetImage()->GetData(), pixels) << "same size: the pixels are kept";
    }
    EXPECT_EQ(CountPixelsNot(buffer.CopyImage(), *wxGREEN), 0) << "and cleared";
    second->SetFillColour(*wxBLUE);
    second->DrawRectangle(wxRect(31, 1, 2, 2));
    EXPECT_EQ(PixelAt(buffer.CopyImage(), 1, 1), *wxBLUE) << "window coordinates of the new place land in it";
    // (4, 4) lies outside the 2 × 2 square drawn at buffer (1, 1), so it keeps the clear colour.
    EXPECT_EQ(PixelAt(buffer.CopyImage(), 4, 4), *wxGREEN);

    buffer.Prepare(wxRect(30, 0, 20, 10), *wxWHITE);
    EXPECT_EQ(CountPixelsNot(buffer.CopyImage(), *wxWHITE), 0) << "the same rectangle again is cleared too";
    // A new size gives a picture of exactly that size, cleared to the new colour.
    buffer.Prepare(wxRect(0, 0, 8, 6), *wxRED);
    EXPECT_EQ(buffer.CopyImage().GetSize(), wxSize(8, 6));
    EXPECT_EQ(CountPixelsNot(buffer.CopyImage(), *wxRED), 0);
}

TEST_P(OffscreenBufferGuiTest, DrawsItsPictureAtItsPosition)
{
    wxBitmap target(60, 60, 24);
    wxMemoryDC dc(target);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    OffscreenBuffer buffer(GetParam());
    // With no buffer yet, DrawTo leaves the target as it was.
    buffer.DrawTo(dc);
    buffer.GetContext(wxRect(10, 20, 30, 15), *wxRED);
    buffer.DrawTo(dc);
    dc.SelectObject(wxNullBitmap);
    const wxImage drawn = target.ConvertToImage();
    // The buffer covers x 10 to 39 and y 20 to 34, and the checks sit on both sides of each edge.
    EXPECT_EQ(PixelAt(drawn, 10, 20), *wxRED);
    EXPECT_EQ(PixelAt(drawn, 39, 34), *wxRED);
    EXPECT_EQ(PixelAt(drawn, 9, 20), *wxWHITE);
    EXPECT_EQ(PixelAt(drawn, 40, 34), *wxWHITE);
    EXPECT_EQ(PixelAt(drawn, 10, 35), *wxWHITE);
}

// The window's DC clips a repaint to what needs it: only that part is
// copied, and it shows what the buffer holds now, not what an earlier
// repaint copied. A moved origin moves the picture with it.
TEST_P(OffscreenBufferGuiTest, DrawsWhatItHoldsNowInsideTheClip)
{
    wxBitmap target(60, 60, 24);
    wxMemoryDC dc(target);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    OffscreenBuffer buffer(GetParam());
    AGGContext* context = buffer.GetContext(wxRect(10, 20, 30, 15), *wxRED);
    buffer.DrawTo(dc);
    context->Clear(*wxBLUE);
    // Only the clipped 5 × 5 square at (20, 25) takes the new blue; the rest of the rectangle
    // keeps the red of the first repaint.
    dc.SetClippingRegion(wxRect(20, 25, 5, 5));
    buffer.DrawTo(dc);
    dc.DestroyClippingRegion();
    context->Clear(*wxGREEN);
    // A device origin of (0, 20) puts logical (10, 20), which is the buffer's corner and the one
    // clipped pixel, at target pixel (10, 40). That pixel is below the red rectangle, so its
    // neighbours stay white.
    dc.SetDeviceOrigin(0, 20);
    dc.SetClippingRegion(wxRect(10, 20, 1, 1));
    buffer.DrawTo(dc);
    dc.SelectObject(wxNullBitmap);
    const wxImage drawn = target.ConvertToImage();
    EXPECT_EQ(PixelAt(drawn, 20, 25), *wxBLUE);
    EXPECT_EQ(PixelAt(drawn, 24, 29), *wxBLUE);
    EXPECT_EQ(PixelAt(drawn, 19, 25), *wxRED);
    EXPECT_EQ(PixelAt(drawn, 25, 29), *wxRED);
    EXPECT_EQ(PixelAt(drawn, 20, 30), *wxRED);
    EXPECT_EQ(PixelAt(drawn, 10, 40), *wxGREEN);
    EXPECT_EQ(PixelAt(drawn, 11, 40), *wxWHITE);
    EXPECT_EQ(PixelAt(drawn, 10, 41), *wxWHITE);
}

TEST_P(OffscreenBufferGuiTest, RectangleWithoutAreaDrawsNothing)
{
    OffscreenBuffer buffer(GetParam());
    // A zero-width rectangle still yields a context. Drawing and clearing on it must not fail, its
    // size reads 0 × 0, and DrawTo draws nothing.
    AGGContext* context = buffer.GetContext(wxRect(5, 5, 0, 10), *wxRED);
    ASSERT_NE(context, nullptr);
    context->SetFillColour(*wxBLACK);
    context->DrawRectangle(wxRect(0, 0, 100, 100));
    context->Clear(*wxBLUE);
    EXPECT_EQ(context->GetSize(), wxSize(0, 0));
    wxBitmap target(20, 20, 24);
    wxMemoryDC dc(target);
    buffer.DrawTo(dc);
}

// The display's pixels show what a picture would hold, pixel for pixel:
// fills at an opacity, outlines, text, pictures copied and scaled, points,
// and the shapes and clip art that draw through a picture of their part.
TEST(OffscreenBufferPixelsGuiTest, DisplayPixelsHoldWhatAPictureHolds)
{
    // The circle's opacity of 0.7 makes the graphic blend with the pixels under it, so blending is
    // compared too.
    const char* drawing = "<svg viewBox=\"0 0 10 10\"><circle cx=\"5\" cy=\"5\" r=\"4\" fill=\"#2040c0\" "
                          "stroke=\"#000000\" opacity=\"0.7\"/></svg>";
    AGGSVGGraphic graphic("circle", LoadSVG(drawing, static_cast<int>(strlen(drawing))));
    std::unique_ptr<AGGPathRenderer> outline = Load(drawing);
    AGGSVGShape shape("circle", outline.get());
    EllipseShape ellipse;
    // A small picture whose colour changes across it, so both the plain copy and the 2.5× scaled
    // copy leave visible detail.
    wxImage photo(9, 7);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 9; ++x)
            photo.SetRGB(x, y, 20 * x, 30 * y, 255 - 10 * x * y);
    }
    const wxRect rect(13, 7, 90, 70);
    // Draws one scene with the given kind of pixels and returns what a window shows of it, cut to
    // the buffer's rectangle.
    auto draw = [&](OffscreenBuffer::Pixels pixels) {
        OffscreenBuffer buffer(pixels);
        AGGContext* context = buffer.GetContext(rect, wxColour(250, 240, 230));
        context->SetOpacity(60);
        context->SetFillColour(wxColour(200, 30, 40));
        context->DrawRectangle(wxRect(20, 10, 30, 20));
        context->SetOpacity(100);
        context->SetPen(*wxBLACK, 1, 0, 0);
        context->SetFillColour(wxColour());
        context->DrawRectangle(wxRect(15, 9, 40, 30));
        const wxPoint triangle[] = {{60, 10}, {95, 30}, {70, 60}};
        context->SetFillColour(wxColour(10, 150, 90));
        context->DrawPolygon(triangle, 3);
        context->SetFont("DejaVu Sans", 12, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false);
        context->SetFillColour(*wxBLACK);
        context->DrawText(wxPoint(16, 50), "Pixel");
        context->DrawImage(wxPoint(30, 35), photo);
        context->PushMatrix();
        context->Scale(2.5, 2.5);
        context->DrawImage(wxPoint(20, 5), photo);
        context->PopMatrix();
        context->SetPen(wxColour(0, 0, 200), 2, 0, 0);
        context->DrawShapeOutline(shape, wxRect(70, 40, 25, 25));
        context->SetFillColour(wxColour(240, 200, 0));
        context->DrawShape(ellipse, wxRect(40, 55, 20, 15));
        context->SetOpacity(80);
        context->DrawGraphic(graphic, wxRect(80, 8, 30, 30)); // partly outside
        context->SetOpacity(100);
        const wxPoint points[] = {{14, 8}, {102, 76}};
        // (14, 8) is one pixel in from the rectangle's top-left, and (102, 76) is its last pixel:
        // 13 + 90 − 1 = 102 and 7 + 70 − 1 = 76.
        context->DrawPoints(points, 2);
        // As the window shows it.
        wxBitmap window(rect.GetRight() + 1, rect.GetBottom() + 1, 24);
        {
            // The window bitmap is 103 × 77, GetRight() + 1 by GetBottom() + 1, just large enough
            // for the buffer at its position. The block closes the DC before the bitmap is
            // converted.
            wxMemoryDC dc(window);
            buffer.DrawTo(dc);
        }
        // GetSubImage cuts the window back to the rectangle, so image coordinates start at the
        // buffer's corner.
        return window.ConvertToImage().GetSubImage(rect);
    };
    const wxImage picture = draw(OffscreenBuffer::Pixels::kPicture);
    const wxImage display = draw(OffscreenBuffer::Pixels::kDisplay);
    ASSERT_EQ(display.GetSize(), rect.GetSize());
    // More than 2000 changed pixels show the scene really drew, so the equality below does not
    // compare two plain fills.
    EXPECT_GT(CountPixelsNot(picture, wxColour(250, 240, 230)), 2000);
    // Display pixel (62, 26) is window point (75, 33), offset by the rectangle's 13 and 7.
    EXPECT_EQ(PixelAt(display, 62, 26), wxColour(10, 150, 90)) << "inside the triangle, as the window shows it";
    // Compares the RGB data byte for byte. Both images are the rectangle's size: the display's is
    // checked above, and the picture's comes from GetSubImage.
    EXPECT_EQ(std::memcmp(picture.GetData(), display.GetData(), size_t(rect.width) * rect.height * 3), 0);
}
