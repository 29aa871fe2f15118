// Shows the root's inner spreads one by one; unit i holds the pages 2i and
// 2i + 1. The base of the spread navigations that number pages otherwise.
#pragma once

#include "editor/navigation/NavigationStrategy.h"

class FacingNavigation : public NavigationStrategy
{
public:
    // Spread 0 when the root has one.
    explicit FacingNavigation(Book& book);

    size_t GetUnitCount() const override;
    size_t GetCurrentUnit() const override { return m_index; }
    void SetCurrentUnit(size_t unit) override;
    // The root's inner page count.
    size_t GetPageCount() const override;
    size_t GetCurrentPage() const override { return 2 * m_index; }
    void SetCurrentPage(size_t page) override { SetCurrentUnit(page / 2); }

private:
    size_t m_index = 0;
};
