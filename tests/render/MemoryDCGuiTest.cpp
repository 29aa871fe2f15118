/*
 * Runs real wx device contexts. A default MemoryDC selects an 8 × 8 work bitmap so text can be
 * measured without a target, and MaskDC paints black where it draws while the undrawn part reads
 * as its mask colour, white.
 */
#include "render/MaskDC.h"
#include "render/MemoryDC.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <gtest/gtest.h>

TEST(MemoryDCGuiTest, DefaultContextsMeasureTextOnTheWorkBitmap)
{
    MemoryDC first;
    MemoryDC second;
    ASSERT_TRUE(first.IsOk());
    EXPECT_EQ(first.GetSelectedBitmap().GetSize(), wxSize(8, 8));
    EXPECT_EQ(second.GetSelectedBitmap().GetSize(), wxSize(8, 8));
    wxCoord w = 0;
    wxCoord h = 0;
    first.GetTextExtent("Lorvanta", &w, &h);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
}

TEST(MemoryDCGuiTest, MaskContextPaintsBlackOnWhite)
{
    wxBitmap bitmap(20, 10, 24);
    {
        MaskDC dc(bitmap);
        dc.SetDrawPen();
        dc.SetDrawBrush();
        dc.DrawRectangle(0, 0, 10, 10);
    }
    const wxImage image = bitmap.ConvertToImage();
    EXPECT_EQ(image.GetRed(2, 5), 0);
    EXPECT_EQ(image.GetRed(15, 5), 255);
    EXPECT_EQ(MaskDC::GetMaskColour(), wxColour(255, 255, 255));
}
