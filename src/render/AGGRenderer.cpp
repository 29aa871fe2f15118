/*
 * Rasterises anti-aliased paths, text, pictures, shapes and graphics into one rectangular area of
 * either a 24-bit RGB picture (3 bytes a pixel) or display pixels (4 bytes), chosen at run time by
 * m_pixelBytes. Attach fixes the area once, and PixelAt measures every device coordinate from its
 * top-left. The rendering buffer, rasteriser, matrix, pen, fill, opacity and clip box are state
 * shared by all draws. Paths enter the one rasteriser through AddClipped and leave through
 * WithBase, which adds an opacity mask below full opacity. Whole-pixel boxes, frames and unscaled
 * pictures are written directly, and shapes and graphics, which draw into a wxImage, reach display
 * pixels through OnPicture.
 */
#include "render/AGGRenderer.h"

#include "render/AGGSink.h"
#include "render/ClampedSource.h"
#include "render/DisplayPixels.h"
#include "render/EdgeGradientSpan.h"
#include "render/FontEngine.h"
#include "render/FontFamily.h"
#include "render/Gradient.h"
#include "render/Graphic.h"
#include "render/OpacityMask.h"
#include "render/PictureSpan.h"
#include "render/RGBBlender.h"
#include "render/Shape.h"

#include <agg_conv_clip_polygon.h>
#include <agg_conv_curve.h>
#include <agg_conv_stroke.h>
#include <agg_conv_transform.h>
#include <agg_pixfmt_amask_adaptor.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_span_converter.h>

#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

agg::rgba8 ToRGBA(const wxColour& colour)
{
    // Alpha is always 255 here; opacity is applied separately through m_alpha.
    return agg::rgba8(colour.Red(), colour.Green(), colour.Blue(), 255);
}

// Calls draw with an AGG base renderer straight on the pixels.
template <class PixelFormat, class Draw>
void Opaque(agg::rendering_buffer& buffer, Draw draw)
{
    PixelFormat pixels(buffer);
    agg::renderer_base<PixelFormat> base(pixels);
    draw(base);
}

// Calls draw with an AGG base renderer over the pixels: behind the opacity
// mask when alpha is below 255, straight on the pixels otherwise (the mask
// changes nothing at full opacity).
template <class PixelFormat, class Draw>
void WithPixels(agg::rendering_buffer& buffer, unsigned char alpha, Draw draw)
{
    // At full opacity the mask would scale nothing, so the plain pixel format is used.
    if (alpha == 255) {
        Opaque<PixelFormat>(buffer, draw);
        return;
    }
    typedef agg::pixfmt_amask_adaptor<PixelFormat, OpacityMask> MaskedPixelFormat;
    PixelFormat pixels(buffer);
    OpacityMask mask(alpha);
    MaskedPixelFormat masked(pixels, mask);
    agg::renderer_base<MaskedPixelFormat> base(masked);
    draw(base);
}

// Device coordinates beyond this are far off any canvas; clamped to it they
// stay exact in integers.
constexpr double kFar = 1 << 28;

// A device coordinate on a pixel edge, near enough for plain integers.
bool OnPixelEdge(double value)
{
    // For example 3.0 passes, while 3.5 and 1e9 fail. NaN fails the equality, and infinity fails
    // the distance check.
    return value == std::floor(value) && std::fabs(value) <= kFar;
}

}

AGGRenderer::AGGRenderer(wxImage* image, const wxRect& area) : m_image(image)
{
    // An unusable picture attaches no pixels, so every draw later finds an empty area.
    if (image && image->IsOk())
        Attach(image->GetData(), image->GetWidth(), image->GetHeight(), image->GetWidth() * 3, 3, area);
    else
        Attach(nullptr, 0, 0, 0, 3, area);
}

AGGRenderer::AGGRenderer(const DisplayPixels& pixels, const wxRect& area) : m_image(nullptr)
{
    if (pixels.IsOk())
        Attach(pixels.data, pixels.width, pixels.height, pixels.stride, 4, area);
    else
        Attach(nullptr, 0, 0, 0, 4, area);
}

