// The card and flipchart setup pages on the demo tenant: kinds with one and
// with several sizes, the postage notice of small cards, the flipchart
// page's first state, the priced quantities, and the copy count stored in
// the document made on leaving.
#include "SetupPageFixture.h"

#include "wizard/setup/NewFlipchartDialog.h"
#include "wizard/setup/NewPostcardDialog.h"
#include "wizard/setup/PricedCountList.h"

#include "support/windows/BoxAnswers.h"

#include <wx/stattext.h>

#include <functional>

namespace {

// Card kind labels hold a line break.
const char* const kGreetingCard = "Grußkarte\ninkl. Umschlag";
const char* const kFoldingCard = "Klappkarte\ninkl. Umschlag";
// Each appears twice on the flipchart page, once for each layout.
const char* const kWhite = "Weißer Aufsteller";
const char* const kBlack = "Schwarzer Aufsteller";

class QuantitySetupPagesGuiTest : public SetupPageTest
{
protected:
    NewPostcardDialog* MakeCardPage(ProductType kind = ProductType::Postcard)
    {
        return MakePage<NewPostcardDialog>(kind, "Ihre Karte");
    }
    // The flipchart page after its queued first clicks.
    NewFlipchartDialog* MakeFlipchartPage()
    {
        // The page queues its first clicks as events; HandlePendingEvents runs them so that the
        // last kind is selected before the test goes on.
        NewFlipchartDialog* page = MakePage<NewFlipchartDialog>(ProductType::Flipchart);
        HandlePendingEvents();
        return page;
    }
};

TEST_F(QuantitySetupPagesGuiTest, CardKindWithOneSizeChoosesItAtOnce)
{
    // Postkarte has two sizes and selects neither; each card kind with one size selects it at once
    // and lists its quantities, still without choosing one.
    const struct
    {
        const char* kind;
        std::vector<std::string> sizes;
        std::vector<std::string> chosen;
        std::vector<std::string> quantities;
    } cases[] = {
        {"Postkarte", {"Postkarte A6", "Postkarte quadratisch"}, {}, {}},
        {kGreetingCard,
         {"Grußkarte A6"},
         {"Grußkarte A6"},
         {"10 Stück (EUR 14,90)", "25 Stück (EUR 29,90)", "50 Stück (EUR 49,90)"}},
        // Folding cards are priced at four pages.
        {kFoldingCard,
         {"Klappkarte A6"},
         {"Klappkarte A6"},
         {"10 Stück (EUR 19,90)", "25 Stück (EUR 39,90)", "50 Stück (EUR 69,90)"}},
    };
    NewPostcardDialog* page = MakeCardPage();
    EXPECT_EQ(ShownLabels(*page->GetKindList()),
              (std::vector<std::string>{"Postkarte", kGreetingCard, kFoldingCard}));
    EXPECT_TRUE(ShownLabels(*page->GetSizeList()).empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Press(ShownButton(*page->GetKindList(), c.kind));
        EXPECT_EQ(SelectedLabels(*page->GetKindList()), std::vector<std::string>{c.kind});
        EXPECT_EQ(ShownLabels(*page->GetSizeList()), c.sizes);
        EXPECT_EQ(SelectedLabels(*page->GetSizeList()), c.chosen);
        EXPECT_EQ(ShownLabels(*page->GetQuantityList()), c.quantities);
        EXPECT_EQ(page->GetSelectedQuantity(), 0u);
    }
}

// The notice belongs to the size, whether clicked or chosen with its kind.
TEST_F(QuantitySetupPagesGuiTest, PostageNoticeOnlyForCardsSmallerThanLetterSize)
{
    NewPostcardDialog* page = MakeCardPage();
    // Hidden before any size is chosen, although its text is already set.
    EXPECT_FALSE(page->GetPostageNotice()->IsShown());
    EXPECT_EQ(page->GetPostageNotice()->GetLabel(),
              wxString::FromUTF8("Achtung: Höhere Portokosten.\nStand Juni 2010: EUR 1,45"));
    Press(ShownButton(*page->GetKindList(), "Postkarte"));
    Press(ShownButton(*page->GetSizeList(), "Postkarte quadratisch"));
    // The streamed sizes name the cases: 1500 × 1500 shows the notice, while 1748 × 1240 and 1240
    // × 1748 do not.
    EXPECT_TRUE(page->GetPostageNotice()->IsShown()) << "1500 × 1500";
    Press(ShownButton(*page->GetSizeList(), "Postkarte A6"));
    EXPECT_FALSE(page->GetPostageNotice()->IsShown()) << "1748 × 1240";
    Press(ShownButton(*page->GetSizeList(), "Postkarte quadratisch"));
    Press(ShownButton(*page->GetKindList(), kFoldingCard));
    EXPECT_FALSE(page->GetPostageNotice()->IsShown()) << "1240 × 1748, and a kind click hides it";

    // Two kinds with one size each: the size chosen with its kind sets the notice as a click
    // would, shown for gruss-klein at 1500 × 1500 and hidden for post-gross at 1748 × 1747.
    UseCatalogue(LayoutFileText({
        LayoutText("gruss-klein", "Grusskarte", 1500, 1500, {"keine:none"}),
        LayoutText("post-gross", "Postkarte", 1748, 1747, {"keine:none"}),
    }));
    page = MakeCardPage();
    Press(ShownButton(*page->GetKindList(), kGreetingCard));
    EXPECT_EQ(SelectedLabels(*page->GetSizeList()), std::vector<std::string>{"gruss-klein"});
    EXPECT_TRUE(page->GetPostageNotice()->IsShown());
    Press(ShownButton(*page->GetKindList(), "Postkarte"));
    EXPECT_EQ(SelectedLabels(*page->GetSizeList()), std::vector<std::string>{"post-gross"});
    EXPECT_FALSE(page->GetPostageNotice()->IsShown());
}

// Every flipchart layout is a kind; every cover of every layout a size, so
// that equal cover names stand twice. The queued first clicks end on the last
// kind with all sizes shown.
TEST_F(QuantitySetupPagesGuiTest, FlipchartStartsWithTheLastKindAndEverySize)
{
    NewFlipchartDialog* page = MakePage<NewFlipchartDialog>(ProductType::Flipchart);
    EXPECT_TRUE(SelectedLabels(*page->GetKindList()).empty()) << "the clicks are queued";
    HandlePendingEvents();
    EXPECT_EQ(ShownLabels(*page->GetKindList()), (std::vector<std::string>{"Flipchart A5", "Flipchart A4"}));
    EXPECT_EQ(SelectedLabels(*page->GetKindList()), std::vector<std::string>{"Flipchart A4"});
    // Two layouts with two covers each give four size buttons, equal labels kept apart.
    EXPECT_EQ(ShownLabels(*page->GetSizeList()), (std::vector<std::string>{kWhite, kBlack, kWhite, kBlack}));
    EXPECT_TRUE(SelectedLabels(*page->GetSizeList()).empty());
    EXPECT_TRUE(ShownLabels(*page->GetQuantityList()).empty());

    // The quantities are priced for the chosen kind's layout at two pages,
    // whichever layout the size came from.
    Press(page->GetSizeList()->GetButtons()[0]);
    EXPECT_EQ(ShownLabels(*page->GetQuantityList()),
              (std::vector<std::string>{"1 Stück (EUR 24,90)", "5 Stück (EUR 109,90)", "10 Stück (EUR 199,90)"}));
    Press(ShownButton(*page->GetKindList(), "Flipchart A5"));
    // Another kind keeps all four sizes but clears the chosen size and the quantities.
    EXPECT_EQ(ShownLabels(*page->GetSizeList()).size(), 4u);
    EXPECT_TRUE(SelectedLabels(*page->GetSizeList()).empty());
    EXPECT_TRUE(ShownLabels(*page->GetQuantityList()).empty());
    // Button 3 comes from the second layout, but with Flipchart A5 chosen the price is that of A5,
    // EUR 19,90 for one.
    Press(page->GetSizeList()->GetButtons()[3]);
    EXPECT_EQ(ShownLabels(*page->GetQuantityList()).front(), "1 Stück (EUR 19,90)");
}

// A price list with more than 30 priced quantities offers the 30 smallest.
TEST_F(QuantitySetupPagesGuiTest, QuantityListHoldsThirtyAtMost)
{
    std::string counts;
    // Builds 35 CopyCount entries from 35 down to 1, each priced at copies × 100 at two pages; the
    // page puts them in order and keeps the 30 smallest, from 1 at EUR 1,00 to 30 at EUR 30,00.
    for (int copies = 35; copies >= 1; --copies)
        counts += "<CopyCount count=\"" + std::to_string(copies) + R"("><PageCount count="2" price=")" +
                  std::to_string(copies * 100) + R"(" weight="1" packing="0"/></CopyCount>)";
    UsePrices(OneCoverPriceList("postkarte-a6", "keine", counts));
    NewPostcardDialog* page = MakeCardPage();
    Press(ShownButton(*page->GetKindList(), "Postkarte"));
    Press(ShownButton(*page->GetSizeList(), "Postkarte A6"));
    const std::vector<std::string> quantities = ShownLabels(*page->GetQuantityList());
    // Cut to the list's capacity, not to the 35 entries given.
    ASSERT_EQ(quantities.size(), PricedCountList::kCapacity);
    EXPECT_EQ(quantities.front(), "1 Stück (EUR 1,00)");
    EXPECT_EQ(quantities.back(), "30 Stück (EUR 30,00)");
}

