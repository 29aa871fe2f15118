/*
 * Keeps the crop in picture pixels (m_crop) as the master value and derives everything on screen
 * from it: LayOut fits the turned picture into the client area, less an inset above and below,
 * giving m_display and m_scale, then the screen crop and its smallest and largest sizes. A drag
 * edits only m_screenCrop in window coordinates; on release StoreScreenCrop converts it back, a
 * CropChangedEvent is posted and the layout is redone. Painting goes through a buffered DC onto a
 * kept bitmap over a cached preview of the picture. UpdateAspectUnits must run before LayOut,
 * whose limits use m_aspect.
 */
#include "dialogs/CropBox.h"

#include "controls/ProgramEvents.h"
#include "foundation/Numbers.h"
#include "render/AGGContext.h"
#include "render/ColorEffect.h"
#include "render/Gradient.h"
#include "render/ImageHolder.h"
#include "render/OffscreenBuffer.h"
#include "render/RectHelpers.h"
#include "render/RotatedImageProxy.h"
#include "render/TransformedImageProxy.h"

#include <wx/dcbuffer.h>

#include <algorithm>
#include <cstring>

namespace {
const int kCentred = 0x900;
// Room above and below the picture.
const int kVerticalInset = 10;
const int kMinFrameWidth = 2;
const int kHandleSize = 8;
// How far from the frame's outside an edge can be grabbed.
const int kEdgeBand = 8;
const int kJoinBevel = 120;
const int kCapButt = 132;

// a × b / c rounded, and 0 where c is 0: a frame or crop of no width
// leaves its proportions at 0 instead of dividing by it.
int Proportion(double a, double b, double c)
{
    return c == 0 ? 0 : static_cast<int>(MulDivRound(a, b, c));
}

// The four bars of thickness along the inside of rect.
void DrawBars(wxDC& dc, const wxRect& rect, int thickness)
{
    // The bars overlap at the four corners; drawn with one brush, the overlap does not show.
    dc.DrawRectangle(rect.x, rect.y, rect.width, thickness);
    dc.DrawRectangle(rect.x, rect.y, thickness, rect.height);
    dc.DrawRectangle(rect.x, rect.y + rect.height - thickness, rect.width, thickness);
    dc.DrawRectangle(rect.x + rect.width - thickness, rect.y, thickness, rect.height);
}
}

wxBEGIN_EVENT_TABLE(CropBox, CustomPanel)
    EVT_SIZE(CropBox::OnSize)
    EVT_PAINT(CropBox::OnPaint)
    EVT_ERASE_BACKGROUND(CropBox::OnEraseBackground)
    EVT_LEFT_DOWN(CropBox::OnLeftDown)
    EVT_LEFT_UP(CropBox::OnLeftUp)
    EVT_MOTION(CropBox::OnMotion)
    EVT_MOUSE_CAPTURE_LOST(CropBox::OnCaptureLost)
wxEND_EVENT_TABLE()

CropBox::CropBox(RotatedImageProxy* picture, const wxSize& frameSize, const GuiStyle* style, wxWindow* parent,
                 wxWindowID id, const wxPoint& position, const wxSize& size, const wxString& name)
    : CustomPanel(style, parent, id, position, size, name),
      m_offscreen(std::make_unique<OffscreenBuffer>()),
      m_picture(new RotatedImageProxy(*picture)),
      m_transformed(new TransformedImageProxy(m_picture)),
      m_frame(wxPoint(0, 0), frameSize),
      m_image(wxPoint(0, 0), m_picture->GetSize())
{
    // The paint handler draws every pixel itself, so no system background is painted first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Order matters: ResetCrop needs m_frame and m_image, and the limits LayOut derives need
    // m_aspect from UpdateAspectUnits.
    ResetCrop();
    UpdateAspectUnits();
    LayOut(false);
}

CropBox::~CropBox()
{
    m_transformed->DecRef();
}

