// The mouse: picking boxes and handles, and the drags that move, resize
// and turn the selection.
#include "editor/views/EditorView.h"

#include "book/containers/Spine.h"
#include "book/document/BookDocument.h"
#include "book/elements/ImageElement.h"
#include "book/nodes/PrintableArea.h"
#include "editor/BookEditor.h"
#include "editor/decorators/EditorDecoratorStack.h"
#include "editor/decorators/GuidelineDecorator.h"
#include "render/ImageHolder.h"
#include "render/ImageTransformation.h"

#include <algorithm>
#include <cmath>

// Maps the point back through the element's own transformation, so every handle follows the box
// when it is turned, and tests the box itself first, so a click inside the bounds always moves
// even where a handle square overlaps them. Outside, eight 10 by 10 resize squares sit just beyond
// the corners and edge midpoints, and eight 16 by 8 or 8 by 16 rotate strips sit further out
// beside the corners; the first match wins. Example: bounds (100, 100, 50, 40) and point (150,
// 120) miss the box, whose right column is 149, and fall in the square at (150, 115), giving
// kRight.
int EditorView::HitTestHandles(const Element& element, const wxPoint& point)
{
    const wxPoint p = element.GetTransformation().ApplyInverse(point);
    const wxRect& r = element.GetBounds();
    const int x = r.x, y = r.y, w = r.width, h = r.height;
    const int cx = x + w / 2, cy = y + h / 2;
    if (r.Contains(p))
        return kMove;
    const struct {
        wxRect rect;
        int handle;
    } handles[] = {
        {{x - 10, y - 10, 10, 10}, kTop | kLeft},   {{cx - 5, y - 10, 10, 10}, kTop},
        {{x + w, y - 10, 10, 10}, kTop | kRight},   {{x - 10, cy - 5, 10, 10}, kLeft},
        {{x + w, cy - 5, 10, 10}, kRight},          {{x - 10, y + h, 10, 10}, kBottom | kLeft},
        {{cx - 5, y + h, 10, 10}, kBottom},         {{x + w, y + h, 10, 10}, kBottom | kRight},
        {{x, y - 18, 16, 8}, kRotate},              {{x + w - 16, y - 18, 16, 8}, kRotate},
        {{x + w - 16, y + h + 10, 16, 8}, kRotate}, {{x, y + h + 10, 16, 8}, kRotate},
        {{x - 18, y, 8, 16}, kRotate},              {{x + w + 10, y, 8, 16}, kRotate},
        {{x + w + 10, y + h - 16, 8, 16}, kRotate}, {{x - 16, y + h - 16, 8, 16}, kRotate},
    };
    for (const auto& handle : handles)
        if (handle.rect.Contains(p))
            return handle.handle;
    return kNoHandle;
}

// Null when there is no unit, when the hit is not an Element, or when the hit box belongs to a
// Spine.
Element* EditorView::BoxAt(const wxPoint& point) const
{
    PrintableArea* unit = GetUnit();
    auto* box = unit ? dynamic_cast<Element*>(unit->HitTest(point)) : nullptr;
    // Boxes on the spine are never picked by the mouse.
    return box && !dynamic_cast<Spine*>(box->GetOwner()) ? box : nullptr;
}

// Stale entries are dropped before anything reads the selection. Hit tests use the point mapped
// through the decorator stack, but the insert tools get the raw window position. The delete tool
// ignores presses here.
void EditorView::OnLeftDown(wxMouseEvent& event)
{
    if (!m_stack || !GetUnit())
        return;
    GetEditor()->DropStaleSelection();
    const wxPoint point = m_stack->MapPoint(event.GetPosition());
    switch (m_toolMode) {
    case kNewImageBoxTool:
        InsertImageBoxAt(event.GetPosition());
        return;
    case kNewTextBoxTool:
        InsertTextBoxAt(event.GetPosition());
        return;
    case kDeleteBoxTool:
        return;
    default:
        break;
    }
    if (event.ShiftDown())
        ToggleSelection(point);
    else
        BeginDrag(point);
}

// Adds the box under the point or removes it if already selected; a shift-click on empty space
// leaves the selection alone. ResetDrag leaves no handle set, so OnMotion ignores the rest of the
// gesture.
void EditorView::ToggleSelection(const wxPoint& point)
{
    std::vector<Element*>& selection = GetEditor()->GetSelection();
    if (Element* box = BoxAt(point)) {
        auto found = std::find(selection.begin(), selection.end(), box);
        if (found == selection.end())
            selection.push_back(box);
        else
            selection.erase(found);
    }
    ResetDrag();
    Refresh();
}

// Rounded degrees of the pointer around m_startCentre, from atan2 in the range -180 to 180; y
// grows downward, so a point straight right gives 0 and one straight below gives 90.
int EditorView::PointerAngle(const wxPoint& point) const
{
    const double radians = std::atan2(point.y - m_startCentre.y, point.x - m_startCentre.x);
    return static_cast<int>(std::lround(radians * 180.0 / M_PI));
}