void AGGRenderer::Attach(unsigned char* data, int width, int height, int stride, int pixelBytes, const wxRect& area)
{
    m_data = data;
    m_stride = stride;
    m_pixelBytes = pixelBytes;
    if (data) {
        // The area is cut to the picture; for example area (10, 5, 50, 50) on a 40 × 40 picture
        // keeps (10, 5, 30, 35). std::max keeps an area outside the picture at zero size.
        const wxRect inside = area.Intersect(wxRect(0, 0, width, height));
        m_origin = inside.GetPosition();
        m_width = std::max(0, inside.width);
        m_height = std::max(0, inside.height);
    }
    unsigned char* first = m_width && m_height ? PixelAt(0, 0) : nullptr;
    // Without pixels the stride is 0, so the buffer describes nothing.
    m_buffer.attach(first, m_width, m_height, first ? stride : 0);
    // Everything is clipped to the area before AGG turns coordinates into
    // integers, so far-away geometry cannot overflow them.
    m_rasteriser.clip_box(0, 0, m_width, m_height);
}

unsigned char* AGGRenderer::PixelAt(int x, int y) const
{
    // Row and column offsets are computed in size_t so that a large stride times a row number
    // cannot overflow int. The caller must keep x and y inside the area, because nothing here
    // checks them.
    return m_data + static_cast<size_t>(m_origin.y + y) * m_stride + static_cast<size_t>(m_origin.x + x) * m_pixelBytes;
}

void AGGRenderer::SetRGB(unsigned char* pixel, const agg::rgba8& rgba) const
{
    if (m_pixelBytes == 4) {
        // memcpy writes the 32-bit word without needing the byte pointer to be aligned.
        const std::uint32_t word = DisplayPixels::Pixel(rgba.r, rgba.g, rgba.b);
        std::memcpy(pixel, &word, sizeof word);
        return;
    }
    pixel[0] = rgba.r;
    pixel[1] = rgba.g;
    pixel[2] = rgba.b;
}

template <class Draw>
void AGGRenderer::WithBase(unsigned char alpha, Draw draw)
{
    // The draw lambdas are generic, so the same code compiles once for each pixel format.
    if (m_pixelBytes == 4)
        WithPixels<DisplayPixelFormat>(m_buffer, alpha, draw);
    else
        WithPixels<RGBPixelFormat>(m_buffer, alpha, draw);
}

template <class Draw>
void AGGRenderer::WithOpaqueBase(Draw draw)
{
    if (m_pixelBytes == 4)
        Opaque<DisplayPixelFormat>(m_buffer, draw);
    else
        Opaque<RGBPixelFormat>(m_buffer, draw);
}

void AGGRenderer::SetClipBox(double x1, double y1, double x2, double y2)
{
    // The corners are taken into device space with the matrix in force now, so later matrix
    // changes do not move the clip. Only these two corners are transformed and later used as an
    // axis-aligned box.
    m_clip1 = agg::point_d(x1, y1);
    m_clip2 = agg::point_d(x2, y2);
    m_matrix.transform(&m_clip1.x, &m_clip1.y);
    m_matrix.transform(&m_clip2.x, &m_clip2.y);
    m_clipOn = true;
}

bool AGGRenderer::SelectFont(const wxString& face, int pointSize, bool bold, bool italic)
{
    return SelectEngineFont(face, pointSize, bold, italic);
}

void AGGRenderer::Clear(const wxColour& colour)
{
    // An invalid colour leaves the pixels alone. Clear fills the whole area, ignoring the clip box
    // and the opacity.
    if (colour.IsOk())
        FillRows(wxRect(0, 0, m_width, m_height), ToRGBA(colour));
}

void AGGRenderer::FillRows(const wxRect& box, const agg::rgba8& rgba)
{
    if (box.width <= 0 || box.height <= 0)
        return;
    // The first row is written pixel by pixel and then copied to the other rows. The box must lie
    // inside the area.
    unsigned char* first = PixelAt(box.x, box.y);
    for (int x = 0; x < box.width; ++x)
        SetRGB(first + x * m_pixelBytes, rgba);
    const size_t rowBytes = static_cast<size_t>(box.width) * m_pixelBytes;
    for (int y = box.y + 1; y < box.y + box.height; ++y)
        std::memcpy(PixelAt(box.x, y), first, rowBytes);
}

void AGGRenderer::SetPixel(double x, double y)
{
    // Points use the pen colour and draw nothing without one.
    if (!m_penColour.ok)
        return;
    m_matrix.transform(&x, &y);
    // Rounded half away from zero, so -0.5 and width - 0.5 already fall outside.
    if (!(x > -0.5 && x < m_width - 0.5 && y > -0.5 && y < m_height - 0.5))
        return;
    SetRGB(PixelAt(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))), m_penColour.rgba);
}