void CropBox::SetMaxScaling(int maxScaling)
{
    m_maxScaling = maxScaling;
    // m_aspect changes at once, but the screen limits built from it change only at the next
    // LayOut.
    UpdateAspectUnits();
}

void CropBox::UpdateAspectUnits()
{
    m_aspect = m_frame.GetSize();
    if (m_maxScaling > 0)
        m_aspect = wxSize(m_frame.width / m_maxScaling, m_frame.height / m_maxScaling);
    // A frame narrower or lower than maxScaling dots (or of no size) still
    // has a ratio to keep.
    m_aspect.x = std::max(m_aspect.x, 1);
    m_aspect.y = std::max(m_aspect.y, 1);
}

void CropBox::ResetCrop()
{
    FitRect(m_frame, m_image, &m_crop, kCentred);
    m_maxCrop = m_crop.GetSize();
}

void CropBox::SetFrameSize(const wxSize& size)
{
    // Taken before m_frame changes: a 400-pixel crop in a 1000-dot frame becomes 600 pixels for a
    // 1500-dot frame.
    const int width = Proportion(m_crop.width, size.x, m_frame.width);
    m_frame = wxRect(wxPoint(0, 0), size);
    UpdateAspectUnits();
    wxRect largest;
    FitRect(m_frame, m_image, &largest, kCentred);
    m_maxCrop = largest.GetSize();
    // SetCrop recomputes the height from the new frame's ratio and caps the width at the new
    // m_maxCrop.
    SetCrop(m_crop.x, m_crop.y, width);
}

void CropBox::SetCrop(int x, int y, int width)
{
    if (width <= 0 || width > m_maxCrop.x)
        width = m_maxCrop.x;
    // Example: frame 1000 × 600 and width 500 give a height of 300, capped at m_maxCrop's height.
    const int height = std::min(Proportion(width, m_frame.height, m_frame.width), m_maxCrop.y);
    // A crop read from a book file may lie partly or wholly outside the
    // picture: it is pulled inside, as the document draws it.
    x = std::max(0, std::min(x, m_image.width - width));
    y = std::max(0, std::min(y, m_image.height - height));
    m_crop = wxRect(x, y, width, height);
    LayOut(false);
    Refresh();
}

void CropBox::SetRotation(ImageRotation* rotation)
{
    m_picture->SetRotation(rotation);
    // A turn can swap the picture's width and height, so the image rectangle is read again and the
    // old crop, which may no longer fit, is replaced.
    m_image = wxRect(wxPoint(0, 0), m_picture->GetSize());
    ResetCrop();
    InvalidatePreview();
    LayOut(false);
    Refresh();
}

ImageRotation* CropBox::GetRotation() const
{
    return m_picture->GetRotation();
}

void CropBox::SetMirror(ImageMirror* mirror)
{
    m_picture->SetMirror(mirror);
    // The size is unchanged, so only the cached preview must be drawn again.
    InvalidatePreview();
    LayOut(false);
    Refresh();
}

ImageMirror* CropBox::GetMirror() const
{
    return m_picture->GetMirror();
}

void CropBox::SetColorEffect(ColorEffect* effect)
{
    m_picture->SetColorEffect(effect);
    InvalidatePreview();
    Refresh();
}

ColorEffect* CropBox::GetColorEffect() const
{
    return m_picture->GetColorEffect();
}

void CropBox::SetShape(Shape* shape)
{
    m_shape = shape;
    // The shape is drawn as an outline at each paint, not kept in the cached preview.
    Refresh();
}

void CropBox::SetGradient(Gradient* gradient)
{
    m_gradient = gradient;
    Refresh();
}

void CropBox::SetFrameColour(const wxColour& colour)
{
    if (colour.IsOk())
        m_frameColour = colour;
}

void CropBox::SetFrameWidth(long width)
{
    m_frameWidth = width;
}

void CropBox::SetOpacity(int percent)
{
    // Only a changed opacity drops the cached preview; the repaint is left to the caller.
    if (percent != m_opacity)
        InvalidatePreview();
    m_opacity = percent;
}

