/*
 * Steps through the root's inner spreads; m_index and the unit node change together in
 * SetCurrentUnit, which both unit and page requests reach.
 */
#include "editor/navigation/FacingNavigation.h"

#include "book/BookRoot.h"
#include "book/spreads/FacingPages.h"

FacingNavigation::FacingNavigation(Book& book) : NavigationStrategy(book)
{
    SetCurrentUnitNode(GetRoot().GetSpread(0));
}

size_t FacingNavigation::GetUnitCount() const
{
    return GetRoot().GetSpreadCount();
}

void FacingNavigation::SetCurrentUnit(size_t unit)
{
    // An index past the last spread leaves index and unit unchanged; with no spreads every request
    // is ignored.
    if (unit >= GetUnitCount())
        return;
    m_index = unit;
    // The root counts spreads with unsigned, so the index is narrowed for the lookup.
    SetCurrentUnitNode(GetRoot().GetSpread(static_cast<unsigned>(unit)));
}

size_t FacingNavigation::GetPageCount() const
{
    return GetRoot().GetPageCount();
}
