// The texts of the six legend strategies over the demo tenant's products.
// Page numbers are checked against the printed numbers of the pages each
// unit holds (BookRoot::GetPageIndex), month names against the C library's
// German names and Python's date arithmetic.
#include "../../book/DemoProducts.h"

#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/spreads/FacingPages.h"
#include "editor/legends/FacingCoverLegend.h"
#include "editor/legends/FacingInnerLegend.h"
#include "editor/legends/FacingPageNumberLegend.h"
#include "editor/legends/MonthNameLegend.h"
#include "editor/legends/SingleCoverLegend.h"
#include "editor/legends/SinglePageNumberLegend.h"
#include "editor/navigation/CoverNavigation.h"
#include "editor/navigation/FacingCalendarNavigation.h"
#include "editor/navigation/FacingCoverNavigation.h"
#include "editor/navigation/FacingNavigation.h"
#include "editor/navigation/PhysicalNavigation.h"
#include "support/RunTool.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Adds nothing to DemoProductsTest; each test builds its products with the inherited Make and
// checks the returned HeldBook for truth before using it.
class LegendStrategyTest : public DemoProductsTest
{
};

// Converting to std::string lets EXPECT_EQ compare against narrow literals such as "Rückseite"
// byte for byte as UTF-8, and prints readable text on failure.
std::string Utf8(const wxString& text)
{
    return text.utf8_string();
}

// The expected label of a slot: a page with printed index 3 gives "Seite 3", and an empty slot
// (null page) gives the empty string, which the legend must then show as well.
std::string NumberOf(const BookRoot& root, const BookPage* page)
{
    return page ? "Seite " + std::to_string(root.GetPageIndex(page)) : "";
}

// The month is zero-based, the same count that BookRoot::SetMonth takes; the script adds 1 only
// when it builds a date.
struct Start {
    unsigned year;
    unsigned month; // counted from 0
};

// For each start, the German month names of units 0 to count - 1 of a
// calendar that starts there, by the C library under de_DE.UTF-8; one run
// of Python for all of them.
std::vector<std::vector<std::string>> MonthsByPython(const std::vector<Start>& starts, unsigned count)
{
    // For unit u of a start, k = month + u carries whole years: from (2025, 9), unit 3 gives k =
    // 12, so year 2026 and month 12 % 12 + 1 = 1, printed as the locale's name for January. Each
    // start prints count lines, in the order the starts are given.
    const char* script = "import datetime, locale, sys\n"
                         "locale.setlocale(locale.LC_TIME, 'de_DE.UTF-8')\n"
                         "count, starts = int(sys.argv[1]), sys.argv[2:]\n"
                         "for year, month in zip(map(int, starts[0::2]), map(int, starts[1::2])):\n"
                         "    for unit in range(count):\n"
                         "        k = month + unit\n"
                         "        print(datetime.date(year + k // 12, k % 12 + 1, 1).strftime('%B'))\n";
    // After the count, the years and months alternate, which is why the script splits the
    // remaining arguments into starts[0::2] and starts[1::2].
    std::vector<std::string> argv{"python3", "-c", script, std::to_string(count)};
    for (const Start& start : starts) {
        argv.push_back(std::to_string(start.year));
        argv.push_back(std::to_string(start.month));
    }
    std::string output;
    std::vector<std::vector<std::string>> names;
    // A failed run returns no rows at all, so the caller's size assertion fails and shows its
    // message naming python3 and the locale.
    if (RunTool(argv, {}, &output) != 0)
        return names;
    std::istringstream lines(output);
    std::string line;
    // The output is cut into count lines per start; if it runs short, the last rows come out
    // shorter, which the caller's check of 12 names per start catches.
    for (size_t i = 0; i < starts.size(); ++i) {
        names.emplace_back();
        for (unsigned unit = 0; unit < count && std::getline(lines, line); ++unit)
            names.back().push_back(line);
    }
    return names;
}

} // namespace