int CropBox::GetScreenFrameWidth() const
{
    // Example: a 20-dot border on a 1000-dot frame shown by a 250-pixel screen crop is 5 pixels; a
    // 4-dot border would give 1 and is raised to 2.
    return std::max(kMinFrameWidth, Proportion(m_frameWidth, m_screenCrop.width, m_frame.width));
}

wxRect CropBox::GetOuterRect() const
{
    const int t = GetScreenFrameWidth();
    return wxRect(m_screenCrop).Inflate(t, t);
}

void CropBox::LayOut(bool limitsOnly)
{
    const wxSize client = GetClientSize();
    // Negative sizes from a tiny client area are held at 0.
    const wxRect area(0, kVerticalInset, std::max(client.x, 0), std::max(client.y - 2 * kVerticalInset, 0));
    // FitRect fits the first rectangle into the second and returns the scale from one to the
    // other: here screen pixels per picture pixel.
    m_scale = FitRect(m_image, area, &m_display, kCentred);
    wxRect largest;
    // The largest rectangle of the aspect ratio inside the shown picture is the upper bound of the
    // screen crop.
    FitRect(wxRect(m_aspect), m_display, &largest, 0);
    m_maxScreenCrop = largest.GetSize();
    const int maxWidth = m_maxScreenCrop.x;
    const int maxHeight = m_maxScreenCrop.y;

    // The smallest screen crop is the aspect size at screen scale, plus one: scale 0.5 with
    // m_aspect 250 × 150 gives 126 × 76.
    m_minScreenCrop = wxSize(static_cast<int>(MulDivRound(m_scale, m_aspect.x, 1)) + 1,
                             static_cast<int>(MulDivRound(m_scale, m_aspect.y, 1)) + 1);
    // A minimum beyond the largest crop falls back to the largest width, then the largest height,
    // each keeping the aspect ratio.
    if (m_minScreenCrop.x > maxWidth)
        m_minScreenCrop = wxSize(maxWidth, Proportion(maxWidth, m_aspect.y, m_aspect.x));
    if (m_minScreenCrop.y > maxHeight)
        m_minScreenCrop = wxSize(Proportion(maxHeight, m_aspect.x, m_aspect.y), maxHeight);
    // During a drag m_screenCrop is the live value and m_crop is stale until release, so only the
    // limits are refreshed.
    if (limitsOnly)
        return;

    ScaleRect(m_crop, &m_screenCrop, m_scale);
    // A scaled crop beyond either limit takes the largest screen size; its position is kept.
    if (m_screenCrop.width > maxWidth || m_screenCrop.height > maxHeight)
        m_screenCrop.SetSize(m_maxScreenCrop);
    m_screenCrop.Offset(m_display.GetTopLeft());
}

void CropBox::InvalidatePreview()
{
    m_previewValid = false;
}

const wxBitmap& CropBox::GetPreview()
{
    // The cache holds while it is valid and still matches the display size, so a resize redraws it
    // without InvalidatePreview.
    if (m_previewValid && m_previewImage.IsOk() && m_previewImage.GetSize() == m_display.GetSize())
        return m_preview;
    AGGContext* context = m_offscreen->GetContext(m_display, *wxWHITE);
    context->Clear(*wxWHITE);
    context->SetOpacity(m_opacity);
    if (m_picture->IsOk())
        context->DrawImageProxy(*m_transformed, m_image, m_display);
    else
        ImageHolder::DrawUnavailable(*context, m_display);
    // Set back because DrawShapeOutline draws on the same offscreen context.
    context->SetOpacity(100);
    // Copied because DrawShapeOutline overwrites the offscreen image.
    m_previewImage = m_offscreen->GetImage()->Copy();
    m_preview = wxBitmap(m_previewImage);
    m_previewValid = true;
    return m_preview;
}

