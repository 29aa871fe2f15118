// The five navigation strategies over the demo tenant's products of every
// root kind, with the compositions the work modes build. Where units are
// spreads, the page a page index stands for is found independently: the
// spread holding the page whose printed number (BookRoot::GetPageIndex) is
// index + 1.
#include "../../book/DemoProducts.h"
#include "../../book/ProductFixture.h"

#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/spreads/FacingPages.h"
#include "editor/navigation/CoverNavigation.h"
#include "editor/navigation/FacingCalendarNavigation.h"
#include "editor/navigation/FacingCoverNavigation.h"
#include "editor/navigation/FacingNavigation.h"
#include "editor/navigation/PhysicalNavigation.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

// Selects which of the five strategies MakeNavigation builds for a case.
enum class Kind { kCover, kFacing, kFacingCover, kFacingCalendar, kPhysical };

// One product and strategy composition with the unit and page counts it must report;
// physicalSource, singlePage and rotate only reach the kPhysical constructor, and the other kinds
// ignore them.
struct Case {
    const char* layout;
    const char* cover;
    unsigned pages;
    Kind kind;
    bool physicalSource;
    bool singlePage;
    bool rotate;
    size_t units;
    size_t pageCount;
};

// Each strategy is built over the book it navigates; the trailing nullptr is reached only for a
// Kind value outside the enum.
std::unique_ptr<NavigationStrategy> MakeNavigation(Book& book, const Case& c)
{
    switch (c.kind) {
    case Kind::kCover: return std::make_unique<CoverNavigation>(book);
    case Kind::kFacing: return std::make_unique<FacingNavigation>(book);
    case Kind::kFacingCover: return std::make_unique<FacingCoverNavigation>(book);
    case Kind::kFacingCalendar: return std::make_unique<FacingCalendarNavigation>(book);
    case Kind::kPhysical:
        return std::make_unique<PhysicalNavigation>(book, c.physicalSource, c.singlePage, c.rotate);
    }
    return nullptr;
}

// Labels failure messages; the kind appears as its enum position, for example 3 for kFacingCover.
std::string Describe(const Case& c)
{
    return std::string(c.layout) + " " + c.cover + " kind " + std::to_string(static_cast<int>(c.kind));
}

// The index of the spread holding the page printed with number; -1 for none.
int SpreadWithNumber(const BookRoot& root, unsigned number)
{
    // Scans every spread's left and right page in order, so the first spread holding the number
    // wins; a side may be null and is skipped.
    for (unsigned s = 0; s < root.GetSpreadCount(); ++s) {
        const FacingPages* spread = root.GetSpread(s);
        for (const BookPage* page : {spread->GetLeftPage(), spread->GetRightPage()}) {
            if (page && root.GetPageIndex(page) == number)
                return static_cast<int>(s);
        }
    }
    // Returned when no spread holds a page of that number, which the spread test treats as a page
    // to skip.
    return -1;
}

// The compositions of the work modes: photo books, cards, calendars, canvas.
const Case kCases[] = {
    {"A4-hoch", "hard", 24, Kind::kCover, false, false, false, 1, 2},
    {"A4-hoch", "hard", 24, Kind::kFacingCover, false, false, false, 13, 24},
    {"A4-hoch", "hard", 26, Kind::kFacingCover, false, false, false, 14, 26},
    {"A4-hoch", "layflat", 24, Kind::kFacing, false, false, false, 12, 24},
    {"A4-hoch", "layflat", 24, Kind::kCover, false, false, false, 1, 2},
    {"quadrat-30", "soft", 24, Kind::kFacingCover, false, false, false, 13, 24},
    {"A4-hoch", "heft", 24, Kind::kFacing, false, false, false, 11, 24},
    {"wand-a3", "Spiralbindung", 12, Kind::kPhysical, false, false, false, 12, 12},
    {"wand-a3", "Spiralbindung", 12, Kind::kPhysical, true, true, false, 1, 1},
    {"tisch-a5", "Spiralbindung", 12, Kind::kFacingCalendar, false, false, false, 12, 12},
    {"tisch-a5", "Spiralbindung", 12, Kind::kPhysical, true, true, false, 1, 1},
    {"postkarte-a6", "keine", 0, Kind::kPhysical, true, true, false, 1, 1},
    {"postkarte-a6", "keine", 0, Kind::kPhysical, true, false, false, 2, 2},
    {"grusskarte-a6", "keine", 0, Kind::kPhysical, true, false, false, 2, 2},
    {"flipchart-a5", "weiss", 0, Kind::kPhysical, true, false, true, 2, 2},
    {"leinwand-30x20", "keine", 0, Kind::kPhysical, true, true, false, 1, 1},
};

// Adds nothing to DemoProductsTest, whose Make builds the demo tenant's books by layout, cover and
// page count.
class NavigationTest : public DemoProductsTest
{
};

} // namespace

