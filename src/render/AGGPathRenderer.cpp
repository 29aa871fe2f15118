/*
 * Builds a vector graphic from SVG bytes and draws it in four modes. The parser created in Load
 * calls back the building methods. BeginPath starts a new path in the one shared vertex storage
 * and pushes a copy of the current attributes. The setters change the top of that attribute stack,
 * and EndPath copies the finished attributes into the path's record before popping. Each Render
 * method first maps the bounds onto the target rectangle with BuildMapping, then hands the whole
 * graphic to an SVGPainter built on the stack, whose mode decides between own colours, coverage,
 * outline or one colour.
 */
#include "render/AGGPathRenderer.h"

#include "render/SVGException.h"
#include "render/SVGPainter.h"
#include "render/SVGParser.h"

#include <algorithm>

namespace {

// Red sits in the lowest byte and alpha in the highest; for example 0x80FF0000 gives red 0, green
// 0, blue 255 and alpha 128.
agg::rgba8 Unpack(unsigned rgba)
{
    return agg::rgba8(rgba & 0xff, (rgba >> 8) & 0xff, (rgba >> 16) & 0xff, (rgba >> 24) & 0xff);
}

}

void AGGPathRenderer::Load(const char* data, int length)
{
    // The parser is built on this object and fills it through the building methods below, so any
    // exception it throws leaves the graphic only partly built.
    SVGParser parser(*this);
    parser.Parse(data, length);
}

void AGGPathRenderer::BeginPath()
{
    // The push comes first so the new path starts from the enclosing attributes. Its record keeps
    // the index of its first vertex, and SetVertexBounds ends each path where the next one starts,
    // so paths must be begun in storage order.
    PushAttributes();
    const unsigned start = m_storage.start_new_path();
    m_paths.push_back(CurrentAttributes());
    m_paths.back().startIndex = start;
}

void AGGPathRenderer::EndPath()
{
    if (m_paths.empty())
        throw agg::svg::exception("end_path : The path was not begun");
    // Copying the whole stack entry would overwrite startIndex with the stack entry's own value,
    // so the index is saved and put back.
    const unsigned start = m_paths.back().startIndex;
    m_paths.back() = CurrentAttributes();
    m_paths.back().startIndex = start;
    PopAttributes();
}

void AGGPathRenderer::PushAttributes()
{
    // The first push starts from default attributes; each later push copies the top, so nested
    // groups inherit what their parent set.
    m_attributeStack.push_back(m_attributeStack.empty() ? PathAttributes() : m_attributeStack.back());
}

void AGGPathRenderer::PopAttributes()
{
    if (m_attributeStack.empty())
        throw agg::svg::exception("pop_attr : Attribute stack is empty");
    m_attributeStack.pop_back();
}

PathAttributes& AGGPathRenderer::CurrentAttributes()
{
    if (m_attributeStack.empty())
        throw agg::svg::exception("cur_attr : Attribute stack is empty");
    return m_attributeStack.back();
}

void AGGPathRenderer::MoveTo(double x, double y, bool relative)
{
    relative ? m_storage.move_rel(x, y) : m_storage.move_to(x, y);
}

void AGGPathRenderer::LineTo(double x, double y, bool relative)
{
    relative ? m_storage.line_rel(x, y) : m_storage.line_to(x, y);
}

void AGGPathRenderer::HorizontalLineTo(double x, bool relative)
{
    // A horizontal or vertical line takes its other coordinate from the last vertex, so it is
    // dropped while the storage holds no vertex yet.
    if (m_storage.total_vertices() == 0)
        return;
    relative ? m_storage.hline_rel(x) : m_storage.hline_to(x);
}

void AGGPathRenderer::VerticalLineTo(double y, bool relative)
{
    if (m_storage.total_vertices() == 0)
        return;
    relative ? m_storage.vline_rel(y) : m_storage.vline_to(y);
}

