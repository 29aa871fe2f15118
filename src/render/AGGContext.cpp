/*
 * Draws onto an image or onto display pixels through an AGGRenderer, which holds the pen, fill,
 * font, clip box and current matrix. Lines, polygons and point sets become AGG vertex paths or
 * single pixels through the helpers below. Shapes, graphics and pictures go to the renderer's own
 * routines. Transforms are premultiplied into the renderer's matrix, and PushMatrix and PopMatrix
 * save and restore copies of it in last-in, first-out order.
 */
#include "render/AGGContext.h"

#include "render/AGGRenderer.h"
#include "render/FontRegistry.h"
#include "render/PointList.h"
#include "render/RealPointList.h"
#include "render/Shape.h"
#include "render/TransAffineList.h"
#include "render/TransformedImageProxy.h"

#include <wx/font.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Overloads for each element type the helpers iterate over: wxPoint values from arrays, and
// pointers to wxPoint or wxRealPoint.
agg::point_d Coordinates(const wxPoint& p)
{
    return agg::point_d(p.x, p.y);
}

agg::point_d Coordinates(const wxPoint* p)
{
    return agg::point_d(p->x, p->y);
}

agg::point_d Coordinates(const wxRealPoint* p)
{
    return agg::point_d(p->x, p->y);
}

// An open or closed path through the points in order, drawn (closed paths
// filled); nothing for no points.
template <class Iterator>
void DrawThrough(AGGRenderer& renderer, Iterator begin, Iterator end, bool closed)
{
    if (begin == end)
        return;
    agg::vcgen_vertex_sequence path;
    // The first vertex starts the path and each later one adds a line to it, so a single point
    // gives a path with no segment.
    unsigned command = agg::path_cmd_move_to;
    for (Iterator it = begin; it != end; ++it) {
        const agg::point_d p = Coordinates(*it);
        path.add_vertex(p.x, p.y, command);
        command = agg::path_cmd_line_to;
    }
    if (closed)
        path.add_vertex(0.0, 0.0, agg::path_cmd_end_poly | agg::path_flags_close);
    renderer.DrawPath(path, closed);
}

template <class Iterator>
void SetPixels(AGGRenderer& renderer, Iterator begin, Iterator end)
{
    // Each point is set as one pixel through the renderer, with no path built.
    for (Iterator it = begin; it != end; ++it) {
        const agg::point_d p = Coordinates(*it);
        renderer.SetPixel(p.x, p.y);
    }
}

}

AGGContext::AGGContext(wxImage* image, const wxRect& area)
    : m_renderer(std::make_unique<AGGRenderer>(image, area)), m_matrices(std::make_unique<TransAffineList>())
{
    // The list owns the saved matrices, so DeleteNode in PopMatrix and the list's own destruction
    // free them.
    m_matrices->DeleteContents(true);
}

AGGContext::AGGContext(const DisplayPixels& pixels, const wxRect& area)
    : m_renderer(std::make_unique<AGGRenderer>(pixels, area)), m_matrices(std::make_unique<TransAffineList>())
{
    // Same set-up as the image constructor, but drawing into display pixels.
    m_matrices->DeleteContents(true);
}

AGGContext::~AGGContext() = default;

wxSize AGGContext::GetSize()
{
    return m_renderer->GetSize();
}

void AGGContext::SetPen(const wxColour& colour, int width, int, int)
{
    // Only the colour and width reach the renderer; the two unnamed int parameters are ignored.
    m_renderer->SetPen(colour, width);
}

void AGGContext::SetFillColour(const wxColour& colour)
{
    m_renderer->SetFillColour(colour);
}

void AGGContext::SetOpacity(int percent)
{
    // The percentage is clamped to 0..100, then scaled to an alpha of 0..255 with integer
    // division: 50 gives 12750 / 100 = 127, and 150 is clamped to 100 and gives 255.
    m_renderer->SetAlpha(static_cast<unsigned char>(std::clamp(percent, 0, 100) * 255 / 100));
}

void AGGContext::SetFont(const wxString& face, int pointSize, int style, int weight, bool)
{
    // Only wxFONTWEIGHT_BOLD and wxFONTSTYLE_ITALIC are passed on as such; any other weight or
    // style draws as regular, and the underline flag is ignored.
    m_renderer->SelectFont(face, pointSize, weight == wxFONTWEIGHT_BOLD, style == wxFONTSTYLE_ITALIC);
}

