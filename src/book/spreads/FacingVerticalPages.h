// Two pages one above the other (calendars, top/bottom covers): the upper
// page in the first slot, the lower page in the second.
#pragma once

#include "book/spreads/FacingPages.h"

class FacingVerticalPages : public FacingPages
{
public:
    explicit FacingVerticalPages(BookRoot& root);

    // (page width, 2 × page height).
    wxSize GetSize() const override;
    // (0, page height).
    wxPoint GetPageOffset() const override;

protected:
    wxRect SlotRect(const wxRect& rect, int slot) const override;

    wxDECLARE_ABSTRACT_CLASS(FacingVerticalPages);
};