void CropBox::Draw(wxDC& dc)
{
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    // With no room for the picture only the background is painted.
    if (m_display.IsEmpty())
        return;
    if (m_shape)
        DrawShapeOutline(dc);
    else
        dc.DrawBitmap(GetPreview(), m_display.GetTopLeft());
    const wxRect outer = GetOuterRect();
    const int t = GetScreenFrameWidth();
    DrawFrame(dc, outer, t);
    if (m_gradient)
        DrawGradientGuide(dc, outer, t);
    DrawHandles(dc, outer);
}

// The outline goes over a copy of the kept preview, anti-aliased.
void CropBox::DrawShapeOutline(wxDC& dc)
{
    // Called for its side effect: m_previewImage must be current before its pixels are copied.
    GetPreview();
    AGGContext* context = m_offscreen->GetContext(m_display, *wxWHITE);
    wxImage* buffer = m_offscreen->GetImage();
    // Three bytes per pixel, RGB without alpha; both images have the display's size, which
    // GetPreview's size check keeps true.
    std::memcpy(buffer->GetData(), m_previewImage.GetData(),
                static_cast<size_t>(m_display.width) * m_display.height * 3);
    context->SetPen(m_frameColour, GetScreenFrameWidth(), kJoinBevel, kCapButt);
    context->DrawShapeOutline(*m_shape, GetOuterRect());
    m_offscreen->DrawTo(dc);
}

// The element's border as it will print, at least 2 pixels wide.
void CropBox::DrawFrame(wxDC& dc, const wxRect& outer, int thickness) const
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(m_frameColour));
    DrawBars(dc, outer, thickness);
}

// Where the fade ends: 10 % inside the frame on each fading edge.
void CropBox::DrawGradientGuide(wxDC& dc, const wxRect& outer, int thickness) const
{
    wxRect inner = outer;
    // Example: an outer rectangle of 200 × 100 fading left and bottom gives dx 20 and dy 10, so
    // the guide starts 20 pixels in and is 180 × 90.
    const int dx = outer.width / 10;
    const int dy = outer.height / 10;
    if (m_gradient->HasEdge(Gradient::kLeft)) {
        inner.x += dx;
        inner.width -= dx;
    }
    if (m_gradient->HasEdge(Gradient::kRight))
        inner.width -= dx;
    if (m_gradient->HasEdge(Gradient::kTop)) {
        inner.y += dy;
        inner.height -= dy;
    }
    if (m_gradient->HasEdge(Gradient::kBottom))
        inner.height -= dy;
    DrawBars(dc, inner, thickness);
}

