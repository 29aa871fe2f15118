// The canvas setup page on the demo tenant: formats by width and height,
// the price of one canvas, what another format forgets, and the canvas made
// on leaving.
#include "SetupPageFixture.h"

#include "catalogue/ResourceRegistry.h"
#include "controls/OverlayPanel.h"
#include "wizard/setup/NewCanvasDialog.h"

#include "support/windows/BoxAnswers.h"
#include "support/windows/FixtureResources.h"
#include "support/windows/PaintedPicture.h"

namespace {

// The page's single warning, used both for a missing format and for a missing or unpriced frame
// thickness.
const char* const kChooseFormat = "Bitte wählen Sie ein Format und eine Rahmenstärke aus.";

// Reads the entries in index order as UTF-8, so that labels with non-ASCII characters compare
// equal to the literals.
std::vector<std::string> Entries(const wxComboBox* box)
{
    std::vector<std::string> entries;
    for (unsigned i = 0; i < box->GetCount(); ++i)
        entries.push_back(box->GetString(i).utf8_string());
    return entries;
}

class NewCanvasDialogGuiTest : public SetupPageTest
{
protected:
    NewCanvasDialog* MakeCanvasPage()
    {
        return MakePage<NewCanvasDialog>(ProductType::Canvas, "Ihre Leinwand");
    }

    static wxComboBox* Formats(NewCanvasDialog& page)
    {
        return dynamic_cast<wxComboBox*>(page.FindWindow(NewCanvasDialog::ID_FORMAT));
    }
    static wxComboBox* Frames(NewCanvasDialog& page)
    {
        return dynamic_cast<wxComboBox*>(page.FindWindow(NewCanvasDialog::ID_FRAME));
    }
    static std::string PriceText(NewCanvasDialog& page)
    {
        // When no price applies this label holds a single space, not an empty text.
        return page.FindWindow(NewCanvasDialog::ID_PRICE)->GetLabel().utf8_string();
    }

    // Refuses with the page's one message.
    void ExpectRefusal(NewCanvasDialog& page)
    {
        BoxAnswers boxes;
        boxes.Answer(wxID_OK);
        // Exactly one box is required, so a second warning or none fails the check.
        EXPECT_FALSE(GoForward(&page));
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].message, wxString::FromUTF8(kChooseFormat));
        EXPECT_EQ(boxes.boxes[0].style & (wxOK | wxICON_MASK), wxOK | wxICON_WARNING);
    }
};

TEST_F(NewCanvasDialogGuiTest, FormatsGoByOuterWidthThenHeight)
{
    EXPECT_EQ(Entries(Formats(*MakeCanvasPage())),
              (std::vector<std::string>{"Leinwand 30 × 20 cm", "Leinwand 60 × 40 cm"}));

    // Sorted by outer width, then height: schmal at 2000; flach and flach-zwei at 3000 × 1000 in
    // file order; aussen at its outer 3000 × 1500 although its page is 100 × 100; hoch at 3000 ×
    // 2000.
    UseCatalogue(LayoutFileText({
        LayoutText("hoch", "Leinwand", 3000, 2000, {"keine:none"}),
        LayoutText("flach", "Leinwand", 3000, 1000, {"keine:none"}),
        LayoutText("schmal", "Leinwand", 2000, 4000, {"keine:none"}),
        LayoutText("flach-zwei", "Leinwand", 3000, 1000, {"keine:none"}),
        LayoutText("aussen", "Leinwand", 100, 100, {"keine:none"}, 3000, 1500),
    }));
    EXPECT_EQ(Entries(Formats(*MakeCanvasPage())),
              (std::vector<std::string>{"schmal", "flach", "flach-zwei", "aussen", "hoch"}));
}

TEST_F(NewCanvasDialogGuiTest, FrameThicknessShowsThePriceOfOneCanvas)
{
    NewCanvasDialog* page = MakeCanvasPage();
    // Before any format the frame list is empty, since the frame thicknesses come from the chosen
    // format.
    EXPECT_EQ(PriceText(*page), " ");
    EXPECT_TRUE(Frames(*page)->IsListEmpty());

    // Choosing a format fills the frame list but shows no price until a frame thickness is chosen.
    Choose(Formats(*page), 0);
    EXPECT_EQ(Entries(Frames(*page)), (std::vector<std::string>{"Ohne Rahmen", "Keilrahmen 2 cm", "Keilrahmen 4 cm"}));
    EXPECT_EQ(page->GetLayoutName(), "leinwand-30x20");
    EXPECT_EQ(PriceText(*page), " ");
    // Index 1 is Keilrahmen 2 cm, stored as cover name 2cm.
    Choose(Frames(*page), 1);
    EXPECT_EQ(PriceText(*page), "EUR 39,90");
    EXPECT_EQ(page->GetCoverName(), "2cm");

    // The preview shows the chosen format's picture over its background.
    OverlayPanel* preview = page->GetPreview();
    // The preview is as big as the background bitmap, and the picture is painted at that size.
    const wxSize size = preview->GetMinSize();
    EXPECT_EQ(size, ResourceRegistry::GetBitmap("canvas-bg")->GetSize());
    const PaintedPicture picture(size, [&](wxDC& dc, const wxRect& rect) { preview->Draw(dc, rect); });
    // One point on the format's picture and one near the corner on the background, each compared
    // with the colour that the fixture resources give that bitmap.
    EXPECT_TRUE(picture.HasColourAt(262, 200, FixtureColour("canvas-leinwand-30x20")));
    EXPECT_TRUE(picture.HasColourAt(2, 2, FixtureColour("canvas-bg")));
}

