// The one-question pages of the "Tessaline" wizards: the product format, the
// cover, the priced page and copy counts and the calendar's year and month,
// on the demo tenant's catalogue and price list.
#include "WizardPageFixture.h"

#include "catalogue/Cover.h"
#include "catalogue/PageLayout.h"
#include "catalogue/PageLayoutMap.h"
#include "catalogue/PriceListFile.h"
#include "catalogue/PriceParser.h"
#include "catalogue/SimplePriceModel.h"
#include "catalogue/UserPrefsFile.h"
#include "controls/ItemChooser.h"
#include "foundation/NamedObject.h"
#include "foundation/StatefulParser.h"
#include "workmodes/NewProductRequest.h"
#include "wizard/CalendarDataDialog.h"
#include "wizard/CopyCountSelectDialog.h"
#include "wizard/CoverSelectDialog.h"
#include "wizard/PageCountSelectDialog.h"
#include "wizard/PageLayoutSelectDialog.h"
#include "wizard/WizardClock.h"

#include "support/TestPaths.h"
#include "support/windows/BoxAnswers.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/mstream.h>

#include <array>
#include <vector>

namespace {

std::vector<std::string> Labels(const ItemChooser& chooser)
{
    std::vector<std::string> labels;
    for (unsigned i = 0; i < chooser.GetCount(); ++i)
        labels.push_back(static_cast<const NamedObject*>(chooser.GetItemData(i))->GetDisplayName().utf8_string());
    return labels;
}

std::vector<std::string> Rows(const wxListBox& list)
{
    std::vector<std::string> rows;
    for (unsigned i = 0; i < list.GetCount(); ++i)
        rows.push_back(list.GetString(i).utf8_string());
    return rows;
}

// A click on the chooser's item index (or on an empty slot past the items).
void ClickItem(ItemChooser& chooser, unsigned index)
{
    chooser.SetSelection(index);
    wxCommandEvent click(wxEVT_BUTTON, chooser.GetId());
    click.SetInt(static_cast<int>(index));
    click.SetEventObject(&chooser);
    chooser.ProcessWindowEvent(click);
}

// The user picks row of the list.
void ChooseRow(wxListBox& list, int row)
{
    list.SetSelection(row);
    wxCommandEvent chosen(wxEVT_LISTBOX, list.GetId());
    chosen.SetInt(row);
    chosen.SetExtraLong(1);
    chosen.SetEventObject(&list);
    list.ProcessWindowEvent(chosen);
}

std::unique_ptr<SimplePriceModel> ParsePrices(const std::string& layouts)
{
    const std::string text = "<PriceList currency=\"EUR\">" + layouts + "</PriceList>";
    PriceParser reader;
    StatefulParser parser(&reader);
    wxMemoryInputStream stream(text.data(), text.size());
    EXPECT_TRUE(parser.Parse(stream));
    return std::unique_ptr<SimplePriceModel>(reader.TakePriceModel());
}

// A price table of copy counts for layout and cover: each copy count with
// its page count and price in cents (below zero: no price).
std::string CopyTable(const char* layout, const char* cover, const std::vector<std::array<int, 3>>& rows)
{
    std::string text = std::string("<PageLayout name=\"") + layout + "\" tax=\"1900\"><Covers><Cover name=\"" +
                       cover + "\"><PageCounts>";
    for (const auto& row : rows)
        text += "<CopyCount count=\"" + std::to_string(row[0]) + "\"><PageCount count=\"" + std::to_string(row[1]) +
                "\" price=\"" + std::to_string(row[2]) + "\" weight=\"1\" packing=\"0\"/></CopyCount>";
    return text + "</PageCounts></Cover></Covers></PageLayout>";
}

class SkinnedPagesGuiTest : public WizardPageTest
{
protected:
    void SetUp() override
    {
        WizardPageTest::SetUp();
        if (HasFatalFailure())
            return;
        m_prefs.Load();
        ASSERT_TRUE(m_demoPrices.Load());
        m_shell->prices = m_demoPrices.GetPriceModel();
    }

    TempDir m_folder;
    UserPrefsFile m_prefs{m_folder.Path("lorvanta.xml")};
    PriceListFile m_demoPrices{SourcePath("data/demo/prices/lorvanta-prices.xml"), &m_prefs};
};

} // namespace