// Each labelled page number is the printed number of the page in that slot.
// Separate covers start with a lone right page, so FacingCoverNavigation; the
// books printed with their cover and layflat books start with a left page.
TEST_F(LegendStrategyTest, PageNumbersAreThoseOfTheSpreadsPages)
{
    struct Product {
        const char* layout;
        const char* cover;
        unsigned pages;
    };
    // The 24 and 26 page hardcovers give different last spreads; layflat and heft cover the other
    // binding kinds, and the square softcover another layout.
    for (const Product& p : {Product{"A4-hoch", "hard", 24}, Product{"A4-hoch", "hard", 26},
                             Product{"A4-hoch", "layflat", 24}, Product{"A4-hoch", "heft", 24},
                             Product{"quadrat-30", "soft", 28}}) {
        HeldBook book = Make(p.layout, p.cover, p.pages);
        ASSERT_TRUE(book);
        const BookRoot& root = book->GetRoot();
        std::unique_ptr<NavigationStrategy> navigation;
        // A book whose first spread has a left page is walked spread by spread from the start;
        // otherwise the first unit is the lone right page.
        if (root.FirstSpreadHasLeftPage())
            navigation = std::make_unique<FacingNavigation>(*book);
        else
            navigation = std::make_unique<FacingCoverNavigation>(*book);
        FacingPageNumberLegend legend(*navigation);
        for (size_t unit = 0; unit < navigation->GetUnitCount(); ++unit) {
            navigation->SetCurrentUnit(unit);
            // Unit number and spread number are taken as the same index, so each unit is compared
            // with the spread of that number.
            const FacingPages* spread = root.GetSpread(static_cast<unsigned>(unit));
            const std::string where = std::string(p.layout) + " " + p.cover + " unit " + std::to_string(unit);
            EXPECT_EQ(Utf8(legend.GetLeftText()), NumberOf(root, spread->GetLeftPage())) << where;
            // With a lone first right page the right text is checked even when the slot is empty
            // (expecting ""); a book starting on a left page skips the check when its spread has
            // no right page.
            if (spread->GetRightPage() || !root.FirstSpreadHasLeftPage()) {
                EXPECT_EQ(Utf8(legend.GetRightText()), NumberOf(root, spread->GetRightPage())) << where;
            }
            EXPECT_TRUE(legend.GetCenterText().empty());
        }
    }
}

TEST_F(LegendStrategyTest, HardcoverStartsWithPageOneOnTheRight)
{
    HeldBook hard = Make("A4-hoch", "hard", 24);
    FacingCoverNavigation navigation(*hard);
    FacingPageNumberLegend legend(navigation);
    // Unit 0 holds page 1 alone on the right; unit n then holds pages 2n and 2n + 1, so unit 12
    // shows page 24 and nothing on the right.
    EXPECT_EQ(legend.GetLeftText(), "");
    EXPECT_EQ(legend.GetRightText(), "Seite 1");
    navigation.SetCurrentUnit(1);
    EXPECT_EQ(legend.GetLeftText(), "Seite 2");
    EXPECT_EQ(legend.GetRightText(), "Seite 3");
    navigation.SetCurrentUnit(12);
    EXPECT_EQ(legend.GetLeftText(), "Seite 24");
    EXPECT_EQ(legend.GetRightText(), "") << "the last spread holds a left page only";

    HeldBook layflat = Make("A4-hoch", "layflat", 24);
    FacingNavigation facing(*layflat);
    FacingPageNumberLegend first(facing);
    // Layflat starts with a left page, so page 1 is on the left and page 2 on the right of the
    // first unit.
    EXPECT_EQ(first.GetLeftText(), "Seite 1");
    EXPECT_EQ(first.GetRightText(), "Seite 2");
}

TEST_F(LegendStrategyTest, CoversNameTheirSides)
{
    HeldBook hard = Make("A4-hoch", "hard", 24);
    // The spine assertions make sure the centre text is tested both present and absent.
    ASSERT_TRUE(hard->GetRoot().GetSpine());
    CoverNavigation withSpine(*hard);
    FacingCoverLegend spine(withSpine);
    EXPECT_EQ(Utf8(spine.GetLeftText()), "Rückseite");
    EXPECT_EQ(Utf8(spine.GetCenterText()), "Buchrücken");
    EXPECT_EQ(Utf8(spine.GetRightText()), "Vorderseite");

    HeldBook heft = Make("A4-hoch", "heft", 24);
    ASSERT_FALSE(heft->GetRoot().GetSpine());
    CoverNavigation withoutSpine(*heft);
    FacingCoverLegend plain(withoutSpine);
    EXPECT_EQ(Utf8(plain.GetLeftText()), "Rückseite");
    EXPECT_EQ(plain.GetCenterText(), "");
    EXPECT_EQ(Utf8(plain.GetRightText()), "Vorderseite");

    HeldBook card = Make("postkarte-a6", "keine", 0);
    PhysicalNavigation sides(*card, true, false, false);
    SingleCoverLegend single(sides);
    // On a single card the first page is named the front, unlike the facing legend, whose left
    // side is the back.
    EXPECT_EQ(Utf8(single.GetLeftText()), "Vorderseite");
    sides.SetCurrentPage(1);
    EXPECT_EQ(Utf8(single.GetLeftText()), "Rückseite");
    EXPECT_EQ(single.GetRightText(), "");
}

