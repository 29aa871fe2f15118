// Cards, flipcharts and canvases: a front and a back on the cover spread and
// no inner pages. Unless the back is designable it is locked and carries the
// printed postcard back.
#pragma once

#include "book/BookRoot.h"

class PostcardRoot : public BookRoot
{
public:
    PostcardRoot(const PageLayout& layout, const LayoutVariant* variant, const Cover& cover, bool designableBack);

    bool IsBackDesignable() const { return m_designableBack; }

    bool HasJoinedSpreads() const override { return false; }
    bool FirstSpreadHasLeftPage() const override { return true; }
    bool HasFullPageMargins() const override { return true; }
    bool HasFullCoverMargins() const override { return true; }
    bool HasJoinedCover() const override { return false; }
    bool HasCoverPagesInBlock() const override { return false; }
    unsigned GetProductPageCount() const override { return GetCoverPageCount(); }

    // BeginRoot, the cover spread, EndRoot.
    void Accept(BookNodeVisitor& visitor) override;

    bool AddPage(BookPage* page) override { return false; }
    unsigned GetPageCount() const override { return 0; }
    BookPage* GetPage(unsigned index) const override { return nullptr; }
    unsigned RemovePages(unsigned count) override { return 0; }
    unsigned GetPageIndex(const BookPage* page) const override { return 0; }
    // Front cover into the first slot, then the back into the second.
    bool AddCoverPage(BookPage* page) override;
    unsigned GetCoverPageCount() const override { return CountCoverPages(1); }
    // 0 the front (first slot), 1 the back.
    BookPage* GetCoverPage(unsigned index) const override { return GetCoverPageIn(index, 0); }

private:
    bool m_designableBack;

    wxDECLARE_ABSTRACT_CLASS(PostcardRoot);
};
