/*
 * Checks each spread as it begins, the cover spread included. A single page is recorded when it is
 * invalid. With two pages, an invalid page is recorded unless a box of the other page reaches into
 * it, measured against the left page's size.
 */
#include "book/visitors/EmptyFacingPageFinder.h"

#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/spreads/FacingCoverPages.h"

EmptyFacingPageFinder::EmptyFacingPageFinder(const BookRoot& root, wxArrayInt& pages)
    : m_root(root), m_pages(pages), m_vertical(root.HasTopBottomSpreads())
{
}

void EmptyFacingPageFinder::BeginCoverSpread(FacingCoverPages& spread)
{
    // The spine plays no part: reaching is measured with the cover pages alone.
    BeginSpread(spread);
}

void EmptyFacingPageFinder::BeginSpread(FacingPages& spread)
{
    const BookPage* left = spread.GetLeftPage();
    const BookPage* right = spread.GetRightPage();
    if (!left || !right) {
        const BookPage* only = left ? left : right;
        if (only && !only->IsValid())
            Record(*only);
        return;
    }
    const wxSize size = left->GetSize();
    // Both checks use the left page's size, so both pages are taken to have that size.
    if (!left->IsValid() && !ReachesIntoLeft(*right, size))
        Record(*left);
    if (!right->IsValid() && !ReachesIntoRight(*left, size))
        Record(*right);
}

bool EmptyFacingPageFinder::ReachesIntoLeft(const BookPage& right, const wxSize& size) const
{
    for (size_t i = 0; i < right.GetElementCount(); ++i) {
        const wxRect bounds = right.GetElement(i)->GetRotatedBounds();
        // The right page's boxes sit in its own coordinates, so reaching back means a negative x.
        // For a page 1000 wide, x -150 counts and x -80 does not. The y test applies only to
        // top/bottom books.
        if (bounds.x < -(size.x / 10) || (m_vertical && bounds.y < -(size.y / 10)))
            return true;
    }
    return false;
}

bool EmptyFacingPageFinder::ReachesIntoRight(const BookPage& left, const wxSize& size) const
{
    for (size_t i = 0; i < left.GetElementCount(); ++i) {
        const wxRect bounds = left.GetElement(i)->GetRotatedBounds();
        // For a page 1000 wide, a box whose right edge passes 1100 reaches the right page. Integer
        // division turns a width of 1005 into a margin of 100.
        if (bounds.x + bounds.width > size.x + size.x / 10 ||
            (m_vertical && bounds.y + bounds.height > size.y + size.y / 10))
            return true;
    }
    return false;
}

void EmptyFacingPageFinder::Record(const BookPage& page)
{
    // The page's index in the book goes onto the caller's list.
    m_pages.Add(static_cast<int>(m_root.GetPageIndex(&page)));
}
