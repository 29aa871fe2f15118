#include "render/DisplayPixels.h"

#include <cstring>

void DisplayPixels::FromRGB(const unsigned char* rgb, std::uint32_t* to, int count)
{
    // All but the last pixel are read four bytes at a time (the fourth
    // belongs to the next pixel), several times faster than byte by byte;
    // the last is read alone, so nothing beyond the row is touched.
    int x = 0;
    for (; x + 1 < count; ++x, rgb += 3) {
        std::uint32_t word;
        std::memcpy(&word, rgb, sizeof word);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        to[x] = 0xFF000000u | word >> 8;
#else
        // Bytes r, g, b, next in memory: after the swap r g b sit in the top three.
        to[x] = 0xFF000000u | __builtin_bswap32(word) >> 8;
#endif
    }
    if (x < count)
        to[x] = Pixel(rgb[0], rgb[1], rgb[2]);
}

void DisplayPixels::ToRGB(const std::uint32_t* from, unsigned char* rgb, int count)
{
    for (int x = 0; x < count; ++x, rgb += 3) {
        rgb[0] = static_cast<unsigned char>(from[x] >> 16);
        rgb[1] = static_cast<unsigned char>(from[x] >> 8);
        rgb[2] = static_cast<unsigned char>(from[x]);
    }
}
