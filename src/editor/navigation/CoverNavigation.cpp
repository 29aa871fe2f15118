/*
 * Keeps the cover spread as its unit, read from the root when built and again when unit 0 is asked
 * for.
 */
#include "editor/navigation/CoverNavigation.h"

#include "book/BookRoot.h"
#include "book/spreads/FacingPages.h"

CoverNavigation::CoverNavigation(Book& book) : NavigationStrategy(book)
{
    SetCurrentUnitNode(GetRoot().GetCoverSpread());
}

void CoverNavigation::SetCurrentUnit(size_t unit)
{
    // Only index 0 is accepted; reading the spread again picks up a cover spread the root
    // replaced.
    if (unit < 1)
        SetCurrentUnitNode(GetRoot().GetCoverSpread());
}
