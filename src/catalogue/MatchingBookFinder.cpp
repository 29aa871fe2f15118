/*
 * Adds each visited book whose layout and cover names both equal the given ones; the names are
 * copied, the list is referenced.
 */
#include "catalogue/MatchingBookFinder.h"

#include "catalogue/TemplateBook.h"

MatchingBookFinder::MatchingBookFinder(const wxString& layout, const wxString& cover, TemplateBookList& result)
    : m_layout(layout), m_cover(cover), m_result(result)
{
}

void MatchingBookFinder::VisitBook(TemplateBook& book)
{
    if (book.GetLayout() == m_layout && book.GetCover() == m_cover)
        m_result.Append(&book);
}
