// Two pages side by side: the left page in the first slot, the right page in
// the second; both have the page layout's page size.
#pragma once

#include "book/spreads/FacingPages.h"

class FacingHorizontalPages : public FacingPages
{
public:
    explicit FacingHorizontalPages(BookRoot& root);

    // (2 × page width, page height).
    wxSize GetSize() const override;
    // (page width, 0).
    wxPoint GetPageOffset() const override;

protected:
    wxRect SlotRect(const wxRect& rect, int slot) const override;

    wxDECLARE_ABSTRACT_CLASS(FacingHorizontalPages);
};
