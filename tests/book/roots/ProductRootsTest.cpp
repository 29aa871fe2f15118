// The six product roots: their predicates, how they group pages into spreads
// and give them kinds, their numbering, the moving of pages and spreads, the
// cover pages and the spine, against hand-written tables.
#include "../ProductFixture.h"

#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/decorators/CalendarBackDecorator.h"
#include "book/decorators/PostcardBackDecorator.h"
#include "book/nodes/BookNodeVisitor.h"
#include "book/nodes/PageKind.h"
#include "book/roots/CalendarRoot.h"
#include "book/roots/FacingCalendarRoot.h"
#include "book/roots/HardcoverRoot.h"
#include "book/roots/LayflatRoot.h"
#include "book/roots/PostcardRoot.h"
#include "book/roots/SoftcoverRoot.h"
#include "book/spreads/FacingCoverPages.h"
#include "book/spreads/FacingHorizontalPages.h"
#include "book/spreads/FacingVerticalPages.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Pages are named by the order in which they were added, from 1.
class PageNames
{
public:
    BookPage* Add(BookRoot& root)
    {
        auto* page = new BookPage(root);
        // The name is one more than the count of names already held, so one PageNames shared by
        // several roots keeps counting across them; in PageNumbersCountTheInnerPagesFromOne the
        // layflat pages are named 6 to 10.
        m_names[page] = std::to_string(m_names.size() + 1);
        return page;
    }
    // Offers a new named page to the root through add (AddPage or
    // AddCoverPage); true when the root took it over. A page it refused is
    // still the caller's and is freed here.
    bool Offer(BookRoot& root, bool (BookRoot::*add)(BookPage*))
    {
        // The unique_ptr owns the page until the root accepts it, so a refused page is deleted
        // when the function returns.
        std::unique_ptr<BookPage> page(Add(root));
        if (!std::invoke(add, root, page.get()))
            return false;
        // Ownership passes to the root here; without the release the page would be deleted while
        // the root still holds it.
        page.release();
        return true;
    }
    std::string Name(const BookPage* page) const
    {
        auto found = m_names.find(page);
        // Pages not made by Add print as "?", so a page from another root stands out in a Describe
        // or Order string.
        return found == m_names.end() ? "?" : found->second;
    }
    // "name(kind)" or "-".
    std::string Slot(const BookPage* page) const
    {
        // The kind is printed as its number, and an empty slot as "-".
        return page ? Name(page) + "(" + std::to_string(page->GetPageKind()) + ")" : "-";
    }
    // "[a | b] [c | d]" for the inner spreads, then " cover [x | y]".
    std::string Describe(const BookRoot& root) const
    {
        std::string text;
        // Only the inner spreads are listed here, by spread index; the cover spread is always
        // printed last, after the word "cover".
        for (unsigned k = 0; k < root.GetSpreadCount(); ++k)
            text += Spread(*root.GetSpread(k)) + " ";
        return text + "cover " + Spread(*root.GetCoverSpread());
    }
    // The pages by GetPage in index order.
    std::string Order(const BookRoot& root) const
    {
        std::string text;
        for (unsigned i = 0; i < root.GetPageCount(); ++i)
            text += (i ? " " : "") + (root.GetPage(i) ? Name(root.GetPage(i)) : std::string("null"));
        return text;
    }

    std::string Spread(const FacingPages& spread) const
    {
        return "[" + Slot(spread.GetLeftPage()) + " | " + Slot(spread.GetRightPage()) + "]";
    }

private:
    // Keyed by page address; only pages made by Add have an entry.
    std::map<const BookPage*, std::string> m_names;
};

// ASSERT_TRUE in a void helper returns from the helper only, so a refused page stops the adding
// while the calling test goes on and fails on its own checks.
void AddPages(BookRoot& root, PageNames& names, unsigned count)
{
    for (unsigned i = 0; i < count; ++i)
        ASSERT_TRUE(names.Offer(root, &BookRoot::AddPage));
}

void AddCoverPages(BookRoot& root, PageNames& names, unsigned count)
{
    for (unsigned i = 0; i < count; ++i)
        ASSERT_TRUE(names.Offer(root, &BookRoot::AddCoverPage));
}

// Appends one token per callback, so a test compares the whole visit order as one string; the
// expected logs hold no token for an empty slot.
class RecordingVisitor : public BookNodeVisitor
{
public:
    void BeginRoot(BookRoot&) override { log += "root "; }
    void EndRoot(BookRoot&) override { log += "/root"; }
    void BeginSpread(FacingPages& spread) override { log += "spread "; }
    void BeginCoverSpread(FacingCoverPages&) override { log += "cover "; }
    void BeginPage(BookPage& page) override { log += std::to_string(page.GetPageKind()) + " "; }
    void BeginSpine(Spine&) override { log += "spine "; }

