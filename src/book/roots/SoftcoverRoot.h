// A softcover book (also folding cards): the cover is printed with the block,
// so its back and front are the last and first pages; the inner pages follow
// two to a spread, left then right.
#pragma once

#include "book/BookRoot.h"

class SoftcoverRoot : public BookRoot
{
public:
    SoftcoverRoot(const PageLayout& layout, const LayoutVariant* variant, const Cover& cover);

    bool HasJoinedSpreads() const override { return true; }
    bool FirstSpreadHasLeftPage() const override { return true; }
    // Not for the cover types "facing" and "vertical".
    bool HasFullPageMargins() const override;
    bool HasFullCoverMargins() const override { return HasFullPageMargins(); }
    bool HasJoinedCover() const override { return true; }
    bool HasCoverPagesInBlock() const override { return true; }
    unsigned GetProductPageCount() const override { return GetPageCount(); }

    // BeginRoot, the cover spread, the inner spreads, EndRoot.
    void Accept(BookNodeVisitor& visitor) override;

    // The first page is the back (turned on top/bottom spreads), the second
    // the front; inner pages follow.
    bool AddPage(BookPage* page) override;
    // The cover pages and the inner pages.
    unsigned GetPageCount() const override;
    // 0 the front, then the inner pages, then the back.
    BookPage* GetPage(unsigned index) const override;
    // Inner pages only; the cover pages stay.
    unsigned RemovePages(unsigned count) override;
    // The inner pages from 1; the cover pages answer 0.
    unsigned GetPageIndex(const BookPage* page) const override { return GetPairedPageIndex(page); }
    // Refused: the cover pages come through AddPage.
    bool AddCoverPage(BookPage* page) override { return false; }
    unsigned GetCoverPageCount() const override { return CountCoverPages(1); }
    // 0 the front (second slot), 1 the back (first slot).
    BookPage* GetCoverPage(unsigned index) const override { return GetCoverPageIn(index, 1); }

    wxDECLARE_ABSTRACT_CLASS(SoftcoverRoot);
};
