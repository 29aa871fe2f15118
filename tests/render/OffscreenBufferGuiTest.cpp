// The offscreen buffer of the views: kept while its rectangle stays, made
// anew in the background colour otherwise, and blitted at its position.
#include "AGGTestSupport.h"

#include "render/AGGContext.h"
#include "render/OffscreenBuffer.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

TEST(OffscreenBufferGuiTest, KeepsItsContextWhileTheRectangleStays)
{
    OffscreenBuffer buffer;
    EXPECT_EQ(buffer.GetImage(), nullptr);
    const wxRect rect(40, 30, 20, 10);
    AGGContext* context = buffer.GetContext(rect, *wxRED);
    ASSERT_NE(context, nullptr);
    ASSERT_NE(buffer.GetImage(), nullptr);
    EXPECT_EQ(CountPixelsNot(*buffer.GetImage(), *wxRED), 0);

    // Window coordinates land in the buffer.
    context->SetFillColour(*wxBLUE);
    context->DrawRectangle(wxRect(41, 31, 2, 2));
    EXPECT_EQ(PixelAt(*buffer.GetImage(), 1, 1), *wxBLUE);

    EXPECT_EQ(buffer.GetContext(rect, *wxGREEN), context);
    EXPECT_EQ(PixelAt(*buffer.GetImage(), 1, 1), *wxBLUE);

    buffer.GetContext(wxRect(41, 30, 20, 10), *wxGREEN);
    EXPECT_EQ(CountPixelsNot(*buffer.GetImage(), *wxGREEN), 0);

    buffer.Release();
    EXPECT_EQ(buffer.GetImage(), nullptr);
    buffer.GetContext(wxRect(41, 30, 20, 10), *wxWHITE);
    EXPECT_EQ(CountPixelsNot(*buffer.GetImage(), *wxWHITE), 0);
}

// One picture after another into the same buffer, as the overview draws its
// cells: every one starts cleared, at its own place, in the kept pixels while
// the size stays.
TEST(OffscreenBufferGuiTest, PrepareClearsForEveryDrawing)
{
    OffscreenBuffer buffer;
    AGGContext* first = buffer.Prepare(wxRect(0, 0, 20, 10), *wxRED);
    first->SetFillColour(*wxBLUE);
    first->DrawRectangle(wxRect(0, 0, 20, 10));
    const unsigned char* pixels = buffer.GetImage()->GetData();

    AGGContext* second = buffer.Prepare(wxRect(30, 0, 20, 10), *wxGREEN);
    EXPECT_EQ(buffer.GetImage()->GetData(), pixels) << "same size: the pixels are kept";
    EXPECT_EQ(CountPixelsNot(*buffer.GetImage(), *wxGREEN), 0) << "and cleared";
    second->SetFillColour(*wxBLUE);
    second->DrawRectangle(wxRect(31, 1, 2, 2));
    EXPECT_EQ(PixelAt(*buffer.GetImage(), 1, 1), *wxBLUE) << "window coordinates of the new place land in it";
    EXPECT_EQ(PixelAt(*buffer.GetImage(), 4, 4), *wxGREEN);

    buffer.Prepare(wxRect(30, 0, 20, 10), *wxWHITE);
    EXPECT_EQ(CountPixelsNot(*buffer.GetImage(), *wxWHITE), 0) << "the same rectangle again is cleared too";
    buffer.Prepare(wxRect(0, 0, 8, 6), *wxRED);
    EXPECT_EQ(buffer.GetImage()->GetSize(), wxSize(8, 6));
    EXPECT_EQ(CountPixelsNot(*buffer.GetImage(), *wxRED), 0);
}

TEST(OffscreenBufferGuiTest, DrawsItsPictureAtItsPosition)
{
    wxBitmap target(60, 60, 24);
    wxMemoryDC dc(target);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    OffscreenBuffer buffer;
    buffer.DrawTo(dc);
    buffer.GetContext(wxRect(10, 20, 30, 15), *wxRED);
    buffer.DrawTo(dc);
    dc.SelectObject(wxNullBitmap);
    const wxImage drawn = target.ConvertToImage();
    EXPECT_EQ(PixelAt(drawn, 10, 20), *wxRED);
    EXPECT_EQ(PixelAt(drawn, 39, 34), *wxRED);
    EXPECT_EQ(PixelAt(drawn, 9, 20), *wxWHITE);
    EXPECT_EQ(PixelAt(drawn, 40, 34), *wxWHITE);
    EXPECT_EQ(PixelAt(drawn, 10, 35), *wxWHITE);
}

// The window's DC clips a repaint to what needs it: only that part is
// copied, and it shows what the buffer holds now, not what an earlier
// repaint copied. A moved origin moves the picture with it.
TEST(OffscreenBufferGuiTest, DrawsWhatItHoldsNowInsideTheClip)
{
    wxBitmap target(60, 60, 24);
    wxMemoryDC dc(target);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    OffscreenBuffer buffer;
    AGGContext* context = buffer.GetContext(wxRect(10, 20, 30, 15), *wxRED);
    buffer.DrawTo(dc);
    context->Clear(*wxBLUE);
    dc.SetClippingRegion(wxRect(20, 25, 5, 5));
    buffer.DrawTo(dc);
    dc.DestroyClippingRegion();
    context->Clear(*wxGREEN);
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

TEST(OffscreenBufferGuiTest, RectangleWithoutAreaDrawsNothing)
{
    OffscreenBuffer buffer;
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
