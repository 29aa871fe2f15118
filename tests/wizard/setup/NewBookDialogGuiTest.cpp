// The photo-book setup page on the demo tenant: bindings merged by cover
// name, the sizes of a binding, the priced page counts of a size, the four
// ways of leaving the page and what each leaves in the request, and the
// page without prices or without photo books.
#include "SetupPageFixture.h"

#include "wizard/setup/NewBookDialog.h"
#include "wizard/setup/PricedCountList.h"

#include "support/windows/BoxAnswers.h"

#include <functional>

namespace {

const char* const kA4 = "Fotobuch A4 Hochformat";
const char* const kSquare = "Fotobuch 30 × 30 cm";
const char* const kChoosePageCount = "Bitte wählen Sie eine Seitenzahl aus.";

class NewBookDialogGuiTest : public SetupPageTest
{
protected:
    NewBookDialog* MakeBookPage() { return MakePage<NewBookDialog>(ProductType::Book, "Ihr Fotobuch"); }

    // Clicks the binding and the size, each by its label.
    static void ChooseSize(NewBookDialog& page, const char* binding, const char* size)
    {
        Press(ShownButton(*page.GetBindingList(), binding));
        Press(ShownButton(*page.GetSizeList(), size));
    }
};

TEST_F(NewBookDialogGuiTest, BindingsOfEqualCoverNamesAreOneAndShowEverySizeWithThatCover)
{
    NewBookDialog* page = MakeBookPage();
    EXPECT_EQ(ShownLabels(*page->GetBindingList()),
              (std::vector<std::string>{"Hardcover", "Layflat", "Heftbindung", "Softcover"}));
    EXPECT_TRUE(ShownLabels(*page->GetSizeList()).empty());
    EXPECT_EQ(page->GetCreationMode(), NewBookDialog::kNothingChosen);

    const struct
    {
        const char* binding;
        std::vector<std::string> sizes;
    } cases[] = {
        {"Hardcover", {kA4, kSquare}},
        {"Softcover", {kSquare}},
        {"Layflat", {kA4}},
    };
    for (const auto& c : cases) {
        Press(ShownButton(*page->GetBindingList(), c.binding));
        EXPECT_EQ(ShownLabels(*page->GetSizeList()), c.sizes) << c.binding;
        EXPECT_EQ(SelectedLabels(*page->GetBindingList()), std::vector<std::string>{c.binding});
        EXPECT_EQ(page->GetSelectedLayoutName(), "");
    }
    EXPECT_EQ(page->GetSelectedCoverName(), "layflat");
}

// 24 to 96 pages in steps of 4 for A4; the square book has 49 priced counts
// from 24 in steps of 2, of which the 30 smallest are offered.
TEST_F(NewBookDialogGuiTest, SizeOffersThePricedPageCountsOfItsBinding)
{
    const struct
    {
        const char* binding;
        const char* size;
        size_t count;
        const char* first;
        const char* last;
    } cases[] = {
        {"Hardcover", kA4, 19, "24 Seiten (EUR 29,95)", "96 Seiten (EUR 83,95)"},
        {"Layflat", kA4, 19, "24 Seiten (EUR 39,95)", "96 Seiten (EUR 93,95)"},
        {"Hardcover", kSquare, 30, "24 Seiten (EUR 34,95)", "82 Seiten (EUR 78,45)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.binding) + " " + c.size);
        NewBookDialog* page = MakeBookPage();
        ChooseSize(*page, c.binding, c.size);
        EXPECT_EQ(page->GetCreationMode(), NewBookDialog::kSizeChosen);
        EXPECT_FALSE(page->GetPageCountList()->IsShown()) << "the ways of making the book come first";
        EXPECT_TRUE(page->FindWindow(NewBookDialog::ID_AUTOMATIC_FILL)->IsShown());
        EXPECT_TRUE(page->FindWindow(NewBookDialog::ID_OWN_DESIGN)->IsShown());

        Press(dynamic_cast<CustomButton*>(page->FindWindow(NewBookDialog::ID_OWN_DESIGN)));
        EXPECT_TRUE(page->GetPageCountList()->IsShown());
        EXPECT_FALSE(page->FindWindow(NewBookDialog::ID_AUTOMATIC_FILL)->IsShown());
        const std::vector<std::string> labels = ShownLabels(*page->GetPageCountList());
        ASSERT_EQ(labels.size(), c.count);
        EXPECT_EQ(labels.front(), c.first);
        EXPECT_EQ(labels.back(), c.last);
    }
}

// The four ways the page can be left forwards.
TEST_F(NewBookDialogGuiTest, CreationModesDecideWhatTheRequestGets)
{
    using Steps = std::function<void(NewBookDialog&)>;
    const auto press = [](int id) {
        return [id](NewBookDialog& page) { Press(dynamic_cast<CustomButton*>(page.FindWindow(id))); };
    };
    const struct
    {
        const char* name;
        std::vector<Steps> steps;
        bool leaves;
        bool fromPictures;
        unsigned pages;
    } cases[] = {
        {"nothing chosen", {}, false, false, 0},
        {"size only", {[](NewBookDialog& page) { ChooseSize(page, "Hardcover", kA4); }}, false, false, 0},
        {"automatic fill",
         {[](NewBookDialog& page) { ChooseSize(page, "Hardcover", kA4); }, press(NewBookDialog::ID_AUTOMATIC_FILL)},
         true, true, 0},
        {"own design without a page count",
         {[](NewBookDialog& page) { ChooseSize(page, "Layflat", kA4); }, press(NewBookDialog::ID_OWN_DESIGN)},
         false, false, 0},
        {"own design with 28 pages",
         {[](NewBookDialog& page) { ChooseSize(page, "Layflat", kA4); }, press(NewBookDialog::ID_OWN_DESIGN),
          [](NewBookDialog& page) { Press(ShownButton(*page.GetPageCountList(), "28 Seiten (EUR 42,95)")); }},
         true, false, 28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewBookDialog* page = MakeBookPage();
        Request().SetPageCount(40);
        for (const Steps& step : c.steps)
            step(*page);
        BoxAnswers boxes;
        if (!c.leaves)
            boxes.Answer(wxID_OK);
        EXPECT_EQ(GoForward(page), c.leaves);
        if (!c.leaves) {
            ASSERT_EQ(boxes.boxes.size(), 1u);
            EXPECT_EQ(boxes.boxes[0].message, wxString::FromUTF8(kChoosePageCount));
            EXPECT_EQ(boxes.boxes[0].caption, "Lorvanta-Designer");
            EXPECT_EQ(boxes.boxes[0].style & (wxOK | wxICON_MASK), wxOK | wxICON_WARNING);
            EXPECT_FALSE(Request().GetDocument());
            continue;
        }
        EXPECT_EQ(Request().IsPageCountFromPictures(), c.fromPictures);
        EXPECT_EQ(Request().GetPageCount(), c.pages);
        EXPECT_EQ(Request().GetPageLayout(), "A4-hoch");
        EXPECT_EQ(Request().GetLayoutVariant(), "");
        EXPECT_EQ(Request().GetProductKind(), ProductType::Book);
        Book* book = Request().GetDocument();
        ASSERT_TRUE(book);
        EXPECT_EQ(book->GetRoot().GetPageCount(), c.pages);
        if (c.fromPictures) {
            EXPECT_EQ(Request().GetCover(), "hard");
            EXPECT_EQ(RootKind(*book), "HardcoverRoot");
        } else {
            EXPECT_EQ(Request().GetCover(), "layflat");
            EXPECT_EQ(RootKind(*book), "LayflatRoot");
        }
    }
}

// Another binding keeps automatic fill but forgets the size: the page stays,
// silently, until a size is chosen, which asks again how to make the book.
TEST_F(NewBookDialogGuiTest, AnotherBindingDuringAutomaticFillNeedsASizeAgain)
{
    NewBookDialog* page = MakeBookPage();
    ChooseSize(*page, "Hardcover", kA4);
    Press(dynamic_cast<CustomButton*>(page->FindWindow(NewBookDialog::ID_AUTOMATIC_FILL)));
    Press(ShownButton(*page->GetBindingList(), "Softcover"));
    EXPECT_EQ(page->GetCreationMode(), NewBookDialog::kAutomaticFill);
    EXPECT_EQ(page->GetSelectedLayoutName(), "");

    BoxAnswers noBox;
    EXPECT_FALSE(GoForward(page));
    EXPECT_FALSE(Request().GetDocument());

    Press(ShownButton(*page->GetSizeList(), kSquare));
    EXPECT_EQ(page->GetCreationMode(), NewBookDialog::kSizeChosen);
    EXPECT_FALSE(dynamic_cast<CustomButton*>(page->FindWindow(NewBookDialog::ID_AUTOMATIC_FILL))->IsSelected());
}

// Own design and then another binding leave the page-count list shown, and
// empty, until a size is chosen.
TEST_F(NewBookDialogGuiTest, AnotherBindingDuringOwnDesignEmptiesThePageCounts)
{
    NewBookDialog* page = MakeBookPage();
    ChooseSize(*page, "Hardcover", kA4);
    Press(dynamic_cast<CustomButton*>(page->FindWindow(NewBookDialog::ID_OWN_DESIGN)));
    Press(ShownButton(*page->GetPageCountList(), "32 Seiten (EUR 35,95)"));
    Press(ShownButton(*page->GetBindingList(), "Layflat"));
    EXPECT_EQ(page->GetCreationMode(), NewBookDialog::kOwnDesign);
    EXPECT_TRUE(page->GetPageCountList()->IsShown());
    EXPECT_TRUE(ShownLabels(*page->GetPageCountList()).empty());
    EXPECT_EQ(page->GetSelectedPageCount(), 0u);
}

// Without prices, or with a price list that lacks the size or has no priced
// count for it, no page count is offered: only automatic fill goes on.
TEST_F(NewBookDialogGuiTest, WithoutPricedPageCountsOnlyAutomaticFillGoesOn)
{
    const struct
    {
        const char* name;
        std::string prices;
    } cases[] = {
        {"download declined", ""},
        {"size missing", OneCoverPriceList("quadrat-30", "hard", R"(<PageCount count="24" price="100" weight="1" packing="0"/>)")},
        {"counts without price", OneCoverPriceList("A4-hoch", "hard", R"(<PageCount count="24" price="-1" weight="1" packing="0"/>)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UsePrices(c.prices);
        NewBookDialog* page = MakeBookPage();
        ChooseSize(*page, "Hardcover", kA4);
        Press(dynamic_cast<CustomButton*>(page->FindWindow(NewBookDialog::ID_OWN_DESIGN)));
        EXPECT_TRUE(ShownLabels(*page->GetPageCountList()).empty());
        {
            BoxAnswers boxes;
            boxes.Answer(wxID_OK);
            EXPECT_FALSE(GoForward(page));
        }
        Press(ShownButton(*page->GetBindingList(), "Hardcover"));
        Press(ShownButton(*page->GetSizeList(), kA4));
        Press(dynamic_cast<CustomButton*>(page->FindWindow(NewBookDialog::ID_AUTOMATIC_FILL)));
        EXPECT_TRUE(GoForward(page));
        EXPECT_TRUE(Request().GetDocument());
    }
}

// A photo book without covers, which no layout file gives, offers no
// binding, nor does a catalogue of other products; the page stays.
TEST_F(NewBookDialogGuiTest, CatalogueWithoutCoveredPhotoBooksGivesAnEmptyPage)
{
    const std::function<void()> catalogues[] = {
        [this] { UseCoverlessLayout(ProductType::Book, "buch-ohne"); },
        [this] { UseCatalogue(LayoutFileText({LayoutText("kalender", "Kalender", 2000, 1500, {"Spiralbindung:page"})})); },
    };
    for (const auto& use : catalogues) {
        use();
        NewBookDialog* page = MakeBookPage();
        EXPECT_TRUE(page->GetBindingList()->GetButtons().IsEmpty());
        EXPECT_TRUE(ShownLabels(*page->GetSizeList()).empty());
        BoxAnswers boxes;
        boxes.Answer(wxID_OK);
        EXPECT_FALSE(GoForward(page));
    }
}

} // namespace