// The chooser offers the kind's layouts in the order of the layout file; a
// click on one names it in the request and goes on, a click on an empty
// slot does nothing.
TEST_F(SkinnedPagesGuiTest, LayoutPageOffersTheKindsLayoutsAndGoesOnWithTheClickedOne)
{
    const struct
    {
        ProductType kind;
        std::vector<std::string> layouts;
    } cases[] = {
        {ProductType::Book, {"Fotobuch A4 Hochformat", "Fotobuch 30 × 30 cm"}},
        {ProductType::Calendar, {"Wandkalender A3", "Tischkalender A5"}},
    };
    for (const auto& c : cases) {
        NewProductRequest request(c.kind);
        auto* page = new PageLayoutSelectDialog(m_style.get(), m_host, request);
        m_host->AddPage(page);
        EXPECT_EQ(Labels(*page->GetChooser()), c.layouts);
        EXPECT_EQ(page->GetChooser()->GetPosition(), wxPoint(64, 371));
        EXPECT_TRUE(page->FindWindow(wxID_CANCEL));
        page->Destroy();
    }

    NewProductRequest request(ProductType::Calendar);
    PageLayoutSelectDialog* page = Host(new PageLayoutSelectDialog(m_style.get(), m_host, request));
    ClickItem(*page->GetChooser(), 2);
    EXPECT_FALSE(WentOn()) << "an empty slot";
    ClickItem(*page->GetChooser(), 1);
    EXPECT_TRUE(WentOn());
    EXPECT_EQ(request.GetPageLayout(), "tisch-a5");
    EXPECT_FALSE(request.GetDocument());
}

// Nothing to offer: an empty chooser that never goes on.
TEST_F(SkinnedPagesGuiTest, PagesWithNothingToOfferStay)
{
    BookFactory empty(1, "", "", new PageLayoutMap, nullptr);
    {
        StubApplicationShell noLayouts(&empty);
        NewProductRequest request(ProductType::Canvas);
        PageLayoutSelectDialog* page = Host(new PageLayoutSelectDialog(m_style.get(), m_host, request));
        EXPECT_EQ(page->GetChooser()->GetCount(), 0u);
        ClickItem(*page->GetChooser(), 0);
        m_host->Proceed(1);
        EXPECT_FALSE(WentOn());
        EXPECT_TRUE(request.GetPageLayout().empty());
    }

    // A layout the catalogue lacks: no covers, and no counts, for which no
    // price list is asked for.
    NewProductRequest request(ProductType::Book);
    request.SetPageLayout("A5-quer");
    request.SetCover("hard");
    auto* cover = new CoverSelectDialog(m_style.get(), m_host, request);
    auto* pages = new PageCountSelectDialog(m_style.get(), m_host, request);
    auto* copies = new CopyCountSelectDialog(m_style.get(), m_host, request);
    for (MainDialogPlugin* page : {static_cast<MainDialogPlugin*>(cover), static_cast<MainDialogPlugin*>(pages),
                                   static_cast<MainDialogPlugin*>(copies)}) {
        page->OnEnter();
        EXPECT_FALSE(page->OnLeave());
    }
    EXPECT_EQ(cover->GetChooser()->GetCount(), 0u);
    EXPECT_EQ(pages->GetList()->GetCount(), 0u);
    EXPECT_EQ(copies->GetList()->GetCount(), 0u);
    EXPECT_EQ(m_shell->priceRequests, 0);
    EXPECT_FALSE(request.GetDocument());
    EXPECT_EQ(request.GetCover(), "hard");

    // A cover the layout lacks, and no current price list.
    request.SetPageLayout("A4-hoch");
    request.SetCover("leder");
    pages->OnEnter();
    EXPECT_EQ(pages->GetList()->GetCount(), 0u);
    request.SetCover("hard");
    m_shell->prices = nullptr;
    pages->OnEnter();
    EXPECT_EQ(pages->GetList()->GetCount(), 0u);
    EXPECT_FALSE(pages->OnLeave());
    EXPECT_FALSE(request.GetDocument());
}

