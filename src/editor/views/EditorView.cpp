#include "editor/views/EditorView.h"

#include "book/Book.h"
#include "book/BookRoot.h"
#include "book/containers/ElementContainer.h"
#include "book/document/BookDocument.h"
#include "book/containers/Spine.h"
#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "book/nodes/PrintableArea.h"
#include "book/nodes/RenderMode.h"
#include "catalogue/PageLayout.h"
#include "controls/ProgramEvents.h"
#include "editor/BookEditor.h"
#include "editor/commands/CompoundCommand.h"
#include "editor/commands/RotateCommand.h"
#include "editor/commands/TransformCommand.h"
#include "editor/commands/TransformImageCommand.h"
#include "foundation/Numbers.h"
#include "render/ImageHolder.h"
#include "render/ImageTransformation.h"
#include "editor/decorators/EditorDecoratorStack.h"
#include "editor/decorators/GuidelineDecorator.h"
#include "editor/navigation/NavigationStrategy.h"
#include "render/AGGContext.h"
#include "render/OffscreenBuffer.h"

#include <wx/cmdproc.h>
#include <wx/dc.h>
#include <wx/window.h>

#include <algorithm>
#include <cmath>

wxIMPLEMENT_ABSTRACT_CLASS(EditorView, BookView);

namespace {

// Duplicates land 2 cm right of and below their originals.
constexpr double kDuplicateStep = 0.7874015748031497;
// The grid operation 27 switches on: 1 cm spacing, 0.5 cm snap distance.
constexpr double kGridSpacing = 0.3937007874015748;
constexpr double kGridSnapDistance = 0.1968503937007874;
// New boxes lie this many device pixels right and below the first page's corner.
constexpr int kInsertInset = 32;

// The line of a guide that is never drawn.
constexpr int kNoLine = -1;

// Layout units per 20 mm on the root's layout.
int TwentyMillimetres(const BookRoot& root)
{
    return static_cast<int>(std::lround(20.0 * root.GetPageLayout().GetDpi() / 25.4));
}

} // namespace

EditorView::EditorView() : m_buffer(std::make_unique<OffscreenBuffer>()) {}

EditorView::EditorView(EditorDecoratorStack* stack) : m_stack(stack), m_buffer(std::make_unique<OffscreenBuffer>())
{
    BookDocument* document = stack->GetEditor().GetDocument();
    m_guides = new GuidelineDecorator(document->GetBook()->GetRoot());
    m_stack->InsertAtMark(m_guides);
    Bind(EditorCommandEvent, &EditorView::DispatchCommand, this);
    Bind(wxEVT_LEFT_DOWN, &EditorView::OnLeftDown, this);
    Bind(wxEVT_MOTION, &EditorView::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &EditorView::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &EditorView::OnCaptureLost, this);
}

// The navigation goes first: it may point into the book the stack's
// editor reaches; the stack then deletes the editor and the decorators.
EditorView::~EditorView()
{
    m_navigation.reset();
    m_stack.reset();
}

void EditorView::SetNavigationStrategy(NavigationStrategy* navigation)
{
    m_navigation.reset(navigation);
}

BookEditor* EditorView::GetEditor() const
{
    return m_stack ? &m_stack->GetEditor() : nullptr;
}

PrintableArea* EditorView::GetUnit() const
{
    return m_navigation ? m_navigation->GetCurrentUnitNode() : nullptr;
}

size_t EditorView::GetUnitCount() const
{
    return m_navigation ? m_navigation->GetUnitCount() : 0;
}

size_t EditorView::GetCurrentUnit() const
{
    return m_navigation ? m_navigation->GetCurrentUnit() : 0;
}

void EditorView::SetCurrentUnit(size_t unit)
{
    if (!m_navigation)
        return;
    m_navigation->SetCurrentUnit(unit);
    AfterNavigation();
}

size_t EditorView::GetPageCount() const
{
    return m_navigation ? m_navigation->GetPageCount() : 0;
}

