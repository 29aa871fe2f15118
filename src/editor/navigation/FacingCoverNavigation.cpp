#include "editor/navigation/FacingCoverNavigation.h"

size_t FacingCoverNavigation::GetCurrentPage() const
{
    const size_t unit = GetCurrentUnit();
    return unit == 0 ? 0 : 2 * unit - 1;
}

void FacingCoverNavigation::SetCurrentPage(size_t page)
{
    // (page + 1) / 2, without wrapping around for the largest index (no page).
    SetCurrentUnit(page / 2 + page % 2);
}
