// A hardcover book: a separate cover with spine; the first page stands alone
// on the right, then left and right pages follow, and the last page stands
// alone on the left when the count is even.
#pragma once

#include "book/roots/SeparateCoverRoot.h"

class HardcoverRoot : public SeparateCoverRoot
{
public:
    HardcoverRoot(const PageLayout& layout, const LayoutVariant* variant, const Cover& cover);

    bool FirstSpreadHasLeftPage() const override { return false; }
    bool HasFullPageMargins() const override { return true; }

    // The first and the last spread never move, nor does anything move
    // before the first or to the last.
    bool MoveSpread(unsigned from, unsigned to) override;
    bool AddPage(BookPage* page) override;
    unsigned GetPageCount() const override;
    // Page i is in spread (i + 1) / 2, first slot for odd i.
    BookPage* GetPage(unsigned index) const override;
    // A lone first-slot page goes with its spread; a second-slot page leaves
    // its neighbour as the last page, or its spread when it stood alone.
    unsigned RemovePages(unsigned count) override;
    // First slot of spread k is 2k, second slot 2k + 1.
    unsigned GetPageIndex(const BookPage* page) const override;

    wxDECLARE_ABSTRACT_CLASS(HardcoverRoot);
};
