/*
 * Acts only where spreads begin. When the book joins its spreads, or its cover, each side-by-side
 * spread has its right page's boxes moved onto the left page. They shift right by the left page's
 * width, plus the spine's width on the cover. Top/bottom books and spreads without a left page are
 * left as they are.
 */
#include "book/visitors/BookNormalizer.h"

#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/spreads/FacingCoverPages.h"

void BookNormalizer::BeginSpread(FacingPages& spread)
{
    if (m_root.HasTopBottomSpreads() || !m_root.HasJoinedSpreads() || !spread.GetLeftPage())
        return;
    MoveOntoLeftPage(spread, spread.GetLeftPage()->GetSize().x);
}

void BookNormalizer::BeginCoverSpread(FacingCoverPages& spread)
{
    if (m_root.HasTopBottomSpreads() || !m_root.HasJoinedCover() || !spread.GetLeftPage())
        return;
    // With a left cover page 1000 wide and a spine 40 wide, a front-cover box at x 10 moves to x
    // 1050.
    MoveOntoLeftPage(spread, spread.GetLeftPage()->GetSize().x + spread.GetSpineSize());
}

void BookNormalizer::MoveOntoLeftPage(FacingPages& spread, int distance)
{
    BookPage* left = spread.GetLeftPage();
    BookPage* right = spread.GetRightPage();
    // A locked page would neither give nor take its boxes.
    if (!left || !right || !left->IsEditable() || !right->IsEditable())
        return;
    // Every box leaves the right page at once, and each one is then handed to the left page, which
    // takes it over.
    ElementList moved = right->RemoveAllElements();
    while (!moved.IsEmpty()) {
        Element* element = moved.Take(0);
        element->SetPosition(element->GetPosition() + wxPoint(distance, 0));
        left->AddElement(element);
    }
}