    std::string log;
};

// A cover whose spine variants hold a picture frame only (no text boxes in
// tests without a window): width 100 up to 3 pages, 120 from 4, 150 from 6.
struct PictureSpineCover {
    PictureSpineCover()
    {
        // Each row is the page count from which a spine variant applies; a count keeps the width
        // of the last row at or below it, so 5 pages fall in the row from 4 and get width 120.
        const struct {
            unsigned pages;
            int width;
        } variants[] = {{0, 100}, {4, 120}, {6, 150}};
        for (const auto& v : variants) {
            auto* spine = new SpineVariant(v.pages, wxSize(v.width, 1600));
            // A single image frame, because text boxes cannot be made in tests without a window.
            spine->GetFrames().AddFrame(new Frame(FrameType::Image, wxPoint(10, 10), wxSize(80, 80), 0));
            cover->AddSpineVariant(spine);
        }
        product.layout.AddCover(cover);
    }

    ProductFixture product;
    // Declared after product, so this initializer runs after the fixture is built and before the
    // constructor body, which uses both.
    Cover* cover = new Cover("hart", CoverType::Hard, wxSize(4300, 1600), wxSize(2100, 1600), wxSize(4380, 1680));
};

}

TEST(ProductRootsTest, PredicatesFollowTheProductKind)
{
    // joined spreads, left page first, full page margins, full cover margins,
    // joined cover, cover pages in block.
    const struct {
        const char* name;
        CoverType type;
        std::string answers;
    } cases[] = {
        {"CalendarRoot", CoverType::Pages, "011100"},      {"FacingCalendarRoot", CoverType::Duplex, "011100"},
        {"HardcoverRoot", CoverType::Hard, "101010"},      {"LayflatRoot", CoverType::Layflat, "110010"},
        {"PostcardRoot", CoverType::None, "011100"},       {"SoftcoverRoot", CoverType::Pages, "111111"},
        {"SoftcoverRoot", CoverType::Duplex, "111111"},    {"SoftcoverRoot", CoverType::Facing, "110011"},
        {"SoftcoverRoot", CoverType::Vertical, "110011"},
    };
    for (const auto& c : cases) {
        // The trace adds the name and numeric cover type to failures, since SoftcoverRoot appears
        // in four rows.
        SCOPED_TRACE(testing::Message() << c.name << ", cover type " << int(c.type));
        ProductFixture product(c.type);
        const std::string name = c.name;
        std::unique_ptr<BookRoot> root;
        // Any name not matched falls through to SoftcoverRoot, so the class name check below
        // catches a row whose name is misspelled.
        if (name == "CalendarRoot")
            root = product.MakeRoot<CalendarRoot>();
        else if (name == "FacingCalendarRoot")
            root = product.MakeRoot<FacingCalendarRoot>();
        else if (name == "HardcoverRoot")
            root = product.MakeRoot<HardcoverRoot>();
        else if (name == "LayflatRoot")
            root = product.MakeRoot<LayflatRoot>();
        else if (name == "PostcardRoot")
            root = product.MakeRoot<PostcardRoot>(false);
        else
            root = product.MakeRoot<SoftcoverRoot>();
        EXPECT_EQ(wxString(root->GetClassInfo()->GetClassName()), wxString(c.name));
        std::string answers;
        // The predicates are read in the order of the comment above; "101010" for HardcoverRoot
        // means joined spreads, no left page first, full page margins, no full cover margins, a
        // joined cover and no cover pages in the block.
        for (bool answer : {root->HasJoinedSpreads(), root->FirstSpreadHasLeftPage(), root->HasFullPageMargins(),
                            root->HasFullCoverMargins(), root->HasJoinedCover(), root->HasCoverPagesInBlock()})
            answers += answer ? '1' : '0';
        EXPECT_EQ(answers, c.answers);
    }
}

