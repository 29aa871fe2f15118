// The kind of a page, which decides its size, margins, paddings and side,
// and the page-range bit it stands for (PageRange of the layouts). A page has
// kind 0 until a root places it.
#pragma once

#include "catalogue/LayoutKeywords.h"

enum PageKind : int {
    kNoPageKind = 0,
    kFirstPage = 1,
    kLastPage = 2,
    kLeftPage = 3,
    kRightPage = 4,
    kFrontCover = 5,
    kBackCover = 6,
};

// The left-hand kinds (upper on top/bottom spreads) have their binding edge
// on their right (at their bottom); pages, margins, paddings, snapping and
// the grid mirror on this.
inline bool IsLeftHandKind(int kind)
{
    return kind == kLastPage || kind == kLeftPage || kind == kBackCover;
}

inline bool IsCoverKind(int kind)
{
    return kind == kFrontCover || kind == kBackCover;
}

// The single PageRange bit of a kind; 0 for kind 0 or an unknown kind.
inline int PageRangeOfKind(int kind)
{
    return kind >= kFirstPage && kind <= kBackCover ? 1 << (kind - 1) : 0;
}
