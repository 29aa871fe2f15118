// The drawing context over a toolkit device context (window paint contexts,
// memory contexts, the mask context of the transformed picture proxy). It
// keeps its own matrix and transforms every point itself, rounding each
// coordinate to a whole device pixel. It has no opacity and draws no clip
// art; pictures are drawn at their destination's position, and only the
// matrix's rotation reaches them. GUI thread only.
#pragma once

#include "render/AffineTransformation.h"
#include "render/RenderContext.h"

#include <memory>

class AffineTransformationList;
class wxDC;

class DCContext : public RenderContext
{
public:
    // dc is not owned and must outlive the context. Text is drawn without a
    // background box.
    explicit DCContext(wxDC* dc);
    // Selects the null pen and brush, so that the context's pens and brushes
    // are let go before the device context goes on.
    ~DCContext() override;
    DCContext(const DCContext&) = delete;
    DCContext& operator=(const DCContext&) = delete;

    // A user point as a device point, and back.
    wxPoint TransformPoint(const wxPoint& p) const;
    wxPoint InverseTransformPoint(const wxPoint& p) const;

    wxSize GetSize() override;
    void SetPen(const wxColour& colour, int width, int join, int cap) override;
    void SetFillColour(const wxColour& colour) override;
    void SetOpacity(int percent) override;
    void SetFont(const wxString& face, int pointSize, int style, int weight, bool underlined) override;
    void SetWxPen(const wxPen& pen) override;
    void SetWxBrush(const wxBrush& brush) override;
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

private:
    wxPoint TransformRealPoint(const wxRealPoint& p) const;

    AffineTransformation m_matrix;
    std::unique_ptr<AffineTransformationList> m_matrices;
    wxDC* m_dc;
};
