// The overview: the whole product as thumbnails, three cells a row (layout
// mode 1, scrolling down) or one row (scrolling across), each with its page
// numbers underneath. A double-click opens the cell's page in the page
// designer; dragging a cell in front of another reorders the document
// through an undoable command. The kinds decide what a cell is. The
// overview counts as one unit of one page.
#pragma once

#include "editor/views/BookView.h"
#include "render/OffscreenBuffer.h"

#include <wx/font.h>

#include <map>

class Book;
class BookDocument;
class BookRoot;
class GuiStyle;
class PrintableArea;
class wxCommand;
class wxMouseCaptureLostEvent;
class wxMouseEvent;

class MultiPageView : public BookView
{
public:
    static constexpr int kGridLayout = 1;
    static constexpr int kColumns = 3;
    static constexpr int kMargin = 10;
    static constexpr int kLabelHeight = 20;

    MultiPageView(int layoutMode, const GuiStyle& style);
    ~MultiPageView() override;

    // Width to height of a cell; 1 × 1 without a book.
    virtual wxSize GetCellAspect() const = 0;
    // 0 without a book.
    virtual size_t GetCellCount() const = 0;
    // What cell draws; null without a book.
    virtual PrintableArea* GetCellNode(size_t cell) const = 0;
    // The index of the cell's first page among the inner pages.
    virtual size_t CellToPage(size_t cell) const = 0;
    // The cells that can be dragged and dropped on, inclusive; the last is
    // below the first when none can.
    virtual int GetFirstMovableCell() const;
    virtual int GetLastMovableCell() const;
    // Submits the command that moves cell from in front of cell to.
    virtual void MoveCell(int from, int to) = 0;
    // The cell's page numbers in the label font, near the cell's rectangle.
    virtual void DrawCellLabel(wxDC& dc, size_t cell, size_t count, const wxRect& rect) = 0;

    size_t GetUnitCount() const override { return GetPageCount(); }
    size_t GetCurrentUnit() const override { return GetCurrentPage(); }
    void SetCurrentUnit(size_t unit) override { SetCurrentPage(PageNumberToIndex(unit)); }
    size_t GetPageCount() const override { return 1; }
    size_t GetCurrentPage() const override { return 0; }
    void SetCurrentPage(size_t) override {}
    int GetRangeMask() const override { return 0; }

    // The grid is as wide as the client and as high as its rows; the row
    // as high as the client and as wide as its cells.
    wxSize GetVirtualSize(const wxSize& clientSize) const override;
    // Renders the cells whose rows meet the visible band, the labels around
    // them and, while a drag has a target, the insertion bar.
    void Draw(wxDC& dc, const wxRect& rect) override;

    // Added to a cell's page index when a double-click opens it.
    void SetPageOffset(size_t offset) { m_pageOffset = offset; }
    size_t GetPageOffset() const { return m_pageOffset; }
    int GetLayoutMode() const { return m_layoutMode; }
    const wxFont& GetLabelFont() const { return m_labelFont; }
    // The cell size for an area of the given size; no side of it is below 0.
    wxSize GetCellSize(const wxSize& size) const;
    // The cell's rectangle in the scrolled area for a cell size.
    wxRect GetCellRect(int cell, const wxSize& cellSize) const;
    // The cell under a point of the scrolled area, the gap right of and
    // below a cell included; -1 in the margins, and when the last drawn
    // area leaves no room for cells. Not checked against the cell count.
    int HitTest(const wxPoint& point) const;
    // The bar in the middle of the gap in front of the cell.
    void DrawInsertBar(wxDC& dc, int cell) const;

    bool IsDragging() const { return m_dragging; }
    // The cell a drop lands in front of; -1 for none.
    int GetDropTarget() const { return m_target; }

protected:
    // A label's size in the label font, measured once per text: measuring
    // through the display's text layout costs more than drawing the label.
    wxSize GetLabelExtent(wxDC& dc, const wxString& text) const;
    // Null without a document or a book.
    BookDocument* GetBookDocument() const;
    Book* GetBook() const;
    BookRoot* GetRoot() const;
    // The page size of the product's page layout; 1 × 1 without a book.
    wxSize GetPageSize() const;
    // The spreads a drag may move where the cells are the root's spreads:
    // all but, where the first spread has no left page, the first and last.
    int GetFirstMovableSpread() const;
    int GetLastMovableSpread() const;
    // Submits the command that moves a spread of the root.
    void MoveSpread(int from, int to);
    // Submits the command to the document's history, which keeps it for
    // undo when it succeeds and deletes it otherwise.
    void Submit(wxCommand* command);
    // "%u" of number, centred below rect.
    void DrawNumberBelow(wxDC& dc, size_t number, const wxRect& rect) const;

private:
    // A cell size that leaves room for nothing (too narrow or too low).
    static bool IsEmpty(const wxSize& cellSize) { return cellSize.x <= 0 || cellSize.y <= 0; }
    bool IsMovable(int cell) const;
    void DrawCell(wxDC& dc, size_t cell, const wxRect& rect);
    void DrawLabel(wxDC& dc, size_t cell, size_t count, const wxRect& rect);
    // The bar stands at target (none for -1) from now on; the host repaints
    // only when that changes what it shows. Drawing outside a paint has no
    // effect under Wayland, so the bar is drawn with the cells.
    void MoveTarget(int target);

    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    int m_layoutMode;
    OffscreenBuffer m_buffer{OffscreenBuffer::Pixels::kDisplay};
    size_t m_pageOffset = 0;
    wxSize m_lastSize;
    wxFont m_labelFont;
    mutable std::map<wxString, wxSize> m_labelExtents;
    bool m_dragging = false;
    // The bar is shown from the first motion of a drag on.
    bool m_barShown = false;
    int m_source = -1;
    int m_target = -1;

    wxDECLARE_ABSTRACT_CLASS(MultiPageView);
};