template <class Source>
void AGGRenderer::AddClipped(Source& source)
{
    // reset drops any earlier geometry, so each rasterisation holds exactly one path.
    m_rasteriser.reset();
    if (!m_clipOn) {
        ClampedSource<Source> clamped(source);
        m_rasteriser.add_path(clamped);
        return;
    }
    agg::conv_clip_polygon<Source> clipped(source);
    // The corners are sorted because the matrix may swap them; under a negative scale, m_clip1 can
    // end up right of or below m_clip2.
    clipped.clip_box(std::min(m_clip1.x, m_clip2.x), std::min(m_clip1.y, m_clip2.y), std::max(m_clip1.x, m_clip2.x),
                     std::max(m_clip1.y, m_clip2.y));
    ClampedSource<agg::conv_clip_polygon<Source>> clamped(clipped);
    m_rasteriser.add_path(clamped);
}

AGGRenderer::Paint AGGRenderer::ToPaint(const wxColour& colour)
{
    // An invalid colour leaves ok false, which makes the draws skip that fill or pen.
    Paint paint;
    if (colour.IsOk()) {
        paint.rgba = ToRGBA(colour);
        paint.ok = true;
    }
    return paint;
}

wxColour AGGRenderer::PenColour() const
{
    if (!m_penColour.ok)
        return wxColour();
    return wxColour(m_penColour.rgba.r, m_penColour.rgba.g, m_penColour.rgba.b);
}

void AGGRenderer::RenderSolid(const agg::rgba8& rgba, bool withOpacity)
{
    // Without withOpacity the paint goes on at full strength whatever m_alpha is.
    WithBase(withOpacity ? m_alpha : 255,
             [&](auto& base) { agg::render_scanlines_aa_solid(m_rasteriser, m_scanline, base, rgba); });
}

template <class Spans>
void AGGRenderer::RenderSpans(Spans& spans)
{
    WithBase(m_alpha, [&](auto& base) { agg::render_scanlines_aa(m_rasteriser, m_scanline, base, m_spans, spans); });
}

void AGGRenderer::GetTextExtent(const wxString& text, int* width, int* height, wxArrayInt* widths)
{
    FontEngine* engine = GetFontEngine();
    double advance = 0.0;
    // Characters without a glyph add no width but still get an entry, so widths gets one entry per
    // character, each the rounded running total; for example advances 5.4 and 5.4 give 5 and 11,
    // and width 11.
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        if (const FontEngine::Glyph* glyph = engine->GetGlyph(static_cast<unsigned>((*it).GetValue())))
            advance += glyph->advance_x;
        if (widths)
            widths->Add(static_cast<int>(std::lround(advance)));
    }
    if (width)
        *width = static_cast<int>(std::lround(advance));
    if (height)
        *height = static_cast<int>(std::lround(engine->GetLineHeight()));
}

void AGGRenderer::DrawText(const wxString& text, double x, double y)
{
    // Text uses the fill colour on the opaque base, so opacity does not apply to it.
    if (!m_fillColour.ok || !IsFinite(m_matrix) || !m_width || !m_height)
        return;
    WithOpaqueBase([&](auto& base) { DrawTextOn(base, text, x, y); });
}