TEST(ProductRootsTest, PagesAreGroupedIntoSpreadsWithTheirKinds)
{
    ProductFixture product;
    ProductFixture duplex(CoverType::Duplex);
    {
        PageNames names;
        auto root = product.MakeRoot<HardcoverRoot>();
        AddPages(*root, names, 6);
        AddCoverPages(*root, names, 2);
        // A hardcover puts its first page alone in the right slot of spread 0 and, with an even
        // count, its last page alone in a left slot; the first cover page added (7) takes the
        // right cover slot.
        EXPECT_EQ(names.Describe(*root), "[- | 1(1)] [2(3) | 3(4)] [4(3) | 5(4)] [6(2) | -] cover [8(6) | 7(5)]");
        // Cover pages are not part of GetPage's order, and GetProductPageCount counts only the six
        // inner pages.
        EXPECT_EQ(names.Order(*root), "1 2 3 4 5 6");
        EXPECT_EQ(root->GetProductPageCount(), 6u);
    }
    {
        PageNames names;
        auto root = product.MakeRoot<LayflatRoot>();
        AddPages(*root, names, 4);
        AddCoverPages(*root, names, 2);
        // A layflat has no lone first page, so its pages pair from the first one and four pages
        // fill two spreads.
        EXPECT_EQ(names.Describe(*root), "[1(3) | 2(4)] [3(3) | 4(4)] cover [6(6) | 5(5)]");
        EXPECT_EQ(names.Order(*root), "1 2 3 4");
    }
    {
        PageNames names;
        auto root = product.MakeRoot<SoftcoverRoot>();
        AddPages(*root, names, 6);
        // The first two softcover pages become the cover: page 1 in the left slot, page 2 in the
        // right; the inner spreads start with page 3.
        EXPECT_EQ(names.Describe(*root), "[3(3) | 4(4)] [5(3) | 6(4)] cover [1(2) | 2(1)]");
        // GetPage begins with the page in the right cover slot and ends with the page in the left
        // one, so the index runs from the front cover through the block to the back.
        EXPECT_EQ(names.Order(*root), "2 3 4 5 6 1");
        EXPECT_FALSE(root->GetPage(0)->IsTurned());
        // A softcover takes its cover pages from the block, so a separate cover page is refused
        // and Offer deletes it.
        EXPECT_FALSE(names.Offer(*root, &BookRoot::AddCoverPage));
    }
    {
        PageNames names;
        auto root = product.MakeRoot<CalendarRoot>();
        AddPages(*root, names, 13);
        AddCoverPages(*root, names, 2);
        // Thirteen calendar pages make seven spreads with page 13 alone on the left; cover pages
        // fill left then right.
        EXPECT_EQ(names.Describe(*root), "[1(3) | 2(3)] [3(3) | 4(3)] [5(3) | 6(3)] [7(3) | 8(3)] [9(3) | 10(3)] "
                                         "[11(3) | 12(3)] [13(3) | -] cover [14(5) | 15(6)]");
        EXPECT_EQ(root->GetPageCount(), 13u);
        EXPECT_EQ(root->GetPage(12), root->GetSpread(6)->GetLeftPage());
        // One past the last index gives null, not a cover page.
        EXPECT_EQ(root->GetPage(13), nullptr);
        EXPECT_TRUE(root->GetPage(0)->IsEditable());
    }
    {
        PageNames names;
        auto root = duplex.MakeRoot<FacingCalendarRoot>();
        AddPages(*root, names, 4);
        AddCoverPages(*root, names, 2);
        EXPECT_EQ(names.Describe(*root), "[1(3) | 2(4)] [3(3) | 4(4)] cover [5(5) | 6(6)]");
        // In a facing calendar only the pages at even indices are editable: pages 1 and 3 but not
        // 2 and 4.
        for (unsigned i = 0; i < 4; ++i)
            EXPECT_EQ(root->GetPage(i)->IsEditable(), i % 2 == 0) << i;
        EXPECT_TRUE(root->GetSpread(0)->IsKindOf(wxCLASSINFO(FacingVerticalPages)));
        EXPECT_TRUE(root->GetCoverSpread()->IsKindOf(wxCLASSINFO(FacingVerticalPages)));
    }
    {
        PageNames names;
        auto root = duplex.MakeRoot<SoftcoverRoot>();
        AddPages(*root, names, 2);
        EXPECT_TRUE(root->GetPage(1)->IsTurned()) << "the back of a top/bottom softcover is drawn upside down";
        EXPECT_FALSE(root->GetPage(0)->IsTurned());
    }
}