// Without a quantity the page stays; with one, the document is made with
// the page count 0 and the quantity as its copy count.
TEST_F(QuantitySetupPagesGuiTest, LeavingStoresTheQuantityAsCopyCount)
{
    // Each case makes its own page through a factory; the clicks are a kind and, where it has
    // several, a size, while the folding card's only size comes with its kind.
    const struct
    {
        const char* name;
        std::function<QuantitySetupPage*()> make;
        std::vector<const char*> clicks;
        const char* quantity;
        const char* layout;
        const char* cover;
        const char* root;
        unsigned copies;
    } cases[] = {
        {"postcard", [this] { return MakeCardPage(); }, {"Postkarte", "Postkarte quadratisch"}, "25 Stück (EUR 24,90)",
         "postkarte-quadrat", "keine", "PostcardRoot", 25},
        {"folding card", [this] { return MakeCardPage(ProductType::Foldingcard); }, {kFoldingCard},
         "50 Stück (EUR 69,90)", "klappkarte-a6", "keine", "SoftcoverRoot", 50},
        {"flipchart", [this] { return MakeFlipchartPage(); }, {"Flipchart A5", kBlack}, "5 Stück (EUR 89,90)",
         "flipchart-a5", "schwarz", "PostcardRoot", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuantitySetupPage* page = c.make();
        // Set to 40 first to show that leaving resets the page count to 0.
        Request().SetPageCount(40);
        Press(ShownButton(*page->GetKindList(), c.clicks[0]));
        if (c.clicks.size() > 1)
            Press(ShownButton(*page->GetSizeList(), c.clicks[1]));
        {
            // Before a quantity is chosen, leaving gives exactly one warning, answered with OK.
            BoxAnswers boxes;
            boxes.Answer(wxID_OK);
            EXPECT_FALSE(GoForward(page));
            ASSERT_EQ(boxes.boxes.size(), 1u);
            EXPECT_EQ(boxes.boxes[0].message, wxString::FromUTF8("Bitte wählen Sie eine Auflage aus."));
            EXPECT_EQ(boxes.boxes[0].style & (wxOK | wxICON_MASK), wxOK | wxICON_WARNING);
        }
        Press(ShownButton(*page->GetQuantityList(), c.quantity));
        EXPECT_TRUE(GoForward(page));
        EXPECT_EQ(Request().GetPageLayout(), c.layout);
        EXPECT_EQ(Request().GetCover(), c.cover);
        EXPECT_EQ(Request().GetLayoutVariant(), "");
        EXPECT_EQ(Request().GetPageCount(), 0u);
        Book* book = Request().GetDocument();
        ASSERT_TRUE(book);
        EXPECT_EQ(RootKind(*book), c.root);
        // The chosen quantity, for example 25 from 25 Stück, becomes the document's copy count.
        EXPECT_EQ(book->GetRoot().GetCopyCount(), c.copies);
    }
}

// Without prices, or for a size whose layout has no cover, no quantity is
// offered and the page stays.
TEST_F(QuantitySetupPagesGuiTest, WithoutPricedQuantitiesThePageStays)
{
    // With no prices the greeting card's single size is still chosen, but no quantity is listed.
    UsePrices("");
    NewPostcardDialog* page = MakeCardPage();
    Press(ShownButton(*page->GetKindList(), kGreetingCard));
    EXPECT_EQ(SelectedLabels(*page->GetSizeList()), std::vector<std::string>{"Grußkarte A6"});
    EXPECT_TRUE(ShownLabels(*page->GetQuantityList()).empty());

    // A priced CopyCount exists for layout ohne and cover keine, but the layout has no cover, so
    // no quantity is offered.
    UsePrices(OneCoverPriceList("ohne", "keine", R"(<CopyCount count="10"><PageCount count="2" price="100" weight="1" packing="0"/></CopyCount>)"));
    UseCoverlessLayout(ProductType::Postcard, "ohne");
    page = MakeCardPage();
    Press(ShownButton(*page->GetKindList(), "Postkarte"));
    EXPECT_EQ(SelectedLabels(*page->GetSizeList()), std::vector<std::string>{"ohne"});
    EXPECT_TRUE(ShownLabels(*page->GetQuantityList()).empty());
    BoxAnswers boxes;
    boxes.Answer(wxID_OK);
    EXPECT_FALSE(GoForward(page));
}

} // namespace
