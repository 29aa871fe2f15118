/*
 * Keeps the pixels of one device rectangle and an AGGContext over them, either as a wxImage or,
 * for display pixels, as a Cairo RGB24 image surface. GetContext reuses the context while the
 * rectangle is unchanged; otherwise it releases everything, makes new pixels and a translated
 * context, and fills them. Prepare keeps pixels of the same size. DrawTo paints through Cairo when
 * it can, and otherwise makes a bitmap from the picture or from a copy of the surface. m_surface
 * serves both as the display pixels and as the picture's staging copy.
 */
#include "render/OffscreenBuffer.h"

#include "render/AGGContext.h"
#include "render/DisplayPixels.h"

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

// Rows of box in the picture as Cairo's 32-bit pixels without alpha.
void CopyRows(const wxImage& picture, const wxRect& box, unsigned char* data, int stride)
{
    const int width = picture.GetWidth();
    const unsigned char* rgb = picture.GetData();
    // Rows run from box.y through its bottom inclusive, and each starts box.x pixels in, at 3
    // bytes per picture pixel and 4 per surface pixel: box (2, 1, 3, 2) copies rows 1 and 2, three
    // pixels each.
    for (int y = box.y; y < box.GetBottom() + 1; ++y) {
        DisplayPixels::FromRGB(rgb + 3 * (static_cast<size_t>(y) * width + box.x),
                               reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride) + box.x,
                               box.width);
    }
}

// The part of a picture placed at rect that the clip of cairo lets through,
// in picture coordinates.
wxRect ClippedPart(cairo_t* cairo, const wxRect& rect)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Flooring the start and taking the ceiling of the end widens partial pixels to whole ones: a
    // clip from 10.5 to 20.2 becomes 10 with width 11.
    cairo_clip_extents(cairo, &x1, &y1, &x2, &y2);
    const int left = static_cast<int>(std::floor(x1));
    const int top = static_cast<int>(std::floor(y1));
    const wxRect clip(left, top, static_cast<int>(std::ceil(x2)) - left, static_cast<int>(std::ceil(y2)) - top);
    // Intersecting in window coordinates and then shifting by rect's corner gives picture pixels:
    // with rect at (100, 50), a clip from (120, 60) yields a part starting at (20, 10).
    wxRect part = clip.Intersect(rect);
    part.Offset(-rect.x, -rect.y);
    return part;
}

} // namespace

OffscreenBuffer::OffscreenBuffer(Pixels pixels) : m_pixels(pixels) {}

OffscreenBuffer::~OffscreenBuffer()
{
    Release();
}

bool OffscreenBuffer::HasPixels() const
{
    // Display pixels count as made even when a zero-area or failed surface left none, so
    // GetContext reuses that state for the same rectangle.
    return m_pixels == Pixels::kDisplay ? m_hasDisplayPixels : m_image != nullptr;
}

wxSize OffscreenBuffer::GetPixelSize() const
{
    // An empty wxImage made for a zero-area rectangle is not OK, so its size reads as 0×0.
    if (m_pixels == Pixels::kPicture)
        return m_image && m_image->IsOk() ? m_image->GetSize() : wxSize();
    if (!m_surface)
        return wxSize();
    return wxSize(cairo_image_surface_get_width(m_surface.get()), cairo_image_surface_get_height(m_surface.get()));
}

void OffscreenBuffer::MakePixels(const wxSize& size, bool clear)
{
    // A rectangle without area gets empty pixels that nothing draws into.
    const bool hasArea = size.x > 0 && size.y > 0;
    if (m_pixels == Pixels::kPicture) {
        // The third wxImage argument says whether the data is cleared to black.
        m_image = hasArea ? std::make_unique<wxImage>(size.x, size.y, clear) : std::make_unique<wxImage>();
        return;
    }
    // Set before the surface is made, so a failed surface still counts and is not tried again for
    // the same rectangle; GetPixelSize then reads 0×0 and DrawTo draws nothing.
    m_hasDisplayPixels = true;
    if (hasArea && !EnsureSurface(size))
        m_surface.reset();
}

AGGContext* OffscreenBuffer::GetContext(const wxRect& rect, const wxColour& background)
{
    // Reuse keeps what was drawn and the context's state; any other rectangle, even one of the
    // same size, starts from nothing.
    if (HasPixels() && rect == m_rect)
        return m_context.get();
    // Dropping everything first keeps the old context from outliving the pixels replaced beneath
    // it.
    Release();
    // Cleared to black only when no background fills it.
    MakePixels(rect.GetSize(), !background.IsOk());
    return Fill(MakeContext(rect), background);
}

AGGContext* OffscreenBuffer::Prepare(const wxRect& rect, const wxColour& background)
{
    // A 200×30 rectangle moved from y 0 to y 30 keeps its picture and is only refilled.
    if (!HasPixels() || rect.GetSize() != m_rect.GetSize())
        return GetContext(rect, background);
    // Reset first, so two contexts never exist over the same pixels at once.
    m_context.reset();
    return Fill(MakeContext(rect), background);
}