TEST(ProductRootsTest, PageNumbersCountTheInnerPagesFromOne)
{
    ProductFixture product;
    PageNames names;
    auto hardcover = product.MakeRoot<HardcoverRoot>();
    AddPages(*hardcover, names, 5);
    auto layflat = product.MakeRoot<LayflatRoot>();
    AddPages(*layflat, names, 5);
    auto calendar = product.MakeRoot<CalendarRoot>();
    AddPages(*calendar, names, 5);
    // The three roots share one PageNames, so their names keep counting; only indices are checked
    // here.
    for (BookRoot* root : std::initializer_list<BookRoot*>{hardcover.get(), layflat.get(), calendar.get()}) {
        SCOPED_TRACE(root->GetClassInfo()->GetClassName());
        for (unsigned i = 0; i < 5; ++i)
            EXPECT_EQ(root->GetPageIndex(root->GetPage(i)), i + 1);
        EXPECT_EQ(root->GetPageIndex(nullptr), 0u);
        // Picks a page of a different root: a layflat page when checking the hardcover, otherwise
        // a hardcover page; either must give 0.
        EXPECT_EQ(root->GetPageIndex(hardcover.get() == root ? layflat->GetPage(0) : hardcover->GetPage(0)), 0u);
    }
    auto softcover = product.MakeRoot<SoftcoverRoot>();
    AddPages(*softcover, names, 6);
    // A softcover numbers only its inner pages; the inner page at GetPage(1) is number 1, and both
    // cover pages give 0.
    EXPECT_EQ(softcover->GetPageIndex(softcover->GetPage(0)), 0u) << "front cover";
    EXPECT_EQ(softcover->GetPageIndex(softcover->GetPage(1)), 1u);
    EXPECT_EQ(softcover->GetPageIndex(softcover->GetPage(4)), 4u);
    EXPECT_EQ(softcover->GetPageIndex(softcover->GetPage(5)), 0u) << "back cover";
    auto card = product.MakeRoot<PostcardRoot>(true);
    AddCoverPages(*card, names, 2);
    // A card has cover pages only, and a cover page gives 0 like a page it does not hold.
    EXPECT_EQ(card->GetPageIndex(card->GetCoverPage(0)), 0u);
}

TEST(ProductRootsTest, PageCountsOfEachKind)
{
    ProductFixture product;
    PageNames names;
    auto softcover = product.MakeRoot<SoftcoverRoot>();
    AddPages(*softcover, names, 2);
    EXPECT_EQ(softcover->GetPageCount(), 2u);
    EXPECT_EQ(softcover->GetProductPageCount(), 2u);
    // With only its two cover pages a softcover removes nothing and reports 0.
    EXPECT_EQ(softcover->RemovePages(5), 0u);
    EXPECT_EQ(softcover->GetPageCount(), 2u);
    // An odd block: the back still follows the last inner page.
    AddPages(*softcover, names, 3);
    // Page 1, the back cover, still comes last after the three new pages 3, 4 and 5.
    EXPECT_EQ(names.Order(*softcover), "2 3 4 5 1");

    auto card = product.MakeRoot<PostcardRoot>(false);
    EXPECT_EQ(card->GetProductPageCount(), 0u);
    // A postcard refuses inner pages; Offer deletes the refused page.
    EXPECT_FALSE(names.Offer(*card, &BookRoot::AddPage));
    AddCoverPages(*card, names, 2);
    // The two cover pages count as product pages, yet GetPageCount stays 0 and GetPage(0) is null.
    EXPECT_EQ(card->GetProductPageCount(), 2u);
    EXPECT_EQ(card->GetPageCount(), 0u);
    EXPECT_EQ(card->GetPage(0), nullptr);
    EXPECT_EQ(card->RemovePages(3), 0u);

    auto hardcover = product.MakeRoot<HardcoverRoot>();
    // Before each add, GetPage at the current count is null, so the index never reaches past the
    // pages held.
    for (unsigned n = 0; n < 6; ++n) {
        EXPECT_EQ(hardcover->GetPageCount(), n);
        EXPECT_EQ(hardcover->GetPage(n), nullptr);
        AddPages(*hardcover, names, 1);
    }
}

TEST(ProductRootsTest, AddingAndRemovingHardcoverPagesTurnsTheLastPage)
{
    ProductFixture product;
    PageNames names;
    auto root = product.MakeRoot<HardcoverRoot>();
    AddPages(*root, names, 2);
    // With two pages, page 2 sits alone in a left slot with its own kind.
    EXPECT_EQ(names.Describe(*root), "[- | 1(1)] [2(2) | -] cover [- | -]");
    AddPages(*root, names, 1);
    // A third page pairs with page 2, and page 2 takes the kind of a paired left page.
    EXPECT_EQ(names.Describe(*root), "[- | 1(1)] [2(3) | 3(4)] cover [- | -]");
    EXPECT_EQ(root->RemovePages(1), 1u);
    // Removing page 3 gives page 2 back its lone kind.
    EXPECT_EQ(names.Describe(*root), "[- | 1(1)] [2(2) | -] cover [- | -]");
    EXPECT_EQ(root->RemovePages(1), 1u);
    // Removing page 2 takes its spread with it, leaving only the first page's spread.
    EXPECT_EQ(names.Describe(*root), "[- | 1(1)] cover [- | -]");
}