template <class Base>
void AGGRenderer::DrawTextOn(Base& base, const wxString& text, double x, double y)
{
    FontEngine* engine = GetFontEngine();
    agg::renderer_scanline_aa_solid<Base> solid(base);
    solid.color(m_fillColour.rgba);

    // Glyph outlines have y pointing up: mirrored, placed on the baseline at
    // the pen position, then through the engine matrix; curves are
    // flattened in device space.
    agg::trans_affine placement;
    // conv_transform holds placement by reference, so resetting placement in the loop moves the
    // same outline to each glyph.
    agg::conv_transform<FontEngine::PathAdaptor> placed(engine->GetPath(), placement);
    agg::conv_curve<agg::conv_transform<FontEngine::PathAdaptor>> outline(placed);
    // y is the top of the line; the ascender puts the baseline below it.
    const double baseline = y + engine->GetAscender();
    double penX = x;
    GlyphCoverageCache& cache = engine->GetCoverageCache();
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const unsigned code = static_cast<unsigned>((*it).GetValue());
        const FontEngine::Glyph* glyph = engine->GetGlyph(code);
        if (!glyph)
            continue;
        // The glyph point (gx, gy) goes to (penX + gx, baseline - gy), then through the engine
        // matrix.
        placement = agg::trans_affine(1.0, 0.0, 0.0, -1.0, penX, baseline);
        placement *= m_matrix;
        penX += glyph->advance_x;
        // The key holds the font, the character, the full placement, the clip and the area size,
        // so any change to them gives a new cache entry; a glyph at a different sub-pixel position
        // is rasterised again.
        const GlyphCoverageCache::Key key = CoverageKey(engine->GetFontId(), code, placement);
        // A cache hit blends the stored coverage without touching the rasteriser.
        if (const GlyphCoverageCache::Coverage* stored = cache.Find(key)) {
            GlyphCoverageCache::Blend(*stored, base, m_fillColour.rgba);
            continue;
        }
        AddClipped(outline);
        // (An empty rasteriser has its bounds the wrong way round.)
        if (static_cast<long long>(m_rasteriser.max_y()) - m_rasteriser.min_y() >= GlyphCoverageCache::kMaxGlyphHeight) {
            agg::render_scanlines(m_rasteriser, m_scanline, solid);
            continue;
        }
        GlyphCoverageCache::Coverage coverage;
        GlyphCoverageCache::Recorder recorder(coverage);
        agg::render_scanlines(m_rasteriser, m_scanline, recorder);
        // Add returns the stored copy, which is blended just as a later hit would be.
        GlyphCoverageCache::Blend(cache.Add(key, std::move(coverage)), base, m_fillColour.rgba);
    }
}

GlyphCoverageCache::Key AGGRenderer::CoverageKey(std::uint32_t font, unsigned code,
                                                 const agg::trans_affine& placement) const
{
    GlyphCoverageCache::Key key;
    key.font = font;
    key.code = code;
    placement.store_to(key.matrix);
    // The clip is part of the key only when it is on, because the same glyph clipped differently
    // covers different pixels.
    if (m_clipOn) {
        key.clipOn = 1;
        key.clip[0] = m_clip1.x;
        key.clip[1] = m_clip1.y;
        key.clip[2] = m_clip2.x;
        key.clip[3] = m_clip2.y;
    }
    key.width = m_width;
    key.height = m_height;
    return key;
}

void AGGRenderer::DrawPath(agg::vcgen_vertex_sequence& path, bool fill)
{
    // A non-finite matrix or an empty area would give nothing to draw, so both are left out early.
    if (!IsFinite(m_matrix) || !m_width || !m_height)
        return;
    // The fill is drawn before the stroke so the stroke lies on top. An upright box on whole
    // pixels is filled directly instead of being rasterised.
    if (fill && m_fillColour.ok && !FillWholePixelBox(path)) {
        agg::conv_transform<agg::vcgen_vertex_sequence> area(path, m_matrix);
        AddClipped(area);
        RenderSolid(m_fillColour.rgba, true);
    }
    // The stroke is skipped without a pen, and also when StrokeWholePixelFrame has already drawn
    // it directly.
    if (!m_penColour.ok || StrokeWholePixelFrame(path))
        return;
    // AGG's stroke defaults: miter joins (limit 4), inner miter joins (limit
    // 1.01), butt caps. Built in user space, so the width scales with the matrix.
    agg::conv_stroke<agg::vcgen_vertex_sequence> stroke(path);
    stroke.width(m_penWidth);
    agg::conv_transform<agg::conv_stroke<agg::vcgen_vertex_sequence>> outline(stroke, m_matrix);
    AddClipped(outline);
    RenderSolid(m_penColour.rgba, true);
}

agg::trans_affine AGGRenderer::ImageMatrix() const
{
    agg::trans_affine matrix = m_matrix;
    // m_matrix maps into the area, but shapes draw on the whole picture, so the area's origin is
    // added.
    matrix *= agg::trans_affine_translation(m_origin.x, m_origin.y);
    return matrix;
}

