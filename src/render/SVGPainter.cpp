#include "render/SVGPainter.h"

#include "render/AGGPathRenderer.h"
#include "render/ClampedSource.h"

#include <agg_conv_curve.h>
#include <agg_conv_stroke.h>
#include <agg_conv_transform.h>
#include <agg_gamma_functions.h>
#include <agg_pixfmt_gray.h>
#include <agg_pixfmt_rgb.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_rendering_buffer.h>
#include <agg_scanline_u.h>

#include <algorithm>
#include <cmath>

namespace {

// Strokes wider than this in device pixels are left out (round joins and caps
// grow with the width).
const double kMaxDeviceStrokeWidth = 1e5;

// Reads the vertex storage in place from the index given to rewind (a path's
// start index) to the path's end. Unlike the storage's own iteration it keeps
// its position itself, so the graphic is never written.
class PathReader
{
public:
    explicit PathReader(const agg::path_storage& storage) : m_storage(storage) {}

    void rewind(unsigned start) { m_index = start; }
    unsigned vertex(double* x, double* y)
    {
        if (m_index >= m_storage.total_vertices())
            return agg::path_cmd_stop;
        return m_storage.vertex(m_index++, x, y);
    }

private:
    const agg::path_storage& m_storage;
    unsigned m_index = 0;
};

// Whether a path can be drawn at the path matrix: its control points map to
// finite device points within the limit, and its flattening size is bounded.
bool FitsDevice(const agg::path_storage& storage, unsigned start, const agg::trans_affine& matrix, double scale)
{
    if (!IsFinite(matrix) || !std::isfinite(scale) || scale <= 0)
        return false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false;
    for (unsigned i = start; i < storage.total_vertices(); ++i) {
        double x = 0;
        double y = 0;
        const unsigned command = storage.vertex(i, &x, &y);
        if (agg::is_stop(command))
            break;
        if (!agg::is_vertex(command))
            continue;
        minX = any ? std::min(minX, x) : x;
        maxX = any ? std::max(maxX, x) : x;
        minY = any ? std::min(minY, y) : y;
        maxY = any ? std::max(maxY, y) : y;
        any = true;
        matrix.transform(&x, &y);
        if (!(std::fabs(x) <= kMaxDeviceCoordinate && std::fabs(y) <= kMaxDeviceCoordinate))
            return false;
    }
    return std::max(maxX - minX, maxY - minY) * scale <= kMaxDeviceCoordinate;
}

agg::rgba8 WithAlpha(const agg::rgba8& colour, double fraction)
{
    return agg::rgba8(colour.r, colour.g, colour.b, SVGPainter::AlphaFrom(fraction));
}

}

unsigned char SVGPainter::AlphaFrom(double fraction)
{
    if (!(fraction > 0.0))
        return 0;
    return static_cast<unsigned char>(std::min(fraction, 1.0) * 255 + 0.5);
}

agg::rgba8 SVGPainter::PaintColour(const agg::rgba8& own) const
{
    switch (m_mode) {
    case Mode::OwnColours: return WithAlpha(own, own.a / 255.0 * m_opacity);
    case Mode::Mask: return WithAlpha(agg::rgba8(255, 255, 255), own.a / 255.0);
    case Mode::Outline:
    case Mode::OneColour: break;
    }
    return WithAlpha(m_colour, own.a / 255.0 * (m_colour.a / 255.0));
}

template <class PixelFormat, class MakeColour>
void SVGPainter::Paint(PixelFormat& pixels, const agg::trans_affine& mapping, MakeColour makeColour) const
{
    agg::renderer_base<PixelFormat> base(pixels);
    agg::renderer_scanline_aa_solid<agg::renderer_base<PixelFormat>> solid(base);
    agg::rasterizer_scanline_aa<agg::rasterizer_sl_clip_dbl> rasteriser;
    agg::scanline_u8 scanline;
    rasteriser.gamma(agg::gamma_none());
    rasteriser.clip_box(0, 0, pixels.width(), pixels.height());

    // One pipeline for the call, set up again for every path; each path is
    // read from its start index through the path id of the rewind.
    using Curve = agg::conv_curve<PathReader>;
    using Stroke = agg::conv_stroke<Curve>;
    const agg::path_storage& storage = m_graphic.GetStorage();
    PathReader reader(storage);
    Curve curve(reader);
    Stroke stroke(curve);
    agg::trans_affine matrix;
    agg::conv_transform<Curve> fillPath(curve, matrix);
    agg::conv_transform<Stroke> strokePath(stroke, matrix);
    ClampedSource<agg::conv_transform<Curve>> fillSource(fillPath);
    ClampedSource<agg::conv_transform<Stroke>> strokeSource(strokePath);
    stroke.inner_join(agg::inner_round);

    const bool outline = m_mode == Mode::Outline;
    const std::vector<PathAttributes>& paths = m_graphic.GetPaths();
    for (size_t p = 0; p < paths.size(); ++p) {
        const PathAttributes& path = paths[p];
        // An element without vertices (a rect of width 0) starts where the
        // next path starts; it must not paint that path in its own colours.
        if (p + 1 < paths.size() && paths[p + 1].startIndex == path.startIndex)
            continue;
        matrix = path.transform;
        matrix *= mapping;
        const double scale = matrix.scale();
        if (!FitsDevice(storage, path.startIndex, matrix, scale))
            continue;
        curve.approximation_scale(scale);

        if (path.fill && !outline) {
            curve.angle_tolerance(0.0);
            rasteriser.reset();
            rasteriser.filling_rule(path.evenOdd ? agg::fill_even_odd : agg::fill_non_zero);
            rasteriser.add_path(fillSource, path.startIndex);
            solid.color(makeColour(PaintColour(path.fillColour)));
            agg::render_scanlines(rasteriser, scanline, solid);
        }

        if (!path.stroke && !outline)
            continue;
        const double deviceWidth = outline ? m_penWidth : path.strokeWidth * scale;
        if (!(std::fabs(deviceWidth) <= kMaxDeviceStrokeWidth))
            continue;
        curve.angle_tolerance(deviceWidth > 1.0 ? 0.2 : 0.0);
        stroke.line_join(static_cast<agg::line_join_e>(path.lineJoin));
        stroke.line_cap(static_cast<agg::line_cap_e>(path.lineCap));
        stroke.miter_limit(path.miterLimit);
        stroke.approximation_scale(scale);
        stroke.width(outline ? m_penWidth / scale : path.strokeWidth);
        rasteriser.reset();
        rasteriser.filling_rule(agg::fill_non_zero);
        rasteriser.add_path(strokeSource, path.startIndex);
        solid.color(makeColour(PaintColour(path.strokeColour)));
        agg::render_scanlines(rasteriser, scanline, solid);
    }
}

void SVGPainter::PaintRGB(unsigned char* rgb, int width, int height, const agg::trans_affine& mapping) const
{
    if (!rgb || width <= 0 || height <= 0)
        return;
    agg::rendering_buffer buffer(rgb, width, height, width * 3);
    agg::pixfmt_rgb24 pixels(buffer);
    Paint(pixels, mapping, [](const agg::rgba8& colour) { return colour; });
}

void SVGPainter::PaintGray(unsigned char* gray, int width, int height, const agg::trans_affine& mapping) const
{
    if (!gray || width <= 0 || height <= 0)
        return;
    agg::rendering_buffer buffer(gray, width, height, width);
    agg::pixfmt_gray8 pixels(buffer);
    Paint(pixels, mapping, [](const agg::rgba8& colour) { return agg::gray8(255, colour.a); });
}
