/*
 * Places the cells a subclass defines in a grid or a single row. It renders those that meet the
 * visible band through an offscreen buffer, with their labels, and turns mouse events into a drag
 * that submits a move command. Draw records the client size, and HitTest and the insertion bar
 * reuse it, so hit testing follows the last paint. A press on a movable cell starts a drag, motion
 * moves the target, and release calls MoveCell; losing capture ends the drag without a move.
 */
#include "editor/views/MultiPageView.h"

#include "book/ApplicationShell.h"
#include "book/Book.h"
#include "book/BookRoot.h"
#include "book/document/BookDocument.h"
#include "book/nodes/PrintableArea.h"
#include "book/nodes/RenderMode.h"
#include "catalogue/PageLayout.h"
#include "controls/GuiStyle.h"
#include "editor/commands/ReorderCommand.h"

#include <wx/cmdproc.h>
#include <wx/dc.h>
#include <wx/window.h>

#include <algorithm>
#include <cstdint>

wxIMPLEMENT_ABSTRACT_CLASS(MultiPageView, BookView);

namespace {

constexpr int kLabelFontSize = 8;
// The bar stands in the middle of the gap in front of a cell.
constexpr int kBarOffset = 5;
constexpr int kBarWidth = 2;

// numerator × factor / divisor, the product formed first and the quotient
// truncated toward zero.
int Scaled(int factor, int numerator, int divisor)
{
    // The product is formed in 64 bits, so a large aspect times a large size cannot overflow int
    // before the division.
    return static_cast<int>(static_cast<std::int64_t>(factor) * numerator / divisor);
}

} // namespace

MultiPageView::MultiPageView(int layoutMode, const GuiStyle& style)
    : m_layoutMode(layoutMode), m_labelFont(GuiStyle::WithPixelSize(style.GetFont(), kLabelFontSize))
{
    Bind(wxEVT_LEFT_DOWN, &MultiPageView::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &MultiPageView::OnLeftUp, this);
    Bind(wxEVT_MOTION, &MultiPageView::OnMotion, this);
    Bind(wxEVT_LEFT_DCLICK, &MultiPageView::OnLeftDClick, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &MultiPageView::OnCaptureLost, this);
}

MultiPageView::~MultiPageView() = default;

int MultiPageView::GetFirstMovableCell() const
{
    return 0;
}

int MultiPageView::GetLastMovableCell() const
{
    // With no cells this gives -1, below the first index, so nothing is movable.
    return static_cast<int>(GetCellCount()) - 1;
}

BookDocument* MultiPageView::GetBookDocument() const
{
    return dynamic_cast<BookDocument*>(GetDocument());
}

Book* MultiPageView::GetBook() const
{
    BookDocument* document = GetBookDocument();
    return document ? document->GetBook() : nullptr;
}

BookRoot* MultiPageView::GetRoot() const
{
    Book* book = GetBook();
    return book ? &book->GetRoot() : nullptr;
}

wxSize MultiPageView::GetPageSize() const
{
    BookRoot* root = GetRoot();
    return root ? root->GetPageLayout().GetPageSize() : wxSize(1, 1);
}

int MultiPageView::GetFirstMovableSpread() const
{
    BookRoot* root = GetRoot();
    return root && !root->FirstSpreadHasLeftPage() ? 1 : 0;
}

int MultiPageView::GetLastMovableSpread() const
{
    // The first movable index is subtracted again so that the last spread is fixed too: 10 spreads
    // give 1 through 8 when the first has no left page, and 0 through 9 otherwise.
    return static_cast<int>(GetCellCount()) - 1 - GetFirstMovableSpread();
}

void MultiPageView::MoveSpread(int from, int to)
{
    if (BookDocument* document = GetBookDocument())
        Submit(new ReorderCommand(*document, from, to));
}

void MultiPageView::Submit(wxCommand* command)
{
    BookDocument* document = GetBookDocument();
    wxCommandProcessor* history = document ? document->GetCommandProcessor() : nullptr;
    // With no history the command has nowhere to go, so it is deleted here rather than leaked.
    if (!history) {
        delete command;
        return;
    }
    history->Submit(command, true);
}

