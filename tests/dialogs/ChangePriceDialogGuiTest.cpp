/*
 * Tests the page-count dialog against two kinds of price list: the demo list read from the source
 * tree, and small lists built in memory for each case. SetUp parses the demo layouts and loads the
 * preferences before the price list that is handed them. Each test builds a book from a layout, a
 * cover and a page count, then opens ChangePriceDialog on it with a price model. It reads back the
 * list rows, the selected row, the chosen count and the page-number flag. Answer drives the modal
 * loop by choosing a row and a button in the shown dialog.
 */
#include "dialogs/ChangePriceDialog.h"

#include "book/Book.h"
#include "book/ProductFixture.h"
#include "book/roots/HardcoverRoot.h"
#include "catalogue/Cover.h"
#include "catalogue/LayoutParser.h"
#include "catalogue/PageLayout.h"
#include "catalogue/PageLayoutMap.h"
#include "catalogue/PriceListFile.h"
#include "catalogue/PriceParser.h"
#include "catalogue/SimplePriceModel.h"
#include "catalogue/UserPrefsFile.h"
#include "foundation/StatefulParser.h"

#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/windows/DialogAnswers.h"
#include "support/windows/StyledFrameTest.h"
#include "support/windows/WindowEvents.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
// A book of the layout and cover with count inner pages.
std::unique_ptr<Book> MakeBook(const PageLayout& layout, const Cover& cover, unsigned count, bool pageNumbers)
{
    auto* root = WithPages(new HardcoverRoot(layout, nullptr, cover), count);
    // The page-number option set here is what the dialog's check box starts with, as
    // IsPrintPageNumbers shows in the tests.
    root->SetPageNumbers(pageNumbers);
    return std::make_unique<Book>(root, nullptr, wxString());
}

// A root that only tells a page count: one of 2^31 - 1 pages is out of reach.
class CountedRoot : public HardcoverRoot
{
public:
    CountedRoot(const PageLayout& layout, const Cover& cover, unsigned count)
        : HardcoverRoot(layout, nullptr, cover), m_count(count)
    {
    }

    // Overriding only the count lets RangeEnds open the dialog on a book of 2147483647 pages
    // without building one; the layout and cover still come from the base root.
    unsigned GetPageCount() const override { return m_count; }

private:
    unsigned m_count;
};

wxListBox* List(ChangePriceDialog& dialog)
{
    // The list is found by its window name; the cast yields nullptr if that window is not a list
    // box.
    return dynamic_cast<wxListBox*>(dialog.FindWindow("listBox"));
}

// Row texts are copied as UTF-8 so that rows with umlauts, such as "nicht verfügbar", compare
// equal to the UTF-8 literals in the expectations.
std::vector<std::string> Rows(ChangePriceDialog& dialog)
{
    std::vector<std::string> rows;
    for (unsigned i = 0; i < List(dialog)->GetCount(); ++i)
        rows.push_back(List(dialog)->GetString(i).utf8_string());
    return rows;
}

// Shows the dialog, chooses the row and ends it with button.
int Answer(ChangePriceDialog& dialog, int row, int button)
{
    DialogAnswers answers;
    // This callback runs once the modal dialog is up. It selects the row, then clicks the window
    // whose id is button plus 11000, so ShowModal returns whatever that click ends the dialog
    // with.
    answers.AnswerShown([row, button](wxDialog& shown) {
        dynamic_cast<wxListBox*>(shown.FindWindow("listBox"))->SetSelection(row);
        SendClick(shown.FindWindow(button + 11000), wxPoint(5, 5));
        return static_cast<int>(wxID_NONE);
    });
    return dialog.ShowModal();
}

class ChangePriceDialogGuiTest : public StyledFrameTest
{
protected:
    void SetUp() override
    {
        StyledFrameTest::SetUp();
        // A fatal failure in the base setup stops here, so nothing below runs on a half-built
        // fixture.
        if (HasFatalFailure())
            return;
        wxFileInputStream stream(SourcePath("data/demo/layout.xml"));
        LayoutParser reader;
        StatefulParser parser(&reader);
        // A broken layout file fails the whole fixture, with the parser's own message attached.
        ASSERT_TRUE(parser.Parse(stream)) << parser.GetErrorMessage();
        m_layouts.reset(reader.TakePageLayouts());
        // The preferences load first because m_demoPrices was constructed with their address.
        m_prefs.Load();
        ASSERT_TRUE(m_demoPrices.Load());
    }

