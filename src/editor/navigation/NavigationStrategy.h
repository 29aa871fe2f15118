// The rule by which a view of one product kind cuts its book into units and
// numbers their pages. It knows the unit shown (a spread or a page of the
// book's root, not owned), which the views draw and the editing view edits.
// It does not watch the document: after pages or spreads come or go it keeps
// its unit until it is told to show another.
#pragma once

#include "editor/navigation/Navigation.h"

class Book;
class BookRoot;
class PrintableArea;

class NavigationStrategy : public Navigation
{
public:
    // The book is not owned and outlives the strategy.
    explicit NavigationStrategy(Book& book) : m_book(&book) {}

    // The current unit's range flags, 0 without one.
    int GetRangeMask() const override;
    // Whether the unit shown is drawn turned by 180 degrees.
    virtual bool IsRotated() const { return false; }

    Book& GetBook() const { return *m_book; }
    BookRoot& GetRoot() const;
    // Null when the document has nothing to show.
    PrintableArea* GetCurrentUnitNode() const { return m_unit; }

protected:
    void SetCurrentUnitNode(PrintableArea* unit) { m_unit = unit; }

private:
    Book* m_book;
    PrintableArea* m_unit = nullptr;
};
