#include "render/PictureSpan.h"

#include <algorithm>

namespace {

// The four neighbours of a sample, edge pixels repeated, and their weights.
struct Neighbours
{
    int offsets[4];
    unsigned weights[4];

    Neighbours(int xh, int yh, int width, int height)
    {
        const int x0 = xh >> 8;
        const int y0 = yh >> 8;
        const unsigned fx = xh & 255;
        const unsigned fy = yh & 255;
        const int left = std::clamp(x0, 0, width - 1);
        const int right = std::clamp(x0 + 1, 0, width - 1);
        const int top = std::clamp(y0, 0, height - 1) * width;
        const int bottom = std::clamp(y0 + 1, 0, height - 1) * width;
        offsets[0] = top + left;
        offsets[1] = top + right;
        offsets[2] = bottom + left;
        offsets[3] = bottom + right;
        weights[0] = (256 - fx) * (256 - fy);
        weights[1] = fx * (256 - fy);
        weights[2] = (256 - fx) * fy;
        weights[3] = fx * fy;
    }

    // The weighted sum of one byte per pixel (stride bytes apart), rounded.
    unsigned char Sample(const unsigned char* bytes, int stride) const
    {
        unsigned sum = 32768;
        for (int i = 0; i < 4; ++i)
            sum += weights[i] * bytes[offsets[i] * stride];
        return static_cast<unsigned char>(sum >> 16);
    }
};

}

void PictureSpan::generate(agg::rgba8* span, int x, int y, unsigned length)
{
    // The interpolator gives the picture position of each device pixel's
    // centre; the bilinear sample is centred on the picture's pixel centres.
    m_interpolator.begin(x + 0.5, y + 0.5, length);
    for (; length; --length, ++span, ++m_interpolator) {
        int xh = 0;
        int yh = 0;
        m_interpolator.coordinates(&xh, &yh);
        const Neighbours n(xh - 128, yh - 128, m_width, m_height);
        span->r = n.Sample(m_rgb, 3);
        span->g = n.Sample(m_rgb + 1, 3);
        span->b = n.Sample(m_rgb + 2, 3);
        span->a = m_alpha ? n.Sample(m_alpha, 1) : 255;
    }
}
