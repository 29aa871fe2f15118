// The snapping guides of the editing view: two lists of guides (x guides
// for horizontal positions, drawn as vertical lines, and y guides), the
// guide each axis last snapped to, and the box being dragged. The view fills
// the lists at the start of a drag, snaps the dragged box's edges to them and
// points the decorator at the unit it drags on; the active guides are then
// drawn as a black line between two white ones.
#pragma once

#include "book/decorators/SimpleDecorator.h"
#include "editor/decorators/Guideline.h"

class GuidelineDecorator : public SimpleDecorator
{
public:
    explicit GuidelineDecorator(BookRoot& root) : SimpleDecorator(root) {}

    void AddX(int position, int tolerance, int line, Element* element);
    void AddY(int position, int tolerance, int line, Element* element);
    // Deletes every guide and forgets the active ones.
    void Clear();
    void ClearActiveX() { m_activeX = nullptr; }
    void ClearActiveY() { m_activeY = nullptr; }
    void ClearActive();

    // The first guide in list order whose tolerance reaches value (not the
    // nearest) sets value to its position and becomes active: true. Without
    // one the axis has no active guide: false.
    bool SnapX(int& value) { return Snap(m_xGuides, m_activeX, value); }
    bool SnapY(int& value) { return Snap(m_yGuides, m_activeY, value); }

    // The dragged box in layout units of the unit; an active guide that no
    // longer lies on one of its edges is dropped.
    void SetMovingRect(const wxRect& rect);
    const wxRect& GetMovingRect() const { return m_movingRect; }

    // The area whose device rectangle and scale place the lines; null
    // (nothing drawn) while no drag runs. Not owned.
    void SetReferenceArea(PrintableArea* area) { m_reference = area; }
    PrintableArea* GetReferenceArea() const { return m_reference; }

    const GuidelineList& GetXGuides() const { return m_xGuides; }
    const GuidelineList& GetYGuides() const { return m_yGuides; }
    const Guideline* GetActiveX() const { return m_activeX; }
    const Guideline* GetActiveY() const { return m_activeY; }

    // The unit, then the active guides over it.
    void Render(RenderContext& context, int mode) override;

private:
    static bool Snap(const GuidelineList& guides, const Guideline*& active, int& value);
    // The device span of a guide's line across the axis: around the guide's
    // box and the dragged box, 1 cm beyond both, or the whole reference area.
    std::pair<int, int> LineSpan(const Guideline& guide, bool vertical) const;
    // A black line between two white ones, vertical at x = at or horizontal at y = at.
    static void DrawGuide(RenderContext& context, bool vertical, int at, std::pair<int, int> span);

    GuidelineList m_xGuides;
    GuidelineList m_yGuides;
    const Guideline* m_activeX = nullptr;
    const Guideline* m_activeY = nullptr;
    wxRect m_movingRect;
    PrintableArea* m_reference = nullptr;

    wxDECLARE_ABSTRACT_CLASS(GuidelineDecorator);
};