void AGGPathRenderer::QuadraticCurveTo(double x1, double y1, double x, double y, bool relative)
{
    relative ? m_storage.curve3_rel(x1, y1, x, y) : m_storage.curve3(x1, y1, x, y);
}

void AGGPathRenderer::CubicCurveTo(double x1, double y1, double x2, double y2, double x, double y, bool relative)
{
    relative ? m_storage.curve4_rel(x1, y1, x2, y2, x, y) : m_storage.curve4(x1, y1, x2, y2, x, y);
}

void AGGPathRenderer::SmoothQuadraticCurveTo(double x, double y, bool relative)
{
    relative ? m_storage.curve3_rel(x, y) : m_storage.curve3(x, y);
}

void AGGPathRenderer::SmoothCubicCurveTo(double x2, double y2, double x, double y, bool relative)
{
    relative ? m_storage.curve4_rel(x2, y2, x, y) : m_storage.curve4(x2, y2, x, y);
}

void AGGPathRenderer::CloseSubpath()
{
    // The close flag ends the subpath as a closed polygon, so a stroke joins its last point back
    // to its first.
    m_storage.end_poly(agg::path_flags_close);
}

void AGGPathRenderer::SetFillColour(const agg::rgba8& colour)
{
    CurrentAttributes().fillColour = colour;
    // Giving a colour also turns fill on, so a colour after SetNoFill fills again.
    CurrentAttributes().fill = true;
}

void AGGPathRenderer::SetNoFill()
{
    CurrentAttributes().fill = false;
}

void AGGPathRenderer::SetFillOpacity(double opacity)
{
    // Only alpha changes here; a later SetFillColour replaces it with the new colour's own alpha,
    // so opacity must come after the colour.
    CurrentAttributes().fillColour.a = SVGPainter::AlphaFrom(opacity);
}

void AGGPathRenderer::SetStrokeColour(const agg::rgba8& colour)
{
    CurrentAttributes().strokeColour = colour;
    CurrentAttributes().stroke = true;
}

void AGGPathRenderer::SetNoStroke()
{
    CurrentAttributes().stroke = false;
}

void AGGPathRenderer::SetStrokeOpacity(double opacity)
{
    CurrentAttributes().strokeColour.a = SVGPainter::AlphaFrom(opacity);
}

void AGGPathRenderer::SetStrokeWidth(double width)
{
    CurrentAttributes().strokeWidth = width;
}

void AGGPathRenderer::SetLineJoin(int join)
{
    CurrentAttributes().lineJoin = join;
}

void AGGPathRenderer::SetLineCap(int cap)
{
    CurrentAttributes().lineCap = cap;
}

void AGGPathRenderer::SetMiterLimit(double limit)
{
    CurrentAttributes().miterLimit = limit;
}

agg::trans_affine& AGGPathRenderer::CurrentTransform()
{
    return CurrentAttributes().transform;
}

void AGGPathRenderer::SetBounds(double viewX, double viewY, double viewWidth, double viewHeight)
{
    // The viewBox is used only when both its sides are positive; otherwise the bounds come from
    // the vertices.
    if (viewWidth > 0 && viewHeight > 0) {
        m_x1 = viewX;
        m_y1 = viewY;
        m_x2 = viewX + viewWidth;
        m_y2 = viewY + viewHeight;
        return;
    }
    SetVertexBounds();
}

