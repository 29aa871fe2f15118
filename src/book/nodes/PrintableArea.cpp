/*
 * Implements the background of a printable area: a background element sized to page plus margins
 * holds the picture, the background colour stands in while it holds none, and a second holder
 * caches the picture's page-area crop. GetScaledBackground rebuilds that crop only when the
 * element holds a different picture object, so SetBackgroundImage, which always installs a fresh
 * copy, forces one rebuild. The drawing helpers fill the colour without outline or draw a picture
 * at the element's opacity.
 */
#include "book/nodes/PrintableArea.h"

#include "book/elements/ImageElement.h"
#include "book/nodes/BookNodeVisitor.h"
#include "foundation/Numbers.h"
#include "render/RenderContext.h"
#include "render/RotatedImageProxy.h"

#include <wx/pen.h>

wxIMPLEMENT_ABSTRACT_CLASS(PrintableArea, VisibleBookNode);

namespace {

// A colour of its own, never a copy of the toolkit's shared white: areas are
// also built on the loader thread.
wxColour White()
{
    return wxColour(255, 255, 255);
}

}

PrintableArea::PrintableArea(BookRoot& root) : PrintableArea(&root) {}

PrintableArea::PrintableArea(BookRoot* root)
    : VisibleBookNode(root), m_backgroundColour(White()), m_background(std::make_unique<ImageElement>(root, 0, 0, 1, 1))
{
    m_background->SetBackground(true);
}

PrintableArea::~PrintableArea() = default;

bool PrintableArea::SetBackgroundImage(RotatedImageProxy* picture)
{
    // A new copy, so the caller's proxy stays the caller's; a null picture removes the background
    // picture.
    m_background->GetImageHolder().SetProxy(picture ? new RotatedImageProxy(*picture) : nullptr);
    return true;
}

bool PrintableArea::SetBackgroundColour(const wxColour& colour)
{
    m_backgroundColour = colour;
    m_background->GetImageHolder().SetProxy(nullptr);
    return true;
}

wxSize PrintableArea::GetOuterSize() const
{
    const wxSize size = GetSize();
    const Quadruple margins = GetMargins();
    // For example, a 100 × 150 area with margins of 5 on each side gives 110 × 160.
    return wxSize(margins.left + size.x + margins.right, margins.top + size.y + margins.bottom);
}

void PrintableArea::UpdateBackgroundSize()
{
    m_background->SetSize(GetOuterSize());
}

wxRect PrintableArea::GetOuterRect() const
{
    // Margins are in layout units, GetBounds in device pixels, so the margins are scaled first.
    const Quadruple margins = ScaleQuadruple(GetMargins(), GetScale());
    const wxRect& r = GetBounds();
    return wxRect(r.x - margins.left, r.y - margins.top, r.width + margins.left + margins.right,
                  r.height + margins.top + margins.bottom);
}

ImageHolder& PrintableArea::GetScaledBackground()
{
    const ImageHolder& source = m_background->GetImageHolder();
    RotatedImageProxy* picture = source.GetProxy();
    // Same proxy object (both null included) means the cached crop still holds, and nothing is
    // counted.
    if (picture == m_trimmed.GetProxy())
        return m_trimmed;
    // m_trimmed takes over one reference, so one is added for it while the background holder keeps
    // its own.
    if (picture)
        picture->IncRef();
    m_trimmed.SetProxy(picture);
    ++m_trimCount;
    if (!picture)
        return m_trimmed;
    // The crop of the outer picture narrowed to the page area: the margins
    // and the page width in proportion to the crop width.
    const Quadruple margins = GetMargins();
    const double outerWidth = GetOuterSize().x;
    const double cropWidth = source.GetCropSize().x;
    const wxPoint& offset = source.GetCropOffset();
    // Both axes use the crop-to-outer width ratio. For example, outer width 110, left margin 5,
    // crop width 220: offset x is 10 plus the source offset, width 200; with outer width 0 the
    // crop is left untouched.
    if (outerWidth > 0) {
        m_trimmed.SetCropOffset(wxPoint(MulDivRound(margins.left, cropWidth, outerWidth) + offset.x,
                                        MulDivRound(margins.top, cropWidth, outerWidth) + offset.y));
        m_trimmed.SetCropSize(wxSize(MulDivRound(GetSize().x, cropWidth, outerWidth), 0));
    }
    m_trimmed.SetGradient(source.GetGradient());
    return m_trimmed;
}

void PrintableArea::Accept(BookNodeVisitor& visitor)
{
    visitor.VisitBackground(*m_background);
}

bool PrintableArea::IsValid() const
{
    // Without a picture only a colour that differs from white prints.
    if (!m_background->GetImageHolder().GetProxy())
        return m_backgroundColour != White();
    return m_background->IsValid();
}

void PrintableArea::FillBackgroundColour(RenderContext& context, const wxRect& rect) const
{
    // An invalid colour for the pen, so no outline is drawn round the fill.
    context.SetPen(wxColour(), 1, wxJOIN_BEVEL, wxCAP_BUTT);
    context.SetFillColour(m_backgroundColour);
    context.DrawRectangle(rect);
}

void PrintableArea::DrawBackgroundPicture(RenderContext& context, const wxRect& rect,
                                          const ImageHolder& holder) const
{
    if (!m_background->GetImageHolder().GetProxy())
        return;
    context.SetOpacity(m_background->GetOpacity());
    holder.Draw(context, rect);
    // Back to full opacity so later drawing is not faded.
    context.SetOpacity(100);
}
