// The overview of a photo book: a cell is a spread, labelled with the
// numbers of its two pages, side by side or stacked; a drag moves spreads.
#pragma once

#include "editor/views/MultiPageView.h"

class MultiFacingView : public MultiPageView
{
public:
    MultiFacingView(int layoutMode, bool stacked, const GuiStyle& style);

    bool IsStacked() const { return m_stacked; }

    wxSize GetCellAspect() const override;
    size_t GetCellCount() const override;
    PrintableArea* GetCellNode(size_t cell) const override;
    size_t CellToPage(size_t cell) const override { return 2 * cell; }
    // Where the first spread has no left page (hardcover), the first and
    // last spreads stay where they are.
    int GetFirstMovableCell() const override { return GetFirstMovableSpread(); }
    int GetLastMovableCell() const override { return GetLastMovableSpread(); }
    void MoveCell(int from, int to) override { MoveSpread(from, to); }
    // Under the middle of each page, or right-aligned left of each stacked
    // page. Where the first spread has no left page, the first cell shows
    // only number 1 and the last only its left page's number.
    void DrawCellLabel(wxDC& dc, size_t cell, size_t count, const wxRect& rect) override;

private:
    // The number of one page of the cell; slot 0 is the left or upper page.
    void DrawPageNumber(wxDC& dc, size_t number, int slot, const wxRect& rect) const;

    bool m_stacked;

    wxDECLARE_ABSTRACT_CLASS(MultiFacingView);
};
