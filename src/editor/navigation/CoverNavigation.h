// Shows the cover spread as the only unit, holding two pages (back and
// front); page requests are ignored.
#pragma once

#include "editor/navigation/NavigationStrategy.h"

class CoverNavigation : public NavigationStrategy
{
public:
    explicit CoverNavigation(Book& book);

    size_t GetUnitCount() const override { return 1; }
    size_t GetCurrentUnit() const override { return 0; }
    // Unit 0 reads the cover spread again.
    void SetCurrentUnit(size_t unit) override;
    size_t GetPageCount() const override { return 2; }
    size_t GetCurrentPage() const override { return 0; }
    void SetCurrentPage(size_t) override {}
};
