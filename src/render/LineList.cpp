/*
 * Measures a wrapped text by taking the widest line and summing the line heights with the spacing
 * between them; both public extents share one loop, and only one of them stops it at a height
 * limit.
 */
#include "render/LineList.h"

#include <wx/listimpl.cpp>

#include <algorithm>

WX_DEFINE_LIST(TextLineList);

wxSize LineList::GetExtent() const
{
    return Extent(nullptr);
}

wxSize LineList::GetExtentWithin(int limit) const
{
    return Extent(&limit);
}

wxSize LineList::Extent(const int* limit) const
{
    wxSize extent(0, 0);
    for (const TextLine* line : *this) {
        extent.x = std::max(extent.x, line->width);
        if (extent.y != 0)
            extent.y += m_spacing;
        extent.y += line->height;
        if (limit && extent.y > *limit)
            break;
    }
    return extent;
}
