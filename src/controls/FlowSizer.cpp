/*
 * Lays items out in rows with BreakRows: one pass measures the block, and in RecalcSizes a second
 * pass places every item at the origin BlockOrigin derives from that block and the alignment
 * flags.
 */
#include "controls/FlowSizer.h"

#include <algorithm>

wxIMPLEMENT_CLASS(FlowSizer, wxSizer);

FlowSizer::FlowSizer(int horizontalGap, int verticalGap, int alignment)
    : m_horizontalGap(horizontalGap), m_verticalGap(verticalGap), m_alignment(alignment)
{
}

wxSize FlowSizer::BreakRows(int limit, const wxPoint* origin) const
{
    int rowWidth = 0;
    int rowHeight = 0;
    int widest = 0;
    int finishedHeight = 0;
    for (wxSizerItem* item : m_children) {
        if (!item->IsShown())
            continue;
        const wxSize size = item->GetMinSizeWithBorder();
        int x = 0;
        if (rowWidth > 0) {
            x = rowWidth + m_horizontalGap;
            // Example: limit 100, gaps 4 and 2, widths 40, 40, 40 and heights 20, 30, 10: the
            // third item needs 88 + 40 > 100, so it starts a row at y 32; the block is 84 × 42.
            if (x + size.x > limit) {
                widest = std::max(widest, rowWidth);
                finishedHeight += rowHeight + m_verticalGap;
                x = 0;
                rowHeight = 0;
            }
        }
        if (origin)
            item->SetDimension(wxPoint(origin->x + x, origin->y + finishedHeight), size);
        rowHeight = std::max(rowHeight, size.y);
        rowWidth = x + size.x;
    }
    if (rowWidth == 0)
        return wxSize(widest, finishedHeight);
    return wxSize(std::max(widest, rowWidth), finishedHeight + rowHeight);
}

wxSize FlowSizer::CalcMin()
{
    if (m_children.empty())
        return wxSize(0, 0);
    for (wxSizerItem* item : m_children) {
        // Children's minimum sizes are refreshed first, since BreakRows reads the cached ones.
        if (item->IsShown())
            item->CalcMin();
    }
    return BreakRows(m_size.x, nullptr);
}

wxPoint FlowSizer::BlockOrigin(const wxSize& block) const
{
    wxPoint origin = m_position;
    // Right alignment wins over centring; e.g. a block 84 wide in a 200-wide sizer starts at x +
    // 116, or at x + 58 when centred.
    if (m_alignment & wxALIGN_RIGHT)
        origin.x += m_size.x - block.x;
    else if (m_alignment & wxALIGN_CENTRE_HORIZONTAL)
        origin.x += (m_size.x - block.x) / 2;
    if (m_alignment & wxALIGN_BOTTOM)
        origin.y += m_size.y - block.y;
    else if (m_alignment & wxALIGN_CENTRE_VERTICAL)
        origin.y += (m_size.y - block.y) / 2;
    return origin;
}

void FlowSizer::RecalcSizes()
{
    const wxPoint origin = BlockOrigin(BreakRows(m_size.x, nullptr));
    BreakRows(m_size.x, &origin);
}