size_t EditorView::GetCurrentPage() const
{
    return m_navigation ? m_navigation->GetCurrentPage() : 0;
}

void EditorView::SetCurrentPage(size_t page)
{
    if (!m_navigation)
        return;
    m_navigation->SetCurrentPage(page);
    AfterNavigation();
}

int EditorView::GetRangeMask() const
{
    return m_navigation ? m_navigation->GetRangeMask() : 0;
}

void EditorView::AfterNavigation()
{
    if (BookEditor* editor = GetEditor())
        editor->GetSelection().clear();
    NotifyChanged();
}

void EditorView::Draw(wxDC& dc, const wxRect& rect)
{
    PrintableArea* unit = GetUnit();
    if (!m_stack || !unit || !m_stack->GetOutermost())
        return;
    Book* book = GetEditor()->GetDocument()->GetBook();
    if (!book || book->IsBusy())
        return;
    m_guides->SetReferenceArea(m_dragging ? unit : nullptr);
    m_stack->SetTarget(unit);
    RenderableDecorator* outermost = m_stack->GetOutermost();
    const wxColour background = dc.GetBackground().IsOk() ? dc.GetBackground().GetColour() : *wxWHITE;
    outermost->SetBackgroundColour(background);
    outermost->SetBounds(rect);
    AGGContext* context = m_buffer->GetContext(outermost->GetBounds(), background);
    outermost->Render(*context, kRenderEditing);
    m_buffer->DrawTo(dc);
}

void EditorView::OnUpdate(wxView* sender, wxObject* hint)
{
    if (BookEditor* editor = GetEditor())
        editor->DropStaleSelection();
    BookView::OnUpdate(sender, hint);
}

void EditorView::Refresh()
{
    if (wxWindow* host = GetHost())
        host->Refresh();
}

void EditorView::SetToolMode(int mode)
{
    m_toolMode = mode;
    if (mode == kEditBoxes || !GetEditor())
        return;
    GetEditor()->GetSelection().clear();
    Refresh();
}

void EditorView::DispatchCommand(wxCommandEvent& event)
{
    if (!m_stack || m_dragHandle != 0)
        return;
    RunOperation(event.GetInt());
}

Element* EditorView::GetSingleSelected() const
{
    const std::vector<Element*>& selection = GetEditor()->GetSelection();
    return selection.size() == 1 ? selection.front() : nullptr;
}

void EditorView::RunOperation(int code)
{
    BookEditor& editor = *GetEditor();
    wxCommandProcessor* history = editor.GetDocument()->GetCommandProcessor();
    PrintableArea* unit = GetUnit();
    bool done = false; // whether the tool mode returns to 0
    switch (code) {
    case kNewImageBox:
        InsertImageBox();
        break;
    case kNewTextBox:
        InsertTextBox();
        break;
    case kSelectAll:
        SelectAll();
        break;
    case kDuplicate:
        if (unit)
            done = editor.DuplicateSelection(unit->GetVisibleSize(), kDuplicateStep, kDuplicateStep);
        break;
    case kCopy:
        done = editor.CopySelection();
        break;
    case kCut:
        done = editor.CopySelection() && editor.DeleteSelection();
        break;
    case kPaste:
        Paste();
        break;
    case kUndo:
        if (history)
            history->Undo();
        break;
    case kRedo:
        if (history)
            history->Redo();
        break;
    case kDelete:
        done = editor.DeleteSelection();
        break;
    case kToFront:
        if (Element* box = GetSingleSelected())
            editor.BringToFront(box);
        break;
    case kToBack:
        if (Element* box = GetSingleSelected())
            editor.SendToBack(box);
        break;
    case kRemoveBackgroundImage:
        RemoveBackgroundImage();
        break;
    case kBackgroundColour:
        ChangeBackgroundColour();
        break;
    case kRemoveImage:
        if (auto* box = dynamic_cast<ImageElement*>(GetSingleSelected()))
            editor.RemoveElementImage(box);
        break;
    case kProperties:
        if (Element* box = GetSingleSelected(); box && EditElement(box))
            m_showDoubleClickHints = false;
        break;
    case kToggleSnapping:
        m_snapToGuides = !m_snapToGuides;
        break;
    case kAlignLeft:
        editor.AlignLeft();
        break;
    case kAlignRight:
        editor.AlignRight();
        break;
    case kCentreHorizontally:
        editor.CenterHorizontally();
        break;
    case kAlignTop:
        editor.AlignTop();
        break;
    case kAlignBottom:
        editor.AlignBottom();
        break;
    case kCentreVertically:
        editor.CenterVertically();
        break;
    case kNudgeLeft:
        NudgeSelection(wxPoint(-1, 0));
        break;
    case kNudgeRight:
        NudgeSelection(wxPoint(1, 0));
        break;
    case kNudgeDown:
        NudgeSelection(wxPoint(0, 1));
        break;
    case kNudgeUp:
        NudgeSelection(wxPoint(0, -1));
        break;
    case kToggleGrid:
        ToggleGrid();
        break;
    default:
        return;
    }
    if (done)
        m_toolMode = kEditBoxes;
}

