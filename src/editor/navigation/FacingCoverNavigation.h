// Spreads of a book whose first inner spread holds one page on the right:
// unit 0 holds page 0 alone, unit i the pages 2i - 1 and 2i.
#pragma once

#include "editor/navigation/FacingNavigation.h"

class FacingCoverNavigation : public FacingNavigation
{
public:
    explicit FacingCoverNavigation(Book& book) : FacingNavigation(book) {}

    size_t GetCurrentPage() const override;
    void SetCurrentPage(size_t page) override;
};
