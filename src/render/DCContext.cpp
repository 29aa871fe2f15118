/*
 * Maps every user point through m_matrix itself and hands the rounded results to the toolkit
 * context as its logical coordinates. Saved matrices form a stack in m_matrices, newest at the
 * front, which PushMatrix and PopMatrix share with the current m_matrix. Each polygon or polyline
 * call copies its points into one vector of transformed points and makes a single toolkit call,
 * while point calls draw one point at a time. Filling also sets the text colour (SetFillColour,
 * SetWxBrush), so text is drawn in the colour last filled with.
 */
#include "render/DCContext.h"

#include "foundation/Numbers.h"
#include "render/AffineTransformationList.h"
#include "render/FontRegistry.h"
#include "render/PointList.h"
#include "render/RealPointList.h"
#include "render/RectHelpers.h"
#include "render/Shape.h"
#include "render/TransformedImageProxy.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/region.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

const int kDefaultFamily = 70;

}

DCContext::DCContext(wxDC* dc) : m_matrices(std::make_unique<AffineTransformationList>()), m_dc(dc)
{
    // The list owns its matrices: DeleteNode in PopMatrix and the list's own destruction delete
    // them.
    m_matrices->DeleteContents(true);
    m_dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

DCContext::~DCContext()
{
    m_dc->SetPen(wxNullPen);
    m_dc->SetBrush(wxNullBrush);
}

wxPoint DCContext::TransformPoint(const wxPoint& p) const
{
    // lround takes halves away from zero: with a = 1, b = 0, tx = 0.5 the user x 2 gives 2.5 and
    // the pixel 3.
    return wxPoint(int(std::lround(m_matrix.a * p.x + m_matrix.b * p.y + m_matrix.tx)),
                   int(std::lround(m_matrix.c * p.x + m_matrix.d * p.y + m_matrix.ty)));
}

wxPoint DCContext::TransformRealPoint(const wxRealPoint& p) const
{
    // The real point is rounded to whole user units before the matrix applies, so under Scale(10,
    // 10) the point (0.4, 0) lands on (0, 0), not (4, 0).
    return TransformPoint(wxPoint(int(std::lround(p.x)), int(std::lround(p.y))));
}

wxPoint DCContext::InverseTransformPoint(const wxPoint& p) const
{
    const AffineTransformation& m = m_matrix;
    // Takes off the translation, then solves the 2×2 linear part by Cramer's rule; with a = d = 2,
    // b = c = 0, tx = 10, ty = 0 the point (30, 4) gives (10, 2).
    const double det = m.a * m.d - m.b * m.c;
    const double dx = p.x - m.tx;
    const double dy = p.y - m.ty;
    return wxPoint(int(std::lround((m.d * dx - m.b * dy) / det)), int(std::lround((m.a * dy - m.c * dx) / det)));
}

wxSize DCContext::GetSize()
{
    return m_dc->GetSize();
}

void DCContext::SetPen(const wxColour& colour, int width, int join, int cap)
{
    // An invalid colour means no outline: the transparent pen is selected and width, join and cap
    // are ignored.
    if (!colour.IsOk()) {
        m_dc->SetPen(*wxTRANSPARENT_PEN);
        return;
    }
    // The pen from the global list is shared; setting join and cap gives
    // this one its own data.
    wxPen pen = CachedPen(colour, width, wxPENSTYLE_SOLID);
    // join and cap must be the toolkit's wxPenJoin and wxPenCap values; they are cast as given.
    pen.SetJoin(static_cast<wxPenJoin>(join));
    pen.SetCap(static_cast<wxPenCap>(cap));
    m_dc->SetPen(pen);
}

void DCContext::SetFillColour(const wxColour& colour)
{
    // An invalid colour means no fill, and the text colour stays as it was.
    if (!colour.IsOk()) {
        m_dc->SetBrush(*wxTRANSPARENT_BRUSH);
        return;
    }
    m_dc->SetBrush(CachedBrush(colour, wxBRUSHSTYLE_SOLID));
    m_dc->SetTextForeground(colour);
}

void DCContext::SetOpacity(int)
{
}

void DCContext::SetFont(const wxString& face, int pointSize, int style, int weight, bool underlined)
{
    m_dc->SetFont(MakeFont(pointSize, kDefaultFamily, style, weight, underlined, face));
}

void DCContext::SetWxPen(const wxPen& pen)
{
    m_dc->SetPen(pen);
}

void DCContext::SetWxBrush(const wxBrush& brush)
{
    m_dc->SetBrush(brush);
    // A brush that is not Ok leaves the text colour unchanged.
    if (brush.IsOk())
        m_dc->SetTextForeground(brush.GetColour());
}

void DCContext::SetWxFont(const wxFont& font)
{
    m_dc->SetFont(font);
}

void DCContext::PushMatrix()
{
    // Insert puts the copy at the front, so the front is the most recently pushed matrix.
    m_matrices->Insert(new AffineTransformation(m_matrix));
}

void DCContext::PopMatrix()
{
    AffineTransformationList::compatibility_iterator front = m_matrices->GetFirst();
    // Popping an empty stack does nothing and keeps the current matrix.
    if (!front)
        return;
    m_matrix = *front->GetData();
    m_matrices->DeleteNode(front);
}

void DCContext::RotateAround(const wxPoint& centre, double radians)
{
    m_matrix.Translate(centre.x, centre.y);
    m_matrix.Rotate(radians);
    m_matrix.Translate(-centre.x, -centre.y);
}

double DCContext::GetRotation(const wxPoint& at)
{
    // Measures the direction the matrix gives to a one-unit step along x starting at the given
    // point.
    const wxRealPoint from = m_matrix.Apply(wxRealPoint(at.x, at.y));
    const wxRealPoint to = m_matrix.Apply(wxRealPoint(at.x + 1, at.y));
    const double theta = std::atan2(to.y - from.y, to.x - from.x);
    // The result is −theta brought into [0, 2π): a step turned straight down in pixels (theta =
    // π/2) gives 3π/2, one turned up (theta = −π/2) gives π/2.
    if (theta < 0)
        return -theta;
    return theta > 0 ? 2 * M_PI - theta : 0.0;
}

void DCContext::Translate(int dx, int dy)
{
    m_matrix.Translate(dx, dy);
}

void DCContext::Scale(double sx, double sy)
{
    m_matrix.Scale(sx, sy);
}

void DCContext::ResetMatrix()
{
    m_matrix = AffineTransformation();
}

void DCContext::SetClippingRect(const wxRect& rect)
{
    // The four corners are transformed one by one, so under a rotated matrix the clip is the
    // turned quadrilateral, not its bounding box.
    const wxPoint corners[] = {
        rect.GetTopLeft(),
        wxPoint(rect.x + rect.width, rect.y),
        wxPoint(rect.x + rect.width, rect.y + rect.height),
        wxPoint(rect.x, rect.y + rect.height),
    };
    wxPoint device[4];
    for (int i = 0; i < 4; ++i) {
        const wxPoint p = TransformPoint(corners[i]);
        // SetDeviceClippingRegion takes device coordinates, so the transformed points also pass
        // through the toolkit context's own logical-to-device mapping.
        device[i] = wxPoint(m_dc->LogicalToDeviceX(p.x), m_dc->LogicalToDeviceY(p.y));
    }
    // A new clipping area replaces the old one instead of narrowing it.
    m_dc->DestroyClippingRegion();
    m_dc->SetDeviceClippingRegion(wxRegion(4, device, wxODDEVEN_RULE));
}

void DCContext::ResetClipping()
{
    m_dc->DestroyClippingRegion();
}

void DCContext::GetTextExtent(const wxString& text, int* width, int* height)
{
    wxCoord w = 0;
    wxCoord h = 0;
    m_dc->GetTextExtent(text, &w, &h);
    // Either pointer may be null when only one measure is wanted.
    if (width)
        *width = w;
    if (height)
        *height = h;
}

void DCContext::GetPartialTextExtents(const wxString& text, wxArrayInt& widths)
{
    m_dc->GetPartialTextExtents(text, widths);
}

void DCContext::Clear(const wxColour& colour)
{
    // The brush stays the context's background brush after the clear.
    m_dc->SetBackground(CachedBrush(colour, wxBRUSHSTYLE_SOLID));
    m_dc->Clear();
}

void DCContext::DrawPoint(const wxPoint& p)
{
    m_dc->DrawPoint(TransformPoint(p));
}

void DCContext::DrawPoints(const wxPoint* points, size_t count)
{
    // Each point is transformed and drawn with a separate device call.
    for (size_t i = 0; i < count; ++i)
        DrawPoint(points[i]);
}

void DCContext::DrawPointList(const PointList& points)
{
    for (const wxPoint* p : points)
        DrawPoint(*p);
}

void DCContext::DrawRealPointList(const RealPointList& points)
{
    // Real points are rounded to whole user units first, as in TransformRealPoint.
    for (const wxRealPoint* p : points)
        m_dc->DrawPoint(TransformRealPoint(*p));
}

void DCContext::DrawRectangle(const wxRect& rect)
{
    // A visible outline stays inside the rectangle, as the toolkit draws it.
    const wxPen& pen = m_dc->GetPen();
    // With an outline, a 10 × 10 rectangle at (0, 0) gets the corners (0, 0), (9, 0), (9, 9), (0,
    // 9); without one, (10, 10) is the far corner.
    const bool outlined = pen.IsOk() && pen.GetStyle() != wxPENSTYLE_TRANSPARENT;
    const int inset = outlined ? 1 : 0;
    const int right = rect.x + rect.width - inset;
    const int bottom = rect.y + rect.height - inset;
    const wxPoint corners[] = {rect.GetTopLeft(), wxPoint(right, rect.y), wxPoint(right, bottom),
                               wxPoint(rect.x, bottom)};
    // Drawn as a polygon so that the matrix's rotation and skew reach the rectangle.
    DrawPolygon(corners, 4);
}

void DCContext::DrawLine(const wxPoint& from, const wxPoint& to)
{
    m_dc->DrawLine(TransformPoint(from), TransformPoint(to));
}

namespace {

// The device points of a run of user points.
template <class Transform>
std::vector<wxPoint> DevicePoints(const wxPoint* points, size_t count, Transform transform)
{
    std::vector<wxPoint> device;
    // Space for every point is taken at once, since each input point gives exactly one device
    // point.
    device.reserve(count);
    for (size_t i = 0; i < count; ++i)
        device.push_back(transform(points[i]));
    return device;
}

template <class List, class Transform>
std::vector<wxPoint> DevicePointsOf(const List& list, Transform transform)
{
    std::vector<wxPoint> device;
    device.reserve(list.GetCount());
    for (const auto* p : list)
        device.push_back(transform(*p));
    return device;
}

}

void DCContext::DrawLines(const wxPoint* points, size_t count)
{
    if (count == 0)
        return;
    // count 0 returns before any toolkit call; the toolkit is given the transformed copy, never
    // the caller's array.
    const auto device = DevicePoints(points, count, [this](const wxPoint& p) { return TransformPoint(p); });
    m_dc->DrawLines(int(device.size()), device.data());
}

void DCContext::DrawLineList(const PointList& points)
{
    const auto device = DevicePointsOf(points, [this](const wxPoint& p) { return TransformPoint(p); });
    // An empty list draws nothing.
    if (!device.empty())
        m_dc->DrawLines(int(device.size()), device.data());
}

void DCContext::DrawRealLineList(const RealPointList& points)
{
    const auto device = DevicePointsOf(points, [this](const wxRealPoint& p) { return TransformRealPoint(p); });
    if (!device.empty())
        m_dc->DrawLines(int(device.size()), device.data());
}

void DCContext::DrawText(const wxPoint& topLeft, const wxString& text)
{
    // Only the anchor is transformed: the text keeps the font's size and turns by the matrix's
    // rotation at that point, converted to the degrees DrawRotatedText takes.
    m_dc->DrawRotatedText(text, TransformPoint(topLeft), RadiansToDegrees(GetRotation(topLeft)));
}

void DCContext::DrawPolygon(const wxPoint* points, size_t count)
{
    if (count == 0)
        return;
    const auto device = DevicePoints(points, count, [this](const wxPoint& p) { return TransformPoint(p); });
    // Offsets are 0 because the points are already transformed; odd-even decides which parts of a
    // self-crossing outline are filled.
    m_dc->DrawPolygon(int(device.size()), device.data(), 0, 0, wxODDEVEN_RULE);
}

void DCContext::DrawPolygonList(const PointList& points)
{
    const auto device = DevicePointsOf(points, [this](const wxPoint& p) { return TransformPoint(p); });
    if (!device.empty())
        m_dc->DrawPolygon(int(device.size()), device.data(), 0, 0, wxODDEVEN_RULE);
}

void DCContext::DrawRealPolygonList(const RealPointList& points)
{
    const auto device = DevicePointsOf(points, [this](const wxRealPoint& p) { return TransformRealPoint(p); });
    if (!device.empty())
        m_dc->DrawPolygon(int(device.size()), device.data(), 0, 0, wxODDEVEN_RULE);
}

void DCContext::DrawShape(const Shape& shape, const wxRect& rect)
{
    // The outline the shape creates is owned here and deleted after drawing; it is filled with the
    // current brush and edged with the current pen.
    std::unique_ptr<PointList> outline(shape.CreateOutline(rect));
    DrawPolygonList(*outline);
}

void DCContext::DrawShapeOutline(const Shape& shape, const wxRect& rect)
{
    DrawShape(shape, rect);
}

void DCContext::DrawGraphic(const Graphic&, const wxRect&)
{
}

void DCContext::DrawGraphicColoured(const Graphic&, const wxRect&)
{
}

void DCContext::DrawImage(const wxPoint& topLeft, const wxImage& image)
{
    // Only the top-left corner is used, untransformed; the bitmap takes the screen's depth at
    // scale 1 and is drawn through the image's mask.
    m_dc->DrawBitmap(wxBitmap(image, -1, 1.0), topLeft, true);
}

void DCContext::DrawImageProxy(TransformedImageProxy& proxy, const wxRect& source, const wxRect& destination)
{
    // The matrix's rotation at the destination's corner, rounded to whole degrees, is the angle
    // the proxy turns the picture by.
    const int angle = int(std::lround(RadiansToDegrees(GetRotation(destination.GetTopLeft()))));
    // The lock is held until the method returns, on every exit, while the proxy's angle, centre
    // and bitmap are set and used.
    auto lock = proxy.Lock();
    proxy.SetAngle(angle);
    // The picture turns about its own centre.
    proxy.SetCentre(RectCentre(wxRect(destination.GetSize())));
    wxBitmap* bitmap = proxy.GetDrawingBitmap(source, destination.GetSize());
    if (!bitmap || !bitmap->IsOk())
        return;
    // Angles of 360, 720 or −360 count as unturned.
    if (angle % 360 != 0) {
        // The turned picture keeps the destination's centre, as it does on
        // the anti-aliased context.
        const wxSize turned = bitmap->GetSize();
        // A 100 × 50 destination at (10, 20) with a turned bitmap of 120 × 80 gives the top-left
        // (0, 5).
        const wxPoint topLeft(std::lround(destination.x + (destination.width - turned.x) / 2.0),
                              std::lround(destination.y + (destination.height - turned.y) / 2.0));
        m_dc->DrawBitmap(*bitmap, topLeft, true);
        return;
    }
    // Unturned, the picture's extra border row and column stay outside the
    // destination.
    wxMemoryDC picture(*bitmap);
    // The copy starts at minus the rotation offset inside the bitmap and goes through the bitmap's
    // mask.
    m_dc->Blit(destination.GetTopLeft(), destination.GetSize(), &picture, -proxy.GetRotationOffset(), wxCOPY, true);
}
