/*
 * Labels the two pages of the spread shown, starting from the navigation's first page index, which
 * counts differently when the first spread has no left page.
 */
#include "editor/legends/FacingPageNumberLegend.h"

#include "book/BookRoot.h"
#include "editor/navigation/NavigationStrategy.h"

wxString FacingPageNumberLegend::GetLeftText() const
{
    const size_t page = GetNavigation().GetCurrentPage();
    // Without a left page on the first spread, unit 0 has only its right page, so the left band
    // stays empty.
    if (page == 0 && !GetRoot().FirstSpreadHasLeftPage())
        return wxString();
    return PageText(page + 1);
}

wxString FacingPageNumberLegend::GetRightText() const
{
    const size_t page = GetNavigation().GetCurrentPage();
    if (GetRoot().FirstSpreadHasLeftPage())
        return PageText(page + 2);
    // With 4 pages, the last unit has page index 3, and 3 + 1 >= 4, so only "Seite 4" shows at the
    // left.
    if (page + 1 >= GetNavigation().GetPageCount())
        return wxString();
    // Unit 0 holds page index 0 alone, shown at the right as "Seite 1"; later units have their
    // right page at index page + 1.
    return PageText(page == 0 ? 1 : page + 2);
}
