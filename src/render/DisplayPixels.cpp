#include "render/DisplayPixels.h"

#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define LORVANTA_SHUFFLE_PIXELS 1
#endif

namespace {

#ifdef LORVANTA_SHUFFLE_PIXELS
// Four pixels a step with one byte shuffle, where the processor has it: 16
// bytes are read for the 12 of four pixels, so it stops while fewer than
// six pixels are left. Answers how many it converted.
__attribute__((target("ssse3"))) int ShuffleFromRGB(const unsigned char* rgb, std::uint32_t* to, int count)
{
    const __m128i order = _mm_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int x = 0;
    for (; x + 6 <= count; x += 4, rgb += 12) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgb));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_or_si128(_mm_shuffle_epi8(bytes, order), opaque));
    }
    return x;
}

bool CanShuffle()
{
    static const bool can = __builtin_cpu_supports("ssse3");
    return can;
}
#endif

}

void DisplayPixels::FromRGB(const unsigned char* rgb, std::uint32_t* to, int count)
{
    int x = 0;
#ifdef LORVANTA_SHUFFLE_PIXELS
    if (CanShuffle()) {
        x = ShuffleFromRGB(rgb, to, count);
        rgb += 3 * x;
    }
#endif
    // The rest are read four bytes at a time (the fourth belongs to the next
    // pixel), several times faster than byte by byte; the last is read
    // alone, so nothing beyond the row is touched.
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