    // The name must be one of the layouts defined in layout.xml, because the pointer from Get is
    // used directly.
    const PageLayout& Layout(const char* name) const { return *m_layouts->Get(name); }
    const Cover& CoverOf(const char* layout, const char* cover) const
    {
        return *Layout(layout).GetCovers().Get(cover);
    }

    TempDir m_folder;
    std::unique_ptr<PageLayoutMap> m_layouts;
    // Members initialise in declaration order, and that order matters here: m_folder exists before
    // the preferences path is taken from it, and m_prefs exists before m_demoPrices takes its
    // address.
    UserPrefsFile m_prefs{m_folder.Path("lorvanta.xml")};
    PriceListFile m_demoPrices{SourcePath("data/demo/prices/lorvanta-prices.xml"), &m_prefs};
};
}

// The rows worked out by hand from the demo price list: A4-hoch with the
// hard cover costs 29,95 for 24 pages and 3,00 more for every 4 pages.
TEST_F(ChangePriceDialogGuiTest, RowsShowTheDemoPriceOfOneCopyPerPageCount)
{
    // Worked row: 36 pages is three 4-page steps above 24, so 29,95 + 3 × 3,00 = 38,95.
    const std::unique_ptr<Book> book = MakeBook(Layout("A4-hoch"), CoverOf("A4-hoch", "hard"), 28, true);
    ChangePriceDialog dialog(*book, *m_demoPrices.GetPriceModel(), m_style.get(), m_frame, "Seitenzahl ändern");
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{
                                "24 Seiten (EUR 29,95)", "28 Seiten (EUR 32,95)", "32 Seiten (EUR 35,95)",
                                "36 Seiten (EUR 38,95)", "40 Seiten (EUR 41,95)", "44 Seiten (EUR 44,95)",
                                "48 Seiten (EUR 47,95)", "52 Seiten (EUR 50,95)", "56 Seiten (EUR 53,95)",
                                "60 Seiten (EUR 56,95)", "64 Seiten (EUR 59,95)", "68 Seiten (EUR 62,95)",
                                "72 Seiten (EUR 65,95)", "76 Seiten (EUR 68,95)", "80 Seiten (EUR 71,95)",
                                "84 Seiten (EUR 74,95)", "88 Seiten (EUR 77,95)", "92 Seiten (EUR 80,95)",
                                "96 Seiten (EUR 83,95)"}));
    // 28 is an offered count, so it is the second row that opens selected.
    EXPECT_EQ(List(dialog)->GetSelection(), 1);
    EXPECT_EQ(dialog.GetPageCount(), 28u);
    EXPECT_TRUE(dialog.IsPrintPageNumbers());
    EXPECT_EQ(dialog.GetName(), "textBox");
    EXPECT_TRUE(dialog.HasFlag(wxBORDER_NONE));
    EXPECT_EQ(dialog.GetClientSize(), wxSize(300, 300));
    EXPECT_EQ(dialog.FindWindow("check")->GetLabel(), "Seitenzahlen drucken");

    // Row 3 is 36 pages; OK makes 36 the dialog's page count.
    EXPECT_EQ(Answer(dialog, 3, wxID_OK), wxID_OK);
    EXPECT_EQ(dialog.GetPageCount(), 36u);
    // Choosing row 5 and cancelling must not reach the book, as the next check shows.
    EXPECT_EQ(Answer(dialog, 5, wxID_CANCEL), wxID_CANCEL);
    // The dialog changed nothing.
    EXPECT_EQ(book->GetRoot().GetPageCount(), 28u);
}

// A page count the list does not offer opens on the first row; the check
// box follows the page-number option alone.
TEST_F(ChangePriceDialogGuiTest, UnofferedCountOpensOnTheFirstRow)
{
    // 26 lies between the 4-page steps, so no row matches and row 0 (24 pages) is preselected.
    const std::unique_ptr<Book> book = MakeBook(Layout("A4-hoch"), CoverOf("A4-hoch", "hard"), 26, false);
    ChangePriceDialog dialog(*book, *m_demoPrices.GetPriceModel(), m_style.get(), m_frame, "Seitenzahl ändern");
    EXPECT_EQ(List(dialog)->GetSelection(), 0);
    EXPECT_EQ(dialog.GetPageCount(), 24u);
    EXPECT_FALSE(dialog.IsPrintPageNumbers());
}

