// How much memory start-up asks for and how the picture caches are sized:
// the free memory gives the program's memory figure in MB (at most 640), the
// figure the two pixel budgets of the image cache, and the display width the
// large-picture threshold and the preshrink size.
#pragma once

#include <wx/longlong.h>

#include <cstddef>

class MemoryRule
{
public:
    // The figure before the check, and the least free memory start-up needs.
    static constexpr unsigned kRequiredMB = 128;
    static constexpr unsigned kMaximumFigure = 640;

    // The figure from the free memory in bytes (-1 when the system cannot
    // tell, which passes). False when less than kRequiredMB are free; the
    // figure is then the free memory in MB, uncapped.
    static bool Check(wxMemorySize freeBytes, unsigned& figure);

    // A quarter of the display width: the side of the preshrunk pictures.
    static int PreshrinkSide(int displayWidth) { return displayWidth / 4; }
    // Pictures of more pixels than this are large.
    static int LargeImageThreshold(int displayWidth);
    // The pixel budgets of large and of other pictures for the figure.
    static size_t LargeImageBudget(unsigned figure);
    static size_t SmallImageBudget(unsigned figure);
};
