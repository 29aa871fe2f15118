// Spreads of a calendar that stacks a picture page over its month grid: each
// spread is one calendar page, so units and pages count alike.
#pragma once

#include "editor/navigation/FacingNavigation.h"

class FacingCalendarNavigation : public FacingNavigation
{
public:
    explicit FacingCalendarNavigation(Book& book) : FacingNavigation(book) {}

    size_t GetPageCount() const override { return GetUnitCount(); }
    size_t GetCurrentPage() const override { return GetCurrentUnit(); }
    void SetCurrentPage(size_t page) override { SetCurrentUnit(page); }
};