// Whatever tables a downloaded list holds for the book, up to the ends of
// their ranges, the dialog shows them and keeps working.
TEST_F(ChangePriceDialogGuiTest, OddPriceTablesAreShownAsTheyAre)
{
    const PageLayout layout(ProductType::Book, "buch", wxSize(200, 100), wxSize(100, 100), wxSize(100, 100), 0, 0,
                            300, 2, 24, 96, 4, true);
    const Cover cover("hard", CoverType::Hard, wxSize(200, 100), wxSize(100, 100), wxSize(100, 100));
    // rows holds the expected list texts, selection the expected list index, and chosen the
    // expected GetPageCount.
    struct Case
    {
        const char* name;
        const char* pageCounts;
        unsigned bookPages;
        std::vector<std::string> rows;
        int selection;
        unsigned chosen;
    };
    // NoTableForTheBook yields no rows, no selection and a count of 0. In RangeEnds the rows come
    // out sorted by count; a price of 2147483647 cents reads 21474836,47, and a negative price
    // reads as not available.
    const Case cases[] = {
        {"NoTableForTheBook", "", 24, {}, wxNOT_FOUND, 0},
        {"OtherCoverOnly", "", 24, {}, wxNOT_FOUND, 0},
        {"RangeEnds", R"(<PageCount count="1" price="0" weight="1" packing="0"/>
                         <PageCount count="2147483647" price="2147483647" weight="2147483647" packing="0"/>
                         <PageCount count="3" price="-2147483648" weight="1" packing="0"/>)",
         2147483647,
         {"1 Seiten (EUR 0,00)", "3 Seiten (nicht verfügbar)", "2147483647 Seiten (EUR 21474836,47)"}, 2,
         2147483647},
        // The mark of "no price", and any other amount below zero.
        {"NoPriceMark", R"(<PageCount count="24" price="-1" weight="1" packing="0"/>)", 24,
         {"24 Seiten (nicht verfügbar)"}, 0, 24},
        {"CountsTheParserRefuses", R"(<PageCount count="4294967296" price="100" weight="1" packing="0"/>
                                      <PageCount count="-4" price="100" weight="1" packing="0"/>
                                      <PageCount count="0" price="100" weight="1" packing="0"/>
                                      <PageCount count="20" price="100" weight="0" packing="0"/>
                                      <PageCount count="24" price="99999999999" weight="1" packing="0"/>
                                      <PageCount count="28" price="100" weight="1" packing="0"/>)",
         24, {"28 Seiten (EUR 1,00)"}, 0, 28},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // OtherCoverOnly gives its table to a "soft" cover, so the hard-cover book finds no
        // prices.
        const std::string coverName = std::string(row.name) == "OtherCoverOnly" ? "soft" : "hard";
        // Each case's PageCount entries go inside one layout named "buch" with a single cover.
        const std::string text = R"(<PriceList currency="EUR"><PageLayout name="buch" tax="1900"><Covers><Cover name=")" +
                                 coverName + R"("><PageCounts>)" + row.pageCounts +
                                 R"(</PageCounts></Cover></Covers></PageLayout></PriceList>)";
        PriceParser reader;
        StatefulParser parser(&reader);
        wxMemoryInputStream stream(text.data(), text.size());
        // Every list must parse; the entries the parser refuses show only in the missing rows, as
        // in CountsTheParserRefuses, where only 28 remains.
        ASSERT_TRUE(parser.Parse(stream));
        const std::unique_ptr<SimplePriceModel> prices(reader.TakePriceModel());
        const Book book(new CountedRoot(layout, cover, row.bookPages), nullptr, wxString());
        ChangePriceDialog dialog(book, *prices, m_style.get(), m_frame, "Seitenzahl ändern");
        EXPECT_EQ(Rows(dialog), row.rows);
        EXPECT_EQ(List(dialog)->GetSelection(), row.selection);
        EXPECT_EQ(dialog.GetPageCount(), row.chosen);
    }
}