// Another format forgets the frame thickness and its price, so that no
// canvas is made at a price that was not shown for it.
TEST_F(NewCanvasDialogGuiTest, AnotherFormatForgetsTheFrameThicknessAndItsPrice)
{
    NewCanvasDialog* page = MakeCanvasPage();
    Choose(Formats(*page), 0);
    Choose(Frames(*page), 2);
    EXPECT_EQ(PriceText(*page), "EUR 49,90");

    // The second format shows the same three labels but clears the chosen frame and its cover
    // name, so the page refuses until a frame is chosen again.
    Choose(Formats(*page), 1);
    EXPECT_EQ(PriceText(*page), " ");
    EXPECT_EQ(Entries(Frames(*page)), (std::vector<std::string>{"Ohne Rahmen", "Keilrahmen 2 cm", "Keilrahmen 4 cm"}));
    EXPECT_EQ(Frames(*page)->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(page->GetLayoutName(), "leinwand-60x40");
    EXPECT_EQ(page->GetCoverName(), "");
    ExpectRefusal(*page);

    Choose(Frames(*page), 2);
    // The same index now costs EUR 89,90, the price of the larger format.
    EXPECT_EQ(PriceText(*page), "EUR 89,90");
}

// A frame thickness without a price, or no prices at all, cannot be ordered;
// a format without frame thicknesses offers none.
TEST_F(NewCanvasDialogGuiTest, UnpricedFrameThicknessesCannotBeChosen)
{
    // The only entry is keine at price -1, and 2cm has no entry at all; both show Nicht verfügbar
    // and leave the cover name empty.
    UsePrices(OneCoverPriceList("leinwand-30x20", "keine", R"(<PageCount count="1" price="-1" weight="1" packing="0"/>)"));
    NewCanvasDialog* page = MakeCanvasPage();
    Choose(Formats(*page), 0);
    for (int frame : {0, 1}) {
        Choose(Frames(*page), frame);
        EXPECT_EQ(PriceText(*page), "Nicht verfügbar") << frame;
        EXPECT_EQ(page->GetCoverName(), "");
    }
    ExpectRefusal(*page);

    UsePrices("");
    Choose(Frames(*page), 2);
    EXPECT_EQ(PriceText(*page), "Nicht verfügbar");
    ExpectRefusal(*page);

    UseCoverlessLayout(ProductType::Canvas, "ohne");
    page = MakeCanvasPage();
    Choose(Formats(*page), 0);
    EXPECT_TRUE(Frames(*page)->IsListEmpty());
}

TEST_F(NewCanvasDialogGuiTest, LeavingMakesTheCanvasOfTheChosenFormatAndFrame)
{
    NewCanvasDialog* page = MakeCanvasPage();
    // Set first to show what leaving changes: the page count is reset to 0 and the from-pictures
    // flag stays.
    Request().SetPageCountFromPictures(true);
    Request().SetPageCount(7);
    Choose(Formats(*page), 1);
    Choose(Frames(*page), 1);
    EXPECT_TRUE(GoForward(page));
    EXPECT_EQ(Request().GetPageLayout(), "leinwand-60x40");
    EXPECT_EQ(Request().GetLayoutVariant(), "Standard");
    EXPECT_EQ(Request().GetCover(), "2cm");
    EXPECT_EQ(Request().GetPageCount(), 0u);
    EXPECT_TRUE(Request().IsPageCountFromPictures()) << "the flag is left as it was";
    Book* book = Request().GetDocument();
    ASSERT_TRUE(book);
    // A canvas is made on a PostcardRoot whose cover is the chosen frame thickness.
    EXPECT_EQ(RootKind(*book), "PostcardRoot");
    EXPECT_EQ(book->GetRoot().GetCover().GetName(), "2cm");
}

} // namespace
