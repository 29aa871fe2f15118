// A picture and its anti-aliased context for one device rectangle: views ask
// it for a context at every repaint, draw, and blit the picture to the
// window. Picture and context are kept as long as the rectangle stays the
// same, and keep whatever was drawn and set last. The pixels are a 24-bit
// picture, or for windows the display's own pixels, which are shown without
// a conversion.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include <memory>

class AGGContext;
class wxDC;
class wxImage;
struct _cairo;
struct _cairo_surface;

class OffscreenBuffer
{
public:
    enum class Pixels { kPicture, kDisplay };

    explicit OffscreenBuffer(Pixels pixels = Pixels::kPicture);
    ~OffscreenBuffer();
    OffscreenBuffer(const OffscreenBuffer&) = delete;
    OffscreenBuffer& operator=(const OffscreenBuffer&) = delete;

    // The context for rect: the kept one when rect is the stored rectangle,
    // else a new picture of rect's size filled with background and a context
    // translated by (−rect.x, −rect.y), so that window device coordinates
    // land in the picture. The buffer keeps ownership.
    AGGContext* GetContext(const wxRect& rect, const wxColour& background);
    // A fresh context for rect over a picture filled with background, for
    // drawing one thing after another into the same buffer: a picture of
    // rect's size is kept and cleared, not made again, when only the
    // position changed.
    AGGContext* Prepare(const wxRect& rect, const wxColour& background);
    // Drops picture and context; the rectangle stays.
    void Release();
    // The picture, null when none or when the buffer holds display pixels;
    // the buffer keeps ownership.
    wxImage* GetImage() const { return m_image.get(); }
    // A copy of what the buffer holds, in either kind of pixels; an invalid
    // picture when it holds none.
    wxImage CopyImage() const;
    // Draws the picture at the rectangle's position; nothing without one.
    // Through a Cairo DC only the part inside the DC's clip is copied.
    void DrawTo(wxDC& dc);

private:
    // A context over the picture, translated so that rect's corner lands at 0, 0.
    AGGContext* MakeContext(const wxRect& rect);
    // Copies the picture's pixels inside the clip of cairo into the kept
    // surface and paints them there.
    void DrawThroughCairo(_cairo* cairo);
    // Fills the whole picture with background, when it is set; gives context back.
    AGGContext* Fill(AGGContext* context, const wxColour& background);
    // Makes the pixels for a rectangle of size; a new Cairo surface is
    // always black, a picture only when clear says so.
    void MakePixels(const wxSize& size, bool clear);
    bool HasPixels() const;
    wxSize GetPixelSize() const;
    // Makes the kept surface match the picture's size; false when Cairo cannot.
    bool EnsureSurface(const wxSize& size);

    Pixels m_pixels;
    wxRect m_rect;
    std::unique_ptr<wxImage> m_image;
    // Display pixels: a rectangle without area has none.
    bool m_hasDisplayPixels = false;
    std::unique_ptr<AGGContext> m_context;
    struct SurfaceDeleter {
        void operator()(_cairo_surface* surface) const;
    };
    // The pixels as Cairo draws them, made again when the size changes: the
    // display pixels themselves, or a copy of the picture's.
    std::unique_ptr<_cairo_surface, SurfaceDeleter> m_surface;
};
