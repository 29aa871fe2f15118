/*
 * Picks the rectangle a box may grow into, from its owner page and that page's spread, in the
 * page's coordinates.
 */
#include "dialogs/ElementGrowthLimit.h"

#include "book/containers/BookPage.h"
#include "book/elements/Element.h"
#include "book/spreads/FacingPages.h"

wxRect ElementGrowthLimit(const Element& element)
{
    const ElementContainer* page = element.GetOwner();
    if (!page)
        return element.GetRect();
    const FacingPages* spread = page->GetOwnerSpread();
    if (!spread || spread->GetPageCount() < 2)
        return wxRect(page->GetSize());
    if (page == spread->GetLeftPage())
        return wxRect(spread->GetSize());
    // The spread's rectangle is moved by the negated page offset, so the right page's origin stays
    // at (0, 0). For example, an offset of (500, 0) makes the rectangle start at x = -500.
    if (page == spread->GetRightPage())
        return wxRect(-spread->GetPageOffset(), spread->GetSize());
    return wxRect(page->GetSize());
}