AGGContext* OffscreenBuffer::MakeContext(const wxRect& rect)
{
    // With the translation below, a point at rect.x, rect.y draws into pixel 0, 0.
    const wxRect area(0, 0, rect.width, rect.height);
    if (m_pixels == Pixels::kPicture) {
        m_context = std::make_unique<AGGContext>(m_image.get(), area);
    } else {
        DisplayPixels pixels;
        // Without a surface the context gets default-constructed DisplayPixels.
        if (m_surface) {
            // Cairo must be flushed before its image data is touched directly.
            cairo_surface_flush(m_surface.get());
            pixels.data = cairo_image_surface_get_data(m_surface.get());
            pixels.width = cairo_image_surface_get_width(m_surface.get());
            pixels.height = cairo_image_surface_get_height(m_surface.get());
            pixels.stride = cairo_image_surface_get_stride(m_surface.get());
        }
        m_context = std::make_unique<AGGContext>(pixels, area);
    }
    m_context->Translate(-rect.x, -rect.y);
    // Stored here, so GetContext, Prepare and DrawTo all see the rectangle of the latest context.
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
    // The context goes first, before the pixels it points into.
    m_context.reset();
    m_image.reset();
    m_surface.reset();
    m_hasDisplayPixels = false;
}

wxImage OffscreenBuffer::CopyImage() const
{
    // Copy is deep, so the result shares no data with the buffer's picture.
    if (m_pixels == Pixels::kPicture)
        return m_image ? m_image->Copy() : wxImage();
    if (!m_surface)
        return wxImage();
    cairo_surface_flush(m_surface.get());
    const wxSize size = GetPixelSize();
    wxImage picture(size.x, size.y, false);
    const unsigned char* data = cairo_image_surface_get_data(m_surface.get());
    const int stride = cairo_image_surface_get_stride(m_surface.get());
    for (int y = 0; y < size.y; ++y) {
        // Rows are read at the surface's stride and written tightly at 3 bytes per pixel: row y of
        // a 10-pixel-wide picture starts at byte 30·y.
        DisplayPixels::ToRGB(reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride),
                             picture.GetData() + static_cast<size_t>(y) * size.x * 3, size.x);
    }
    return picture;
}

void OffscreenBuffer::SurfaceDeleter::operator()(cairo_surface_t* surface) const
{
    cairo_surface_destroy(surface);
}

bool OffscreenBuffer::EnsureSurface(const wxSize& size)
{
    // The surface is kept while its size matches, so repeated draws at one size create no new one.
    if (!m_surface || cairo_image_surface_get_width(m_surface.get()) != size.x ||
        cairo_image_surface_get_height(m_surface.get()) != size.y)
        m_surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y));
    // A failed create still returns a surface object in an error status; dropping it lets callers
    // treat the failure as no surface.
    if (cairo_surface_status(m_surface.get()) != CAIRO_STATUS_SUCCESS) {
        m_surface.reset();
        return false;
    }
    return true;
}

void OffscreenBuffer::DrawTo(wxDC& dc)
{
    if (!HasPixels() || GetPixelSize().x <= 0 || GetPixelSize().y <= 0)
        return;
    // Through the DC's graphics context the pixels are painted as a Cairo
    // surface; a DC without one takes a toolkit bitmap.
    wxGraphicsContext* context = dc.GetGraphicsContext();
    // Only the Cairo renderer's native context is a cairo_t, so the cast is limited to it.
    if (context && context->GetRenderer() == wxGraphicsRenderer::GetCairoRenderer()) {
        DrawThroughCairo(static_cast<cairo_t*>(context->GetNativeContext()));
        return;
    }
    // Holding the converted copy in a local keeps the reference below valid until drawing ends.
    const wxImage picture = m_image ? wxImage() : CopyImage();
    const wxImage& shown = m_image ? *m_image : picture;
    if (context) {
        context->DrawBitmap(context->CreateBitmapFromImage(shown), m_rect.x, m_rect.y, m_rect.width, m_rect.height);
        return;
    }
    // Screen depth at scale 1 maps one picture pixel to one device pixel; false draws without a
    // mask.
    dc.DrawBitmap(wxBitmap(shown, -1, 1.0), m_rect.x, m_rect.y, false);
}

void OffscreenBuffer::DrawThroughCairo(cairo_t* cairo)
{
    const wxRect part = ClippedPart(cairo, m_rect);
    if (part.IsEmpty())
        return;
    if (m_pixels == Pixels::kPicture) {
        // A picture is staged into a kept surface of its own size; when Cairo cannot make one,
        // nothing is drawn.
        if (!EnsureSurface(m_image->GetSize()))
            return;
        cairo_surface_flush(m_surface.get());
        // Only the clipped part is copied; display pixels need no copy, since AGG drew into the
        // surface itself.
        CopyRows(*m_image, part, cairo_image_surface_get_data(m_surface.get()),
                 cairo_image_surface_get_stride(m_surface.get()));
    }
    // Cairo must be told about pixels written behind its back, or it may paint stale cached data.
    cairo_surface_mark_dirty_rectangle(m_surface.get(), part.x, part.y, part.width, part.height);
    cairo_save(cairo);
    // The surface's corner lands on m_rect's, and filling only the part's rectangle limits
    // painting to the pixels just copied; save and restore leave the caller's source and path as
    // they were.
    cairo_set_source_surface(cairo, m_surface.get(), m_rect.x, m_rect.y);
    cairo_rectangle(cairo, m_rect.x + part.x, m_rect.y + part.y, part.width, part.height);
    cairo_fill(cairo);
    cairo_restore(cairo);
}
