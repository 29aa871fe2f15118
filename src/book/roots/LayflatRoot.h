// A layflat book: a separate cover with spine, and inner pages two to a
// spread from the first page on, left then right.
#pragma once

#include "book/roots/SeparateCoverRoot.h"

class LayflatRoot : public SeparateCoverRoot
{
public:
    LayflatRoot(const PageLayout& layout, const LayoutVariant* variant, const Cover& cover);

    bool FirstSpreadHasLeftPage() const override { return true; }
    bool HasFullPageMargins() const override { return false; }

    bool AddPage(BookPage* page) override;
    unsigned GetPageCount() const override { return GetPairedPageCount(); }
    BookPage* GetPage(unsigned index) const override { return GetPairedPage(index); }
    unsigned RemovePages(unsigned count) override;
    unsigned GetPageIndex(const BookPage* page) const override { return GetPairedPageIndex(page); }

    wxDECLARE_ABSTRACT_CLASS(LayflatRoot);
};
