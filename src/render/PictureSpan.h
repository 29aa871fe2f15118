// The span generator of picture drawing: samples a picture through the image
// matrix at device pixel centres with bilinear weights (256 − fx)(256 − fy),
// fx (256 − fy), (256 − fx) fy and fx fy of the 1/256 fractions, summed with
// 32768 added and shifted right by 16. Coordinates outside the picture repeat
// its edge pixels. The alpha of a sample is 255, or, for a picture with a
// separate alpha channel, that channel sampled the same way.
#pragma once

#include <agg_color_rgba.h>
#include <agg_span_interpolator_linear.h>
#include <agg_trans_affine.h>

class PictureSpan
{
public:
    typedef agg::rgba8 color_type;
    typedef agg::span_interpolator_linear<agg::trans_affine, 8> Interpolator;

    // rgb: width × height pixels of three bytes; alpha: one byte per pixel, or null.
    PictureSpan(const unsigned char* rgb, const unsigned char* alpha, int width, int height,
                Interpolator& interpolator)
        : m_rgb(rgb), m_alpha(alpha), m_width(width), m_height(height), m_interpolator(interpolator)
    {
    }

    void prepare() {}
    void generate(agg::rgba8* span, int x, int y, unsigned length);

private:
    const unsigned char* m_rgb;
    const unsigned char* m_alpha;
    int m_width;
    int m_height;
    Interpolator& m_interpolator;
};