void MultiPageView::DrawNumberBelow(wxDC& dc, size_t number, const wxRect& rect) const
{
    const wxString text = wxString::Format("%u", static_cast<unsigned>(number));
    const wxSize extent = GetLabelExtent(dc, text);
    dc.DrawText(text, rect.x + rect.width / 2 - extent.x / 2, rect.GetBottom() + 1);
}

wxSize MultiPageView::GetLabelExtent(wxDC& dc, const wxString& text) const
{
    // The cache is keyed by text alone, so each measurement must be made with the label font that
    // DrawLabel sets.
    const auto known = m_labelExtents.find(text);
    if (known != m_labelExtents.end())
        return known->second;
    const wxSize extent = dc.GetTextExtent(text);
    m_labelExtents.emplace(text, extent);
    return extent;
}

wxSize MultiPageView::GetCellSize(const wxSize& size) const
{
    const wxSize aspect = GetCellAspect();
    // A zero or negative aspect would make Scaled divide by zero or flip signs, so it yields an
    // empty size.
    if (aspect.x <= 0 || aspect.y <= 0)
        return wxSize(0, 0);
    wxSize cell;
    if (m_layoutMode == kGridLayout) {
        // A 640-wide area leaves (640 − 40) / 3 = 200 for each column, and a 4 × 3 aspect makes
        // the cells 150 high.
        cell.x = (size.x - 4 * kMargin) / kColumns;
        cell.y = Scaled(aspect.y, cell.x, aspect.x);
    } else {
        // A 300-high area gives cells 280 high, and a 2 × 1 aspect makes them 560 wide.
        cell.y = size.y - 2 * kMargin;
        cell.x = Scaled(aspect.x, cell.y, aspect.y);
    }
    // An area narrower or lower than the margins has no room for cells.
    if (cell.x <= 0 || cell.y <= 0)
        return wxSize(0, 0);
    return cell;
}

wxRect MultiPageView::GetCellRect(int cell, const wxSize& cellSize) const
{
    const int column = m_layoutMode == kGridLayout ? cell % kColumns : cell;
    const int row = m_layoutMode == kGridLayout ? cell / kColumns : 0;
    return wxRect(kMargin + column * (cellSize.x + kMargin), kMargin + row * (cellSize.y + kLabelHeight),
                  cellSize.x, cellSize.y);
}

wxSize MultiPageView::GetVirtualSize(const wxSize& clientSize) const
{
    const wxSize cell = GetCellSize(clientSize);
    if (!GetBook() || IsEmpty(cell))
        return clientSize;
    const size_t count = GetCellCount();
    if (m_layoutMode == kGridLayout) {
        // The rows round up, so 7 cells make 3 rows.
        const size_t rows = (count + kColumns - 1) / kColumns;
        return wxSize(clientSize.x, static_cast<int>((cell.y + kLabelHeight) * rows));
    }
    return wxSize(static_cast<int>((cell.x + kMargin) * count + kMargin), clientSize.y);
}

int MultiPageView::HitTest(const wxPoint& point) const
{
    // Before the first paint the stored size is empty, so every point gives -1.
    const wxSize cell = GetCellSize(m_lastSize);
    if (IsEmpty(cell) || point.x < kMargin || point.y < kMargin)
        return -1;
    // The point (225, 180) with 200 × 150 cells gives column 215 / 210 = 1 and row 170 / 170 = 1,
    // so grid cell 4.
    const int column = (point.x - kMargin) / (cell.x + kMargin);
    const int row = (point.y - kMargin) / (cell.y + kLabelHeight);
    if (m_layoutMode != kGridLayout)
        return row == 0 ? column : -1;
    // The few pixels right of the third column belong to it, not to the
    // next row.
    return kColumns * row + std::min(column, kColumns - 1);
}

bool MultiPageView::IsMovable(int cell) const
{
    return cell >= 0 && cell >= GetFirstMovableCell() && cell <= GetLastMovableCell();
}