TEST(ProductRootsTest, HardcoverBooksLoseTheirFirstPageWithoutFault)
{
    // The first page stands alone in the second slot: its spread goes with it.
    const struct {
        unsigned pages;
        unsigned remove;
        unsigned removed;
        unsigned spine;
    } cases[] = {{1, 1, 1, 100}, {2, 5, 2, 100}, {7, 7, 7, 100}, {7, 20, 7, 100}, {7, 1, 1, 150}, {7, 3, 3, 120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pages << " pages, remove " << c.remove);
        PictureSpineCover product;
        auto root = std::make_unique<HardcoverRoot>(product.product.layout, nullptr, *product.cover);
        // The spine is set before any page is added, so its width follows every change of page
        // count.
        ASSERT_TRUE(root->SetSpine(new Spine(*root, product.cover->FindSpineVariant(0))));
        PageNames names;
        AddPages(*root, names, c.pages);
        EXPECT_EQ(root->RemovePages(c.remove), c.removed);
        EXPECT_EQ(root->GetPageCount(), c.pages - c.removed);
        const unsigned left = c.pages - c.removed;
        // Seven pages give four spreads ([- | 1] [2 | 3] [4 | 5] [6 | 7]), six also give four with
        // page 6 alone, and none give zero because the first page's spread goes too.
        EXPECT_EQ(root->GetSpreadCount(), left ? left / 2 + 1 : 0);
        EXPECT_EQ(root->GetSpine()->GetSize().x, int(c.spine));
        // Only checked with more than one page, since a single remaining page is the first page
        // with its own kind.
        if (root->GetPageCount() > 1) {
            // An odd count ends in a right slot (three pages: [- | 1] [2 | 3]), an even count ends
            // with a lone page in a left slot.
            EXPECT_EQ(root->GetPage(root->GetPageCount() - 1)->GetPageKind(),
                      (c.pages - c.removed) % 2 ? kRightPage : kLastPage);
        }
    }
}

TEST(ProductRootsTest, RemovingPagesStopsAtWhatTheProductHas)
{
    ProductFixture product;
    PageNames names;
    // A softcover root still being built has fewer than its two cover pages.
    auto softcover = product.MakeRoot<SoftcoverRoot>();
    // Neither an empty softcover nor one with a single page gives anything up.
    EXPECT_EQ(softcover->RemovePages(3), 0u);
    AddPages(*softcover, names, 1);
    EXPECT_EQ(softcover->RemovePages(3), 0u);
    EXPECT_EQ(softcover->GetPageCount(), 1u);
    AddPages(*softcover, names, 6);
    // Seven pages are covers 1 and 2 plus inner pages 3 to 7; removing three leaves 3 and 4 in one
    // spread.
    EXPECT_EQ(softcover->RemovePages(3), 3u);
    EXPECT_EQ(names.Describe(*softcover), "[3(3) | 4(4)] cover [1(2) | 2(1)]");
    // Asking for nine removes only the two inner pages left; the cover pages stay and no inner
    // spread remains.
    EXPECT_EQ(softcover->RemovePages(9), 2u);
    EXPECT_EQ(softcover->GetSpreadCount(), 0u);
    EXPECT_EQ(softcover->GetPageCount(), 2u);

    auto calendar = product.MakeRoot<CalendarRoot>();
    AddPages(*calendar, names, 5);
    // Five calendar pages less two leave [1 | 2] [3 | -], so two spreads.
    EXPECT_EQ(calendar->RemovePages(2), 2u);
    EXPECT_EQ(calendar->GetPageCount(), 3u);
    EXPECT_EQ(calendar->GetSpreadCount(), 2u);
    // Asking for more than are left removes all three and reports three.
    EXPECT_EQ(calendar->RemovePages(9), 3u);
    EXPECT_EQ(calendar->GetSpreadCount(), 0u);
}