// The smallest rectangle around every vertex (control points included), each
// under its own path's transform; (1, 1, 0, 0) without any vertex.
void AGGPathRenderer::SetVertexBounds()
{
    // Starting with the corners the wrong way round leaves width and height at -1 when no vertex
    // is found, so BuildMapping refuses to draw.
    m_x1 = m_y1 = 1.0;
    m_x2 = m_y2 = 0.0;
    bool any = false;
    for (size_t p = 0; p < m_paths.size(); ++p) {
        // A path ends where the next path starts; the last path runs to the end of the storage.
        const unsigned end = p + 1 < m_paths.size() ? m_paths[p + 1].startIndex : m_storage.total_vertices();
        for (unsigned i = m_paths[p].startIndex; i < end; ++i) {
            double x = 0;
            double y = 0;
            // Commands that are not vertices, such as end_poly, carry no point and are skipped.
            if (!agg::is_vertex(m_storage.vertex(i, &x, &y)))
                continue;
            // Each vertex goes through its own path's transform, so the bounds cover the graphic
            // as it will appear.
            m_paths[p].transform.transform(&x, &y);
            m_x1 = any ? std::min(m_x1, x) : x;
            m_y1 = any ? std::min(m_y1, y) : y;
            m_x2 = any ? std::max(m_x2, x) : x;
            m_y2 = any ? std::max(m_y2, y) : y;
            any = true;
        }
    }
}

bool AGGPathRenderer::BuildMapping(const wxRect& rect, const agg::trans_affine& matrix,
                                   agg::trans_affine& mapping) const
{
    const double width = m_x2 - m_x1;
    const double height = m_y2 - m_y1;
    // A graphic without area (a lone horizontal line, no vertex at all) has
    // no scale onto the target: it draws nothing.
    if (!(width > 0 && height > 0))
        return false;
    // The transforms apply in order: bounds to origin, scale to rect, move to rect, then matrix.
    // With bounds (10, 20)-(110, 70) and rect (0, 0, 200, 100), the scale is 2 by 2, so (110, 70)
    // goes to (100, 50) and then to (200, 100).
    mapping = agg::trans_affine_translation(-m_x1, -m_y1);
    mapping *= agg::trans_affine_scaling(rect.width / width, rect.height / height);
    mapping *= agg::trans_affine_translation(rect.x, rect.y);
    mapping *= matrix;
    return true;
}

void AGGPathRenderer::RenderOwnColours(unsigned char* rgb, int width, int height, const wxRect& rect,
                                       const agg::trans_affine& matrix, double opacity) const
{
    agg::trans_affine mapping;
    if (!BuildMapping(rect, matrix, mapping))
        return;
    // The painter lives only for this call, so concurrent draws share nothing but the read-only
    // graphic.
    SVGPainter painter(*this, SVGPainter::Mode::OwnColours);
    painter.SetOpacity(opacity);
    painter.PaintRGB(rgb, width, height, mapping);
}

void AGGPathRenderer::RenderMask(unsigned char* alpha, int width, int height, const wxRect& rect,
                                 const agg::trans_affine& matrix) const
{
    agg::trans_affine mapping;
    if (!BuildMapping(rect, matrix, mapping))
        return;
    // Mask mode writes 8-bit coverage into the gray buffer, not colour.
    SVGPainter(*this, SVGPainter::Mode::Mask).PaintGray(alpha, width, height, mapping);
}

void AGGPathRenderer::RenderOutline(unsigned char* rgb, int width, int height, const wxRect& rect, unsigned rgba,
                                    double penWidth, const agg::trans_affine& matrix) const
{
    agg::trans_affine mapping;
    if (!BuildMapping(rect, matrix, mapping))
        return;
    SVGPainter painter(*this, SVGPainter::Mode::Outline);
    painter.SetColour(Unpack(rgba));
    // The pen width is in device pixels, so it does not grow with the mapping's scale.
    painter.SetPenWidth(penWidth);
    painter.PaintRGB(rgb, width, height, mapping);
}

void AGGPathRenderer::RenderOneColour(unsigned char* rgb, int width, int height, const wxRect& rect, unsigned rgba,
                                      const agg::trans_affine& matrix) const
{
    agg::trans_affine mapping;
    if (!BuildMapping(rect, matrix, mapping))
        return;
    SVGPainter painter(*this, SVGPainter::Mode::OneColour);
    painter.SetColour(Unpack(rgba));
    painter.PaintRGB(rgb, width, height, mapping);
}