TEST_F(LegendStrategyTest, InnerSidesOfStackedAndSideBySidePages)
{
    HeldBook flipchart = Make("flipchart-a5", "weiss", 0);
    HeldBook folding = Make("klappkarte-a6", "keine", 0);
    FacingNavigation stacked(*flipchart);
    FacingNavigation sideBySide(*folding);
    FacingInnerLegend top(stacked);
    FacingInnerLegend left(sideBySide);
    // One legend class gives top and bottom for the stacked flipchart and left and right for the
    // side-by-side folding card, so the words follow the product, not the class.
    EXPECT_EQ(top.GetLeftText(), "Innenseite oben");
    EXPECT_EQ(top.GetRightText(), "Innenseite unten");
    EXPECT_EQ(left.GetLeftText(), "Innenseite links");
    EXPECT_EQ(left.GetRightText(), "Innenseite rechts");
    EXPECT_EQ(left.GetCenterText(), "");
}

TEST_F(LegendStrategyTest, SinglePagesCountFromOne)
{
    HeldBook wall = Make("wand-a3", "Spiralbindung", 12);
    PhysicalNavigation pages(*wall, false, false, false);
    SinglePageNumberLegend legend(pages);
    EXPECT_EQ(legend.GetLeftText(), "Seite 1");
    pages.SetCurrentPage(11);
    // The zero-based page 11 is labelled "Seite 12": the number is the index plus one.
    EXPECT_EQ(legend.GetLeftText(), "Seite 12");
    EXPECT_EQ(legend.GetRightText(), "");
}

// The month of each unit across the year boundary, from January, October and
// December starts, for the month pages side by side and stacked.
TEST_F(LegendStrategyTest, MonthsMatchTheCLibraryAcrossTheYear)
{
    // The January start stays in one year; October crosses into the next year at unit 3, and
    // December at unit 1.
    const std::vector<Start> starts{{2025, 0}, {2025, 9}, {2026, 11}};
    const std::vector<std::vector<std::string>> expected = MonthsByPython(starts, 12);
    ASSERT_EQ(expected.size(), starts.size()) << "python3 with the de_DE.UTF-8 locale";
    for (const char* layout : {"wand-a3", "tisch-a5"}) {
        HeldBook calendar = Make(layout, "Spiralbindung", 12);
        ASSERT_TRUE(calendar);
        BookRoot& root = calendar->GetRoot();
        std::unique_ptr<NavigationStrategy> navigation;
        // Both layouts must yield twelve units, one per month, whichever navigation is chosen, so
        // that unit u is compared with the u-th expected name.
        if (root.HasTopBottomSpreads())
            navigation = std::make_unique<FacingCalendarNavigation>(*calendar);
        else
            navigation = std::make_unique<PhysicalNavigation>(*calendar, false, false, false);
        ASSERT_EQ(navigation->GetUnitCount(), 12u) << layout;
        MonthNameLegend legend(*navigation);
        for (size_t s = 0; s < starts.size(); ++s) {
            // The start is changed after the legend is built, so the expected names hold only if
            // the legend reads the year and month on each call.
            root.SetYear(starts[s].year);
            root.SetMonth(starts[s].month);
            ASSERT_EQ(expected[s].size(), 12u);
            for (size_t unit = 0; unit < 12; ++unit) {
                navigation->SetCurrentUnit(unit);
                EXPECT_EQ(Utf8(legend.GetLeftText()), expected[s][unit])
                    << layout << " from " << starts[s].month << "/" << starts[s].year << " unit " << unit;
            }
        }
    }
}

// The thirteenth unit (past a twelve-month calendar) is January again.
TEST_F(LegendStrategyTest, MonthsCarryIntoTheNextYear)
{
    // Fourteen pages give a unit past the twelfth, where the month count runs on into the next
    // year.
    HeldBook wall = Make("wand-a3", "Spiralbindung", 14);
    wall->GetRoot().SetYear(2025);
    wall->GetRoot().SetMonth(0);
    PhysicalNavigation pages(*wall, false, false, false);
    MonthNameLegend legend(pages);
    const std::pair<size_t, const char*> expected[] = {{0, "Januar"}, {11, "Dezember"}, {12, "Januar"}};
    for (const auto& [unit, name] : expected) {
        pages.SetCurrentUnit(unit);
        EXPECT_EQ(legend.GetLeftText(), name) << "unit " << unit;
    }
    wall->GetRoot().SetMonth(9);
    pages.SetCurrentUnit(0);
    EXPECT_EQ(legend.GetLeftText(), "Oktober");
    pages.SetCurrentUnit(3);
    // From October, unit 3 gives 9 + 3 = 12, which wraps to January.
    EXPECT_EQ(legend.GetLeftText(), "Januar");
}