// With exactly one box selected the handles are tested first, so squares and strips outside the
// box work. A move re-picks the box under the point, which may be another box lying over the
// selected one. A resize stores the start point in the box's unturned frame, because OnMotion
// measures the pointer in that frame, and records the crop width only for images. Missing every
// handle clears the selection and falls through to plain picking.
void EditorView::BeginDrag(const wxPoint& point)
{
    std::vector<Element*>& selection = GetEditor()->GetSelection();
    m_startPoint = point;
    m_startCrop = 0;
    if (selection.size() == 1) {
        Element& box = *selection.front();
        const wxRect& bounds = box.GetBounds();
        m_startCentre = bounds.GetPosition() + wxPoint(bounds.width / 2, bounds.height / 2);
        m_dragHandle = HitTestHandles(box, point);
        if (m_dragHandle == kMove) {
            if (Element* under = BoxAt(point))
                selection = {under};
            BuildMoveGuides();
        } else if (m_dragHandle == kRotate) {
            m_startPointerAngle = PointerAngle(point);
            RecordStartAngle();
        } else if (m_dragHandle != kNoHandle) {
            m_startPoint = box.GetTransformation().ApplyInverse(point);
            auto* image = dynamic_cast<ImageElement*>(&box);
            m_startCrop = image ? image->GetImageHolder().GetCropSize().x : 0;
            BuildResizeGuides();
        } else {
            selection.clear();
        }
        if (selection.size() == 1) {
            Refresh();
            return;
        }
    }
    // Pressing on one member of a multiple selection keeps the group for dragging and sets
    // m_pendingReselect, so that a release without motion selects that box alone.
    Element* box = BoxAt(point);
    if (box) {
        const bool inSelection = std::find(selection.begin(), selection.end(), box) != selection.end();
        if (inSelection && selection.size() > 1)
            m_pendingReselect = true;
        else
            selection = {box};
        m_dragHandle = kMove;
        BuildMoveGuides();
    } else {
        selection.clear();
        m_dragHandle = kNoHandle;
    }
    Refresh();
}

// Rotation follows the pointer directly: start angle 30, pointer from 0 to 90 gives 30 + 0 - 90 =
// -60. It never sets m_dragging, so OnLeftUp replays only moves and resizes.
void EditorView::OnMotion(wxMouseEvent& event)
{
    if (!m_stack || m_dragHandle == kNoHandle)
        return;
    std::vector<Element*>& selection = GetEditor()->GetSelection();
    if (selection.empty())
        return;
    Element& first = *selection.front();
    m_lastMotion = event.GetPosition();
    const wxPoint point = m_stack->MapPoint(event.GetPosition());
    if (m_dragHandle == kRotate) {
        first.SetAngle(m_startAngle + m_startPointerAngle - PointerAngle(point));
        GetEditor()->GetDocument()->Modify(true);
        Refresh();
        return;
    }
    m_dragging = true;
    // Screen deltas are divided by the owner's scale, 1 when there is no owner or the scale is not
    // positive: scale 2 turns a 10 pixel drag into 5 layout units. Holding Ctrl turns off guide,
    // page edge and grid snapping.
    const double scale = first.GetOwner() && first.GetOwner()->GetScale() > 0 ? first.GetOwner()->GetScale() : 1.0;
    const bool snap = (m_snapToPageEdges || m_snapToGuides) && !event.ControlDown();
    const bool grid = m_snapToGrid && !event.ControlDown();
    auto toLayout = [scale](const wxPoint& d) {
        return wxPoint(static_cast<int>(std::lround(d.x / scale)), static_cast<int>(std::lround(d.y / scale)));
    };
    if (m_dragHandle == kMove) {
        // Any motion makes the drag real, so the group stays selected on release.
        m_pendingReselect = false;
        // The offset brings the first box from where it is now to its start position plus the
        // total drag: start 100, drag 20, now at 110 gives offset 10 and a box at 120. Every
        // selected box gets the same offset, keeping the group's layout.
        MoveSelection(toLayout(point - m_startPoint) + m_startPosition - first.GetRect().GetPosition(), snap, grid);
        return;
    }
    // The pointer is turned back about the start centre by the box's angle, so dx and dy run along
    // the box's own edges.
    ImageTransformation turn;
    turn.SetAngle(first.GetAngle());
    turn.SetCentre(m_startCentre);
    const wxPoint movement = toLayout(turn.ApplyInverse(point) - m_startPoint);
    ResizeBox(first, movement.x, movement.y, snap, grid);
}

// Submits the undo step for a rotation, move or resize when a drag is set and something is still
// selected; guides and drag state are reset in every case.
void EditorView::FinishDrag()
{
    if (m_dragHandle != kNoHandle && !GetEditor()->GetSelection().empty()) {
        if (m_dragHandle == kRotate)
            EndRotate();
        else
            EndMoveOrResize();
    }
    ResetDrag();
    Refresh();
}

// BeginDrag calls this only when exactly one box is selected.
void EditorView::RecordStartAngle()
{
    m_startAngle = GetEditor()->GetSelection().front()->GetAngle();
}

void EditorView::ResetDrag()
{
    m_guides->Clear();
    m_dragHandle = kNoHandle;
    m_dragging = false;
}

// Without the replay the box would stay where the last merged motion left it.
void EditorView::OnLeftUp(wxMouseEvent& event)
{
    if (!m_stack)
        return;
    // The display may merge away the last motion before the release: the
    // drag ends where the button came up.
    if (m_dragging && event.GetPosition() != m_lastMotion)
        OnMotion(event);
    std::vector<Element*>& selection = GetEditor()->GetSelection();
    if (selection.size() > 1 && m_pendingReselect) {
        // A click without drag on one box of several selects it alone.
        m_pendingReselect = false;
        selection.clear();
        // With the selection empty, BeginDrag picks the box under the original press point alone
        // before FinishDrag ends the drag.
        BeginDrag(m_startPoint);
    }
    FinishDrag();
}

// Dropping m_pendingReselect keeps a lost capture from changing the selection; what the drag
// changed so far still becomes an undo step.
void EditorView::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    if (!m_stack)
        return;
    m_pendingReselect = false;
    FinishDrag();
}
