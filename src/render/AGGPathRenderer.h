// A parsed SVG graphic: every vertex of every path in one AGG vertex storage,
// one attribute record per path in document order, and the drawing rectangle
// (viewBox or vertex bounds) that is mapped onto a target rectangle when it
// is drawn. Built by the SVG reader (LoadSVG); read-only afterwards.
//
// Drawing keeps its whole pipeline on the stack of each call, so one graphic
// may be drawn by several threads at once.
#pragma once

#include "render/PathAttributes.h"

#include <agg_path_storage.h>
#include <agg_trans_affine.h>

#include <wx/gdicmn.h>

#include <vector>

class AGGPathRenderer
{
public:
    AGGPathRenderer() = default;
    AGGPathRenderer(const AGGPathRenderer&) = delete;
    AGGPathRenderer& operator=(const AGGPathRenderer&) = delete;

    // Reads SVG bytes into this graphic and sets the bounds; throws
    // agg::svg::exception on anything it cannot read.
    void Load(const char* data, int length);

    // Drawing. Each maps the bounds onto rect, then applies matrix, and
    // blends over what the buffer holds. A graphic whose bounds have no area
    // draws nothing.
    // 24-bit RGB pixels in the paths' own colours, alpha scaled by opacity 0..1.
    void RenderOwnColours(unsigned char* rgb, int width, int height, const wxRect& rect,
                          const agg::trans_affine& matrix, double opacity) const;
    // 8-bit coverage: fills and strokes paint 255 at their own alpha.
    void RenderMask(unsigned char* alpha, int width, int height, const wxRect& rect,
                    const agg::trans_affine& matrix) const;
    // Every path stroked, none filled, in rgba (red in bits 0-7, alpha in
    // 24-31) at penWidth device pixels.
    void RenderOutline(unsigned char* rgb, int width, int height, const wxRect& rect, unsigned rgba,
                       double penWidth, const agg::trans_affine& matrix) const;
    // Fills and strokes as the paths ask, all in rgba.
    void RenderOneColour(unsigned char* rgb, int width, int height, const wxRect& rect, unsigned rgba,
                         const agg::trans_affine& matrix) const;

    // Building, used by the reader; all work on the top of the attribute stack.
    void BeginPath();
    void EndPath();
    void PushAttributes();
    void PopAttributes();
    PathAttributes& CurrentAttributes();

    void MoveTo(double x, double y, bool relative);
    void LineTo(double x, double y, bool relative);
    void HorizontalLineTo(double x, bool relative);
    void VerticalLineTo(double y, bool relative);
    void QuadraticCurveTo(double x1, double y1, double x, double y, bool relative);
    void CubicCurveTo(double x1, double y1, double x2, double y2, double x, double y, bool relative);
    // The first control point reflects the previous one about the current point.
    void SmoothQuadraticCurveTo(double x, double y, bool relative);
    void SmoothCubicCurveTo(double x2, double y2, double x, double y, bool relative);
    void CloseSubpath();

    void SetFillColour(const agg::rgba8& colour);
    void SetNoFill();
    void SetFillOpacity(double opacity);
    void SetStrokeColour(const agg::rgba8& colour);
    void SetNoStroke();
    void SetStrokeOpacity(double opacity);
    void SetStrokeWidth(double width);
    void SetLineJoin(int join);
    void SetLineCap(int cap);
    void SetMiterLimit(double limit);
    agg::trans_affine& CurrentTransform();

    // Sets the bounds from a viewBox, or from the vertices when its width or
    // height is not positive.
    void SetBounds(double viewX, double viewY, double viewWidth, double viewHeight);

    double GetX1() const { return m_x1; }
    double GetY1() const { return m_y1; }
    double GetX2() const { return m_x2; }
    double GetY2() const { return m_y2; }
    const agg::path_storage& GetStorage() const { return m_storage; }
    const std::vector<PathAttributes>& GetPaths() const { return m_paths; }

private:
    void SetVertexBounds();
    // Maps the bounds onto rect, then matrix; false when the bounds have no
    // area.
    bool BuildMapping(const wxRect& rect, const agg::trans_affine& matrix, agg::trans_affine& mapping) const;

    agg::path_storage m_storage;
    std::vector<PathAttributes> m_paths;
    std::vector<PathAttributes> m_attributeStack;
    double m_x1 = 0.0;
    double m_y1 = 0.0;
    double m_x2 = 0.0;
    double m_y2 = 0.0;
};