void EditorView::ToggleGrid()
{
    BookDocument* document = GetEditor()->GetDocument();
    BookRoot& root = document->GetBook()->GetRoot();
    if (root.GetGridSpacing() > 0) {
        root.SetGridSpacing(0);
    } else {
        root.SetGridSpacing(kGridSpacing);
        root.SetSnapDistance(kGridSnapDistance);
    }
    document->UpdateAllViews();
}

int EditorView::Millimetres(int mm) const
{
    const BookRoot& root = GetEditor()->GetDocument()->GetBook()->GetRoot();
    return static_cast<int>(std::lround(mm * root.GetPageLayout().GetDpi() / 25.4));
}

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
    const wxPoint seen = m_stack->MapPoint(step) - m_stack->MapPoint(wxPoint(0, 0));
    m_startCrop = 0;
    RecordStart();
    MoveSelection(seen * Millimetres(1), false, false);
    EndMoveOrResize();
    m_guides->Clear();
}

namespace {

// The offset d along one axis after which the span [c, c + w] keeps inside
// [a, a + aw]: first its start, then its end.
int KeepInside(int c, int w, int d, int a, int aw)
{
    if (c + d < a)
        d = a - c;
    if (c + w + d > a + aw)
        d = a + aw - w - c;
    return d;
}

} // namespace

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

void EditorView::InsertTextBox()
{
    PrintableArea* unit = GetUnit();
    if (!unit || !unit->GetFirstPage())
        return;
    InsertTextBoxAt(unit->GetFirstPage()->GetBounds().GetTopLeft() + wxPoint(kInsertInset, kInsertInset));
}

void EditorView::InsertImageBox()
{
    PrintableArea* unit = GetUnit();
    if (!unit || !unit->GetFirstPage())
        return;
    InsertImageBoxAt(unit->GetFirstPage()->GetBounds().GetTopLeft() + wxPoint(kInsertInset, kInsertInset));
}

template <class Insert>
void EditorView::InsertBoxAt(const wxPoint& point, Insert insert)
{
    PrintableArea* unit = GetUnit();
    ElementContainer* page = unit && m_stack ? unit->GetFirstPage() : nullptr;
    if (!page)
        return;
    const wxPoint mapped = m_stack->MapPoint(point);
    const wxRect& bounds = page->GetBounds();
    const double scale = page->GetScale() > 0 ? page->GetScale() : 1.0;
    wxPoint position(static_cast<int>(std::lround((mapped.x - bounds.x) / scale)),
                     static_cast<int>(std::lround((mapped.y - bounds.y) / scale)));
    const int unitSize = TwentyMillimetres(page->GetRoot());
    const wxSize size(4 * unitSize, 3 * unitSize);
    int angle = 0;
    if (m_stack->IsRotated()) {
        angle = 180;
        position -= wxPoint(size.x, size.y);
    }
    insert(*page, position, size, angle, unit->GetVisibleSize());
    m_toolMode = kEditBoxes;
}

