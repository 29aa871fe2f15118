// The overview of a calendar of single pages: a cell is an inner page,
// numbered from 1; a drag moves pages.
#pragma once

#include "editor/views/MultiPageView.h"

class MultiSingleView : public MultiPageView
{
public:
    MultiSingleView(int layoutMode, const GuiStyle& style) : MultiPageView(layoutMode, style) {}

    wxSize GetCellAspect() const override { return GetPageSize(); }
    size_t GetCellCount() const override;
    PrintableArea* GetCellNode(size_t cell) const override;
    size_t CellToPage(size_t cell) const override { return cell; }
    void MoveCell(int from, int to) override;
    void DrawCellLabel(wxDC& dc, size_t cell, size_t, const wxRect& rect) override
    {
        DrawNumberBelow(dc, cell + 1, rect);
    }

    wxDECLARE_ABSTRACT_CLASS(MultiSingleView);
};