template <class Draw>
void AGGRenderer::OnPicture(const wxRect& rect, Draw draw)
{
    // On a picture, shapes draw directly on it.
    if (m_image) {
        draw(*m_image, ImageMatrix());
        return;
    }
    // Display pixels: shapes and clip art draw into a picture of the part
    // they can reach, which goes back into the display's pixels after.
    if (!m_data || !m_width || !m_height || !IsFinite(m_matrix))
        return;
    double left = 0, top = 0, right = 0, bottom = 0;
    // The rect's four corners go through the matrix and their device bounding box is taken, so
    // rotated rects are covered too.
    const double xs[] = {double(rect.x), double(rect.x + rect.width)};
    const double ys[] = {double(rect.y), double(rect.y + rect.height)};
    bool first = true;
    for (double cx : xs) {
        for (double cy : ys) {
            double x = cx;
            double y = cy;
            m_matrix.transform(&x, &y);
            left = first ? x : std::min(left, x);
            right = first ? x : std::max(right, x);
            top = first ? y : std::min(top, y);
            bottom = first ? y : std::max(bottom, y);
            first = false;
        }
    }
    // The margin adds the pen width, scaled by the matrix's mean scale sqrt(|det|), plus 2 pixels
    // for anti-aliasing. Rect (0, 0, 10, 10) under scale 2 and shift (5, 5) spans 5 to 25; with
    // pen 1 the margin is 4, giving columns 1 to 29 before the cut to the area.
    const double margin = m_penWidth * std::sqrt(std::fabs(m_matrix.determinant())) + 2.0;
    // Clamping before the int casts keeps far geometry from overflowing them.
    auto clamp = [](double value) { return std::clamp(value, -kFar, kFar); };
    const int x1 = static_cast<int>(std::floor(clamp(left - margin)));
    const int y1 = static_cast<int>(std::floor(clamp(top - margin)));
    const int x2 = static_cast<int>(std::ceil(clamp(right + margin)));
    const int y2 = static_cast<int>(std::ceil(clamp(bottom + margin)));
    const wxRect reach = wxRect(x1, y1, x2 - x1, y2 - y1).Intersect(wxRect(0, 0, m_width, m_height));
    if (reach.width <= 0 || reach.height <= 0)
        return;
    // The picture is left uninitialised because every row is filled from the display just below.
    wxImage picture(reach.width, reach.height, false);
    const size_t rowBytes = static_cast<size_t>(reach.width) * 3;
    for (int row = 0; row < reach.height; ++row) {
        DisplayPixels::ToRGB(reinterpret_cast<const std::uint32_t*>(PixelAt(reach.x, reach.y + row)),
                             picture.GetData() + row * rowBytes, reach.width);
    }
    agg::trans_affine matrix = m_matrix;
    // The shift makes the reach's top-left the picture's (0, 0).
    matrix *= agg::trans_affine_translation(-reach.x, -reach.y);
    draw(picture, matrix);
    // The whole reach goes back, including pixels the draw did not touch.
    for (int row = 0; row < reach.height; ++row) {
        DisplayPixels::FromRGB(picture.GetData() + row * rowBytes,
                               reinterpret_cast<std::uint32_t*>(PixelAt(reach.x, reach.y + row)), reach.width);
    }
}

void AGGRenderer::DrawShape(const Shape& shape, const wxRect& rect)
{
    // Without a pen, PenColour gives an invalid wxColour to the shape.
    const wxColour pen = PenColour();
    OnPicture(rect, [&](wxImage& picture, const agg::trans_affine& matrix) {
        shape.Draw(picture, rect, pen, m_alpha, m_penWidth, matrix);
    });
}

void AGGRenderer::DrawShapeOutline(const Shape& shape, const wxRect& rect)
{
    const wxColour pen = PenColour();
    OnPicture(rect, [&](wxImage& picture, const agg::trans_affine& matrix) {
        shape.DrawColoured(picture, rect, pen, m_alpha, m_penWidth, matrix);
    });
}

void AGGRenderer::DrawGraphic(const Graphic& graphic, const wxRect& rect)
{
    OnPicture(rect, [&](wxImage& picture, const agg::trans_affine& matrix) {
        graphic.Draw(picture, rect, m_alpha, matrix);
    });
}

void AGGRenderer::DrawGraphicColoured(const Graphic& graphic, const wxRect& rect)
{
    const wxColour pen = PenColour();
    OnPicture(rect, [&](wxImage& picture, const agg::trans_affine& matrix) {
        graphic.DrawColoured(picture, rect, pen, m_alpha, m_penWidth, matrix);
    });
}

void AGGRenderer::DrawImage(const wxImage& picture, const Shape* shape, const Gradient* gradient, double x, double y)
{
    DrawPicture(picture, nullptr, shape, gradient, x, y);
}

void AGGRenderer::DrawImageWithAlpha(const wxImage& picture, const Shape* shape, const Gradient* gradient, double x,
                                     double y)
{
    // The alpha pointer is null when the picture has no alpha channel.
    DrawPicture(picture, picture.IsOk() ? picture.GetAlpha() : nullptr, shape, gradient, x, y);
}

