/*
 * Softcover root whose cover spread holds the back and front as the last and first pages of the
 * block. The first two pages added fill the cover spread, and later ones pair in inner spreads.
 * Counting and indexing combine the cover slots with the paired-page helpers. Removal only takes
 * inner pages, so the cover stays.
 */
#include "book/roots/SoftcoverRoot.h"

#include "book/containers/BookPage.h"
#include "book/nodes/BookNodeVisitor.h"
#include "book/nodes/PageKind.h"
#include "book/spreads/FacingPages.h"
#include "catalogue/Cover.h"

wxIMPLEMENT_ABSTRACT_CLASS(SoftcoverRoot, BookRoot);

SoftcoverRoot::SoftcoverRoot(const PageLayout& layout, const LayoutVariant* variant, const Cover& cover)
    : BookRoot(layout, variant, cover)
{
    SetCoverSpread(CreateSpread());
}

bool SoftcoverRoot::HasFullPageMargins() const
{
    // Only these two cover types lose the full margins; every other type keeps them.
    return GetCover().GetType() != CoverType::Facing && GetCover().GetType() != CoverType::Vertical;
}

void SoftcoverRoot::Accept(BookNodeVisitor& visitor)
{
    visitor.BeginRoot(*this);
    GetCoverSpread()->Accept(visitor);
    AcceptSpreads(visitor);
    visitor.EndRoot(*this);
}

bool SoftcoverRoot::AddPage(BookPage* page)
{
    if (!OwnsPage(page))
        return false;
    FacingPages& cover = *GetCoverSpread();
    // Slot 0 takes the back first, turned when spreads run top to bottom, then slot 1 takes the
    // front; only a third page reaches the inner spreads.
    if (!cover.GetLeftPage()) {
        page->SetPageKind(kLastPage);
        page->SetTurned(HasTopBottomSpreads());
        cover.SetLeftPage(page);
    } else if (!cover.GetRightPage()) {
        page->SetPageKind(kFirstPage);
        cover.SetRightPage(page);
    } else {
        AddPairedPage(page, kLeftPage, kRightPage);
    }
    return true;
}

unsigned SoftcoverRoot::GetPageCount() const
{
    // For example, a full cover spread and 5 inner pages give 7.
    return static_cast<unsigned>(GetCoverSpread()->GetPageCount()) + GetPairedPageCount();
}

BookPage* SoftcoverRoot::GetPage(unsigned index) const
{
    // The back follows the last inner page, also after an odd count.
    const unsigned inner = GetPairedPageCount();
    // With 4 inner pages: 0 is the front, 1 to 4 are inner pages 0 to 3, and 5 is the back.
    if (index == 0)
        return GetCoverSlot(1);
    if (index == inner + 1)
        return GetCoverSlot(0);
    return GetPairedPage(index - 1);
}

unsigned SoftcoverRoot::RemovePages(unsigned count)
{
    const unsigned pages = GetPageCount();
    // Keeps the two cover pages: with 7 pages at most 5 go, and with 2 or fewer none go.
    const unsigned limit = pages > 2 ? pages - 2 : 0;
    return RemovePairedPages(count < limit ? count : limit);
}
