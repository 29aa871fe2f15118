// The drawing interface of the program. Pages, thumbnails, offscreen page
// images and the pictures inside skinned controls are all drawn through it;
// the anti-aliased context rasterises into a 24-bit picture, the
// device-context one forwards to a toolkit device context.
//
// Coordinates are user coordinates, y downwards, mapped to device pixels by
// the context's current matrix. Every matrix operation is composed in front of
// the current matrix: the new operation acts on a point first. Angles are
// radians, positive counter-clockwise on the screen. Pen join and cap, font
// style and weight are the toolkit's numbers (join 120 bevel, cap 132 butt;
// style 90 normal, 93 italic; weight 400 normal, 700 bold). An invalid colour
// means no colour. Opacity is a whole percentage 0 to 100.
#pragma once

#include <wx/colour.h>
#include <wx/dynarray.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cstddef>

class Graphic;
class PointList;
class RealPointList;
class Shape;
class TransformedImageProxy;
class wxBrush;
class wxFont;
class wxImage;
class wxPen;

class RenderContext
{
public:
    virtual ~RenderContext() = default;

    // Size of the drawing surface in device pixels.
    virtual wxSize GetSize() = 0;

    virtual void SetPen(const wxColour& colour, int width, int join, int cap) = 0;
    // Fill colour, also the text colour.
    virtual void SetFillColour(const wxColour& colour) = 0;
    // Opacity of later fills, strokes, shapes, graphics and images.
    virtual void SetOpacity(int percent) = 0;
    virtual void SetFont(const wxString& face, int pointSize, int style, int weight, bool underlined) = 0;
    virtual void SetWxPen(const wxPen& pen);
    virtual void SetWxBrush(const wxBrush& brush);
    virtual void SetWxFont(const wxFont& font);

    // Saves the current matrix; PopMatrix restores the latest saved one and
    // does nothing when none is saved.
    virtual void PushMatrix() = 0;
    virtual void PopMatrix() = 0;
    // Translates by −centre, rotates, translates back, then the old matrix.
    virtual void RotateAround(const wxPoint& centre, double radians) = 0;
    // Counter-clockwise screen angle of the user x axis at a point, [0, 2π).
    virtual double GetRotation(const wxPoint& at) = 0;
    virtual void Translate(int dx, int dy) = 0;
    virtual void Scale(double sx, double sy) = 0;
    // Identity matrix; the saved matrices stay.
    virtual void ResetMatrix() = 0;

    // Restricts drawing to a rectangle in user coordinates.
    virtual void SetClippingRect(const wxRect& rect) = 0;
    virtual void ResetClipping() = 0;

    // Size of one line of text in the current font; null pointers are skipped.
    virtual void GetTextExtent(const wxString& text, int* width, int* height) = 0;
    // Appends per character the width of the text up to and including it.
    virtual void GetPartialTextExtents(const wxString& text, wxArrayInt& widths) = 0;

    // Fills the whole surface, ignoring matrix, clipping and opacity.
    virtual void Clear(const wxColour& colour) = 0;
    virtual void DrawPoint(const wxPoint& p) = 0;
    virtual void DrawPoints(const wxPoint* points, size_t count) = 0;
    virtual void DrawPointList(const PointList& points) = 0;
    virtual void DrawRealPointList(const RealPointList& points) = 0;
    virtual void DrawRectangle(const wxRect& rect) = 0;
    virtual void DrawLine(const wxPoint& from, const wxPoint& to) = 0;
    virtual void DrawLines(const wxPoint* points, size_t count) = 0;
    virtual void DrawLineList(const PointList& points) = 0;
    virtual void DrawRealLineList(const RealPointList& points) = 0;
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    // One line of text; the point is the top of the line box.
    virtual void DrawText(const wxPoint& topLeft, const wxString& text) = 0;
    virtual void DrawPolygon(const wxPoint* points, size_t count) = 0;
    virtual void DrawPolygonList(const PointList& points) = 0;
    virtual void DrawRealPolygonList(const RealPointList& points) = 0;
    // A shape fitted to a rectangle, filled and outlined.
    virtual void DrawShape(const Shape& shape, const wxRect& rect) = 0;
    // A shape drawn in the pen colour and width.
    virtual void DrawShapeOutline(const Shape& shape, const wxRect& rect) = 0;
    // Clip art in its own colours.
    virtual void DrawGraphic(const Graphic& graphic, const wxRect& rect) = 0;
    // Clip art in the pen colour.
    virtual void DrawGraphicColoured(const Graphic& graphic, const wxRect& rect) = 0;
    // An image at its pixel size.
    virtual void DrawImage(const wxPoint& topLeft, const wxImage& image) = 0;
    // The part source of a picture into a destination rectangle.
    virtual void DrawImageProxy(TransformedImageProxy& proxy, const wxRect& source, const wxRect& destination) = 0;
};