bool AGGRenderer::WholePixelClip(wxRect& box) const
{
    // Without a clip the whole area is the box.
    box = wxRect(0, 0, m_width, m_height);
    if (!m_clipOn)
        return true;
    const double corners[] = {m_clip1.x, m_clip1.y, m_clip2.x, m_clip2.y};
    for (double corner : corners) {
        // A fractional corner cuts pixels partly, which only the rasteriser can shade, so the
        // caller takes the general way.
        if (corner != std::floor(corner))
            return false;
    }
    // Corners beyond the picture are as good as its edges.
    const auto inside = [](double value, int limit) { return static_cast<int>(std::clamp(value, 0.0, double(limit))); };
    const int left = inside(std::min(m_clip1.x, m_clip2.x), m_width);
    const int top = inside(std::min(m_clip1.y, m_clip2.y), m_height);
    const int right = inside(std::max(m_clip1.x, m_clip2.x), m_width);
    const int bottom = inside(std::max(m_clip1.y, m_clip2.y), m_height);
    box = wxRect(left, top, right - left, bottom - top);
    return true;
}

bool AGGRenderer::UprightWholePixelBox(agg::vcgen_vertex_sequence& path, wxRect& device, bool& closed) const
{
    agg::point_d corners[4];
    unsigned count = 0;
    double x = 0.0;
    double y = 0.0;
    closed = false;
    // Any command that is not a vertex, such as end_poly, is skipped, and the close flag is only
    // noted; a fifth vertex rejects the path.
    path.rewind(0);
    for (unsigned command = path.vertex(&x, &y); !agg::is_stop(command); command = path.vertex(&x, &y)) {
        if (agg::is_close(command))
            closed = true;
        if (!agg::is_vertex(command))
            continue;
        if (count == 4)
            return false;
        m_matrix.transform(&x, &y);
        if (!OnPixelEdge(x) || !OnPixelEdge(y))
            return false;
        corners[count++] = agg::point_d(x, y);
    }
    if (count != 4)
        return false;
    // Going round, each side moves along one axis only, and opposite
    // corners differ in both.
    for (unsigned i = 0; i < 4; ++i) {
        const agg::point_d& a = corners[i];
        const agg::point_d& b = corners[(i + 1) % 4];
        const agg::point_d& opposite = corners[(i + 2) % 4];
        // (0, 0), (4, 0), (4, 3), (0, 3) passes. A diamond fails because its sides move on both
        // axes, and a repeated corner fails because that side moves on neither.
        if ((a.x != b.x) == (a.y != b.y) || a.x == opposite.x || a.y == opposite.y)
            return false;
    }
    // Corners 0 and 2 are opposite, so they span the box.
    const int left = static_cast<int>(std::min(corners[0].x, corners[2].x));
    const int top = static_cast<int>(std::min(corners[0].y, corners[2].y));
    const int right = static_cast<int>(std::max(corners[0].x, corners[2].x));
    const int bottom = static_cast<int>(std::max(corners[0].y, corners[2].y));
    device = wxRect(left, top, right - left, bottom - top);
    return true;
}

bool AGGRenderer::FillWholePixelBox(agg::vcgen_vertex_sequence& path)
{
    wxRect device;
    bool closed = false;
    wxRect box;
    // Only at full opacity; an open path qualifies as well, since a fill does not need a close
    // flag.
    if (m_alpha != 255 || !UprightWholePixelBox(path, device, closed) || !WholePixelClip(box))
        return false;
    FillRows(device.Intersect(box), m_fillColour.rgba);
    return true;
}

namespace {

// The coverage a one-pixel stroke of an upright box with corners on whole
// pixels gives, by the place of a pixel: per axis 0 the pixel before the
// edge, 1 the one after it, 2 the pixels between, 3 the one before the far
// edge and 4 the one after it. Read once from the rasteriser itself, on a
// 6 × 6 box: its coverage only depends on those places, since shifts and
// lengths by whole pixels leave every pixel's share the same.
struct FrameCoverage
{
    agg::int8u cover[5][5] = {};