TEST(ProductRootsTest, SpreadsMoveBeforeTheSpreadNamedByTheTarget)
{
    const struct {
        unsigned from;
        unsigned to;
        bool moved;
        const char* order;
    } cases[] = {
        {1, 2, true, "1 2 3 4 5 6 7 8"}, {1, 3, true, "1 2 5 6 3 4 7 8"}, {3, 1, true, "1 2 7 8 3 4 5 6"},
        {0, 3, true, "3 4 5 6 1 2 7 8"}, {1, 4, false, "1 2 3 4 5 6 7 8"}, {4, 0, false, "1 2 3 4 5 6 7 8"},
        {2, 2, false, "1 2 3 4 5 6 7 8"},
    };
    ProductFixture product;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        PageNames names;
        auto root = product.MakeRoot<LayflatRoot>();
        AddPages(*root, names, 8);
        EXPECT_EQ(root->MoveSpread(c.from, c.to), c.moved);
        EXPECT_EQ(names.Order(*root), c.order);
    }
}

TEST(ProductRootsTest, HardcoverBooksKeepTheirFirstAndLastSpread)
{
    ProductFixture product;
    PageNames names;
    auto root = product.MakeRoot<HardcoverRoot>();
    // An empty hardcover refuses any move.
    EXPECT_FALSE(root->MoveSpread(0, 0));
    // Eight pages are laid out as [- | 1] [2 | 3] [4 | 5] [6 | 7] [8 | -].
    AddPages(*root, names, 8);  // five spreads
    const struct {
        unsigned from;
        unsigned to;
    } refused[] = {{0, 2}, {4, 2}, {2, 0}, {2, 4}, {1, 1}};
    for (const auto& r : refused)
        EXPECT_FALSE(root->MoveSpread(r.from, r.to)) << r.from << " to " << r.to;
    // Spread [6 7] goes before [2 3], leaving pages 1 and 8 in place.
    EXPECT_TRUE(root->MoveSpread(3, 1));
    EXPECT_EQ(names.Order(*root), "1 6 7 2 3 4 5 8");
}

TEST(ProductRootsTest, CalendarPagesShiftBetweenTheSlots)
{
    const struct {
        unsigned from;
        unsigned to;
        bool moved;
        const char* order;
    } cases[] = {
        {0, 3, true, "2 3 1 4 5"}, {4, 1, true, "1 5 2 3 4"}, {1, 2, true, "1 2 3 4 5"},
        {2, 5, false, "1 2 3 4 5"}, {5, 0, false, "1 2 3 4 5"}, {3, 3, false, "1 2 3 4 5"},
    };
    ProductFixture product;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        PageNames names;
        auto root = product.MakeRoot<CalendarRoot>();
        AddPages(*root, names, 5);
        EXPECT_EQ(root->MovePage(c.from, c.to), c.moved);
        EXPECT_EQ(names.Order(*root), c.order);
        // The spread count stays three because moving pages never adds or removes one.
        EXPECT_EQ(root->GetSpreadCount(), 3u);
        // The page now at the target index (index 0 when the target is out of range) must be owned
        // by spread index / 2, so spread ownership follows the move.
        EXPECT_EQ(root->GetPage(c.to < 5 ? c.to : 0)->GetOwnerSpread(), root->GetSpread((c.to < 5 ? c.to : 0) / 2));
    }
    PageNames names;
    auto hardcover = product.MakeRoot<HardcoverRoot>();
    AddPages(*hardcover, names, 4);
    // A hardcover refuses page moves.
    EXPECT_FALSE(hardcover->MovePage(1, 2));
}