void EditorView::InsertTextBoxAt(const wxPoint& point)
{
    InsertBoxAt(point, [this](ElementContainer& page, const wxPoint& at, const wxSize& size, int angle, const wxSize& bounds) {
        GetEditor()->InsertTextBox(&page, at, size, angle, bounds);
    });
}

void EditorView::InsertImageBoxAt(const wxPoint& point)
{
    InsertBoxAt(point, [this](ElementContainer& page, const wxPoint& at, const wxSize& size, int angle, const wxSize& bounds) {
        GetEditor()->InsertImageBox(&page, at, size, angle, bounds);
    });
}

void EditorView::InsertGraphicAt(const wxPoint& point, Graphic* graphic)
{
    InsertBoxAt(point, [this, graphic](ElementContainer& page, const wxPoint& at, const wxSize& size, int angle,
                                       const wxSize& bounds) {
        GetEditor()->InsertGraphic(&page, graphic, at, size, angle, bounds);
    });
}

// ---- Mouse ----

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

Element* EditorView::BoxAt(const wxPoint& point) const
{
    PrintableArea* unit = GetUnit();
    auto* box = unit ? dynamic_cast<Element*>(unit->HitTest(point)) : nullptr;
    // Boxes on the spine are never picked by the mouse.
    return box && !dynamic_cast<Spine*>(box->GetOwner()) ? box : nullptr;
}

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
    m_guides->Clear();
    m_dragHandle = kNoHandle;
    m_dragging = false;
    Refresh();
}

int EditorView::PointerAngle(const wxPoint& point) const
{
    const double radians = std::atan2(point.y - m_startCentre.y, point.x - m_startCentre.x);
    return static_cast<int>(std::lround(radians * 180.0 / M_PI));
}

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
            m_startAngle = box.GetAngle();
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

void EditorView::OnMotion(wxMouseEvent& event)
{
    if (!m_stack || m_dragHandle == kNoHandle)
        return;
    std::vector<Element*>& selection = GetEditor()->GetSelection();
    if (selection.empty())
        return;
    Element& first = *selection.front();
    const wxPoint point = m_stack->MapPoint(event.GetPosition());
    if (m_dragHandle == kRotate) {
        first.SetAngle(m_startAngle + m_startPointerAngle - PointerAngle(point));
        GetEditor()->GetDocument()->Modify(true);
        Refresh();
        return;
    }
    m_dragging = true;
    const double scale = first.GetOwner() && first.GetOwner()->GetScale() > 0 ? first.GetOwner()->GetScale() : 1.0;
    const bool snap = (m_snapToPageEdges || m_snapToGuides) && !event.ControlDown();
    const bool grid = m_snapToGrid && !event.ControlDown();
    auto toLayout = [scale](const wxPoint& d) {
        return wxPoint(static_cast<int>(std::lround(d.x / scale)), static_cast<int>(std::lround(d.y / scale)));
    };
    if (m_dragHandle == kMove) {
        m_pendingReselect = false;
        MoveSelection(toLayout(point - m_startPoint) + m_startPosition - first.GetRect().GetPosition(), snap, grid);
        return;
    }
    ImageTransformation turn;
    turn.SetAngle(first.GetAngle());
    turn.SetCentre(m_startCentre);
    const wxPoint movement = toLayout(turn.ApplyInverse(point) - m_startPoint);
    ResizeBox(first, movement.x, movement.y, snap, grid);
}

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
    if (!snapped && grid && box.GetOwner()) {
        wxPoint moving(movingX, movingY);
        box.GetOwner()->SnapPoint(moving);
        movingX = (left || right) ? moving.x : movingX;
        movingY = (top || bottom) ? moving.y : movingY;
    }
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
    const wxRect next(wxPoint(std::min(movingX, fixedX), std::min(movingY, fixedY)),
                      wxSize(std::abs(movingX - fixedX), std::abs(movingY - fixedY)));
    // Turn the new centre about the start centre so the fixed edges stay put
    // on the page.
    ImageTransformation turn;
    turn.SetAngle(box.GetAngle());
    turn.SetCentre(wxPoint(x0 + w0 / 2, y0 + h0 / 2));
    const wxPoint centre(next.x + next.width / 2, next.y + next.height / 2);
    const wxPoint turned = turn.Apply(centre);
    if (!GetMoveArea(&box).Contains(turned))
        return;
    box.SetPosition(next.GetPosition() + (turned - centre));
    box.SetSize(next.GetSize());
    if (snapped)
        m_guides->SetMovingRect(box.GetRect());
    auto* image = dynamic_cast<ImageElement*>(&box);
    if (image && m_startCrop != 0 && (m_dragHandle == kLeft || m_dragHandle == kRight)) {
        ImageHolder& holder = image->GetImageHolder();
        holder.SetCropSize(wxSize(static_cast<int>(MulDivRound(m_startCrop, next.width, w0)), holder.GetCropSize().y));
    }
    GetEditor()->GetDocument()->Modify(true);
    Refresh();
}