void CropBox::DrawHandles(wxDC& dc, const wxRect& outer) const
{
    dc.SetPen(*wxWHITE_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    const int left = outer.x;
    // The eight squares sit inside the outer rectangle at corners and edge midpoints; an outer
    // rectangle 100 wide at x 10 puts the centre column at 56.
    const int centre = outer.x + (outer.width - kHandleSize) / 2;
    const int right = outer.x + outer.width - kHandleSize;
    const int top = outer.y;
    const int middle = outer.y + (outer.height - kHandleSize) / 2;
    const int bottom = outer.y + outer.height - kHandleSize;
    const wxPoint handles[] = {{left, top},     {centre, top},    {right, top},  {left, middle},
                               {right, middle}, {left, bottom}, {centre, bottom}, {right, bottom}};
    for (const wxPoint& handle : handles)
        dc.DrawRectangle(handle.x, handle.y, kHandleSize, kHandleSize);
}

CropBox::DragMode CropBox::ModeAt(const wxPoint& point) const
{
    const wxRect outer = GetOuterRect();
    if (!outer.Contains(point))
        return kNoDrag;
    // With no maxScaling no edge is grabbed; any press inside only moves the crop.
    if (m_maxScaling == 0)
        return kMove;
    // The top and bottom bands are tested first, so a press in a corner resizes by height.
    if (point.y - outer.y < kEdgeBand)
        return kTopEdge;
    if (outer.GetBottom() - point.y < kEdgeBand)
        return kBottomEdge;
    if (point.x - outer.x < kEdgeBand)
        return kLeftEdge;
    if (outer.GetRight() - point.x < kEdgeBand)
        return kRightEdge;
    return kMove;
}

void CropBox::DragTo(const wxPoint& point)
{
    // dx and dy are where the dragged edge (for a move, the crop's top left) now lies relative to
    // the display, held within it; the offset from OnLeftDown keeps the grabbed point under the
    // pointer.
    const int dx = std::max(0, std::min(point.x - m_dragOffset.x, m_display.width));
    const int dy = std::max(0, std::min(point.y - m_dragOffset.y, m_display.height));
    switch (m_dragMode) {
    case kMove:
        // The move stops where the crop meets the display's right or bottom edge.
        m_screenCrop.x = std::min(m_display.x + dx, m_display.GetRight() + 1 - m_screenCrop.width);
        m_screenCrop.y = std::min(m_display.y + dy, m_display.GetBottom() + 1 - m_screenCrop.height);
        break;
    case kTopEdge:
        // The new height runs from the new top down to the unchanged bottom; the left edge
        // likewise measures to the unchanged right.
        ResizeByHeight(m_screenCrop.GetBottom() + 1 - (m_display.y + dy), true);
        break;
    case kLeftEdge:
        ResizeByWidth(m_screenCrop.GetRight() + 1 - (m_display.x + dx), true);
        break;
    case kBottomEdge:
        ResizeByHeight(m_display.y + dy - m_screenCrop.y, false);
        break;
    case kRightEdge:
        ResizeByWidth(m_display.x + dx - m_screenCrop.x, false);
        break;
    case kNoDrag:
        break;
    }
}

// The width follows the height and grows to the right, up to the
// picture's right edge; keepBottom holds the bottom edge, else the top.
void CropBox::ResizeByHeight(int height, bool keepBottom)
{
    const int bottom = m_screenCrop.GetBottom() + 1;
    const int displayRight = m_display.GetRight() + 1;
    // Below the sharp minimum the height stops at m_minScreenCrop.
    height = std::max(height, m_minScreenCrop.y);
    // Example: aspect 5 × 3 and a height of 90 give a width of 150; if that passes the display's
    // right edge, the width is cut and the height follows it.
    int width = Proportion(height, m_aspect.x, m_aspect.y);
    if (m_screenCrop.x + width > displayRight) {
        width = displayRight - m_screenCrop.x;
        height = Proportion(width, m_aspect.y, m_aspect.x);
    }
    if (keepBottom)
        m_screenCrop.y = bottom - height;
    m_screenCrop.SetSize(wxSize(width, height));
}

// The height follows the width and grows downwards, up to the picture's
// bottom edge; keepRight holds the right edge, else the left.
void CropBox::ResizeByWidth(int width, bool keepRight)
{
    const int right = m_screenCrop.GetRight() + 1;
    const int displayBottom = m_display.GetBottom() + 1;
    width = std::max(width, m_minScreenCrop.x);
    int height = Proportion(width, m_aspect.y, m_aspect.x);
    if (m_screenCrop.y + height > displayBottom) {
        height = displayBottom - m_screenCrop.y;
        width = Proportion(height, m_aspect.x, m_aspect.y);
    }
    if (keepRight)
        m_screenCrop.x = right - width;
    m_screenCrop.SetSize(wxSize(width, height));
}

// The screen crop back in picture pixels, inside the picture.
void CropBox::StoreScreenCrop()
{
    // The reverse of LayOut's scale, picture pixels per screen pixel: a 480-pixel display of a
    // 1920-pixel picture gives 4, so a crop 100 wide at 10 pixels in becomes 400 wide at 40.
    const double f = FitRect(wxRect(m_display.GetSize()), m_image, nullptr, 0);
    const int width = std::min(m_image.width, static_cast<int>(MulDivRound(m_screenCrop.width, f, 1)));
    const int height = std::min(m_image.height, static_cast<int>(MulDivRound(m_screenCrop.height, f, 1)));
    const int x = std::max(0, static_cast<int>(MulDivRound(m_screenCrop.x - m_display.x, f, 1)));
    const int y = std::max(0, static_cast<int>(MulDivRound(m_screenCrop.y - m_display.y, f, 1)));
    // Clamped so the crop lies wholly inside the picture.
    m_crop = wxRect(std::min(x, m_image.width - width), std::min(y, m_image.height - height), width, height);
}

void CropBox::EndDrag()
{
    m_dragMode = kNoDrag;
    if (HasCapture())
        ReleaseMouse();
}

void CropBox::OnSize(wxSizeEvent& event)
{
    LayOut(false);
    Refresh();
    event.Skip();
}

void CropBox::OnPaint(wxPaintEvent&)
{
    const wxSize client = GetClientSize();
    if (!m_paintBitmap || m_paintBitmap->GetSize() != client)
        m_paintBitmap = std::make_unique<wxBitmap>(std::max(client.x, 1), std::max(client.y, 1));
    wxBufferedPaintDC dc(this, *m_paintBitmap);
    Draw(dc);
}

void CropBox::OnEraseBackground(wxEraseEvent&)
{
    // The paint covers everything: erasing first would only flicker.
}

void CropBox::OnLeftDown(wxMouseEvent& event)
{
    // Skipped so the press still reaches default handling.
    event.Skip();
    // A second press while a drag runs is ignored.
    if (m_dragMode != kNoDrag)
        return;
    const wxPoint p = event.GetPosition();
    const DragMode mode = ModeAt(p);
    if (mode == kNoDrag)
        return;
    m_dragMode = mode;
    // Captured so that motion and release outside the window still reach this drag.
    CaptureMouse();
    // The offset is the press point less the crop's top left relative to the display; for the
    // bottom or right edge it is taken from that edge, so DragTo gets the edge's position.
    // Example: display x 20, crop x 70, press at 80 gives 30; moving to 95 puts the crop at 85.
    m_dragOffset = wxPoint(p.x + m_display.x - m_screenCrop.x, p.y + m_display.y - m_screenCrop.y);
    if (mode == kBottomEdge)
        m_dragOffset.y -= m_screenCrop.height;
    if (mode == kRightEdge)
        m_dragOffset.x -= m_screenCrop.width;
}

void CropBox::OnMotion(wxMouseEvent& event)
{
    if (m_dragMode != kNoDrag) {
        DragTo(event.GetPosition());
        // LayOut(false) here would put the screen crop back from the stale m_crop.
        LayOut(true);
        Refresh();
        return;
    }
    // Without a drag the cursor shows what a press here would do.
    switch (ModeAt(event.GetPosition())) {
    case kNoDrag:
        SetCursor(wxNullCursor);
        break;
    case kTopEdge:
    case kBottomEdge:
        SetCursor(wxCursor(wxCURSOR_SIZENS));
        break;
    case kLeftEdge:
    case kRightEdge:
        SetCursor(wxCursor(wxCURSOR_SIZEWE));
        break;
    case kMove:
        SetCursor(wxCursor(wxCURSOR_SIZING));
        break;
    }
}

void CropBox::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    if (m_dragMode == kNoDrag)
        return;
    EndDrag();
    // Stored before the event is posted, so the handler reads the new crop through GetCrop.
    StoreScreenCrop();
    wxCommandEvent changed(CropChangedEvent, GetId());
    changed.SetEventObject(this);
    wxPostEvent(this, changed);
    // Laying out again from the stored crop snaps the screen crop to the rounded picture crop.
    LayOut(false);
    Refresh();
}

void CropBox::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    if (m_dragMode == kNoDrag)
        return;
    // The drag is dropped: nothing is stored, and LayOut puts the screen crop back where m_crop
    // says.
    EndDrag();
    LayOut(false);
    Refresh();
}
