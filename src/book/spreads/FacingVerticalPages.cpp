/*
 * Lays out two pages one above the other. The spread is two page heights tall, the second page
 * starts one page height down, and a rectangle splits into an upper half and a lower half.
 */
#include "book/spreads/FacingVerticalPages.h"

#include "book/BookRoot.h"
#include "catalogue/PageLayout.h"

wxIMPLEMENT_ABSTRACT_CLASS(FacingVerticalPages, FacingPages);

FacingVerticalPages::FacingVerticalPages(BookRoot& root) : FacingPages(root)
{
    UpdateBackgroundSize();
}

wxSize FacingVerticalPages::GetSize() const
{
    const wxSize& page = GetRoot().GetPageLayout().GetPageSize();
    return wxSize(page.x, 2 * page.y);
}

wxPoint FacingVerticalPages::GetPageOffset() const
{
    return wxPoint(0, GetRoot().GetPageLayout().GetPageSize().y);
}

wxRect FacingVerticalPages::SlotRect(const wxRect& rect, int slot) const
{
    // For a rectangle 301 high at y 0, each half is 150 high: slot 0 covers y 0 to 150 and slot 1
    // covers y 150 to 300.
    const int half = rect.height / 2;
    return wxRect(rect.x, rect.y + slot * half, rect.width, half);
}