void EditorView::EndRotate()
{
    Element& first = *GetEditor()->GetSelection().front();
    if (first.GetAngle() != m_startAngle)
        GetEditor()->GetDocument()->GetCommandProcessor()->Submit(
            new RotateCommand(*GetEditor()->GetDocument(), first, m_startAngle, first.GetAngle()));
}

void EditorView::FinishDrag()
{
    if (m_dragHandle != kNoHandle && !GetEditor()->GetSelection().empty()) {
        if (m_dragHandle == kRotate)
            EndRotate();
        else
            EndMoveOrResize();
    }
    m_guides->Clear();
    m_dragHandle = kNoHandle;
    m_dragging = false;
    Refresh();
}

void EditorView::OnLeftUp(wxMouseEvent&)
{
    if (!m_stack)
        return;
    std::vector<Element*>& selection = GetEditor()->GetSelection();
    if (selection.size() > 1 && m_pendingReselect) {
        // A click without drag on one box of several selects it alone.
        m_pendingReselect = false;
        selection.clear();
        BeginDrag(m_startPoint);
    }
    FinishDrag();
}

void EditorView::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    if (!m_stack)
        return;
    m_pendingReselect = false;
    FinishDrag();
}

// ---- Guides ----

namespace {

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
    const int tolerance = Millimetres(3);
    PrintableArea* unit = GetUnit();
    ElementContainer* page = unit->GetFirstPage();
    if (m_snapToGuides && page) {
        const wxPoint o = unit->GetFirstPageOffset();
        const int g = Millimetres(1);
        Element* first = GetEditor()->GetSelection().front();
        for (size_t i = 0; i < page->GetElementCount(); ++i) {
            Element* box = page->GetElement(i);
            if (box == first || !HasVisibleEdges(*box))
                continue;
            const wxRect r = box->GetRect();
            const int right = r.x + r.width, bottom = r.y + r.height;
            if (m_dragHandle & kLeft) {
                m_guides->AddX(r.x, tolerance, r.x + o.x, box);
                m_guides->AddX(right - g, tolerance, right + o.x, box);
            }
            if (m_dragHandle & kRight) {
                m_guides->AddX(r.x + g, tolerance, r.x + o.x, box);
                m_guides->AddX(right, tolerance, right + o.x, box);
            }
            if (m_dragHandle & kTop) {
                m_guides->AddY(r.y, tolerance, r.y + o.y, box);
                m_guides->AddY(bottom - g, tolerance, bottom + o.y, box);
            }
            if (m_dragHandle & kBottom) {
                m_guides->AddY(r.y + g, tolerance, r.y + o.y, box);
                m_guides->AddY(bottom, tolerance, bottom + o.y, box);
            }
        }
    }
    if (m_snapToPageEdges)
        AddPageEdgeGuides(wxSize(0, 0), m_dragHandle);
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
