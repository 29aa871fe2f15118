// The anti-aliased drawing engine behind AGGContext: draws with AGG into a
// rectangular area of a 24-bit RGB picture or of the display's pixels,
// device pixel (0, 0) being the area's top-left pixel. It keeps the drawing state (matrix from user to
// device coordinates, pen, fill, opacity, clip box) and performs the
// primitives: paths, pixels, text, shapes, clip art and pictures.
//
// Nothing outside the area is ever written. Fills, strokes, shapes, clip art
// and pictures blend at the engine's opacity; text is drawn opaque. One
// engine is used by one thread at a time; text goes through the calling
// thread's font engine.
#pragma once

#include "render/DisplayPixels.h"
#include "render/GlyphCoverageCache.h"

#include <agg_color_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_rendering_buffer.h>
#include <agg_scanline_u.h>
#include <agg_span_allocator.h>
#include <agg_trans_affine.h>
#include <agg_vcgen_vertex_sequence.h>

#include <wx/colour.h>
#include <wx/dynarray.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class Gradient;
class Graphic;
class Shape;
class wxImage;

class AGGRenderer
{
public:
    // area must lie inside the image; the image is not owned.
    AGGRenderer(wxImage* image, const wxRect& area);
    // The same on the display's pixels; shapes and clip art go through a
    // picture of the part they reach.
    AGGRenderer(const DisplayPixels& pixels, const wxRect& area);
    AGGRenderer(const AGGRenderer&) = delete;
    AGGRenderer& operator=(const AGGRenderer&) = delete;

    wxSize GetSize() const { return wxSize(m_width, m_height); }

    agg::trans_affine& GetMatrix() { return m_matrix; }
    void SetFillColour(const wxColour& colour) { m_fillColour = ToPaint(colour); }
    void SetPen(const wxColour& colour, double width)
    {
        m_penColour = ToPaint(colour);
        m_penWidth = width;
    }
    // Opacity as 0..255.
    void SetAlpha(unsigned char alpha) { m_alpha = alpha; }

    // Clips later drawing to the device box spanned by the two corners as
    // the current matrix maps them.
    void SetClipBox(double x1, double y1, double x2, double y2);
    void ResetClipBox() { m_clipOn = false; }

    bool SelectFont(const wxString& face, int pointSize, bool bold, bool italic);

    // Every pixel of the area; matrix, clip and opacity do not apply.
    void Clear(const wxColour& colour);
    // One pixel in the pen colour at the rounded device position, unblended;
    // a point outside the area is ignored.
    void SetPixel(double x, double y);

    // Advances of the glyphs in the current font: the whole width, the line
    // height and, per character, the rounded width up to it. Null pointers
    // are skipped.
    void GetTextExtent(const wxString& text, int* width, int* height, wxArrayInt* widths);
    // One line of text in the fill colour, the top of the line box at (x, y).
    void DrawText(const wxString& text, double x, double y);

    // Fills (when fill is true and the fill colour is set) and strokes (when
    // the pen colour is set) a path given in user coordinates.
    void DrawPath(agg::vcgen_vertex_sequence& path, bool fill);

    void DrawShape(const Shape& shape, const wxRect& rect);
    void DrawShapeOutline(const Shape& shape, const wxRect& rect);
    void DrawGraphic(const Graphic& graphic, const wxRect& rect);
    void DrawGraphicColoured(const Graphic& graphic, const wxRect& rect);

    // A picture without alpha channel with its top-left at user (x, y),
    // bilinear, cut to shape's outline when the shape does not draw itself,
    // faded at the gradient's edges. Both may be null.
    void DrawImage(const wxImage& picture, const Shape* shape, const Gradient* gradient, double x, double y);
    // A picture with its own alpha channel, cut and faded the same way: the
    // outline of a polygon shape clips it and its alpha still applies inside.
    void DrawImageWithAlpha(const wxImage& picture, const Shape* shape, const Gradient* gradient, double x,
                            double y);

private:
    using Rasteriser = agg::rasterizer_scanline_aa<agg::rasterizer_sl_clip_dbl>;

