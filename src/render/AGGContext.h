// The drawing context that rasterises anti-aliased into an area of a 24-bit
// RGB picture, or of the display's pixels, through the engine AGGRenderer. The context keeps the stack of
// saved matrices; the engine keeps matrix, pen, fill, opacity and clip box.
// The font is the drawing thread's current engine font, shared by all
// anti-aliased contexts on that thread. The picture is not owned and must
// outlive the context.
#pragma once

#include "render/RenderContext.h"

#include <memory>

class AGGRenderer;
struct DisplayPixels;
class Gradient;
class TransAffineList;

class AGGContext : public RenderContext
{
public:
    // Draws into area (in picture pixels, inside the picture); device (0, 0)
    // is area's top-left. Identity matrix, no clip, full opacity, no pen and
    // no fill colour.
    AGGContext(wxImage* image, const wxRect& area);
    // The same on the display's pixels, which must outlive the context.
    AGGContext(const DisplayPixels& pixels, const wxRect& area);
    ~AGGContext() override;
    AGGContext(const AGGContext&) = delete;
    AGGContext& operator=(const AGGContext&) = delete;

    wxSize GetSize() override;
    void SetPen(const wxColour& colour, int width, int join, int cap) override;
    void SetFillColour(const wxColour& colour) override;
    void SetOpacity(int percent) override;
    void SetFont(const wxString& face, int pointSize, int style, int weight, bool underlined) override;
    void SetWxFont(const wxFont& font) override;

    void PushMatrix() override;
    void PopMatrix() override;
    void RotateAround(const wxPoint& centre, double radians) override;
    double GetRotation(const wxPoint& at) override;
    void Translate(int dx, int dy) override;
    void Scale(double sx, double sy) override;
    void ResetMatrix() override;

    void SetClippingRect(const wxRect& rect) override;
    void ResetClipping() override;

    void GetTextExtent(const wxString& text, int* width, int* height) override;
    void GetPartialTextExtents(const wxString& text, wxArrayInt& widths) override;

    void Clear(const wxColour& colour) override;
    void DrawPoint(const wxPoint& p) override;
    void DrawPoints(const wxPoint* points, size_t count) override;
    void DrawPointList(const PointList& points) override;
    void DrawRealPointList(const RealPointList& points) override;
    void DrawRectangle(const wxRect& rect) override;
    void DrawLine(const wxPoint& from, const wxPoint& to) override;
    void DrawLines(const wxPoint* points, size_t count) override;
    void DrawLineList(const PointList& points) override;
    void DrawRealLineList(const RealPointList& points) override;
    void Reserved1() override {}
    void Reserved2() override {}
    void DrawText(const wxPoint& topLeft, const wxString& text) override;
    void DrawPolygon(const wxPoint* points, size_t count) override;
    void DrawPolygonList(const PointList& points) override;
    void DrawRealPolygonList(const RealPointList& points) override;
    void DrawShape(const Shape& shape, const wxRect& rect) override;
    void DrawShapeOutline(const Shape& shape, const wxRect& rect) override;
    void DrawGraphic(const Graphic& graphic, const wxRect& rect) override;
    void DrawGraphicColoured(const Graphic& graphic, const wxRect& rect) override;
    void DrawImage(const wxPoint& topLeft, const wxImage& image) override;
    void DrawImageProxy(TransformedImageProxy& proxy, const wxRect& source, const wxRect& destination) override;

    // Draws a picture with its top-left at topLeft, through its own alpha
    // channel when it has one, cut to the shape's outline when the shape
    // does not draw itself, faded at the gradient's edges. Shape and
    // gradient may be null.
    void DrawPicture(const wxPoint& topLeft, const wxImage& picture, const Shape* shape, const Gradient* gradient);

private:
    std::unique_ptr<AGGRenderer> m_renderer;
    std::unique_ptr<TransAffineList> m_matrices;
};
