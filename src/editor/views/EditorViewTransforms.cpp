// The live changes of moves, resizes, rotations and nudges, and the one
// undo step each submits when it ends.
#include "editor/views/EditorView.h"

#include "book/containers/ElementContainer.h"
#include "book/document/BookDocument.h"
#include "book/elements/ImageElement.h"
#include "editor/BookEditor.h"
#include "editor/commands/CompoundCommand.h"
#include "editor/commands/RotateCommand.h"
#include "editor/commands/TransformCommand.h"
#include "editor/commands/TransformImageCommand.h"
#include "editor/decorators/EditorDecoratorStack.h"
#include "editor/decorators/GuidelineDecorator.h"
#include "foundation/Numbers.h"
#include "render/ImageHolder.h"
#include "render/ImageTransformation.h"

#include <wx/cmdproc.h>

#include <algorithm>
#include <cmath>

// The first selected box's rectangle becomes the baseline: OnMotion adds the drag to this
// position, ResizeBox sizes from it, and EndMoveOrResize compares against it to build the undo
// step. UpdateMoveMode runs before it is read.
void EditorView::RecordStart()
{
    UpdateMoveMode();
    const wxRect start = GetEditor()->GetSelection().front()->GetRect();
    m_startPosition = start.GetPosition();
    m_startSize = start.GetSize();
}

// A step of one millimetre as the user sees it: on a unit shown turned the
// arrow keys move the boxes the other way in page coordinates.
void EditorView::NudgeSelection(const wxPoint& step)
{
    BookEditor& editor = *GetEditor();
    editor.DropStaleSelection();
    if (editor.GetSelection().empty())
        return;
    // Subtracting the mapped origin keeps only the direction of the display's turn, without its
    // translation: a unit shown turned half round maps (1, 0) to (-1, 0).
    const wxPoint seen = m_stack->MapPoint(step) - m_stack->MapPoint(wxPoint(0, 0));
    // A zero start crop keeps EndMoveOrResize from building a crop command for a nudge.
    m_startCrop = 0;
    RecordStart();
    // Snapping and grid are off so the step is exact; each nudge then submits its own undo step.
    MoveSelection(seen * Millimetres(1), false, false);
    EndMoveOrResize();
    m_guides->Clear();
}

namespace {

// The offset d along one axis after which the span [c, c + w] keeps inside
// [a, a + aw]: first its start, then its end.
int KeepInside(int c, int w, int d, int a, int aw)
{
    // Example: c 10, w 20, d -15 in area 0 to 100 gives c + d = -5, so d becomes -10 and the start
    // lands on 0. If the span is wider than the area, the end rule runs last and wins.
    if (c + d < a)
        d = a - c;
    if (c + w + d > a + aw)
        d = a + aw - w - c;
    return d;
}

} // namespace

// The clamp uses the box around the selected boxes' centres, so the centres stay inside the move
// area while box edges may reach past it. Guide snapping tests the left and top of the bounding
// box; SnapX and SnapY may change x and y, and only a snapped axis takes its offset from the
// changed value. The grid is used only when no guide snapped, and it snaps the first box's
// position, which every other box follows. The document is marked modified here; the undo step
// comes later from EndMoveOrResize.
void EditorView::MoveSelection(wxPoint offset, bool snap, bool grid)
{
    BookEditor& editor = *GetEditor();
    std::vector<Element*>& selection = editor.GetSelection();
    if (selection.empty())
        return;
    Element& first = *selection.front();
    const wxRect area = GetMoveArea(&first);
    const wxRect centres = editor.GetSelectionCentreBox();
    offset.y = KeepInside(centres.y, centres.height, offset.y, area.y, area.height);
    offset.x = KeepInside(centres.x, centres.width, offset.x, area.x, area.width);
    bool snapped = false;
    if (snap) {
        const wxRect box = editor.GetSelectionBoundingBox();
        int x = box.x + offset.x;
        int y = box.y + offset.y;
        const bool snappedX = m_guides->SnapX(x);
        const bool snappedY = m_guides->SnapY(y);
        offset = wxPoint(snappedX ? x - box.x : offset.x, snappedY ? y - box.y : offset.y);
        snapped = snappedX || snappedY;
        if (snapped)
            m_guides->SetMovingRect(wxRect(box.GetPosition() + offset, box.GetSize()));
    } else {
        m_guides->ClearActive();
    }
    if (!snapped && grid && first.GetOwner()) {
        wxPoint point = first.GetRect().GetPosition() + offset;
        first.GetOwner()->SnapPoint(point);
        offset = point - first.GetRect().GetPosition();
    }
    for (Element* box : selection)
        box->SetPosition(box->GetRect().GetPosition() + offset);
    editor.GetDocument()->Modify(true);
    Refresh();
}

