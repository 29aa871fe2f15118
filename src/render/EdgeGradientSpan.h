// The span converter that fades a picture out at chosen edges (a gradient's
// edge bits: left 1, right 2, top 4, bottom 8). The fade band is the outer
// 255/2560 of the picture's width at the left and right edges and of its
// height at the top and bottom, shaped by an S-curve from 0 to 255. A pixel's
// alpha becomes its own alpha times the fade, so a picture masked through its
// alpha channel keeps its mask inside the fade.
#pragma once

#include <agg_color_rgba.h>
#include <agg_span_interpolator_linear.h>
#include <agg_trans_affine.h>

class EdgeGradientSpan
{
public:
    // imageMatrix maps device pixels to picture coordinates.
    EdgeGradientSpan(int edges, int width, int height, const agg::trans_affine& imageMatrix);

    void prepare() {}
    void generate(agg::rgba8* span, int x, int y, unsigned length);

    // The fade at a picture position given in 1/256 pixel.
    unsigned char FadeAt(int xh, int yh) const;

    // The process-wide S-shaped ramp: entry i = trunc(127.5 × (1 − cos(i · π / 255))).
    static const unsigned char* FadeTable();

private:
    int m_edges;
    int m_width;
    int m_height;
    agg::trans_affine m_imageMatrix;
    agg::span_interpolator_linear<agg::trans_affine, 8> m_interpolator;
};