// Covers in the order of the layout file under their display names; a
// click names the cover and goes on without making a document.
TEST_F(SkinnedPagesGuiTest, CoverPageListsTheLayoutsCoversAndNamesTheClickedOne)
{
    NewProductRequest request(ProductType::Book);
    request.SetPageLayout("A4-hoch");
    CoverSelectDialog* page = Host(new CoverSelectDialog(m_style.get(), m_host, request));
    EXPECT_EQ(Labels(*page->GetChooser()), (std::vector<std::string>{"Hardcover", "Layflat", "Heftbindung"}));
    EXPECT_TRUE(page->FindWindow(wxID_BACKWARD));
    ClickItem(*page->GetChooser(), 1);
    EXPECT_TRUE(WentOn());
    EXPECT_EQ(request.GetCover(), "layflat");
    EXPECT_FALSE(request.GetDocument());
}

// The demo's A4-hoch hard cover: 29,95 for 24 pages and 3,00 more for every
// 4 pages, one copy. Choosing 40 makes a 40-page book; coming back selects
// 40 again.
TEST_F(SkinnedPagesGuiTest, PageCountPageListsPricedCountsAndReselectsTheChosenOne)
{
    NewProductRequest request(ProductType::Book);
    request.SetPageLayout("A4-hoch");
    request.SetCover("hard");
    PageCountSelectDialog* page = Host(new PageCountSelectDialog(m_style.get(), m_host, request));
    wxListBox& list = *page->GetList();
    ASSERT_EQ(list.GetCount(), 19u);
    EXPECT_EQ(Rows(list)[0], "24 Seiten (EUR 29,95)");
    EXPECT_EQ(Rows(list)[4], "40 Seiten (EUR 41,95)");
    EXPECT_EQ(list.GetSelection(), 0);
    EXPECT_EQ(list.GetPosition(), wxPoint(64, 371));
    EXPECT_EQ(list.GetSize(), wxSize(750, 141));

    ChooseRow(list, 4);
    ASSERT_TRUE(WentOn());
    ASSERT_TRUE(request.GetDocument());
    EXPECT_EQ(request.GetDocument()->GetRoot().GetPageCount(), 40u);
    EXPECT_EQ(request.GetPageCount(), 40u);

    m_host->Previous();
    EXPECT_EQ(list.GetSelection(), 4);
    request.ReleaseDocument();
}

