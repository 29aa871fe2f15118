// Lists the pages without content (editable, no box, no printing
// background) by their numbers in the root, page by page; a cover page
// counts as 0.
#pragma once

#include "book/nodes/BookNodeVisitor.h"

#include <wx/dynarray.h>

class EmptyPageFinder : public BookNodeVisitor
{
public:
    // Appends to pages, which the caller owns.
    EmptyPageFinder(const BookRoot& root, wxArrayInt& pages) : m_root(root), m_pages(pages) {}

    void BeginPage(BookPage& page) override;

private:
    const BookRoot& m_root;
    wxArrayInt& m_pages;
};
