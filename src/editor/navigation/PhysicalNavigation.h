// Shows single pages one by one: the cover pages (the physical source) or
// the inner pages. With the single-page flag a cover of two or more pages
// shows only its front; with the rotate flag every cover page after the
// first is drawn upside down (the inner side of a folding card).
#pragma once

#include "editor/navigation/NavigationStrategy.h"

class BookPage;

class PhysicalNavigation : public NavigationStrategy
{
public:
    // The first page of the source when it has one.
    PhysicalNavigation(Book& book, bool physicalSource, bool singlePage, bool rotateLaterPages);

    size_t GetUnitCount() const override { return GetPageCount(); }
    size_t GetCurrentUnit() const override { return m_index; }
    void SetCurrentUnit(size_t unit) override { SetCurrentPage(unit); }
    size_t GetPageCount() const override;
    size_t GetCurrentPage() const override { return m_index; }
    void SetCurrentPage(size_t page) override;
    bool IsRotated() const override;

private:
    BookPage* GetSourcePage(size_t index) const;

    bool m_physicalSource;
    bool m_singlePage;
    bool m_rotateLaterPages;
    size_t m_index = 0;
};