// Each product type prices its copies with its own page count: the table
// has prices for 2 and for 4 pages, and a product priced with 0 finds none.
TEST_F(SkinnedPagesGuiTest, CopyCountsArePricedWithTheProductTypesPageCount)
{
    const std::vector<std::array<int, 3>> twoAndFour = {{10, 2, 200}, {25, 4, 400}};
    const struct
    {
        const char* layout;
        const char* cover;
        std::vector<std::string> rows;
    } cases[] = {
        {"postkarte-a6", "keine", {"10 Stück (EUR 2,00)"}},
        {"grusskarte-a6", "keine", {"10 Stück (EUR 2,00)"}},
        {"klappkarte-a6", "keine", {"25 Stück (EUR 4,00)"}},
        {"flipchart-a5", "weiss", {}},
        {"leinwand-30x20", "keine", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        const auto prices = ParsePrices(CopyTable(c.layout, c.cover, twoAndFour));
        m_shell->prices = prices.get();
        NewProductRequest request(ProductType::Postcard);
        request.SetPageLayout(c.layout);
        request.SetCover(c.cover);
        CopyCountSelectDialog page(m_style.get(), m_host, request);
        page.OnEnter();
        EXPECT_EQ(Rows(*page.GetList()), c.rows);
    }
    m_shell->prices = m_demoPrices.GetPriceModel();
}

// A count without a price is left out; leaving makes the card with page
// count 0 and stores the chosen copy count in it.
TEST_F(SkinnedPagesGuiTest, CopyCountPageLeavesOutUnpricedCountsAndStoresTheChosenOne)
{
    const auto prices = ParsePrices(CopyTable("postkarte-a6", "keine", {{10, 2, 990}, {25, 2, -1}, {50, 2, 3490}}));
    m_shell->prices = prices.get();
    NewProductRequest request(ProductType::Postcard);
    request.SetPageLayout("postkarte-a6");
    request.SetCover("keine");
    request.SetPageCount(12);
    CopyCountSelectDialog* page = Host(new CopyCountSelectDialog(m_style.get(), m_host, request));
    EXPECT_EQ(Rows(*page->GetList()), (std::vector<std::string>{"10 Stück (EUR 9,90)", "50 Stück (EUR 34,90)"}));
    EXPECT_EQ(page->GetList()->GetSelection(), 0);

    ChooseRow(*page->GetList(), 1);
    ASSERT_TRUE(WentOn());
    ASSERT_TRUE(request.GetDocument());
    EXPECT_EQ(request.GetDocument()->GetRoot().GetCopyCount(), 50u);
    EXPECT_EQ(request.GetPageCount(), 0u);
    request.ReleaseDocument();
    m_shell->prices = m_demoPrices.GetPriceModel();
}

// The years offered start with the current year until June and with the
// next from July on.
TEST_F(SkinnedPagesGuiTest, CalendarPageOffersTenYearsFromTheDate)
{
    const struct
    {
        wxDateTime today;
        const char* first;
        const char* last;
    } cases[] = {
        {wxDateTime(15, wxDateTime::Jun, 2025), "2025", "2034"},
        {wxDateTime(1, wxDateTime::Jul, 2025), "2026", "2035"},
    };
    for (const auto& c : cases) {
        WizardClock::SetToday(c.today);
        NewProductRequest request(ProductType::Calendar);
        CalendarDataDialog page(m_style.get(), m_host, request);
        const auto* years = dynamic_cast<wxComboBox*>(page.FindWindow(CalendarDataDialog::ID_YEAR));
        ASSERT_TRUE(years);
        ASSERT_EQ(years->GetCount(), 10u);
        EXPECT_EQ(years->GetString(0), c.first);
        EXPECT_EQ(years->GetString(9), c.last);
        EXPECT_TRUE(years->GetValue().empty());
    }
    WizardClock::SetToday(wxDateTime());
}

// The page can be left: its forward button at the bottom right goes on
// once a year is chosen, making the calendar with that year and, with the
// month box untouched, January.
TEST_F(SkinnedPagesGuiTest, CalendarPageGoesOnByItsForwardButtonOnceAYearIsChosen)
{
    WizardClock::SetToday(wxDateTime(1, wxDateTime::Jul, 2025));
    NewProductRequest request(ProductType::Calendar);
    request.SetPageLayout("wand-a3");
    request.SetCover("Spiralbindung");
    request.SetPageCount(12);
    CalendarDataDialog* page = Host(new CalendarDataDialog(m_style.get(), m_host, request));
    wxWindow* forward = page->FindWindow(wxID_FORWARD);
    ASSERT_TRUE(forward);
    EXPECT_EQ(forward->GetPosition(), wxPoint(790, 549));
    EXPECT_EQ(forward->GetSize(), wxSize(63, 63));
    EXPECT_EQ(page->FindWindow(wxID_BACKWARD)->GetPosition(), wxPoint(47, 549));
    {
        BoxAnswers answers;
        answers.Answer(wxID_OK);
        SendClick(forward, wxPoint(30, 30));
        ASSERT_EQ(answers.boxes.size(), 1u);
        EXPECT_EQ(answers.boxes[0].message, wxString::FromUTF8("Bitte wählen Sie ein Jahr aus."));
        EXPECT_EQ(answers.boxes[0].caption, m_shell->GetDisplayName());
        EXPECT_TRUE(answers.boxes[0].style & wxICON_EXCLAMATION);
    }
    EXPECT_FALSE(WentOn());
    EXPECT_FALSE(request.GetDocument());

    dynamic_cast<wxComboBox*>(page->FindWindow(CalendarDataDialog::ID_YEAR))->SetSelection(1);
    SendClick(forward, wxPoint(30, 30));
    EXPECT_TRUE(WentOn());
    ASSERT_TRUE(request.GetDocument());
    EXPECT_EQ(request.GetDocument()->GetRoot().GetYear(), 2027u);
    EXPECT_EQ(request.GetDocument()->GetRoot().GetMonth(), 0u);
    request.ReleaseDocument();
    WizardClock::SetToday(wxDateTime());
}