TEST(ProductRootsTest, FacingCalendarsMoveOnlyTheirUpperPages)
{
    ProductFixture product(CoverType::Duplex);
    const struct {
        unsigned from;
        unsigned to;
        bool moved;
        const char* order;
    } cases[] = {
        {4, 0, true, "5 2 1 4 3 6"}, {0, 5, true, "3 2 1 4 5 6"}, {0, 2, true, "1 2 3 4 5 6"},
        {2, 3, true, "1 2 3 4 5 6"}, {0, 6, false, "1 2 3 4 5 6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        PageNames names;
        auto root = product.MakeRoot<FacingCalendarRoot>();
        AddPages(*root, names, 6);
        EXPECT_EQ(root->MovePage(c.from, c.to), c.moved);
        EXPECT_EQ(names.Order(*root), c.order);
    }
}

TEST(ProductRootsTest, CoverPagesFillTheirSlotsInOrder)
{
    ProductFixture product;
    PageNames names;
    const struct {
        const char* name;
        std::unique_ptr<BookRoot> root;
        const char* cover;
        bool backLocked;
        const wxClassInfo* decorator;
    } cases[] = {
        {"hardcover", product.MakeRoot<HardcoverRoot>(), "[2(6) | 1(5)]", false, nullptr},
        {"layflat", product.MakeRoot<LayflatRoot>(), "[2(6) | 1(5)]", false, nullptr},
        {"calendar", product.MakeRoot<CalendarRoot>(), "[1(5) | 2(6)]", true, wxCLASSINFO(CalendarBackDecorator)},
        {"facing calendar", product.MakeRoot<FacingCalendarRoot>(), "[1(5) | 2(6)]", true,
         wxCLASSINFO(CalendarBackDecorator)},
        {"postcard", product.MakeRoot<PostcardRoot>(false), "[1(5) | 2(6)]", true,
         wxCLASSINFO(PostcardBackDecorator)},
        {"greeting card", product.MakeRoot<PostcardRoot>(true), "[1(5) | 2(6)]", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BookRoot& root = *c.root;
        EXPECT_EQ(root.GetCoverPageCount(), 0u);
        EXPECT_EQ(root.GetCoverPage(0), nullptr);
        auto other = product.MakeRoot<HardcoverRoot>();
        // This page lives on the stack, so only the refusal keeps the root from holding it.
        BookPage foreign(*other);
        EXPECT_FALSE(root.AddCoverPage(&foreign)) << "a page of another root";
        EXPECT_FALSE(root.AddCoverPage(nullptr));
        PageNames names;
        AddCoverPages(root, names, 1);
        EXPECT_EQ(root.GetCoverPageCount(), 1u);
        AddCoverPages(root, names, 1);
        EXPECT_EQ(root.GetCoverPageCount(), 2u);
        // A third cover page is refused and Offer deletes it.
        EXPECT_FALSE(names.Offer(root, &BookRoot::AddCoverPage));
        // Hardcover and layflat put the first cover page in the right slot; the other roots put it
        // on the left.
        EXPECT_EQ(names.Spread(*root.GetCoverSpread()), std::string(c.cover));
        EXPECT_EQ(names.Name(root.GetCoverPage(0)), "1");
        EXPECT_EQ(names.Name(root.GetCoverPage(1)), "2");
        EXPECT_EQ(root.GetCoverPage(2), nullptr);
        BookPage& back = *root.GetCoverPage(1);
        // The back page is locked for both calendars and PostcardRoot(false), and editable for the
        // rest.
        EXPECT_EQ(back.IsEditable(), !c.backLocked);
        EXPECT_TRUE(root.GetCoverPage(0)->IsEditable());
        // A locked back carries a decorator of the expected class whose decorated page is that
        // back.
        if (c.decorator) {
            ASSERT_NE(back.GetDecorator(), nullptr);
            EXPECT_TRUE(back.GetDecorator()->IsKindOf(c.decorator));
            EXPECT_EQ(back.GetDecorator()->GetDecorated(), &back);
        } else {
            EXPECT_EQ(back.GetDecorator(), nullptr);
        }
    }
}

TEST(ProductRootsTest, TheSpineFollowsThePageCountOfBooksWithASeparateCover)
{
    // Variants: width 100 from 0 pages, 120 from 4, 150 from 6.
    PictureSpineCover product;
    // Both roots are built on the cover with the picture spine variants, so the widths below come
    // from its table.
    auto hardcover = std::make_unique<HardcoverRoot>(product.product.layout, nullptr, *product.cover);
    auto layflat = std::make_unique<LayflatRoot>(product.product.layout, nullptr, *product.cover);
    for (BookRoot* root : std::initializer_list<BookRoot*>{hardcover.get(), layflat.get()}) {
        SCOPED_TRACE(root->GetClassInfo()->GetClassName());
        EXPECT_EQ(root->GetSpine(), nullptr);
        // SetSpine refuses null, a spine made for another root and, once one is set, a second
        // spine; the refused ones live on the stack.
        EXPECT_FALSE(root->SetSpine(nullptr));
        BookRoot& other = root == hardcover.get() ? static_cast<BookRoot&>(*layflat) : *hardcover;
        Spine foreign(other, product.cover->FindSpineVariant(0));
        EXPECT_FALSE(root->SetSpine(&foreign));
        auto* spine = new Spine(*root, product.cover->FindSpineVariant(0));
        ASSERT_TRUE(root->SetSpine(spine));
        Spine second(*root, product.cover->FindSpineVariant(0));
        EXPECT_FALSE(root->SetSpine(&second));
        EXPECT_EQ(root->GetSpine(), spine);
        std::vector<int> widths;
        PageNames names;
        // The width is read after each added page, so the list is for counts 1 to 7.
        for (int i = 0; i < 7; ++i) {
            AddPages(*root, names, 1);
            widths.push_back(spine->GetSize().x);
        }
        EXPECT_EQ(widths, (std::vector<int>{100, 100, 100, 120, 120, 150, 150}));
        // Seven pages less two leave five, which falls in the variant from 4 and gives width 120.
        root->RemovePages(2);
        EXPECT_EQ(spine->GetSize().x, 120);
        RecordingVisitor visitor;
        root->Accept(visitor);
        // "spine /root" is the last eleven characters, so the spine is visited after every spread
        // and just before EndRoot.
        EXPECT_EQ(visitor.log.substr(visitor.log.size() - 11), "spine /root");
    }
    ProductFixture other;
    auto calendar = other.MakeRoot<CalendarRoot>();
    // A calendar refuses a spine even one made for itself, and its GetSpine stays null.
    Spine refused(*calendar, nullptr);
    EXPECT_FALSE(calendar->SetSpine(&refused));
    EXPECT_EQ(calendar->GetSpine(), nullptr);
}

TEST(ProductRootsTest, EachKindVisitsItsSpreadsInItsOrder)
{
    ProductFixture product;
    const struct {
        std::unique_ptr<BookRoot> root;
        const char* log;
    } cases[] = {
        {product.MakeRoot<HardcoverRoot>(), "root spread 1 spread 3 4 cover 5 6 /root"},
        {product.MakeRoot<LayflatRoot>(), "root spread 3 4 spread 3 cover 5 6 /root"},
        {product.MakeRoot<SoftcoverRoot>(), "root spread 2 1 spread 3 /root"},
        {product.MakeRoot<CalendarRoot>(), "root spread 5 6 spread 3 3 spread 3 /root"},
        {product.MakeRoot<PostcardRoot>(true), "root spread 5 6 /root"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root->GetClassInfo()->GetClassName());
        PageNames names;
        for (int i = 0; i < 3; ++i)
            names.Offer(*c.root, &BookRoot::AddPage);
        for (int i = 0; i < 2; ++i)
            names.Offer(*c.root, &BookRoot::AddCoverPage);
        RecordingVisitor visitor;
        c.root->Accept(visitor);
        EXPECT_EQ(visitor.log, c.log);
    }
}

TEST(ProductRootsTest, SpreadsAndOptionsOfARoot)
{
    const struct {
        CoverType type;
        const wxClassInfo* spread;
    } cases[] = {{CoverType::Pages, wxCLASSINFO(FacingHorizontalPages)},
                 {CoverType::Vertical, wxCLASSINFO(FacingVerticalPages)},
                 {CoverType::Duplex, wxCLASSINFO(FacingVerticalPages)},
                 {CoverType::Hard, wxCLASSINFO(FacingHorizontalPages)}};
    for (const auto& c : cases) {
        ProductFixture product(c.type);
        auto root = product.MakeRoot<SoftcoverRoot>();
        // CreateSpread only makes a spread; the spread count below stays 0, and the unique_ptr
        // frees it.
        std::unique_ptr<FacingPages> spread(root->CreateSpread());
        // The spread class follows the cover type: Vertical and Duplex give vertical spreads,
        // Pages and Hard give horizontal ones.
        EXPECT_EQ(spread->GetClassInfo(), c.spread) << int(c.type);
        EXPECT_EQ(root->GetSpreadCount(), 0u);
    }
    ProductFixture product;
    auto root = product.MakeRoot<HardcoverRoot>();
    EXPECT_TRUE(root->GetCoverSpread()->IsKindOf(wxCLASSINFO(FacingCoverPages)));
    EXPECT_EQ(root->GetSpread(0), nullptr);
    // With no spread RemoveLastSpread gives null.
    EXPECT_EQ(root->RemoveLastSpread(), nullptr);
    root->AppendSpread(root->CreateSpread());
    // The removed spread is handed back to the caller, and the unique_ptr frees it.
    std::unique_ptr<FacingPages> last(root->RemoveLastSpread());
    EXPECT_NE(last, nullptr);
    EXPECT_EQ(root->GetSpreadCount(), 0u);

    // Options read from a document that lacks them are 0 and false.
    EXPECT_FALSE(root->HasPageNumbers());
    EXPECT_EQ(root->GetYear(), 0u);
    BookOptions options;
    options.Set("year", "2027");
    options.Set("pageNumbers", "yes");
    root->SetOptions(options);
    // Changing options after SetOptions leaves the root's year as it was, so the root keeps its
    // own copy.
    options.Set("year", "2030");
    EXPECT_EQ(root->GetYear(), 2027u);
    EXPECT_TRUE(root->HasPageNumbers());
    // Two entries were set, so the root reports two options.
    EXPECT_EQ(root->GetOptions().GetCount(), 2u);
}
