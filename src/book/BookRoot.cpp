#include "book/BookRoot.h"

BookRoot::BookRoot(const PageLayout& layout, const Cover& cover, unsigned productPageCount)
    : m_layout(&layout), m_cover(&cover), m_productPageCount(productPageCount)
{
}