    FrameCoverage()
    {
        // Placing the box at 2 leaves room for the stroke's outer half-pixel at column and row 1.
        constexpr int kAt = 2;
        constexpr int kSide = 6;
        agg::vcgen_vertex_sequence frame;
        frame.add_vertex(kAt, kAt, agg::path_cmd_move_to);
        frame.add_vertex(kAt + kSide, kAt, agg::path_cmd_line_to);
        frame.add_vertex(kAt + kSide, kAt + kSide, agg::path_cmd_line_to);
        frame.add_vertex(kAt, kAt + kSide, agg::path_cmd_line_to);
        // Closing the frame makes the stroke join all four corners.
        frame.add_vertex(0.0, 0.0, agg::path_cmd_end_poly | agg::path_flags_close);
        agg::conv_stroke<agg::vcgen_vertex_sequence> stroke(frame);
        stroke.width(1.0);
        agg::rasterizer_scanline_aa<agg::rasterizer_sl_clip_dbl> rasteriser;
        rasteriser.add_path(stroke);
        agg::scanline_u8 line;
        // With nothing rasterised the table stays all zero.
        if (!rasteriser.rewind_scanlines())
            return;
        line.reset(rasteriser.min_x(), rasteriser.max_x());
        while (rasteriser.sweep_scanline(line)) {
            auto span = line.begin();
            for (unsigned n = line.num_spans(); n; --n, ++span) {
                for (int i = 0; i < span->len; ++i)
                    Record(span->x + i, line.y(), span->covers[i], kAt, kSide);
            }
        }
    }

    void Record(int x, int y, agg::int8u value, int at, int side)
    {
        const int column = Place(x - at, side);
        const int row = Place(y - at, side);
        if (column >= 0 && row >= 0)
            cover[row][column] = value;
    }

    // The place of a pixel offset from the box's first column (or row).
    static int Place(int offset, int side)
    {
        // For side 6, offset -1 gives 0, 0 gives 1, 1 to 4 give 2, 5 gives 3, 6 gives 4, and
        // anything else gives -1.
        if (offset < -1 || offset > side)
            return -1;
        if (offset == -1)
            return 0;
        if (offset == 0)
            return 1;
        if (offset == side - 1)
            return 3;
        if (offset == side)
            return 4;
        return 2;
    }
};

} // namespace

bool AGGRenderer::StrokeWholePixelFrame(agg::vcgen_vertex_sequence& path)
{
    const agg::trans_affine& m = m_matrix;
    // The table was read for a one-pixel pen with no scale, shear or rotation at full opacity, so
    // only these matrices (with any translation) can use it.
    if (m_alpha != 255 || m_penWidth != 1.0 || m.sx != 1.0 || m.sy != 1.0 || m.shx != 0.0 || m.shy != 0.0)
        return false;
    wxRect device;
    bool closed = false;
    wxRect box;
    // Sides below 2 would make the first and last pixel the same, which the five places cannot
    // describe.
    if (!UprightWholePixelBox(path, device, closed) || !closed || device.width < 2 || device.height < 2 ||
        !WholePixelClip(box))
        return false;
    // An empty clip still counts as drawn, since there is nothing left to show.
    if (box.IsEmpty())
        return true;
    // The stroke reaches into the pixels on both sides of each edge. A clip
    // on pixel edges leaves the share of every pixel inside it as it was.
    const wxRect outer(device.x - 1, device.y - 1, device.width + 2, device.height + 2);
    // The table is built once, on first use; a function-local static is initialised only once even
    // across threads.
    static const FrameCoverage coverage;
    const agg::rgba8& colour = m_penColour.rgba;
    const int innerLeft = device.x + 1;
    const int innerRight = device.x + device.width - 2;
    WithOpaqueBase([&](auto& base) {
        base.clip_box(box.x, box.y, box.GetRight(), box.GetBottom());
        for (int y = outer.y; y < outer.y + outer.height; ++y) {
            // The row's place picks the table row; with height 10, device.y - 1 gives place 0 and
            // device.y + 9 gives place 3.
            const agg::int8u* covers = coverage.cover[FrameCoverage::Place(y - device.y, device.height)];
            // Each row paints the two left pixels from places 0 and 1, the run between them at
            // place 2's constant coverage, and the two right pixels from places 3 and 4. Interior
            // rows have zero coverage at place 2, and a width of 2 leaves no run.
            base.blend_solid_hspan(outer.x, y, 2, colour, covers);
            if (covers[2] && innerLeft <= innerRight)
                base.blend_hline(innerLeft, y, innerRight, colour, covers[2]);
            base.blend_solid_hspan(device.x + device.width - 1, y, 2, colour, covers + 3);
        }
    });
    return true;
}

