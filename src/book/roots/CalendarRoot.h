// A calendar whose month pages lie side by side, two to a spread, all of
// them left pages; the cover spread holds the front and the locked printed
// back.
#pragma once

#include "book/BookRoot.h"

class CalendarRoot : public BookRoot
{
public:
    CalendarRoot(const PageLayout& layout, const LayoutVariant* variant, const Cover& cover);

    bool HasJoinedSpreads() const override { return false; }
    bool FirstSpreadHasLeftPage() const override { return true; }
    bool HasFullPageMargins() const override { return true; }
    bool HasFullCoverMargins() const override { return true; }
    bool HasJoinedCover() const override { return false; }
    bool HasCoverPagesInBlock() const override { return false; }
    unsigned GetProductPageCount() const override { return GetPageCount(); }

    // BeginRoot, the cover spread, the inner spreads, EndRoot.
    void Accept(BookNodeVisitor& visitor) override;

    // Pages shift between the slots; no spread is created or removed.
    bool MovePage(unsigned from, unsigned to) override;
    bool AddPage(BookPage* page) override;
    unsigned GetPageCount() const override { return GetPairedPageCount(); }
    BookPage* GetPage(unsigned index) const override { return GetPairedPage(index); }
    unsigned RemovePages(unsigned count) override { return RemovePairedPages(count); }
    unsigned GetPageIndex(const BookPage* page) const override { return GetPairedPageIndex(page); }
    // Front cover into the first slot, then the back into the second, locked
    // and carrying the calendar back.
    bool AddCoverPage(BookPage* page) override;
    unsigned GetCoverPageCount() const override { return CountCoverPages(1); }
    // 0 the front (first slot), 1 the back.
    BookPage* GetCoverPage(unsigned index) const override { return GetCoverPageIn(index, 0); }

    wxDECLARE_ABSTRACT_CLASS(CalendarRoot);
};
