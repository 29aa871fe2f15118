#include "render/OffscreenBuffer.h"

#include "render/AGGContext.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// One picture pixel (red, green, blue) as Cairo's 32-bit pixel without alpha.
std::uint32_t CairoPixel(const unsigned char* rgb)
{
    return 0xFF000000u | std::uint32_t(rgb[0]) << 16 | std::uint32_t(rgb[1]) << 8 | rgb[2];
}

// Rows of box in the picture as Cairo's 32-bit pixels without alpha. All
// but a row's last pixel are read four bytes at a time (the fourth belongs
// to the next pixel), which is several times faster than byte by byte; the
// last is read alone, so nothing beyond the picture's end is touched.
void CopyRows(const wxImage& picture, const wxRect& box, unsigned char* data, int stride)
{
    const int width = picture.GetWidth();
    const unsigned char* rgb = picture.GetData();
    for (int y = box.y; y < box.GetBottom() + 1; ++y) {
        const unsigned char* from = rgb + 3 * (static_cast<size_t>(y) * width + box.x);
        auto* to = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride) + box.x;
        int x = 0;
        for (; x + 1 < box.width; ++x, from += 3) {
            std::uint32_t word;
            std::memcpy(&word, from, sizeof word);
            // Bytes r, g, b, next in memory: after the swap r g b sit in the top three.
            if constexpr (wxBYTE_ORDER == wxLITTLE_ENDIAN)
                to[x] = 0xFF000000u | __builtin_bswap32(word) >> 8;
            else
                to[x] = 0xFF000000u | word >> 8;
        }
        if (x < box.width)
            to[x] = CairoPixel(from);
    }
}

// The part of a picture placed at rect that the clip of cairo lets through,
// in picture coordinates.
wxRect ClippedPart(cairo_t* cairo, const wxRect& rect)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_clip_extents(cairo, &x1, &y1, &x2, &y2);
    const int left = static_cast<int>(std::floor(x1));
    const int top = static_cast<int>(std::floor(y1));
    const wxRect clip(left, top, static_cast<int>(std::ceil(x2)) - left, static_cast<int>(std::ceil(y2)) - top);
    wxRect part = clip.Intersect(rect);
    part.Offset(-rect.x, -rect.y);
    return part;
}

} // namespace

OffscreenBuffer::OffscreenBuffer() = default;

OffscreenBuffer::~OffscreenBuffer()
{
    Release();
}

AGGContext* OffscreenBuffer::GetContext(const wxRect& rect, const wxColour& background)
{
    if (m_image && rect == m_rect)
        return m_context.get();
    Release();
    // A rectangle without area gets an empty picture that nothing draws into.
    const bool hasArea = rect.width > 0 && rect.height > 0;
    // Cleared to black only when no background fills it.
    m_image = hasArea ? std::make_unique<wxImage>(rect.width, rect.height, !background.IsOk())
                      : std::make_unique<wxImage>();
    return Fill(MakeContext(rect), background);
}

AGGContext* OffscreenBuffer::Prepare(const wxRect& rect, const wxColour& background)
{
    if (!m_image || rect.GetSize() != m_rect.GetSize())
        return GetContext(rect, background);
    m_context.reset();
    return Fill(MakeContext(rect), background);
}

AGGContext* OffscreenBuffer::MakeContext(const wxRect& rect)
{
    m_context = std::make_unique<AGGContext>(m_image.get(), wxRect(0, 0, rect.width, rect.height));
    m_context->Translate(-rect.x, -rect.y);
    m_rect = rect;
    return m_context.get();
}

AGGContext* OffscreenBuffer::Fill(AGGContext* context, const wxColour& background)
{
    // Row by row: the toolkit's own fill of a rectangle sets each pixel
    // through a bounds check, several times slower over a whole window.
    context->Clear(background);
    return context;
}

void OffscreenBuffer::Release()
{
    m_context.reset();
    m_image.reset();
    m_surface.reset();
}

void OffscreenBuffer::SurfaceDeleter::operator()(cairo_surface_t* surface) const
{
    cairo_surface_destroy(surface);
}

void OffscreenBuffer::DrawTo(wxDC& dc)
{
    if (!m_image || !m_image->IsOk())
        return;
    // Through the DC's graphics context the picture becomes a drawable
    // surface in one pass; a DC without one takes the toolkit bitmap.
    wxGraphicsContext* context = dc.GetGraphicsContext();
    if (context && context->GetRenderer() == wxGraphicsRenderer::GetCairoRenderer()) {
        DrawThroughCairo(static_cast<cairo_t*>(context->GetNativeContext()));
        return;
    }
    if (context) {
        context->DrawBitmap(context->CreateBitmapFromImage(*m_image), m_rect.x, m_rect.y, m_rect.width,
                            m_rect.height);
        return;
    }
    dc.DrawBitmap(wxBitmap(*m_image, -1, 1.0), m_rect.x, m_rect.y, false);
}

void OffscreenBuffer::DrawThroughCairo(cairo_t* cairo)
{
    const wxRect part = ClippedPart(cairo, m_rect);
    if (part.IsEmpty())
        return;
    const int width = m_image->GetWidth();
    const int height = m_image->GetHeight();
    if (!m_surface || cairo_image_surface_get_width(m_surface.get()) != width ||
        cairo_image_surface_get_height(m_surface.get()) != height)
        m_surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    if (cairo_surface_status(m_surface.get()) != CAIRO_STATUS_SUCCESS) {
        m_surface.reset();
        return;
    }
    cairo_surface_flush(m_surface.get());
    CopyRows(*m_image, part, cairo_image_surface_get_data(m_surface.get()),
             cairo_image_surface_get_stride(m_surface.get()));
    cairo_surface_mark_dirty_rectangle(m_surface.get(), part.x, part.y, part.width, part.height);
    cairo_save(cairo);
    cairo_set_source_surface(cairo, m_surface.get(), m_rect.x, m_rect.y);
    cairo_rectangle(cairo, m_rect.x + part.x, m_rect.y + part.y, part.width, part.height);
    cairo_fill(cairo);
    cairo_restore(cairo);
}
