/*
 * Layflat root whose inner pages pair left and right from the first spread on; adding and removing
 * go through the paired-page helpers and then update the spine variant to the new page count.
 */
#include "book/roots/LayflatRoot.h"

#include "book/nodes/PageKind.h"

wxIMPLEMENT_ABSTRACT_CLASS(LayflatRoot, SeparateCoverRoot);

LayflatRoot::LayflatRoot(const PageLayout& layout, const LayoutVariant* variant, const Cover& cover)
    : SeparateCoverRoot(layout, variant, cover)
{
}

bool LayflatRoot::AddPage(BookPage* page)
{
    if (!OwnsPage(page))
        return false;
    AddPairedPage(page, kLeftPage, kRightPage);
    // This runs after the page is placed, so the variant is looked up for the new count.
    UpdateSpineVariant();
    return true;
}

unsigned LayflatRoot::RemovePages(unsigned count)
{
    const unsigned removed = RemovePairedPages(count);
    UpdateSpineVariant();
    return removed;
}
