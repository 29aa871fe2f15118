// The calendar setup page on the demo tenant: formats by outer width with
// the price of their smallest page count, formats without a price, the order
// of the page's two messages, and the year and month stored in the new
// calendar.
#include "SetupPageFixture.h"

#include "controls/LargeCustomButton.h"
#include "wizard/WizardClock.h"
#include "wizard/setup/NewCalendarDialog.h"

#include "support/windows/BoxAnswers.h"

namespace {

// The page's first warning, raised when no format is chosen; it is checked before the year, so it
// is the one shown when both are missing.
const char* const kChooseCalendar = "Bitte wählen Sie einen Kalender aus.";
// Shown only when a format is chosen but no year is.
const char* const kChooseYear = "Bitte wählen Sie ein Jahr aus.";

// One format button as the tests see it: the name of the PageLayout in the button's client data,
// the label of the window right after the button, and whether the button is enabled.
struct Format
{
    std::string layout;
    std::string text;
    bool enabled;

    // Compares all three fields, so that EXPECT_EQ on vectors of Format reports a difference in
    // layout, text or enabled state alike.
    bool operator==(const Format& other) const
    {
        return layout == other.layout && text == other.text && enabled == other.enabled;
    }
};

// Found by googletest to print a Format in failure messages; enabled prints as 1 or 0.
void PrintTo(const Format& format, std::ostream* out)
{
    *out << "{" << format.layout << ", \"" << format.text << "\", " << format.enabled << "}";
}

class NewCalendarDialogGuiTest : public SetupPageTest
{
protected:
    // Sets the wizard clock back to wxInvalidDateTime before the base fixture tears down, so that
    // a day fixed by one test does not carry into the next.
    void TearDown() override
    {
        WizardClock::SetToday(wxInvalidDateTime);
        SetupPageTest::TearDown();
    }

    NewCalendarDialog* MakeCalendarPage()
    {
        return MakePage<NewCalendarDialog>(ProductType::Calendar, "Ihr Kalender");
    }

    // The format buttons in id order: their layout, the text under them and
    // whether they can be chosen.
    static std::vector<Format> Formats(NewCalendarDialog& page)
    {
        std::vector<Format> formats;
        // Walks the ids upward from ID_FIRST_FORMAT and stops at the first id without a
        // LargeCustomButton, so the format ids must follow one another; a gap would cut the list
        // short.
        for (int id = NewCalendarDialog::ID_FIRST_FORMAT;; ++id) {
            auto* button = dynamic_cast<LargeCustomButton*>(page.FindWindow(id));
            if (!button)
                return formats;
            // The client data is read as a PageLayout and the text is taken from the next sibling,
            // so each button's text window must come directly after it.
            const auto* layout = static_cast<const PageLayout*>(button->GetClientData());
            formats.push_back({layout->GetName().utf8_string(),
                               button->GetNextSibling()->GetLabel().utf8_string(), button->IsEnabled()});
        }
    }

    // Null if the id names no window or a window that is not a wxComboBox.
    static wxComboBox* Box(NewCalendarDialog& page, int id) { return dynamic_cast<wxComboBox*>(page.FindWindow(id)); }
};

TEST_F(NewCalendarDialogGuiTest, FormatsGoByOuterWidthWithTheirStartingPrice)
{
    // The desk calendar is the narrower one; its price list starts at 24 pages.
    EXPECT_EQ(Formats(*MakeCalendarPage()), (std::vector<Format>{
                                                {"tisch-a5", "Tischkalender A5\nEUR 14,95", true},
                                                {"wand-a3", "Wandkalender A3\nEUR 24,95", true},
                                            }));

    // Equal widths keep the file's order; the price is that of the first
    // cover's smallest page count, or none at all.
    UseCatalogue(LayoutFileText({
        LayoutText("breit-b", "Kalender", 3000, 2000, {"Spiralbindung:page"}),
        LayoutText("schmal", "Kalender", 3000, 2000, {"Spiralbindung:page"}, 1000, 4000),
        LayoutText("breit-a", "Kalender", 3000, 2000, {"Spiralbindung:page", "andere:page"}),
        LayoutText("ohne-preis", "Kalender", 500, 2000, {"Spiralbindung:page"}),
        LayoutText("buch", "Lorvanta", 100, 100, {"hard:hard"}),
    }));
    // breit-a shows 12,00 because its first layout cover is Spiralbindung, whose smallest count 12
    // costs 1200 although 14 is listed first, and the cheaper andere cover is not used; breit-b's
    // smallest count 12 has price -1, so its priced 14 does not make it available.
    UsePrices(R"(<PriceList currency="EUR">
        <PageLayout name="breit-a" tax="700"><Covers>
          <Cover name="andere"><PageCounts><PageCount count="10" price="100" weight="1" packing="0"/></PageCounts></Cover>
          <Cover name="Spiralbindung"><PageCounts>
            <PageCount count="14" price="1400" weight="1" packing="0"/>
            <PageCount count="12" price="1200" weight="1" packing="0"/>
          </PageCounts></Cover></Covers></PageLayout>
        <PageLayout name="breit-b" tax="700"><Covers><Cover name="Spiralbindung"><PageCounts>
            <PageCount count="12" price="-1" weight="1" packing="0"/>
            <PageCount count="14" price="1400" weight="1" packing="0"/>
          </PageCounts></Cover></Covers></PageLayout>
        </PriceList>)");
    // Sorted by outer width: ohne-preis at 500, schmal at 1000 from its extra arguments although
    // its page is 3000 wide, then breit-b before breit-a, which are equal at 3000 and keep the
    // file's order; the buch layout is of another product and is left out.
    EXPECT_EQ(Formats(*MakeCalendarPage()), (std::vector<Format>{
                                                {"ohne-preis", "(nicht verfügbar)", false},
                                                {"schmal", "(nicht verfügbar)", false},
                                                {"breit-b", "(nicht verfügbar)", false},
                                                {"breit-a", "breit-a\nEUR 12,00", true},
                                            }));

    // A calendar layout without covers has no first cover to price, so it is shown but cannot be
    // chosen.
    UseCoverlessLayout(ProductType::Calendar, "ohne");
    EXPECT_EQ(Formats(*MakeCalendarPage()), (std::vector<Format>{{"ohne", "(nicht verfügbar)", false}}));
}

TEST_F(NewCalendarDialogGuiTest, WithoutPricesNoFormatCanBeChosen)
{
    UsePrices("");
    NewCalendarDialog* page = MakeCalendarPage();
    for (const Format& format : Formats(*page)) {
        EXPECT_EQ(format.text, "(nicht verfügbar)") << format.layout;
        EXPECT_FALSE(format.enabled) << format.layout;
    }
    // However many format buttons there are, the prices are asked for only once.
    EXPECT_EQ(m_shell->priceRequests, 1) << "the prices are asked for once";
    // A year is chosen, so the format is the only thing missing, and exactly one box with
    // kChooseCalendar must come.
    Choose(Box(*page, NewCalendarDialog::ID_YEAR), 0);
    BoxAnswers boxes;
    boxes.Answer(wxID_OK);
    EXPECT_FALSE(GoForward(page));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, wxString::FromUTF8(kChooseCalendar));
}