// Builds the command from both rectangles; Submit in EndMoveOrResize hands it to the document's
// command processor.
Command* EditorView::CreateTransformCommand(Element* element, const wxPoint& oldPosition, const wxSize& oldSize,
                                            const wxPoint& newPosition, const wxSize& newSize)
{
    return new TransformCommand(*GetEditor()->GetDocument(), *element, oldPosition, oldSize, newPosition, newSize);
}

Command* EditorView::CreateTransformImageCommand(ImageElement* element, const wxPoint& oldPosition,
                                                 const wxSize& oldSize, const wxPoint& newPosition,
                                                 const wxSize& newSize, const wxSize& oldCrop, const wxSize& newCrop)
{
    return new TransformImageCommand(*GetEditor()->GetDocument(), *element, oldPosition, oldSize, newPosition, newSize,
                                     oldCrop, newCrop);
}

// Only the first box is compared with the start, so nothing is submitted when it is unchanged. A
// crop command needs one image box, a recorded crop, a nonzero start width and a left or right
// handle; the crop width scales with the box width: crop 300 with width 200 to 250 gives 375.
void EditorView::EndMoveOrResize()
{
    BookEditor& editor = *GetEditor();
    const std::vector<Element*>& selection = editor.GetSelection();
    if (selection.empty())
        return;
    Element& first = *selection.front();
    const wxRect now = first.GetRect();
    if (now == wxRect(m_startPosition, m_startSize))
        return;
    wxCommand* command = nullptr;
    auto* image = dynamic_cast<ImageElement*>(&first);
    const bool cropped = image && m_startCrop != 0 && m_startSize.x > 0 && (m_dragHandle == kLeft || m_dragHandle == kRight);
    if (selection.size() == 1 && cropped) {
        const int cropHeight = image->GetImageHolder().GetCropSize().y;
        const int cropWidth = static_cast<int>(MulDivRound(m_startCrop, now.width, m_startSize.x));
        command = CreateTransformImageCommand(image, m_startPosition, m_startSize, now.GetPosition(), now.GetSize(),
                                              wxSize(m_startCrop, cropHeight), wxSize(cropWidth, cropHeight));
    } else if (selection.size() == 1) {
        command = CreateTransformCommand(&first, m_startPosition, m_startSize, now.GetPosition(), now.GetSize());
    } else {
        // Every box moved as far as the first one; their sizes stayed.
        const wxPoint movement = now.GetPosition() - m_startPosition;
        auto* compound = new CompoundCommand(wxString::FromUTF8("Boxen verschieben"));
        for (Element* box : selection) {
            const wxRect rect = box->GetRect();
            compound->Add(CreateTransformCommand(box, rect.GetPosition() - movement, rect.GetSize(), rect.GetPosition(),
                                                 rect.GetSize()));
        }
        command = compound;
    }
    editor.GetDocument()->GetCommandProcessor()->Submit(command);
}

