/*
 * Shared base of every page element: it keeps the geometry in layout units, lays it out onto a
 * device rectangle and draws the marks common to all kinds. SetBounds derives the device
 * rectangle, the scale and the rotation centre from the owning container, so it must run before
 * HitTest or any drawing that reads GetBounds or GetScale. Clone builds a bare element of the same
 * kind through CreateOnFrame and then fills it through the subclass's CopyFrom, which calls
 * CopyCommonFrom. RenderCommon is called by each subclass's Render after its own drawing.
 */
#include "book/elements/Element.h"

#include "book/containers/ElementContainer.h"
#include "book/elements/SharedTextBlocks.h"
#include "book/nodes/RenderMode.h"
#include "catalogue/Frame.h"
#include "foundation/Numbers.h"
#include "render/BoundingBox.h"
#include "render/RectHelpers.h"
#include "render/RenderContext.h"
#include "render/TextBlock.h"

#include <wx/pen.h>

#include <cmath>

wxIMPLEMENT_ABSTRACT_CLASS(Element, VisibleBookNode);

namespace {

// Width of the warning band at the corners, in device pixels.
const int kWarningBand = 12;

}

// std::lround rounds halves away from zero: 5 at scale 0.5 gives 2.5, which becomes 3.
int Element::Scaled(int value, double scale)
{
    return static_cast<int>(std::lround(value * scale));
}

Element::Element(BookRoot& root, int x, int y, int width, int height) : Element(&root, x, y, width, height) {}

Element::Element(BookRoot* root, int x, int y, int width, int height)
    : VisibleBookNode(root), m_position(x, y), m_size(width, height), m_borderColour(0, 0, 0)
{
}

Element::Element(BookRoot& root, const Frame& frame)
    : VisibleBookNode(root), m_position(frame.position), m_size(frame.size), m_borderColour(0, 0, 0)
{
    SetAngle(frame.angle);
}

void Element::SetSize(const wxSize& size)
{
    // Returning early keeps OnResize from running when nothing changed.
    if (size == m_size)
        return;
    m_size = size;
    OnResize();
}

void Element::SetAngle(int degrees)
{
    // In C++ the remainder keeps the sign of the dividend, so −90 % 360 is −90 and 360 is added to
    // give 270; 450 gives 90.
    int angle = degrees % 360;
    if (angle < 0)
        angle += 360;
    m_transformation.SetAngle(angle);
}

void Element::SetBorderWidth(int width)
{
    if (width == m_borderWidth)
        return;
    m_borderWidth = width;
    OnResize();
}

void Element::SetBorderColour(const wxColour& colour)
{
    if (colour.IsOk())
        m_borderColour = colour;
}

wxRect Element::GetRotatedBounds() const
{
    const wxRect rect = GetRect();
    ImageTransformation turn;
    turn.SetAngle(GetAngle());
    turn.SetCentre(RectCentre(rect));
    BoundingBox box;
    // All four corners are turned about the centre and the box grows around the turned points; a
    // 100 × 50 rectangle at 90° gives a 50 × 100 box about the same centre.
    for (const wxPoint& corner : {rect.GetTopLeft(), wxPoint(rect.x + rect.width, rect.y),
                                  wxPoint(rect.x + rect.width, rect.y + rect.height),
                                  wxPoint(rect.x, rect.y + rect.height)})
        box.AddPoint(turn.Apply(corner));
    return box.GetRect();
}

VisibleBookNode* Element::HitTest(const wxPoint& point)
{
    // The rotation centre was set on the device rectangle in SetBounds, so the point must be in
    // device coordinates and SetBounds must have run.
    return GetBounds().Contains(m_transformation.ApplyInverse(point)) ? this : nullptr;
}

Element* Element::Clone(const Frame* frame) const
{
    // The fallback frame is always typed as an image frame, whatever the element's kind. CopyFrom
    // is called without geometry, so the frame's position and size stay, while the angle is always
    // overwritten by CopyCommonFrom.
    const Frame own(FrameType::Image, m_position, m_size, GetAngle());
    Element* clone = CreateOnFrame(frame ? *frame : own);
    clone->CopyFrom(*this, false);
    return clone;
}

wxSize Element::GetInnerSize() const
{
    return wxSize(std::max(0, m_size.x - 2 * m_borderWidth), std::max(0, m_size.y - 2 * m_borderWidth));
}

void Element::SetBounds(const wxRect& target)
{
    if (!m_owner)
        return;
    // The container's own fit of its page area into the target gives origin and scale.
    wxRect page;
    // Each length is scaled separately and offset from the page's origin: with scale 0.5, position
    // (100, 40) lands 50 and 20 pixels from that origin.
    m_scale = FitRect(wxRect(m_owner->GetSize()), target, &page, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);
    m_bounds = wxRect(page.x + Scaled(m_position.x, m_scale), page.y + Scaled(m_position.y, m_scale),
                      Scaled(m_size.x, m_scale), Scaled(m_size.y, m_scale));
    // Rendering and hit testing turn about the centre of the device rectangle, not of the layout
    // rectangle.
    m_transformation.SetCentre(RectCentre(m_bounds));
}

void Element::CopyCommonFrom(const Element& source, bool withGeometry)
{
    if (withGeometry) {
        m_position = source.m_position;
        // The size goes through SetSize so that subclasses get OnResize; the position needs no
        // hook.
        SetSize(source.m_size);
    }
    // The angle, border and opacity are copied even without geometry, which is why a clone always
    // keeps this element's angle.
    SetAngle(source.GetAngle());
    SetBorderWidth(source.m_borderWidth);
    SetBorderColour(source.m_borderColour);
    m_opacity = source.m_opacity;
}

void Element::RenderCommon(RenderContext& context, int mode) const
{
    if (!DrawsElementMarks(mode))
        return;
    // An empty element gets only the outline; the warning is considered only for elements with
    // content.
    if (IsEmpty())
        DrawOutline(context);
    else if (!IsQualityOk())
        DrawWarning(context);
}

void Element::DrawOutline(RenderContext& context) const
{
    context.SetPen(wxColour(0, 0, 0), 1, wxJOIN_BEVEL, wxCAP_BUTT);
    context.SetFillColour(wxColour());
    context.DrawRectangle(GetBounds());
}

void Element::DrawWarning(RenderContext& context) const
{
    const wxRect& r = GetBounds();
    // The six points form a diagonal band from the top-left to the bottom-right corner,
    // kWarningBand pixels wide along each edge at both ends.
    const wxPoint band[] = {
        {r.x, r.y},
        {r.x + kWarningBand, r.y},
        {r.x + r.width, r.y + r.height - kWarningBand},
        {r.x + r.width, r.y + r.height},
        {r.x + r.width - kWarningBand, r.y + r.height},
        {r.x, r.y + kWarningBand},
    };
    context.SetPen(wxColour(), 1, wxJOIN_BEVEL, wxCAP_BUTT);
    context.SetFillColour(wxColour(255, 0, 0));
    context.DrawPolygon(band, WXSIZEOF(band));
    context.PushMatrix();
    // The label is turned about the centre by atan2(−height, width): a square gives −π/4.
    // PopMatrix restores the context afterwards.
    context.RotateAround(RectCentre(r), std::atan2(-r.height, r.width));
    TextBlock& label = SharedTextBlocks::Get().WarningLabel();
    // The label block is shared by all elements, so its text is set anew before each drawing.
    label.SetText(GetWarningText());
    label.Draw(context, r);
    context.PopMatrix();
}