TEST_F(NavigationTest, CountsUnitsAndPagesOfEveryRootKind)
{
    for (const Case& c : kCases) {
        // ASSERT_TRUE ends the whole test on the first product that cannot be built, since every
        // later step dereferences the book.
        HeldBook book = Make(c.layout, c.cover, c.pages);
        ASSERT_TRUE(book);
        auto navigation = MakeNavigation(*book, c);
        EXPECT_EQ(navigation->GetUnitCount(), c.units) << Describe(c);
        EXPECT_EQ(navigation->GetPageCount(), c.pageCount) << Describe(c);
        // A fresh strategy starts on unit 0 and always has a node there, because every case has at
        // least one unit.
        EXPECT_EQ(navigation->GetCurrentUnit(), 0u) << Describe(c);
        EXPECT_TRUE(navigation->GetCurrentUnitNode()) << Describe(c);
    }
}

// Every page index shows the spread that holds the page of that number, and
// the unit shown reports as its first page one of its own pages.
TEST_F(NavigationTest, SpreadsHoldThePagesTheyReport)
{
    for (const Case& c : kCases) {
        // Only the facing kinds have spreads as their units; the cover, calendar and physical
        // kinds are left out here.
        if (c.kind != Kind::kFacing && c.kind != Kind::kFacingCover)
            continue;
        HeldBook book = Make(c.layout, c.cover, c.pages);
        ASSERT_TRUE(book);
        const BookRoot& root = book->GetRoot();
        auto navigation = MakeNavigation(*book, c);
        for (size_t page = 0; page < navigation->GetPageCount(); ++page) {
            // GetPageIndex yields printed numbers starting at 1, so page index 0 looks for number
            // 1.
            const int spread = SpreadWithNumber(root, static_cast<unsigned>(page + 1));
            if (spread < 0)
                continue; // the cover pages a soft cover counts along
            navigation->SetCurrentPage(page);
            EXPECT_EQ(navigation->GetCurrentUnit(), static_cast<size_t>(spread)) << Describe(c) << " page " << page;
            EXPECT_EQ(navigation->GetCurrentUnitNode(), root.GetSpread(spread)) << Describe(c) << " page " << page;
            // The page reported back need not equal the page set (page 5 of a layflat book reports
            // 4), but it must lie in the same spread.
            EXPECT_EQ(SpreadWithNumber(root, static_cast<unsigned>(navigation->GetCurrentPage() + 1)), spread)
                << Describe(c) << " page " << page;
        }
    }
}

TEST_F(NavigationTest, SinglePagesComeFromTheirSource)
{
    for (const Case& c : kCases) {
        // For physical navigation, a unit and a page index are the same number, so the loop sets
        // units and reads pages.
        if (c.kind != Kind::kPhysical)
            continue;
        HeldBook book = Make(c.layout, c.cover, c.pages);
        ASSERT_TRUE(book);
        const BookRoot& root = book->GetRoot();
        auto navigation = MakeNavigation(*book, c);
        for (size_t page = 0; page < navigation->GetPageCount(); ++page) {
            navigation->SetCurrentUnit(page);
            const unsigned i = static_cast<unsigned>(page);
            // physicalSource picks the cover pages as the source, otherwise the inner pages, both
            // indexed from 0.
            EXPECT_EQ(navigation->GetCurrentUnitNode(), c.physicalSource ? root.GetCoverPage(i) : root.GetPage(i))
                << Describe(c) << " page " << page;
            EXPECT_EQ(navigation->GetCurrentPage(), page);
            // With rotate set, every page except the first reports itself as rotated.
            EXPECT_EQ(navigation->IsRotated(), c.rotate && page != 0) << Describe(c) << " page " << page;
            // The mask is whatever the shown page's range flags are, with no translation in
            // between.
            EXPECT_EQ(navigation->GetRangeMask(), navigation->GetCurrentUnitNode()->GetRangeFlags());
        }
    }
}

TEST_F(NavigationTest, NumbersPagesOfTwentyFourPageBooks)
{
    HeldBook layflat = Make("A4-hoch", "layflat", 24);
    FacingNavigation facing(*layflat);
    // With two pages per layflat spread, page 5 falls in unit 5 / 2 = 2, whose first page is 2 × 2
    // = 4.
    facing.SetCurrentPage(5);
    EXPECT_EQ(facing.GetCurrentUnit(), 2u);
    EXPECT_EQ(facing.GetCurrentPage(), 4u);

    HeldBook hard = Make("A4-hoch", "hard", 24);
    FacingCoverNavigation cover(*hard);
    // In the hard-cover book, unit 0 holds page 0 alone and each later unit k starts at page 2k −
    // 1; for example, unit 3 starts at page 5. This gives 13 units for 24 pages.
    const size_t firstPages[][2] = {{0, 0}, {1, 1}, {3, 5}};
    for (const auto& [unit, page] : firstPages) {
        cover.SetCurrentUnit(unit);
        EXPECT_EQ(cover.GetCurrentPage(), page) << "unit " << unit;
    }
    // Page 4 lies in unit 2, which holds pages 3 and 4.
    cover.SetCurrentPage(4);
    EXPECT_EQ(cover.GetCurrentUnit(), 2u);
    // The index of no page (a page number past an empty book) shows nothing new.
    cover.SetCurrentPage(std::numeric_limits<size_t>::max());
    EXPECT_EQ(cover.GetCurrentUnit(), 2u);
}