// The format is asked for before the year.
TEST_F(NewCalendarDialogGuiTest, AsksForTheFormatBeforeTheYear)
{
    // Only the format decides the message: without it kChooseCalendar comes whether or not a year
    // is set, and with it but without a year kChooseYear comes.
    const struct
    {
        bool format;
        bool year;
        const char* message;
    } cases[] = {
        {false, false, kChooseCalendar},
        {false, true, kChooseCalendar},
        {true, false, kChooseYear},
    };
    for (const auto& c : cases) {
        NewCalendarDialog* page = MakeCalendarPage();
        if (c.format)
            Press(dynamic_cast<CustomButton*>(page->FindWindow(NewCalendarDialog::ID_FIRST_FORMAT)));
        if (c.year)
            Choose(Box(*page, NewCalendarDialog::ID_YEAR), 1);
        BoxAnswers boxes;
        // Answers the expected warning with OK, so the box does not wait for a user.
        boxes.Answer(wxID_OK);
        EXPECT_FALSE(GoForward(page));
        ASSERT_EQ(boxes.boxes.size(), 1u);
        // Streams the two flags, for example 01, to tell the failing case.
        EXPECT_EQ(boxes.boxes[0].message, wxString::FromUTF8(c.message)) << c.format << c.year;
        EXPECT_EQ(boxes.boxes[0].style & (wxOK | wxICON_MASK), wxOK | wxICON_WARNING);
        EXPECT_FALSE(Request().GetDocument());
    }
}

// From July on the years start with the next one; a month left as shown is
// January.
TEST_F(NewCalendarDialogGuiTest, LeavingMakesTheCalendarWithItsYearAndMonth)
{
    WizardClock::SetToday(wxDateTime(1, wxDateTime::Jul, 2025));
    // Year index i stores the first offered year plus i, so index 1 gives 2027 and index 9 gives
    // 2035; month index 2 stores 2, while -1 leaves the box at Januar and stores 0.
    const struct
    {
        int format;
        int year;
        int month;
        const char* layout;
        const char* root;
        unsigned storedYear;
        unsigned storedMonth;
    } cases[] = {
        {0, 1, 2, "tisch-a5", "FacingCalendarRoot", 2027, 2},
        {1, 9, -1, "wand-a3", "CalendarRoot", 2035, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        NewCalendarDialog* page = MakeCalendarPage();
        // Checked before any choice: with the clock in July the year list begins one year on.
        EXPECT_EQ(Box(*page, NewCalendarDialog::ID_YEAR)->GetString(0), "2026");
        EXPECT_EQ(Box(*page, NewCalendarDialog::ID_START_MONTH)->GetValue(), "Januar");
        // The other format first: one choice replaces the other.
        Press(dynamic_cast<CustomButton*>(page->FindWindow(NewCalendarDialog::ID_FIRST_FORMAT + 1 - c.format)));
        // Pressed after the other format, to show that the second press replaces the first.
        Press(dynamic_cast<CustomButton*>(page->FindWindow(NewCalendarDialog::ID_FIRST_FORMAT + c.format)));
        Choose(Box(*page, NewCalendarDialog::ID_YEAR), c.year);
        if (c.month >= 0)
            Choose(Box(*page, NewCalendarDialog::ID_START_MONTH), c.month);
        EXPECT_EQ(page->GetSelectedLayoutName(), c.layout);

        EXPECT_TRUE(GoForward(page));
        EXPECT_EQ(Request().GetPageLayout(), c.layout);
        // Both formats leave with variant Standard, cover Spiralbindung and 12 pages; only the
        // layout and the root kind differ.
        EXPECT_EQ(Request().GetLayoutVariant(), "Standard");
        EXPECT_EQ(Request().GetCover(), "Spiralbindung");
        EXPECT_EQ(Request().GetPageCount(), 12u);
        Book* book = Request().GetDocument();
        ASSERT_TRUE(book);
        EXPECT_EQ(RootKind(*book), c.root);
        EXPECT_EQ(book->GetRoot().GetYear(), c.storedYear);
        EXPECT_EQ(book->GetRoot().GetMonth(), c.storedMonth);
    }
}

} // namespace
