/*
 * Steps through single pages of one source, either the root's cover pages or its inner pages.
 * m_index and the unit node change together in SetCurrentPage, which unit requests reach too.
 */
#include "editor/navigation/PhysicalNavigation.h"

#include "book/BookRoot.h"
#include "book/containers/BookPage.h"

PhysicalNavigation::PhysicalNavigation(Book& book, bool physicalSource, bool singlePage, bool rotateLaterPages)
    : NavigationStrategy(book), m_physicalSource(physicalSource), m_singlePage(singlePage),
      m_rotateLaterPages(rotateLaterPages)
{
    // Page 0 of the chosen source becomes the unit shown.
    SetCurrentUnitNode(GetSourcePage(0));
}

size_t PhysicalNavigation::GetPageCount() const
{
    if (!m_physicalSource)
        return GetRoot().GetPageCount();
    const unsigned count = GetRoot().GetCoverPageCount();
    // Under the single-page flag a cover of 3 pages counts as 1, while covers of 1 or 0 pages keep
    // their count.
    return m_singlePage && count >= 2 ? 1 : count;
}

void PhysicalNavigation::SetCurrentPage(size_t page)
{
    // An index at or past the count is ignored, leaving index and unit unchanged.
    if (page >= GetPageCount())
        return;
    m_index = page;
    SetCurrentUnitNode(GetSourcePage(page));
}

bool PhysicalNavigation::IsRotated() const
{
    // Only cover pages with the rotate flag turn, and index 0, the front, never does.
    return m_physicalSource && m_rotateLaterPages && m_index != 0;
}

BookPage* PhysicalNavigation::GetSourcePage(size_t index) const
{
    const auto i = static_cast<unsigned>(index);
    // The source flag picks between cover pages and inner pages by the same index.
    return m_physicalSource ? GetRoot().GetCoverPage(i) : GetRoot().GetPage(i);
}