TEST_F(NavigationTest, IgnoresIndicesPastTheEnd)
{
    HeldBook hard = Make("A4-hoch", "hard", 24);
    FacingCoverNavigation facing(*hard);
    facing.SetCurrentUnit(4);
    PrintableArea* shown = facing.GetCurrentUnitNode();
    // Both setters ignore an index equal to or past the count rather than clamping it, so unit 4
    // and its node stay.
    facing.SetCurrentUnit(facing.GetUnitCount());
    facing.SetCurrentPage(facing.GetPageCount() + 2);
    EXPECT_EQ(facing.GetCurrentUnit(), 4u);
    EXPECT_EQ(facing.GetCurrentUnitNode(), shown);

    PhysicalNavigation pages(*hard, false, false, false);
    // The hard-cover book has pages 0 to 23, so index 24 is ignored and the strategy stays on page
    // 0.
    pages.SetCurrentPage(24);
    EXPECT_EQ(pages.GetCurrentPage(), 0u);
    EXPECT_EQ(pages.GetCurrentUnitNode(), hard->GetRoot().GetPage(0));
}

TEST_F(NavigationTest, TheCoverIsOneUnitOfTwoPages)
{
    HeldBook hard = Make("A4-hoch", "hard", 24);
    CoverNavigation cover(*hard);
    // The cover is a single unit spanning pages 0 and 1, so page 1 still shows unit 0 and reports
    // page 0 as its first page, while unit 1 is past the end.
    cover.SetCurrentPage(1);
    cover.SetCurrentUnit(1);
    EXPECT_EQ(cover.GetCurrentPage(), 0u);
    EXPECT_EQ(cover.GetCurrentUnit(), 0u);
    EXPECT_EQ(cover.GetCurrentUnitNode(), hard->GetRoot().GetCoverSpread());
    EXPECT_EQ(cover.GetRangeMask(), 48);
    EXPECT_FALSE(cover.IsRotated());

    FacingCoverNavigation inner(*hard);
    // The inner spreads report a different range mask from the cover spread of the same book.
    EXPECT_EQ(inner.GetRangeMask(), 15);
}

TEST_F(NavigationTest, ABookWithoutSpreadsShowsNothing)
{
    ProductFixture fixture;
    // The root is built bare, with no spreads; the Book takes the released root, and HeldBook then
    // holds the Book for the rest of the test.
    Book* book = new Book(fixture.MakeRoot<HardcoverRoot>().release(), nullptr, "");
    HeldBook held(book);
    FacingCoverNavigation facing(*book);
    PhysicalNavigation pages(*book, false, false, false);
    PhysicalNavigation cover(*book, true, true, false);
    // With zero units, every strategy shows no node and mask 0, and even unit 0 is past the end,
    // so setting it changes nothing.
    for (NavigationStrategy* navigation : std::initializer_list<NavigationStrategy*>{&facing, &pages, &cover}) {
        EXPECT_EQ(navigation->GetUnitCount(), 0u);
        EXPECT_EQ(navigation->GetCurrentUnitNode(), nullptr);
        EXPECT_EQ(navigation->GetRangeMask(), 0);
        navigation->SetCurrentUnit(0);
        EXPECT_EQ(navigation->GetCurrentUnitNode(), nullptr);
    }
}

// The strategy does not watch the book: a unit that is gone keeps showing
// until a setter is called, and an index no longer valid is ignored.
TEST_F(NavigationTest, KeepsItsUnitWhenPagesGo)
{
    HeldBook layflat = Make("A4-hoch", "layflat", 24);
    FacingNavigation facing(*layflat);
    facing.SetCurrentUnit(11);
    PrintableArea* last = facing.GetCurrentUnitNode();
    // The unique_ptr owns the detached spread until the test ends, so the node the strategy still
    // points at stays alive; the ASSERT stops before that node is compared further.
    std::unique_ptr<FacingPages> removed(layflat->GetRoot().RemoveLastSpread());
    ASSERT_EQ(removed.get(), last);
    EXPECT_EQ(facing.GetCurrentUnit(), 11u);
    // The count is now 11, so unit 11 is past the end and is ignored; the old index stays.
    facing.SetCurrentUnit(11);
    EXPECT_EQ(facing.GetCurrentUnit(), 11u);
    // Unit 10 is still valid, so setting it moves the strategy back onto a spread the root holds.
    facing.SetCurrentUnit(10);
    EXPECT_EQ(facing.GetCurrentUnitNode(), layflat->GetRoot().GetSpread(10));
}