void AGGContext::SetWxFont(const wxFont& font)
{
    SetFont(MapFontFace(font.GetFaceName()), font.GetPointSize(), font.GetStyle(), font.GetWeight(),
            font.GetUnderlined());
}

void AGGContext::PushMatrix()
{
    // Saves a copy of the current matrix at the front of the list. PopMatrix takes from the front,
    // so saves and restores pair up last in, first out.
    m_matrices->Insert(new agg::trans_affine(m_renderer->GetMatrix()));
}

void AGGContext::PopMatrix()
{
    TransAffineList::compatibility_iterator front = m_matrices->GetFirst();
    // A pop with nothing saved leaves the current matrix as it is.
    if (!front)
        return;
    m_renderer->GetMatrix() = *front->GetData();
    m_matrices->DeleteNode(front);
}

void AGGContext::RotateAround(const wxPoint& centre, double radians)
{
    // A positive angle turns counter-clockwise on the y-down screen, which is
    // AGG's rotation by the negative angle.
    agg::trans_affine rotation = agg::trans_affine_translation(-centre.x, -centre.y);
    rotation *= agg::trans_affine_rotation(-radians);
    rotation *= agg::trans_affine_translation(centre.x, centre.y);
    // The rotation moves the centre to the origin, turns, and moves it back. Premultiplying
    // applies it before the existing matrix, so the centre is in the coordinates the draw calls
    // use.
    m_renderer->GetMatrix().premultiply(rotation);
}

double AGGContext::GetRotation(const wxPoint& at)
{
    const agg::trans_affine& matrix = m_renderer->GetMatrix();
    // Maps the point and its neighbour one unit to the right through the matrix; the angle of the
    // mapped step is the rotation at that point.
    double x1 = at.x, y1 = at.y, x2 = at.x + 1, y2 = at.y;
    matrix.transform(&x1, &y1);
    matrix.transform(&x2, &y2);
    const double theta = std::atan2(y2 - y1, x2 - x1);
    if (theta < 0)
        return -theta;
    // A negative atan2 result is a counter-clockwise turn on the y-down screen and is returned as
    // its size; a positive one is returned as 2π minus it, so the result lies in [0, 2π). For
    // example, after RotateAround by π/2, the step (1,0) maps to (0,-1); atan2 gives -π/2, and π/2
    // is returned.
    return theta > 0 ? 2 * M_PI - theta : 0.0;
}

void AGGContext::Translate(int dx, int dy)
{
    // Premultiplied, so the shift is applied in the draw calls' coordinates, before any scale
    // already set: after Scale(2, 2), Translate(10, 0) moves drawings by 20 pixels.
    m_renderer->GetMatrix().premultiply(agg::trans_affine_translation(dx, dy));
}

void AGGContext::Scale(double sx, double sy)
{
    m_renderer->GetMatrix().premultiply(agg::trans_affine_scaling(sx, sy));
}

void AGGContext::ResetMatrix()
{
    // Drops every translation, rotation and scale, but leaves the saved matrices on the list.
    m_renderer->GetMatrix().reset();
}

