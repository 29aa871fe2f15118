/*
 * Lays out two pages side by side. The spread is two page widths wide, the second page starts one
 * page width in, and a rectangle splits into a left half and a right half.
 */
#include "book/spreads/FacingHorizontalPages.h"

#include "book/BookRoot.h"
#include "catalogue/PageLayout.h"

wxIMPLEMENT_ABSTRACT_CLASS(FacingHorizontalPages, FacingPages);

FacingHorizontalPages::FacingHorizontalPages(BookRoot& root) : FacingPages(root)
{
    UpdateBackgroundSize();
}

wxSize FacingHorizontalPages::GetSize() const
{
    const wxSize& page = GetRoot().GetPageLayout().GetPageSize();
    return wxSize(2 * page.x, page.y);
}

wxPoint FacingHorizontalPages::GetPageOffset() const
{
    return wxPoint(GetRoot().GetPageLayout().GetPageSize().x, 0);
}

wxRect FacingHorizontalPages::SlotRect(const wxRect& rect, int slot) const
{
    // For a rectangle 200 wide at x 10, slot 0 covers x 10 to 110 and slot 1 covers x 110 to 210.
    const int half = rect.width / 2;
    return wxRect(rect.x + slot * half, rect.y, half, rect.height);
}