// dx and dy are measured from the start in the box's own frame. The edge opposite the dragged
// handle stays fixed, and an axis without a handle keeps both edges. A corner keeps the start
// ratio and takes the smaller fit: 200 by 100, ratio 2, pulled to 300 by 100 gives 3 > 2, so the
// width comes from the height and is 200.
void EditorView::ResizeBox(Element& box, int dx, int dy, bool snap, bool grid)
{
    // A box without width or height (a book file can hold one) has no
    // ratio to keep: it is left as it is.
    if (m_startSize.x <= 0 || m_startSize.y <= 0)
        return;
    const int x0 = m_startPosition.x, y0 = m_startPosition.y, w0 = m_startSize.x, h0 = m_startSize.y;
    const double ratio = static_cast<double>(w0) / h0;
    const bool corner = (m_dragHandle & (kLeft | kRight)) && (m_dragHandle & (kTop | kBottom));
    const bool left = m_dragHandle & kLeft, right = m_dragHandle & kRight;
    const bool top = m_dragHandle & kTop, bottom = m_dragHandle & kBottom;
    int fixedX = left ? x0 + w0 : x0, movingX = left ? x0 + dx : (right ? x0 + w0 + dx : x0 + w0);
    int fixedY = top ? y0 + h0 : y0, movingY = top ? y0 + dy : (bottom ? y0 + h0 + dy : y0 + h0);
    // Places the other side of a corner from the width or height with the ratio.
    auto sideFromWidth = [&] {
        const int h = static_cast<int>(std::lround(std::abs(movingX - fixedX) / ratio));
        movingY = fixedY + (top ? -h : h);
    };
    auto sideFromHeight = [&] {
        const int w = static_cast<int>(std::lround(std::abs(movingY - fixedY) * ratio));
        movingX = fixedX + (left ? -w : w);
    };
    if (corner) {
        const double cw = std::abs(movingX - fixedX), ch = std::abs(movingY - fixedY);
        if (ch > 0 && cw / ch > ratio)
            sideFromHeight();
        else
            sideFromWidth();
    }
    bool snapped = false;
    if (snap) {
        // A snapped edge sets the other side of a corner again; when both axes snap, the height
        // one runs last and wins.
        if ((left || right) && m_guides->SnapX(movingX)) {
            snapped = true;
            if (corner)
                sideFromWidth();
        }
        if ((top || bottom) && m_guides->SnapY(movingY)) {
            snapped = true;
            if (corner)
                sideFromHeight();
        }
    } else {
        m_guides->ClearActive();
    }
    // Grid snapping only moves the dragged edges, and only when no guide snapped.
    if (!snapped && grid && box.GetOwner()) {
        wxPoint moving(movingX, movingY);
        box.GetOwner()->SnapPoint(moving);
        movingX = (left || right) ? moving.x : movingX;
        movingY = (top || bottom) ? moving.y : movingY;
    }
    // Each dragged axis keeps at least 20 mm; the edge then leaves its guide, so that axis's
    // active guide is cleared.
    const int minimum = Millimetres(20);
    if ((top || bottom) && std::abs(movingY - fixedY) < minimum) {
        movingY = fixedY + (top ? -minimum : minimum);
        m_guides->ClearActiveY();
        if (corner)
            sideFromHeight();
    }
    if ((left || right) && std::abs(movingX - fixedX) < minimum) {
        movingX = fixedX + (left ? -minimum : minimum);
        m_guides->ClearActiveX();
        if (corner)
            sideFromWidth();
    }
    // min and abs give a valid rectangle on whichever side of the fixed edge the moving one lies.
    const wxRect next(wxPoint(std::min(movingX, fixedX), std::min(movingY, fixedY)),
                      wxSize(std::abs(movingX - fixedX), std::abs(movingY - fixedY)));
    // Turn the new centre about the start centre so the fixed edges stay put
    // on the page.
    ImageTransformation turn;
    turn.SetAngle(box.GetAngle());
    turn.SetCentre(wxPoint(x0 + w0 / 2, y0 + h0 / 2));
    const wxPoint centre(next.x + next.width / 2, next.y + next.height / 2);
    const wxPoint turned = turn.Apply(centre);
    // A turned centre outside the move area rejects this step: the box keeps its last accepted
    // state.
    if (!GetMoveArea(&box).Contains(turned))
        return;
    box.SetPosition(next.GetPosition() + (turned - centre));
    box.SetSize(next.GetSize());
    if (snapped)
        m_guides->SetMovingRect(box.GetRect());
    auto* image = dynamic_cast<ImageElement*>(&box);
    // Dragging a side handle alone scales the crop width live with the width, as EndMoveOrResize
    // does for the undo step.
    if (image && m_startCrop != 0 && (m_dragHandle == kLeft || m_dragHandle == kRight)) {
        ImageHolder& holder = image->GetImageHolder();
        holder.SetCropSize(wxSize(static_cast<int>(MulDivRound(m_startCrop, next.width, w0)), holder.GetCropSize().y));
    }
    GetEditor()->GetDocument()->Modify(true);
    Refresh();
}

// One RotateCommand from the recorded start angle, and only when the angle changed.
void EditorView::EndRotate()
{
    Element& first = *GetEditor()->GetSelection().front();
    if (first.GetAngle() != m_startAngle)
        GetEditor()->GetDocument()->GetCommandProcessor()->Submit(
            new RotateCommand(*GetEditor()->GetDocument(), first, m_startAngle, first.GetAngle()));
}
