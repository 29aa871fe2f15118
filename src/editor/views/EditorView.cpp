/*
 * Implements the editing machinery that spreads and single pages share. Construction slips a guide
 * decorator into the stack and binds the command and mouse handlers. Navigation calls are
 * forwarded to the strategy and then clear the selection. Drawing hands the current unit to the
 * decorator stack, renders its outermost decorator into the offscreen buffer and copies that to
 * the device context. Box insertion maps a device point through the stack into the first page's
 * unscaled coordinates and passes the result to a lambda for each kind of box. Many members answer
 * zero or null, or do nothing, when the stack or the navigation is missing.
 */
#include "editor/views/EditorView.h"

#include "book/Book.h"
#include "book/BookRoot.h"
#include "book/containers/ElementContainer.h"
#include "book/document/BookDocument.h"
#include "book/elements/Element.h"
#include "book/nodes/PrintableArea.h"
#include "book/nodes/RenderMode.h"
#include "catalogue/PageLayout.h"
#include "catalogue/ResourceRegistry.h"
#include "controls/ProgramEvents.h"
#include "editor/BookEditor.h"
#include "editor/decorators/EditorDecoratorStack.h"
#include "editor/decorators/GuidelineDecorator.h"
#include "editor/navigation/NavigationStrategy.h"
#include "render/AGGContext.h"
#include "render/Graphic.h"
#include "render/OffscreenBuffer.h"

#include <wx/dc.h>
#include <wx/menu.h>
#include <wx/window.h>

#include <cmath>

wxIMPLEMENT_ABSTRACT_CLASS(EditorView, BookView);

namespace {

// New boxes lie this many device pixels right and below the first page's corner.
constexpr int kInsertInset = 32;

} // namespace

// A view made by name gets only a buffer: no stack, guides or event bindings, so it draws and
// handles nothing.
EditorView::EditorView() : m_buffer(std::make_unique<OffscreenBuffer>(OffscreenBuffer::Pixels::kDisplay)) {}

EditorView::EditorView(EditorDecoratorStack* stack) : m_stack(stack), m_buffer(std::make_unique<OffscreenBuffer>(OffscreenBuffer::Pixels::kDisplay))
{
    BookDocument* document = stack->GetEditor().GetDocument();
    // The guide decorator goes into the stack at its mark; the view keeps only a raw pointer to
    // it.
    m_guides = new GuidelineDecorator(document->GetBook()->GetRoot());
    m_stack->InsertAtMark(m_guides);
    CreateContextMenus();
    Bind(EditorCommandEvent, &EditorView::DispatchCommand, this);
    Bind(wxEVT_LEFT_DOWN, &EditorView::OnLeftDown, this);
    Bind(wxEVT_MOTION, &EditorView::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &EditorView::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &EditorView::OnCaptureLost, this);
    Bind(wxEVT_RIGHT_DOWN, &EditorView::OnRightDown, this);
    Bind(wxEVT_LEFT_DCLICK, &EditorView::OnLeftDClick, this);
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
    // Each unit or page change empties the selection, since it belongs to the previous unit, and
    // then notifies the listeners.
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
    // Without a stack, a unit or an outermost decorator there is nothing to render; a busy or
    // missing book is skipped as well.
    if (!m_stack || !unit || !m_stack->GetOutermost())
        return;
    Book* book = GetEditor()->GetDocument()->GetBook();
    if (!book || book->IsBusy())
        return;
    // The guide decorator gets the unit as its reference area only while a drag runs, and null
    // otherwise.
    m_guides->SetReferenceArea(m_dragging ? unit : nullptr);
    m_stack->SetTarget(unit);
    RenderableDecorator* outermost = m_stack->GetOutermost();
    // A device context without a valid background brush falls back to white.
    const wxColour background = dc.GetBackground().IsOk() ? dc.GetBackground().GetColour() : *wxWHITE;
    outermost->SetBackgroundColour(background);
    outermost->SetBounds(rect);
    AGGContext* context = m_buffer->GetContext(outermost->GetBounds(), background);
    outermost->Render(*context, kRenderEditing);
    m_buffer->DrawTo(dc);
}

void EditorView::OnUpdate(wxView* sender, wxObject* hint)
{
    m_contextNode = nullptr;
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
    // Any mode other than box editing drops the selection; without an editor there is no selection
    // to drop.
    if (mode == kEditBoxes || !GetEditor())
        return;
    ClearSelection();
}

void EditorView::ClearSelection()
{
    GetEditor()->GetSelection().clear();
    Refresh();
}

int EditorView::Millimetres(int mm) const
{
    const BookRoot& root = GetEditor()->GetDocument()->GetBook()->GetRoot();
    // Converts millimetres to layout units at the layout's dpi, rounded: at 300 dpi, 20 mm gives
    // 20 * 300 / 25.4 = 236.2, so 236.
    return static_cast<int>(std::lround(mm * root.GetPageLayout().GetDpi() / 25.4));
}

void EditorView::InsertTextBox()
{
    PrintableArea* unit = GetUnit();
    if (!unit || !unit->GetFirstPage())
        return;
    // New boxes start kInsertInset device pixels in from the first page's top-left corner;
    // InsertBoxAt maps that point through the stack.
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
    // A non-positive scale is treated as 1, so the division never uses zero.
    const double scale = page->GetScale() > 0 ? page->GetScale() : 1.0;
    // The mapped point is made relative to the page and unscaled: with bounds.x 100, scale 0.5 and
    // mapped.x 150, position.x is (150 - 100) / 0.5 = 100.
    wxPoint position(static_cast<int>(std::lround((mapped.x - bounds.x) / scale)),
                     static_cast<int>(std::lround((mapped.y - bounds.y) / scale)));
    const int unitSize = Millimetres(20);
    const wxSize size(4 * unitSize, 3 * unitSize);
    int angle = 0;
    // On a rotated stack the box is given a 180-degree angle, and its position is moved back by
    // its full size, for example 944 by 708 when 20 mm is 236 units.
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

void EditorView::InsertGraphicAt(const wxPoint& point, const std::shared_ptr<const Graphic>& graphic)
{
    // The graphic is captured by value, so the lambda holds its own reference to it.
    InsertBoxAt(point, [this, graphic](ElementContainer& page, const wxPoint& at, const wxSize& size, int angle,
                                       const wxSize& bounds) {
        GetEditor()->InsertGraphic(&page, graphic, at, size, angle, bounds);
    });
}

void EditorView::InsertTestGraphic()
{
    const std::shared_ptr<const Graphic> graphic = ResourceRegistry::CreateGraphic("svg_ahoj");
    if (graphic)
        InsertGraphicAt(m_contextPoint, graphic);
}

void EditorView::RotateAtPoint(const wxPoint& point, int wheelRotation)
{
    if (!m_stack || !GetUnit())
        return;
    if (Element* box = BoxAt(m_stack->MapPoint(point)))
        GetEditor()->RotateBy(box, wheelRotation < 1 ? -10 : 10);
}

void EditorView::SetAngleLive(Element& box, int angle)
{
    box.SetAngle(angle);
    GetEditor()->GetDocument()->Modify(true);
    Refresh();
}
