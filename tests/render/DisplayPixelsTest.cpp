// Pictures' pixels to the display's and back: every row length, so that
// the fast steps, their tails and the last pixel read alone all meet.
#include "render/DisplayPixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

TEST(DisplayPixelsTest, RowsOfEveryLengthConvertAndComeBack)
{
    for (int count = 0; count <= 21; ++count) {
        SCOPED_TRACE(count);
        std::vector<unsigned char> rgb(3 * count);
        for (size_t i = 0; i < rgb.size(); ++i)
            rgb[i] = static_cast<unsigned char>(37 * i + 11);
        // One pixel more than the row, which must stay untouched.
        std::vector<std::uint32_t> display(count + 1, 0x12345678u);
        DisplayPixels::FromRGB(rgb.data(), display.data(), count);
        for (int x = 0; x < count; ++x)
            ASSERT_EQ(display[x], DisplayPixels::Pixel(rgb[3 * x], rgb[3 * x + 1], rgb[3 * x + 2])) << x;
        EXPECT_EQ(display[count], 0x12345678u);
        std::vector<unsigned char> back(rgb.size());
        DisplayPixels::ToRGB(display.data(), back.data(), count);
        EXPECT_EQ(back, rgb);
    }
    EXPECT_EQ(DisplayPixels::Pixel(0x12, 0x34, 0x56), 0xFF123456u);
}
