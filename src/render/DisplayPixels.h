// Rows of the display's pixels that the anti-aliased engine draws into
// directly: Cairo's 32-bit pixels without alpha (one native word a pixel,
// 0xXXRRGGBB), so that a window's picture needs no conversion before it is
// shown. The memory is not owned.
#pragma once

#include <cstdint>

struct DisplayPixels
{
    unsigned char* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0; // bytes from one row to the next

    bool IsOk() const { return data && width > 0 && height > 0 && stride >= 4 * width; }

    // A colour as one display pixel.
    static std::uint32_t Pixel(unsigned char red, unsigned char green, unsigned char blue)
    {
        return 0xFF000000u | std::uint32_t(red) << 16 | std::uint32_t(green) << 8 | blue;
    }
    // count picture pixels (red, green, blue, three bytes each) as display pixels.
    static void FromRGB(const unsigned char* rgb, std::uint32_t* to, int count);
    // count display pixels back as picture pixels.
    static void ToRGB(const std::uint32_t* from, unsigned char* rgb, int count);
};
