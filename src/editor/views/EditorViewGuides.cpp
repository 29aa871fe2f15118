// The snapping guides of a drag: other boxes, the page centres, the golden
// section, the fold and the margin edges.
#include "editor/views/EditorView.h"

#include "book/containers/ElementContainer.h"
#include "book/elements/TextElement.h"
#include "book/nodes/PrintableArea.h"
#include "editor/BookEditor.h"
#include "editor/decorators/GuidelineDecorator.h"

#include <cmath>

namespace {

// The line of a guide that is never drawn.
constexpr int kNoLine = -1;

// Whether other boxes snap to the box's edges: a text box only shows them
// with a border or a background.
bool HasVisibleEdges(const Element& box)
{
    auto* text = dynamic_cast<const TextElement*>(&box);
    if (!text || text->GetBorderWidth() > 0)
        return true;
    const wxColour& colour = text->GetBackgroundColour();
    return colour.IsOk() && colour.Alpha() != wxALPHA_TRANSPARENT;
}

} // namespace

void EditorView::BuildMoveGuides()
{
    RecordStart();
    m_guides->Clear();
    BookEditor& editor = *GetEditor();
    const wxSize selection = editor.GetSelectionBoundingBox().GetSize();
    const int sw = selection.x, sh = selection.y;
    const int tolerance = Millimetres(3);
    PrintableArea* unit = GetUnit();
    ElementContainer* page = unit->GetFirstPage();
    if (m_snapToGuides && page) {
        const wxPoint o = unit->GetFirstPageOffset();
        const int g = Millimetres(1);
        Element* first = editor.GetSelection().front();
        for (size_t i = 0; i < page->GetElementCount(); ++i) {
            Element* box = page->GetElement(i);
            if (box == first)
                continue;
            const wxRect r = box->GetRect();
            if (HasVisibleEdges(*box)) {
                // Beside the other box, overlapping it by 1 mm, or on its edges.
                m_guides->AddX(r.x + g - sw, tolerance, r.x + o.x, box);
                m_guides->AddX(r.x, tolerance, r.x + o.x, box);
                m_guides->AddX(r.x + r.width - sw, tolerance, r.x + r.width + o.x, box);
                m_guides->AddX(r.x + r.width - g, tolerance, r.x + r.width + o.x, box);
                m_guides->AddY(r.y + g - sh, tolerance, r.y + o.y, box);
                m_guides->AddY(r.y, tolerance, r.y + o.y, box);
                m_guides->AddY(r.y + r.height - sh, tolerance, r.y + r.height + o.y, box);
                m_guides->AddY(r.y + r.height - g, tolerance, r.y + r.height + o.y, box);
            }
            m_guides->AddX(r.x + r.width / 2 - sw / 2, tolerance, r.x + o.x + r.width / 2, box);
            m_guides->AddY(r.y + r.height / 2 - sh / 2, tolerance, r.y + o.y + r.height / 2, box);
        }
        AddUnitGuides(*m_guides, tolerance, selection);
    }
    if (m_snapToPageEdges)
        AddPageEdgeGuides(selection, kLeft | kRight | kTop | kBottom);
}

void EditorView::BuildResizeGuides()
{
    RecordStart();
    m_guides->Clear();
    PrintableArea* unit = GetUnit();
    ElementContainer* page = unit->GetFirstPage();
    if (m_snapToGuides && page) {
        const wxPoint o = unit->GetFirstPageOffset();
        Element* first = GetEditor()->GetSelection().front();
        for (size_t i = 0; i < page->GetElementCount(); ++i) {
            Element* box = page->GetElement(i);
            if (box == first || !HasVisibleEdges(*box))
                continue;
            const wxRect r = box->GetRect();
            AddResizeEdgeGuides(&GuidelineDecorator::AddX, r.x, r.x + r.width, o.x, box, m_dragHandle & kLeft,
                                m_dragHandle & kRight);
            AddResizeEdgeGuides(&GuidelineDecorator::AddY, r.y, r.y + r.height, o.y, box, m_dragHandle & kTop,
                                m_dragHandle & kBottom);
        }
    }
    if (m_snapToPageEdges)
        AddPageEdgeGuides(wxSize(0, 0), m_dragHandle);
}

// The dragged edge on the box's edges, or 1 mm into the box from the side
// it comes from: a leading edge (left, top) from the box's far side, a
// trailing one (right, bottom) from its near side.
void EditorView::AddResizeEdgeGuides(AddGuide add, int start, int end, int shift, Element* box, bool leading,
                                     bool trailing)
{
    const int tolerance = Millimetres(3);
    const int g = Millimetres(1);
    if (leading) {
        (m_guides->*add)(start, tolerance, start + shift, box);
        (m_guides->*add)(end - g, tolerance, end + shift, box);
    }
    if (trailing) {
        (m_guides->*add)(start + g, tolerance, start + shift, box);
        (m_guides->*add)(end, tolerance, end + shift, box);
    }
}

// Guides without line and box; each tolerance grows by its margin so that
// a box anywhere in the margin snaps to its outer edge.
void EditorView::AddPageEdgeGuides(const wxSize& selection, int sides)
{
    const wxRect a = GetMoveArea(GetEditor()->GetSelection().front());
    const Quadruple m = GetUnit()->GetMargins();
    const int tolerance = Millimetres(3);
    if (sides & kLeft)
        m_guides->AddX(a.x - m.left, tolerance + m.left, kNoLine, nullptr);
    if (sides & kRight)
        m_guides->AddX(a.x + a.width + m.right - selection.x, tolerance + m.right, kNoLine, nullptr);
    if (sides & kTop)
        m_guides->AddY(a.y - m.top, tolerance + m.top, kNoLine, nullptr);
    if (sides & kBottom)
        m_guides->AddY(a.y + a.height + m.bottom - selection.y, tolerance + m.bottom, kNoLine, nullptr);
}

void EditorView::AddPageGuides(GuidelineDecorator& guides, int tolerance, const wxSize& selection, const wxSize& page,
                               const wxPoint& shift, const wxPoint& lineShift)
{
    const int sw = selection.x, sh = selection.y;
    guides.AddX(shift.x + page.x / 2 - sw / 2, tolerance, lineShift.x + page.x / 2, nullptr);
    guides.AddY(shift.y + page.y / 2 - sh / 2, tolerance, lineShift.y + page.y / 2, nullptr);
    constexpr double kGolden = 0.38196601125;
    if (page.y < page.x) {
        const int g = static_cast<int>(std::lround(page.x * kGolden));
        guides.AddX(shift.x + g - sw / 2, tolerance, lineShift.x + g, nullptr);
        guides.AddX(shift.x + page.x - g - sw / 2, tolerance, lineShift.x + page.x - g, nullptr);
    } else if (page.x < page.y) {
        const int g = static_cast<int>(std::lround(page.y * kGolden));
        guides.AddY(shift.y + g - sh / 2, tolerance, lineShift.y + g, nullptr);
        guides.AddY(shift.y + page.y - g - sh / 2, tolerance, lineShift.y + page.y - g, nullptr);
    }
}
