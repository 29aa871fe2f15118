// A sizer that lays out its items like words in a paragraph: left to right at
// their minimum sizes, a new row whenever the next item would pass the
// width. The block of rows as a whole is placed by the alignment flags
// (wxALIGN_RIGHT or wxALIGN_CENTRE_HORIZONTAL, wxALIGN_BOTTOM or
// wxALIGN_CENTRE_VERTICAL); inside it rows start at its left edge and items
// at their row's top. Items are never stretched; their borders count as part
// of their size.
#pragma once

#include <wx/sizer.h>

class FlowSizer : public wxSizer
{
public:
    FlowSizer(int horizontalGap = 0, int verticalGap = 0, int alignment = 0);

    // The block at the width of the previous layout (0 before the first): a
    // sizer that grows wider reports fewer rows at its next layout.
    wxSize CalcMin() override;
    void RecalcSizes() override;

private:
    // Breaks the shown items into rows no wider than limit (the first item
    // of a row always stays) and gives the block's size; with origin, also
    // places every item relative to it.
    wxSize BreakRows(int limit, const wxPoint* origin) const;
    // Where a block of this size starts inside the sizer's area.
    wxPoint BlockOrigin(const wxSize& block) const;

    int m_horizontalGap;
    int m_verticalGap;
    int m_alignment;

    wxDECLARE_CLASS(FlowSizer);
};
