/*
 * Lowers the alpha of each span pixel by its distance from the picture's fading edges, found by
 * mapping every device pixel centre back into the picture through the interpolator.
 */
#include "render/EdgeGradientSpan.h"

#include "render/Gradient.h"

#include <algorithm>
#include <array>
#include <cmath>

EdgeGradientSpan::EdgeGradientSpan(int edges, int width, int height, const agg::trans_affine& imageMatrix)
    : m_edges(edges), m_width(width), m_height(height), m_imageMatrix(imageMatrix), m_interpolator(m_imageMatrix)
{
}

const unsigned char* EdgeGradientSpan::FadeTable()
{
    // Built once on first use; i = 0 gives 0 and i = 255 gives 255.
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> fade{};
        for (int i = 0; i < 256; ++i)
            fade[i] = static_cast<unsigned char>(127.5 * (1.0 - std::cos(i * M_PI / 255.0)));
        return fade;
    }();
    return table.data();
}

unsigned char EdgeGradientSpan::FadeAt(int xh, int yh) const
{
    // Distances in units where the middle of the picture is E from each edge.
    const long long e = 16LL * (m_width + m_height);
    // left and top run from 0 at one edge through e in the middle to 2e at the far edge; width
    // 100, height 50 give e = 2400, and x = 5 (xh = 1280) gives left = 240.
    const long long left = static_cast<long long>((xh >> 4) * 2.0 * e / (16.0 * m_width));
    const long long top = static_cast<long long>((yh >> 4) * 2.0 * e / (16.0 * m_height));
    // Only the nearer edge of each axis counts, and only when it fades.
    long long distance = e;
    const bool nearLeft = left <= e;
    if (m_edges & (nearLeft ? Gradient::kLeft : Gradient::kRight))
        distance = std::min(distance, nearLeft ? left : 2 * e - left);
    const bool nearTop = top <= e;
    if (m_edges & (nearTop ? Gradient::kTop : Gradient::kBottom))
        distance = std::min(distance, nearTop ? top : 2 * e - top);
    // The position is 2560 times the fraction of the axis, so x = 5 of 100 gives 128; outside
    // points clamp to 0, and no fading edge leaves e, giving 255.
    const long long position = std::max(0LL, distance * 1280 / e);
    return position > 255 ? 255 : FadeTable()[position];
}

void EdgeGradientSpan::generate(agg::rgba8* span, int x, int y, unsigned length)
{
    m_interpolator.begin(x + 0.5, y + 0.5, length);
    for (; length; --length, ++span, ++m_interpolator) {
        int xh = 0;
        int yh = 0;
        m_interpolator.coordinates(&xh, &yh);
        // With rounding, alpha 255 at fade 128 becomes 128; colour channels are untouched.
        span->a = static_cast<agg::int8u>((span->a * FadeAt(xh, yh) + 127) / 255);
    }
}
