/*
 * Decides from the free memory whether start-up may go on and what memory figure in MB it gets.
 * From that figure it sizes the two image cache budgets, and from the display width the
 * large-picture threshold.
 */
#include "app/MemoryRule.h"

#include <cstdint>

namespace {
// 128 MiB minus one byte, so exactly 128 MiB of free memory passes.
constexpr uint64_t kLeastFreeBytes = 134217727;

size_t Budget(unsigned figure, unsigned share)
{
    // Shares are out of 300, so the two budgets together take a third of the figure. For example,
    // figure 640 gives 640 * 60 / 300 = 128 MiB large and 640 * 40 / 300 = 85 MiB small, the
    // division truncating before the shift to bytes.
    return static_cast<size_t>(figure * share / 300) << 20;
}
}

bool MemoryRule::Check(wxMemorySize freeBytes, unsigned& figure)
{
    const wxLongLong_t amount = freeBytes.GetValue();
    // -1 shifts to all bits set: an unknown amount counts as plenty.
    figure = static_cast<uint32_t>(amount >> 20);
    // As unsigned, -1 becomes the largest value and passes; a real amount of 128 MiB or less fails
    // with the figure uncapped.
    if (static_cast<uint64_t>(amount) <= kLeastFreeBytes)
        return false;
    if (figure > kMaximumFigure)
        figure = kMaximumFigure;
    return true;
}

int MemoryRule::LargeImageThreshold(int displayWidth)
{
    // Width 1920 gives side 480, so pictures over 230400 pixels count as large.
    const int side = PreshrinkSide(displayWidth);
    return side * side;
}

size_t MemoryRule::LargeImageBudget(unsigned figure)
{
    return Budget(figure, 60);
}

size_t MemoryRule::SmallImageBudget(unsigned figure)
{
    return Budget(figure, 40);
}