void MultiPageView::Draw(wxDC& dc, const wxRect& rect)
{
    if (!GetBook())
        return;
    // The visible band in logical coordinates: device row 0 is the top of what the scrolled DC
    // shows.
    const int bandTop = dc.DeviceToLogicalY(0);
    const int bandBottom = bandTop + rect.height;
    // Stored for HitTest and DrawInsertBar, which also run outside painting.
    m_lastSize = rect.GetSize();
    const wxSize cellSize = GetCellSize(m_lastSize);
    const size_t count = GetCellCount();
    if (count < 1 || IsEmpty(cellSize))
        return;
    for (size_t k = 0; k < count; ++k) {
        const wxRect cell = GetCellRect(static_cast<int>(k), cellSize);
        // Rows only go downward, so the first cell below the band ends the loop.
        if (cell.y >= bandBottom)
            break;
        if (cell.y + cellSize.y >= bandTop)
            DrawCell(dc, k, cell);
        // Labels lie beside or below their cell, within its row.
        if (cell.y + cellSize.y + kLabelHeight >= bandTop)
            DrawLabel(dc, k, count, cell);
    }
    if (m_dragging && m_barShown && m_target >= 0)
        DrawInsertBar(dc, m_target);
}

void MultiPageView::DrawCell(wxDC& dc, size_t cell, const wxRect& rect)
{
    PrintableArea* node = GetCellNode(cell);
    if (!node)
        return;
    node->SetBounds(rect);
    RenderBuffered(dc, m_buffer, *node, kRenderThumbnail);
}

void MultiPageView::DrawLabel(wxDC& dc, size_t cell, size_t count, const wxRect& rect)
{
    dc.SetTextForeground(*wxBLACK);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxFont saved = dc.GetFont();
    dc.SetFont(m_labelFont);
    DrawCellLabel(dc, cell, count, rect);
    dc.SetFont(saved);
}

void MultiPageView::DrawInsertBar(wxDC& dc, int cell) const
{
    const wxSize cellSize = GetCellSize(m_lastSize);
    const wxRect rect = GetCellRect(cell, cellSize);
    const wxPen pen = dc.GetPen();
    const wxBrush brush = dc.GetBrush();
    // Filled rather than outlined: a 1-pixel outline of a 2-pixel rectangle
    // lands between pixels on a Cairo context and shows grey.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(rect.x - kBarOffset, rect.y, kBarWidth, cellSize.y);
    dc.SetPen(pen);
    dc.SetBrush(brush);
}

void MultiPageView::MoveTarget(int target)
{
    // The first motion always passes, even onto the pressed cell, because the bar is not shown
    // yet.
    if (m_barShown && target == m_target)
        return;
    m_target = target;
    m_barShown = true;
    if (wxWindow* host = GetHost())
        host->Refresh();
}

void MultiPageView::OnLeftDown(wxMouseEvent& event)
{
    if (!GetBook())
        return;
    const int cell = HitTest(event.GetPosition());
    if (!IsMovable(cell))
        return;
    m_dragging = true;
    m_barShown = false;
    m_source = m_target = cell;
}

void MultiPageView::OnMotion(wxMouseEvent& event)
{
    if (!m_dragging)
        return;
    const int cell = HitTest(event.GetPosition());
    // Outside the movable cells the target becomes -1, which hides the bar in Draw and cancels the
    // drop.
    MoveTarget(IsMovable(cell) ? cell : -1);
}

void MultiPageView::OnLeftUp(wxMouseEvent&)
{
    const bool drop = m_dragging && m_target >= 0;
    // Both are read before the flags are cleared, so the repaint that erases the bar sees the drag
    // as ended.
    const bool barShown = m_dragging && m_barShown && m_target >= 0;
    m_dragging = false;
    m_barShown = false;
    if (barShown && GetHost())
        GetHost()->Refresh();
    if (drop)
        MoveCell(m_source, m_target);
}

void MultiPageView::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    const bool barShown = m_dragging && m_barShown && m_target >= 0;
    m_dragging = false;
    m_barShown = false;
    if (barShown && GetHost())
        GetHost()->Refresh();
}

void MultiPageView::OnLeftDClick(wxMouseEvent& event)
{
    const wxPoint point = event.GetPosition();
    if (!GetBook() || point.x < kMargin || point.y < kMargin)
        return;
    const int cell = HitTest(point);
    ApplicationShell* shell = ApplicationShell::Get();
    // HitTest ignores the count, so a point past the last cell, such as the empty end of the last
    // grid row, stops here.
    if (cell < 0 || static_cast<size_t>(cell) >= GetCellCount() || !shell)
        return;
    // With offset 2, cell 3 of a photo book opens page 2 + 6 = 8.
    shell->EditPage(m_pageOffset + CellToPage(static_cast<size_t>(cell)));
}
