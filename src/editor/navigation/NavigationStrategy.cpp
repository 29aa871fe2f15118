/*
 * Answers the range flags from the unit shown and reaches the root through the book.
 */
#include "editor/navigation/NavigationStrategy.h"

#include "book/Book.h"
#include "book/nodes/PrintableArea.h"

int NavigationStrategy::GetRangeMask() const
{
    return m_unit ? m_unit->GetRangeFlags() : 0;
}

BookRoot& NavigationStrategy::GetRoot() const
{
    return m_book->GetRoot();
}
