// The cover view and the inner view shown together, each in one half of the
// area (side by side or stacked): the preview of folding cards, greeting
// cards and postcards. It is one unit of one page; its views get no host,
// so only the composite tells the canvas about changes, and it handles its
// events itself.
#pragma once

#include "editor/views/MetaView.h"

class MetaFacingView : public MetaView
{
public:
    MetaFacingView(BookView* first, BookView* second, bool sideBySide, bool ownsViews);

    bool IsSideBySide() const { return m_sideBySide; }

    // The first view draws into the left or upper half, the second into the
    // right or lower one; with an odd extent the last column or row stays
    // undrawn.
    void Draw(wxDC& dc, const wxRect& rect) override;

    size_t GetUnitCount() const override { return 1; }
    size_t GetCurrentUnit() const override { return 0; }
    void SetCurrentUnit(size_t) override {}
    size_t GetPageCount() const override { return 1; }
    size_t GetCurrentPage() const override { return 0; }
    void SetCurrentPage(size_t) override {}
    int GetRangeMask() const override { return 0; }

private:
    bool m_sideBySide;

    wxDECLARE_ABSTRACT_CLASS(MetaFacingView);
};