void AGGContext::SetClippingRect(const wxRect& rect)
{
    // The rectangle's size becomes the box's far corner: (10, 20, 30, 40) gives x from 10 to 40
    // and y from 20 to 60.
    m_renderer->SetClipBox(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
}

void AGGContext::ResetClipping()
{
    m_renderer->ResetClipBox();
}

void AGGContext::GetTextExtent(const wxString& text, int* width, int* height)
{
    m_renderer->GetTextExtent(text, width, height, nullptr);
}

void AGGContext::GetPartialTextExtents(const wxString& text, wxArrayInt& widths)
{
    m_renderer->GetTextExtent(text, nullptr, nullptr, &widths);
}

void AGGContext::Clear(const wxColour& colour)
{
    m_renderer->Clear(colour);
}

void AGGContext::DrawPoint(const wxPoint& p)
{
    m_renderer->SetPixel(p.x, p.y);
}

void AGGContext::DrawPoints(const wxPoint* points, size_t count)
{
    SetPixels(*m_renderer, points, points + count);
}

void AGGContext::DrawPointList(const PointList& points)
{
    SetPixels(*m_renderer, points.begin(), points.end());
}

void AGGContext::DrawRealPointList(const RealPointList& points)
{
    SetPixels(*m_renderer, points.begin(), points.end());
}

void AGGContext::DrawRectangle(const wxRect& rect)
{
    // The corners run clockwise on screen to x+width and y+height and are drawn as a closed
    // polygon, so the rectangle is filled like any polygon.
    const wxPoint corners[] = {rect.GetTopLeft(), wxPoint(rect.x + rect.width, rect.y),
                               wxPoint(rect.x + rect.width, rect.y + rect.height),
                               wxPoint(rect.x, rect.y + rect.height)};
    DrawPolygon(corners, 4);
}

void AGGContext::DrawLine(const wxPoint& from, const wxPoint& to)
{
    const wxPoint ends[] = {from, to};
    // Two points as an open path, which is never filled.
    DrawLines(ends, 2);
}

void AGGContext::DrawLines(const wxPoint* points, size_t count)
{
    DrawThrough(*m_renderer, points, points + count, false);
}

void AGGContext::DrawLineList(const PointList& points)
{
    DrawThrough(*m_renderer, points.begin(), points.end(), false);
}

void AGGContext::DrawRealLineList(const RealPointList& points)
{
    DrawThrough(*m_renderer, points.begin(), points.end(), false);
}

void AGGContext::DrawText(const wxPoint& topLeft, const wxString& text)
{
    m_renderer->DrawText(text, topLeft.x, topLeft.y);
}

void AGGContext::DrawPolygon(const wxPoint* points, size_t count)
{
    DrawThrough(*m_renderer, points, points + count, true);
}

void AGGContext::DrawPolygonList(const PointList& points)
{
    DrawThrough(*m_renderer, points.begin(), points.end(), true);
}

void AGGContext::DrawRealPolygonList(const RealPointList& points)
{
    DrawThrough(*m_renderer, points.begin(), points.end(), true);
}

void AGGContext::DrawShape(const Shape& shape, const wxRect& rect)
{
    // Shapes the renderer can draw itself are drawn directly. Any other shape is drawn as a filled
    // polygon through its outline points, whose list the unique_ptr frees on return.
    if (shape.CanDrawWithAGG()) {
        m_renderer->DrawShape(shape, rect);
        return;
    }
    std::unique_ptr<RealPointList> outline(shape.CreateRealOutline(rect));
    DrawRealPolygonList(*outline);
}

void AGGContext::DrawShapeOutline(const Shape& shape, const wxRect& rect)
{
    // For a shape the renderer cannot draw, the outline call draws the same filled polygon as
    // DrawShape.
    if (shape.CanDrawWithAGG())
        m_renderer->DrawShapeOutline(shape, rect);
    else
        DrawShape(shape, rect);
}

void AGGContext::DrawGraphic(const Graphic& graphic, const wxRect& rect)
{
    m_renderer->DrawGraphic(graphic, rect);
}

void AGGContext::DrawGraphicColoured(const Graphic& graphic, const wxRect& rect)
{
    m_renderer->DrawGraphicColoured(graphic, rect);
}

void AGGContext::DrawImage(const wxPoint& topLeft, const wxImage& image)
{
    DrawPicture(topLeft, image, nullptr, nullptr);
}

void AGGContext::DrawPicture(const wxPoint& topLeft, const wxImage& picture, const Shape* shape,
                             const Gradient* gradient)
{
    // Valid images with an alpha channel take the renderer's alpha path; every other image,
    // including one that is not valid, goes to DrawImage.
    if (picture.IsOk() && picture.HasAlpha())
        m_renderer->DrawImageWithAlpha(picture, shape, gradient, topLeft.x, topLeft.y);
    else
        m_renderer->DrawImage(picture, shape, gradient, topLeft.x, topLeft.y);
}

void AGGContext::DrawImageProxy(TransformedImageProxy& proxy, const wxRect& source, const wxRect& destination)
{
    // The masked picture belongs to a proxy another thread may also ask:
    // it is read under the proxy's lock.
    auto lock = proxy.Lock();
    // The lock lasts until the function returns, so it also covers DrawPicture's use of the
    // picture. A missing or invalid picture draws nothing.
    const wxImage* picture = proxy.GetMaskedImage(source, destination.GetSize());
    if (!picture || !picture->IsOk())
        return;
    DrawPicture(destination.GetTopLeft(), *picture, proxy.GetShape(), proxy.GetGradient());
}
