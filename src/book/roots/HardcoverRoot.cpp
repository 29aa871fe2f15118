/*
 * Hardcover root: spread 0 holds the lone first page in its second slot, middle spreads hold
 * pairs, and the final spread holds a lone last page in its first slot when the count is even.
 * Counting, indexing, adding and removing all work from the spread count and from whether the last
 * spread's second slot is filled. Every add or remove ends by updating the spine variant for the
 * new count.
 */
#include "book/roots/HardcoverRoot.h"

#include "book/containers/BookPage.h"
#include "book/nodes/PageKind.h"
#include "book/spreads/FacingPages.h"

wxIMPLEMENT_ABSTRACT_CLASS(HardcoverRoot, SeparateCoverRoot);

HardcoverRoot::HardcoverRoot(const PageLayout& layout, const LayoutVariant* variant, const Cover& cover)
    : SeparateCoverRoot(layout, variant, cover)
{
}

bool HardcoverRoot::MoveSpread(unsigned from, unsigned to)
{
    const unsigned last = GetSpreadCount() - 1;
    // Spread 0 and the final spread hold the lone first and last pages, so they never move and are
    // never targets. With no spreads last wraps around, but the zero test comes first and refuses
    // the call.
    if (GetSpreadCount() == 0 || from == 0 || to == 0 || from >= last || to >= last)
        return false;
    return BookRoot::MoveSpread(from, to);
}

bool HardcoverRoot::AddPage(BookPage* page)
{
    if (!OwnsPage(page))
        return false;
    const unsigned count = GetPageCount();
    // An even nonzero count means the final spread holds only the lone last page; that page
    // becomes an ordinary left page and the new one joins it on the right. For example, with 2
    // pages, page 1 on the left of spread 1 gets page 2 beside it.
    if (count % 2 == 0 && count > 0) {
        FacingPages& last = *GetSpread(GetSpreadCount() - 1);
        last.GetLeftPage()->SetPageKind(kLeftPage);
        page->SetPageKind(kRightPage);
        last.SetRightPage(page);
    } else {
        // The first page ever goes to the second slot of a new spread; any later page here (odd
        // count) starts a new spread in the first slot as the new lone last page.
        FacingPages* spread = CreateSpread();
        page->SetPageKind(count == 0 ? kFirstPage : kLastPage);
        if (count == 0)
            spread->SetRightPage(page);
        else
            spread->SetLeftPage(page);
        AppendSpread(spread);
    }
    UpdateSpineVariant();
    return true;
}

unsigned HardcoverRoot::GetPageCount() const
{
    const unsigned spreads = GetSpreadCount();
    if (spreads < 2)
        return spreads;
    // Spread 0 holds one page, each middle spread two, and the last one or two; 3 spreads with a
    // filled last second slot give 2 * 3 - 2 + 1 = 5.
    return 2 * spreads - 2 + (GetSpread(spreads - 1)->GetRightPage() ? 1 : 0);
}

BookPage* HardcoverRoot::GetPage(unsigned index) const
{
    if (index >= GetPageCount())
        return nullptr;
    // For example, index 3 is the first slot of spread 2, and index 0 is the second slot of spread
    // 0.
    const FacingPages& spread = *GetSpread((index + 1) / 2);
    return index % 2 ? spread.GetLeftPage() : spread.GetRightPage();
}

unsigned HardcoverRoot::RemovePages(unsigned count)
{
    unsigned removed = 0;
    // Each pass takes one page from the end; the loop stops when no spreads remain, so removed can
    // be below count.
    for (; removed < count && GetSpreadCount() > 0; ++removed) {
        FacingPages& last = *GetSpread(GetSpreadCount() - 1);
        if (last.GetRightPage()) {
            // A first-slot page that remains becomes the lone last page and keeps its spread.
            DeleteSecondPage(last);
            if (BookPage* first = last.GetLeftPage()) {
                first->SetPageKind(kLastPage);
                continue;
            }
        }
        // The spread is empty now or holds only its first-slot page.
        delete RemoveLastSpread();
    }
    UpdateSpineVariant();
    return removed;
}

unsigned HardcoverRoot::GetPageIndex(const BookPage* page) const
{
    // A null page, like a page not found, answers 0.
    if (!page)
        return 0;
    for (unsigned k = 0; k < GetSpreadCount(); ++k) {
        if (GetSpread(k)->GetLeftPage() == page)
            return 2 * k;
        if (GetSpread(k)->GetRightPage() == page)
            return 2 * k + 1;
    }
    return 0;
}
