/*
 * Holds the x and y snapping guides that the view adds at the start of a drag, together with the
 * guide each axis last snapped to. Snap picks that active guide, and SetMovingRect drops it once
 * the dragged box's edges leave it. Render draws the unit first and then each active guide as a
 * line of three pixel columns or rows, clipped to the reference area and, for a guide tied to a
 * box, limited to the stretch around that box and the dragged one.
 */
#include "editor/decorators/GuidelineDecorator.h"

#include "book/BookRoot.h"
#include "book/elements/Element.h"
#include "catalogue/PageLayout.h"
#include "render/RealPointList.h"
#include "render/RenderContext.h"

#include <algorithm>
#include <cmath>

wxIMPLEMENT_ABSTRACT_CLASS(GuidelineDecorator, SimpleDecorator);

namespace {

// Guides are heap-allocated so that the active pointers stay valid while the lists grow.
std::unique_ptr<Guideline> MakeGuide(int position, int tolerance, int line, Element* element)
{
    auto guide = std::make_unique<Guideline>();
    guide->position = position;
    guide->tolerance = tolerance;
    guide->line = line;
    guide->element = element;
    return guide;
}

} // namespace

// Appended at the end, and Snap takes the first match in list order, so a guide added earlier wins
// over later ones that also reach the value.
void GuidelineDecorator::AddX(int position, int tolerance, int line, Element* element)
{
    m_xGuides.push_back(MakeGuide(position, tolerance, line, element));
}

void GuidelineDecorator::AddY(int position, int tolerance, int line, Element* element)
{
    m_yGuides.push_back(MakeGuide(position, tolerance, line, element));
}

void GuidelineDecorator::Clear()
{
    // The active pointers point into the lists, so they are dropped before the guides they point
    // to are deleted.
    ClearActive();
    m_xGuides.clear();
    m_yGuides.clear();
}

void GuidelineDecorator::ClearActive()
{
    ClearActiveX();
    ClearActiveY();
}

bool GuidelineDecorator::Snap(const GuidelineList& guides, const Guideline*& active, int& value)
{
    // Example: guides at 100 and 102, each with tolerance 5, and value 103: the guide at 100 is
    // found first, so the value becomes 100 even though 102 is nearer.
    const auto found = std::find_if(guides.begin(), guides.end(), [value](const auto& g) { return g->Matches(value); });
    if (found == guides.end()) {
        // No match leaves value unchanged and clears the axis's active guide.
        active = nullptr;
        return false;
    }
    active = found->get();
    value = active->position;
    return true;
}

void GuidelineDecorator::SetMovingRect(const wxRect& rect)
{
    m_movingRect = rect;
    // Example: rect x 50, width 30: an active x guide at 50 or 80 is kept, and one at 65 is
    // dropped.
    if (m_activeX && m_activeX->position != rect.x && m_activeX->position != rect.x + rect.width)
        m_activeX = nullptr;
    if (m_activeY && m_activeY->position != rect.y && m_activeY->position != rect.y + rect.height)
        m_activeY = nullptr;
}

void GuidelineDecorator::Render(RenderContext& context, int mode)
{
    if (!GetDecorated())
        return;
    GetDecorated()->Render(context, mode);
    // Without a reference area no drag runs and only the unit is drawn.
    if (!m_reference)
        return;
    const wxRect& area = m_reference->GetBounds();
    const double scale = m_reference->GetScale();
    if (m_activeX) {
        const int x = static_cast<int>(std::lround(m_activeX->line * scale)) + area.x;
        if (area.x < x && x < area.x + area.width)
            DrawGuide(context, true, x, LineSpan(*m_activeX, true));
    }
    if (m_activeY) {
        const int y = static_cast<int>(std::lround(m_activeY->line * scale)) + area.y;
        if (area.y < y && y < area.y + area.height)
            DrawGuide(context, false, y, LineSpan(*m_activeY, false));
    }
}

std::pair<int, int> GuidelineDecorator::LineSpan(const Guideline& guide, bool vertical) const
{
    const wxRect& area = m_reference->GetBounds();
    // A guide without a box spans the whole height of the area for a vertical line, or its whole
    // width for a horizontal one.
    if (!guide.element)
        return vertical ? std::make_pair(area.y, area.y + area.height) : std::make_pair(area.x, area.x + area.width);

    const double scale = m_reference->GetScale();
    // Layout units per millimetre, rounded: 300 dpi gives 11.81, which rounds to 12, so the 1 cm
    // margin is 120 units.
    const int mm = static_cast<int>(std::lround(GetRoot().GetPageLayout().GetDpi() / 25.4));
    const wxPoint offset = GetDecorated()->GetFirstPageOffset();
    const wxRect box = guide.element->GetRect();
    // Across a vertical line the span runs along y, across a horizontal one along x.
    const int boxStart = vertical ? box.y : box.x;
    const int boxEnd = vertical ? box.y + box.height : box.x + box.width;
    const int movingStart = vertical ? m_movingRect.y : m_movingRect.x;
    const int movingEnd = vertical ? m_movingRect.y + m_movingRect.height : m_movingRect.x + m_movingRect.width;
    // Box rectangles are relative to the first page, so the first page's offset is added before
    // scaling.
    const int shift = vertical ? offset.y : offset.x;
    const int origin = vertical ? area.y : area.x;
    // Scales and shifts into device units, truncating toward zero, whereas Render rounds the
    // line's own position.
    const auto toDevice = [&](int v) { return static_cast<int>(v * scale + origin); };
    return {toDevice(std::min(boxStart, movingStart) + shift - 10 * mm),
            toDevice(std::max(boxEnd, movingEnd) + shift + 10 * mm)};
}

void GuidelineDecorator::DrawGuide(RenderContext& context, bool vertical, int at, std::pair<int, int> span)
{
    const wxColour colours[] = {*wxWHITE, wxColour(0, 0, 0), *wxWHITE};
    // c is at - 0.5, at + 0.5 and at + 1.5 in turn, so the columns or rows at - 1, at and at + 1
    // get white, black and white.
    for (int i = 0; i < 3; ++i) {
        context.SetPen(colours[i], 1, wxJOIN_BEVEL, wxCAP_BUTT);
        // Through the middle of pixel row or column c, so that an
        // anti-aliasing context fills exactly that one and blurs nothing.
        const double c = at - 1 + i + 0.5;
        RealPointList line;
        // The list deletes the points it holds when it goes away at the end of each pass.
        line.DeleteContents(true);
        if (vertical) {
            line.Append(new wxRealPoint(c, span.first));
            line.Append(new wxRealPoint(c, span.second));
        } else {
            line.Append(new wxRealPoint(span.first, c));
            line.Append(new wxRealPoint(span.second, c));
        }
        context.DrawRealLineList(line);
    }
}
