// Brings joined spreads into the form the editor works on: the whole
// spread's content on the left page, in a space that spans both pages, and
// the right page empty. Book files whose joined spreads keep boxes on their
// right pages are normalised when they are read. Spreads of pages above
// each other are left alone.
#pragma once

#include "book/nodes/BookNodeVisitor.h"

class BookRoot;

class BookNormalizer : public BookNodeVisitor
{
public:
    explicit BookNormalizer(const BookRoot& root) : m_root(root) {}

    void BeginSpread(FacingPages& spread) override;
    void BeginCoverSpread(FacingCoverPages& spread) override;

private:
    // Moves the right page's boxes, bottom first, onto the top of the left
    // page, shifted right by distance.
    static void MoveOntoLeftPage(FacingPages& spread, int distance);

    const BookRoot& m_root;
};