bool AGGRenderer::CopyPicture(const wxImage& picture, double x, double y)
{
    const agg::trans_affine& m = m_matrix;
    // Only a pure translation at full opacity can copy pixels one for one.
    if (m_alpha != 255 || m.sx != 1.0 || m.sy != 1.0 || m.shx != 0.0 || m.shy != 0.0)
        return false;
    const double left = x + m.tx;
    const double top = y + m.ty;
    // Far-away pictures go the general way, which clamps their coordinates.
    if (!OnPixelEdge(left) || !OnPixelEdge(top))
        return false;
    wxRect box;
    if (!WholePixelClip(box))
        return false;
    // OnPixelEdge bounds left and top, so the casts cannot overflow.
    const wxRect placed(static_cast<int>(left), static_cast<int>(top), picture.GetWidth(), picture.GetHeight());
    const wxRect drawn = placed.Intersect(box);
    // A picture wholly outside the box still counts as drawn.
    if (drawn.width <= 0 || drawn.height <= 0)
        return true;
    const unsigned char* rows = picture.GetData();
    const size_t rowBytes = static_cast<size_t>(drawn.width) * 3;
    for (int row = drawn.y; row < drawn.GetBottom() + 1; ++row) {
        // The source offset is the row within the picture times its width, plus the columns cut
        // off on the left; a picture placed at x -2 starts copying at its column 2.
        const size_t from = (static_cast<size_t>(row - placed.y) * placed.width + (drawn.x - placed.x)) * 3;
        if (m_pixelBytes == 4)
            DisplayPixels::FromRGB(rows + from, reinterpret_cast<std::uint32_t*>(PixelAt(drawn.x, row)), drawn.width);
        else
            std::memcpy(PixelAt(drawn.x, row), rows + from, rowBytes);
    }
    return true;
}

void AGGRenderer::DrawPicture(const wxImage& picture, const unsigned char* alpha, const Shape* shape,
                              const Gradient* gradient, double x, double y)
{
    if (!picture.IsOk() || !m_width || !m_height || !IsFinite(m_matrix))
        return;
    const int width = picture.GetWidth();
    const int height = picture.GetHeight();
    // Device pixels back to picture coordinates; a matrix without an inverse
    // draws nothing.
    agg::trans_affine imageMatrix = m_matrix;
    // invert works in place; a singular matrix leaves non-finite values, which the check below
    // catches.
    imageMatrix.invert();
    // The result maps device pixels to user space, then subtracts (x, y) to reach picture pixels.
    imageMatrix *= agg::trans_affine_translation(-x, -y);
    if (width <= 0 || height <= 0 || !IsFinite(imageMatrix))
        return;

    // Without a shape, or when the shape draws itself, the picture is cut to its own rectangle.
    const bool rectangular = !shape || shape->CanDrawWithAGG();
    // The direct copy is tried only when neither alpha nor a gradient changes any pixel.
    if (rectangular && !alpha && !gradient && CopyPicture(picture, x, y))
        return;
    agg::vcgen_vertex_sequence outline;
    if (!rectangular) {
        AGGSink<agg::vcgen_vertex_sequence> sink(&outline);
        // The shape's outline is asked for at the picture's rectangle, rounded to whole pixels.
        shape->EmitOutline(sink, wxRect(std::lround(x), std::lround(y), width, height));
    } else {
        outline.add_vertex(x, y, agg::path_cmd_move_to);
        outline.add_vertex(x + width, y, agg::path_cmd_line_to);
        outline.add_vertex(x + width, y + height, agg::path_cmd_line_to);
        outline.add_vertex(x, y + height, agg::path_cmd_line_to);
    }
    // Both outlines end with a close, so the fill covers the whole shape.
    outline.add_vertex(0.0, 0.0, agg::path_cmd_end_poly | agg::path_flags_close);
    agg::conv_transform<agg::vcgen_vertex_sequence> device(outline, m_matrix);
    AddClipped(device);

    // The interpolator maps each device pixel back through imageMatrix to the picture pixel it
    // samples.
    PictureSpan::Interpolator interpolator(imageMatrix);
    PictureSpan samples(picture.GetData(), alpha, width, height, interpolator);
    if (!gradient) {
        RenderSpans(samples);
        return;
    }
    EdgeGradientSpan fade(gradient->GetEdges(), width, height, imageMatrix);
    // Each span of samples passes through the fade before it is blended.
    agg::span_converter<PictureSpan, EdgeGradientSpan> faded(samples, fade);
    RenderSpans(faded);
}
