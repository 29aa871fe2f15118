// Lists the empty pages of joined spreads: an empty page still counts as
// used when a box of the other page reaches into it by more than a tenth of
// the page's width (or, on pages above each other, also its height).
// Numbers as EmptyPageFinder's.
#pragma once

#include "book/nodes/BookNodeVisitor.h"

#include <wx/dynarray.h>

class BookPage;

class EmptyFacingPageFinder : public BookNodeVisitor
{
public:
    // Appends to pages, which the caller owns.
    EmptyFacingPageFinder(const BookRoot& root, wxArrayInt& pages);

    void BeginSpread(FacingPages& spread) override;
    void BeginCoverSpread(FacingCoverPages& spread) override;

private:
    // Whether a box of right (the second page) reaches far enough back
    // into left (the first page), whose size is size.
    bool ReachesIntoLeft(const BookPage& right, const wxSize& size) const;
    // Whether a box of left reaches far enough beyond its far edge.
    bool ReachesIntoRight(const BookPage& left, const wxSize& size) const;
    void Record(const BookPage& page);

    const BookRoot& m_root;
    wxArrayInt& m_pages;
    bool m_vertical;
};
