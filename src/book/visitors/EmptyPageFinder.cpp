/*
 * Appends the root index of every visited page that reports itself not valid.
 */
#include "book/visitors/EmptyPageFinder.h"

#include "book/BookRoot.h"
#include "book/containers/BookPage.h"

void EmptyPageFinder::BeginPage(BookPage& page)
{
    if (!page.IsValid())
        m_pages.Add(static_cast<int>(m_root.GetPageIndex(&page)));
}
