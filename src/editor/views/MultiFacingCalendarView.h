// The overview of a calendar whose spreads stack a picture page over its
// month: a cell is the picture page of a spread, numbered from 1; a drag
// moves spreads.
#pragma once

#include "editor/views/MultiPageView.h"

class MultiFacingCalendarView : public MultiPageView
{
public:
    MultiFacingCalendarView(int layoutMode, const GuiStyle& style) : MultiPageView(layoutMode, style) {}

    wxSize GetCellAspect() const override { return GetPageSize(); }
    size_t GetCellCount() const override;
    // Inner page 2 × cell.
    PrintableArea* GetCellNode(size_t cell) const override;
    size_t CellToPage(size_t cell) const override { return cell; }
    int GetFirstMovableCell() const override { return GetFirstMovableSpread(); }
    int GetLastMovableCell() const override { return GetLastMovableSpread(); }
    void MoveCell(int from, int to) override { MoveSpread(from, to); }
    void DrawCellLabel(wxDC& dc, size_t cell, size_t, const wxRect& rect) override
    {
        DrawNumberBelow(dc, cell + 1, rect);
    }

    wxDECLARE_ABSTRACT_CLASS(MultiFacingCalendarView);
};
