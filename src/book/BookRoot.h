// The product root of a document: the page layout and the cover the product
// is made with, and the number of pages that make up the product (the inner
// pages; for card products their cover pages).
#pragma once

class Cover;
class PageLayout;

class BookRoot
{
public:
    // Layout and cover belong to the layout table and outlive the root.
    BookRoot(const PageLayout& layout, const Cover& cover, unsigned productPageCount);
    virtual ~BookRoot() = default;

    const PageLayout& GetPageLayout() const { return *m_layout; }
    const Cover& GetCover() const { return *m_cover; }
    // The page count the product is priced and ordered with.
    unsigned GetProductPageCount() const { return m_productPageCount; }

private:
    const PageLayout* m_layout;
    const Cover* m_cover;
    unsigned m_productPageCount;
};
