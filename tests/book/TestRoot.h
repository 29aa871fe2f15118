// A product root for the document-model tests: inner pages in one list and
// up to two cover pages, with the predicates a test chooses. The real
// product roots group pages into spreads; these tests need only pages.
#pragma once

#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/nodes/BookNodeVisitor.h"
#include "book/nodes/PageKind.h"

#include <memory>
#include <vector>

// What a test root answers; by default a separate-cover book with margins
// on the outer sides.
struct TestRootPredicates {
    bool firstSpreadHasLeftPage = false;
    bool fullPageMargins = false;
    bool fullCoverMargins = false;
};

// Every page, cover and spine accepted through AddPage, AddCoverPage or SetSpine is owned by a
// unique_ptr here and is destroyed with the root or by RemovePages, so it must be heap-allocated
// and not deleted by the caller. A refused one stays with the caller.
class TestRoot : public BookRoot
{
public:
    using Predicates = TestRootPredicates;

    // productPageCount is only stored and handed back by GetProductPageCount, whatever number of
    // pages is added later. The predicates are copied and answered by the overrides of the same
    // names.
    TestRoot(const PageLayout& layout, const Cover& cover, unsigned productPageCount = 0,
             const Predicates& predicates = Predicates())
        : BookRoot(layout, nullptr, cover), m_productPageCount(productPageCount), m_predicates(predicates)
    {
    }

    bool HasJoinedSpreads() const override { return true; }
    bool FirstSpreadHasLeftPage() const override { return m_predicates.firstSpreadHasLeftPage; }
    bool HasFullPageMargins() const override { return m_predicates.fullPageMargins; }
    bool HasFullCoverMargins() const override { return m_predicates.fullCoverMargins; }
    bool HasJoinedCover() const override { return true; }
    bool HasCoverPagesInBlock() const override { return false; }
    unsigned GetProductPageCount() const override { return m_productPageCount; }

    // Visit order is inner pages as added, then front and back cover, then the spine if one was
    // set, all between BeginRoot and EndRoot.
    void Accept(BookNodeVisitor& visitor) override
    {
        visitor.BeginRoot(*this);
        for (const auto& page : m_pages)
            page->Accept(visitor);
        for (const auto& page : m_covers)
            page->Accept(visitor);
        if (m_spine)
            m_spine->Accept(visitor);
        visitor.EndRoot(*this);
    }

    // Inner pages alternate right and left after the first page, as in a
    // hardcover book.
    bool AddPage(BookPage* page) override
    {
        // A page built for another root is refused, so every stored page answers GetRoot with this
        // root.
        if (!page || &page->GetRoot() != this)
            return false;
        // Kind by position: the first page added gets kFirstPage, then an odd list size gives a
        // left page and an even one a right page. For example, the fourth page sees size 3 and
        // becomes a left page.
        page->SetPageKind(m_pages.empty() ? kFirstPage : (m_pages.size() % 2 ? kLeftPage : kRightPage));
        m_pages.emplace_back(page);
        return true;
    }
    unsigned GetPageCount() const override { return static_cast<unsigned>(m_pages.size()); }
    BookPage* GetPage(unsigned index) const override { return index < m_pages.size() ? m_pages[index].get() : nullptr; }
    unsigned RemovePages(unsigned count) override
    {
        // Pops from the end and destroys the pages. It returns fewer than count once the list is
        // empty, and 0 for a count of 0. Kinds of the remaining pages are left as they were.
        unsigned removed = 0;
        for (; removed < count && !m_pages.empty(); ++removed)
            m_pages.pop_back();
        return removed;
    }
    unsigned GetPageIndex(const BookPage* page) const override
    {
        // Positions are counted from 1, so 0 means the page is not among the inner pages. Cover
        // pages are not searched.
        for (size_t i = 0; i < m_pages.size(); ++i) {
            if (m_pages[i].get() == page)
                return static_cast<unsigned>(i + 1);
        }
        return 0;
    }
    // Front, then back.
    bool AddCoverPage(BookPage* page) override
    {
        // A third cover is refused. The first cover accepted is the front and the second the back,
        // and kinds are never reassigned.
        if (!page || &page->GetRoot() != this || m_covers.size() == 2)
            return false;
        page->SetPageKind(m_covers.empty() ? kFrontCover : kBackCover);
        m_covers.emplace_back(page);
        return true;
    }
    unsigned GetCoverPageCount() const override { return static_cast<unsigned>(m_covers.size()); }
    BookPage* GetCoverPage(unsigned index) const override
    {
        return index < m_covers.size() ? m_covers[index].get() : nullptr;
    }
    // This root has no cover spread, even though HasJoinedCover answers true.
    FacingPages* GetCoverSpread() const override { return nullptr; }
    bool SetSpine(Spine* spine) override
    {
        // Only one spine can be set. A second call is refused, even with the same pointer.
        if (!spine || m_spine || &spine->GetRoot() != this)
            return false;
        m_spine.reset(spine);
        return true;
    }
    Spine* GetSpine() const override { return m_spine.get(); }

private:
    unsigned m_productPageCount;
    Predicates m_predicates;
    std::vector<std::unique_ptr<BookPage>> m_pages;
    std::vector<std::unique_ptr<BookPage>> m_covers;
    std::unique_ptr<Spine> m_spine;
};
