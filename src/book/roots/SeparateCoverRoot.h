// The common part of the books with a separate cover (hardcover and
// layflat): the cover spread holds back cover, spine and front cover, the
// spine's variant follows the page count, and the cover is visited after
// the inner spreads.
#pragma once

#include "book/BookRoot.h"

class FacingCoverPages;

class SeparateCoverRoot : public BookRoot
{
public:
    SeparateCoverRoot(const PageLayout& layout, const LayoutVariant* variant, const Cover& cover);

    bool HasJoinedSpreads() const override { return true; }
    bool HasFullCoverMargins() const override { return false; }
    bool HasJoinedCover() const override { return true; }
    bool HasCoverPagesInBlock() const override { return false; }
    unsigned GetProductPageCount() const override { return GetPageCount(); }

    // BeginRoot, the inner spreads, the cover spread, EndRoot.
    void Accept(BookNodeVisitor& visitor) override;

    // Front cover into the second slot, then the back into the first.
    bool AddCoverPage(BookPage* page) override;
    unsigned GetCoverPageCount() const override { return CountCoverPages(0); }
    // 0 the front (second slot), 1 the back (first slot).
    BookPage* GetCoverPage(unsigned index) const override { return GetCoverPageIn(index, 1); }
    // Only a spine of this root, and only one.
    bool SetSpine(Spine* spine) override;
    Spine* GetSpine() const override;

protected:
    // The spine takes the cover's variant for the current page count.
    void UpdateSpineVariant();

private:
    FacingCoverPages& GetCoverPages() const;

    wxDECLARE_ABSTRACT_CLASS(SeparateCoverRoot);
};