    // Adds a device-space source to the cleared rasteriser, clipped to the
    // clip box when clipping is on.
    template <class Source>
    void AddClipped(Source& source);
    // Renders the rasteriser's coverage in a solid colour, at the engine's
    // opacity or opaque.
    void RenderSolid(const agg::rgba8& rgba, bool withOpacity);
    template <class Spans>
    void RenderSpans(Spans& spans);
    void DrawPicture(const wxImage& picture, const unsigned char* alpha, const Shape* shape,
                     const Gradient* gradient, double x, double y);
    // Copies the rows of an opaque picture that the matrix only moves by
    // whole device pixels, at full opacity and inside a clip box of whole
    // pixels: the samples then fall on pixel centres and every pixel is
    // fully covered, so the copy is what the spans would draw. False, and
    // nothing drawn, for any other case.
    bool CopyPicture(const wxImage& picture, double x, double y);
    // Fills a path that is an upright rectangle with corners on whole device
    // pixels at full opacity row by row, as the rasteriser would cover it
    // (every pixel inside fully, none outside). False, and nothing drawn,
    // for any other path.
    bool FillWholePixelBox(agg::vcgen_vertex_sequence& path);
    // Strokes a closed path that is such a box one device pixel wide at full
    // opacity, when the matrix only moves and the clip box has whole-pixel
    // edges, row by row with the coverage the rasteriser gives
    // such a frame. False, and nothing drawn, for any other case.
    bool StrokeWholePixelFrame(agg::vcgen_vertex_sequence& path);
    // The device box of a path of four corners on whole device pixels that
    // form an upright rectangle; closed tells whether the path is closed.
    bool UprightWholePixelBox(agg::vcgen_vertex_sequence& path, wxRect& device, bool& closed) const;
    // What the coverage of a glyph drawn through placement depends on.
    GlyphCoverageCache::Key CoverageKey(std::uint32_t font, unsigned code, const agg::trans_affine& placement) const;
    // Sets every pixel of a box inside the picture to a colour.
    void FillRows(const wxRect& box, const agg::rgba8& rgba);
    // The device box drawing is clipped to, when its edges are whole pixels.
    bool WholePixelClip(wxRect& box) const;
    // The matrix handed to shapes and clip art, which draw into the whole image.
    agg::trans_affine ImageMatrix() const;
    unsigned char* PixelAt(int x, int y) const;
    void Attach(unsigned char* data, int width, int height, int stride, int pixelBytes, const wxRect& area);
    // One pixel in a colour, in the pixels' own layout.
    void SetRGB(unsigned char* pixel, const agg::rgba8& rgba) const;
    // Calls draw with a base renderer of the pixels' format: behind the
    // opacity mask when alpha is below 255.
    template <class Draw>
    void WithBase(unsigned char alpha, Draw draw);
    template <class Draw>
    void WithOpaqueBase(Draw draw);
    template <class Base>
    void DrawTextOn(Base& base, const wxString& text, double x, double y);
    // Calls draw with a 24-bit picture and the matrix from user coordinates
    // into it: the picture itself, or on display pixels a copy of the part
    // that a drawing of rect can reach, copied back after.
    template <class Draw>
    void OnPicture(const wxRect& rect, Draw draw);

    agg::trans_affine m_matrix;
    Rasteriser m_rasteriser;
    agg::scanline_u8 m_scanline;
    agg::rendering_buffer m_buffer;
    wxImage* m_image; // null on display pixels
    unsigned char* m_data = nullptr;
    int m_stride = 0;
    int m_pixelBytes = 3;
    wxPoint m_origin;
    int m_width = 0;
    int m_height = 0;
    agg::span_allocator<agg::rgba8> m_spans;
    // Colours are kept as plain values: copying a toolkit colour changes the
    // unguarded reference count it shares with every copy, and worker threads
    // draw with the same colour objects (the stock ones among them) as the
    // GUI thread.
    struct Paint
    {
        agg::rgba8 rgba;
        bool ok = false;
    };
    static Paint ToPaint(const wxColour& colour);
    // A colour object of this thread's own for the drawing calls that take one.
    wxColour PenColour() const;

    Paint m_fillColour;
    Paint m_penColour;
    double m_penWidth = 0.0;
    bool m_clipOn = false;
    agg::point_d m_clip1;
    agg::point_d m_clip2;
    unsigned char m_alpha = 255;
};
