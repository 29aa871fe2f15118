// Text boxes: paddings, the fit test, fonts by name, copying, frames of a
// layout and the spine's boxes. Measured with the demo tenant's DejaVu faces.
#include "DejaVuFonts.h"
#include "ProductFixture.h"

#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "book/nodes/PageKind.h"
#include "catalogue/FrameSet.h"
#include "render/AGGContext.h"

#include <gtest/gtest.h>

namespace {

// Half the width of a space in font, measured on a context of the test's own.
int HalfSpace(const wxFont& font)
{
    wxImage picture(8, 8);
    AGGContext context(&picture, wxRect(0, 0, 8, 8));
    context.SetWxFont(font);
    int width = 0;
    context.GetTextExtent(" ", &width, nullptr);
    // Integer division drops the odd unit: a space 13 wide gives 6.
    return width / 2;
}

class TextElementGuiTest : public testing::Test
{
protected:
    // The fonts are registered as each test is constructed, before any box in its body measures
    // text. The root is made by the fixture's product and owned by the test.
    TextElementGuiTest() : root(product.MakeRoot()) { RegisterDejaVuFonts(); }

    ProductFixture product;
    std::unique_ptr<HardcoverRoot> root;
};

}

TEST_F(TextElementGuiTest, PaddingsAreHalfASpaceOnTheAxesSwitchedOn)
{
    TextElement box(*root, 0, 0, 1000, 500);
    const int half = HalfSpace(box.GetFont());
    // Guards against a zero padding, which would let the equalities below pass without measuring
    // anything.
    ASSERT_GT(half, 5);
    EXPECT_EQ(box.GetHorizontalPadding(), half);
    EXPECT_EQ(box.GetVerticalPadding(), half);
    box.SetVerticalPadding(false);
    EXPECT_EQ(box.GetVerticalPadding(), 0);
    EXPECT_EQ(box.GetHorizontalPadding(), half);
    box.SetBorderWidth(7);
    // The border is taken off twice on each axis, and with vertical padding switched off only the
    // horizontal padding remains. For example, a half space of 6 gives 1000 - 14 - 12 = 974 by 500
    // - 14 = 486.
    EXPECT_EQ(box.GetInnerSize(), wxSize(1000 - 14 - 2 * half, 500 - 14));
    box.SetHorizontalPadding(false);
    // With both paddings switched off, the text box's inner size equals the base element's.
    EXPECT_EQ(box.GetInnerSize(), box.Element::GetInnerSize());
    box.SetHorizontalPadding(true);
    // The padding is measured again from the new face and size, so it must differ from the default
    // font's half space.
    box.SetFontByName("DejaVu Serif", 200, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(box.GetHorizontalPadding(), HalfSpace(box.GetFont()));
    EXPECT_NE(box.GetHorizontalPadding(), half);
}

TEST_F(TextElementGuiTest, TextFitsUpToTheLastLayoutUnit)
{
    TextElement box(*root, 0, 0, 600, 100);
    box.SetBorderWidth(3);
    const wxString text = "Ein Sommer am Meer";
    const wxFont font = box.GetFont();
    const int px = box.GetHorizontalPadding();
    const int py = box.GetVerticalPadding();
    // Width left for the text: the box width less padding and the border of 3 on both sides.
    const int width = 600 - 2 * (px + 3);
    wxImage picture(8, 8);
    AGGContext context(&picture, wxRect(0, 0, 8, 8));
    // The height limit of 10000 leaves the wrapping unbounded, so the extent is the full height of
    // the wrapped text.
    const wxSize extent = box.GetTextBlock().GetExtent(text, context, font, wxSize(width, 10000));
    ASSERT_GT(extent.y, 0);
    // Text height plus padding and border on top and bottom: the smallest height that still fits.
    box.SetSize(wxSize(600, extent.y + 2 * (py + 3)));
    EXPECT_TRUE(box.FitsText(text, font, 3));
    // One unit below that height fails with 3 as the last argument but passes with 2, which gives
    // the one missing unit back.
    box.SetSize(wxSize(600, extent.y + 2 * (py + 3) - 1));
    EXPECT_FALSE(box.FitsText(text, font, 3));
    EXPECT_TRUE(box.FitsText(text, font, 2));
    // The quality check measures the block's own text. The box is still one unit short here, so a
    // warning text is set.
    box.GetTextBlock().SetText(text);
    EXPECT_FALSE(box.IsQualityOk());
    EXPECT_EQ(box.GetWarningText(), "Textbox zu klein");
    // The optimal size holds the text.
    box.SetSize(box.GetOptimalSize());
    EXPECT_TRUE(box.IsQualityOk());
    // The answer follows every input of the wrapping, asked again at once.
    box.GetTextBlock().SetLineHeight(200);
    // The same box, already at its optimal size, must turn bad at once when any wrapping input
    // changes: line height, rotation or text.
    EXPECT_FALSE(box.IsQualityOk()) << "twice the line height";
    box.GetTextBlock().SetLineHeight(100);
    EXPECT_TRUE(box.IsQualityOk());
    box.GetTextBlock().SetRotation(1);
    EXPECT_FALSE(box.IsQualityOk()) << "turned into the box's height";
    box.GetTextBlock().SetRotation(0);
    box.GetTextBlock().SetText(text + " und am Strand");
    EXPECT_FALSE(box.IsQualityOk()) << "a longer text";
}

TEST_F(TextElementGuiTest, AnUnknownFaceFallsBackAndIsRemembered)
{
    TextElement box(*root, 0, 0, 100, 100);
    EXPECT_TRUE(box.SetFontByName("DejaVu Sans", 60, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    EXPECT_EQ(box.GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(box.GetFont().GetPointSize(), 60);
    EXPECT_TRUE(box.GetMissingFaceName().empty());
    // An unknown face returns false and its name is kept. The face stays the one set before, while
    // the new point size is still taken by the box and its text block.
    EXPECT_FALSE(box.SetFontByName("Gibt Es Nicht", 50, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    EXPECT_EQ(box.GetMissingFaceName(), "Gibt Es Nicht");
    EXPECT_EQ(box.GetFont().GetFaceName(), "DejaVu Sans");
    EXPECT_EQ(box.GetFont().GetPointSize(), 50);
    EXPECT_EQ(box.GetTextBlock().GetFont().GetPointSize(), 50);
    // Setting a font directly clears the remembered missing face.
    box.SetFont(box.GetFont());
    EXPECT_TRUE(box.GetMissingFaceName().empty());
}

// A box made in a face is the box made with the default font and then set
// to that face.
TEST_F(TextElementGuiTest, ABoxMadeInAFaceEqualsADefaultBoxSetToIt)
{
    // The unknown face makes the constructor go through the same fallback as SetFontByName.
    const struct {
        const char* face;
        int size;
        wxFontWeight weight;
    } cases[] = {{"DejaVu Serif", 150, wxFONTWEIGHT_NORMAL}, {"DejaVu Sans", 60, wxFONTWEIGHT_BOLD},
                 {"Gibt Es Nicht", 50, wxFONTWEIGHT_NORMAL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        TextElement made(*root, wxRect(10, 20, 300, 200), c.face, c.size, wxFONTSTYLE_NORMAL, c.weight);
        TextElement set(*root, 10, 20, 300, 200);
        set.SetFontByName(c.face, c.size, wxFONTSTYLE_NORMAL, c.weight);
        EXPECT_EQ(made.GetRect(), set.GetRect());
        EXPECT_EQ(made.GetFont().GetFaceName(), set.GetFont().GetFaceName());
        EXPECT_EQ(made.GetFont().GetPointSize(), c.size);
        EXPECT_EQ(made.GetFont().GetWeight(), c.weight);
        EXPECT_EQ(made.GetTextBlock().GetFont().GetPointSize(), c.size);
        EXPECT_EQ(made.GetMissingFaceName(), set.GetMissingFaceName());
        // The made box's padding is the half space of the font that the set box ended up with, so
        // both measure it from the same resulting face.
        EXPECT_EQ(made.GetHorizontalPadding(), HalfSpace(set.GetFont()));
        EXPECT_EQ(made.GetVerticalPadding(), set.GetVerticalPadding());
        EXPECT_EQ(made.GetTextBlock().GetVerticalAlignment(), set.GetTextBlock().GetVerticalAlignment());
    }
}

TEST_F(TextElementGuiTest, CopyingCarriesTextStyleAndPaddingSwitches)
{
    TextElement source(*root, 10, 20, 300, 200);
    source.SetFontByName("DejaVu Serif", 150, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    source.SetVerticalPadding(false);
    source.SetBackgroundColour(wxColour(1, 2, 3));
    source.SetAngle(30);
    source.SetOpacity(40);
    TextBlock& block = source.GetTextBlock();
    block.SetText("Kopie");
    block.SetColour(wxColour(9, 8, 7));
    block.SetHorizontalAlignment(TextBlock::kJustified);
    block.SetVerticalAlignment(TextBlock::kBottom);
    block.SetRotation(2);
    block.SetLineHeight(80);

    // Clone places the copy in this frame's rectangle, while angle, opacity, colours, font and
    // text settings come from the source.
    const Frame frame(FrameType::Text, wxPoint(0, 0), wxSize(50, 50), 0);
    // Clone hands back a new element, owned here by the unique_ptr.
    std::unique_ptr<Element> clone(source.Clone(&frame));
    auto* copy = dynamic_cast<TextElement*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetRect(), wxRect(0, 0, 50, 50));
    EXPECT_EQ(copy->GetAngle(), 30);
    EXPECT_EQ(copy->GetOpacity(), 40);
    EXPECT_EQ(copy->GetBackgroundColour(), wxColour(1, 2, 3));
    EXPECT_EQ(copy->GetFont().GetFaceName(), "DejaVu Serif");
    EXPECT_FALSE(copy->HasVerticalPadding());
    EXPECT_EQ(copy->GetVerticalPadding(), 0);
    // The vertical padding switch stays off in the copy, and the horizontal padding is measured
    // again from the copied font.
    EXPECT_EQ(copy->GetHorizontalPadding(), HalfSpace(source.GetFont()));
    const TextBlock& copied = copy->GetTextBlock();
    EXPECT_EQ(copied.GetText(), "Kopie");
    EXPECT_EQ(copied.GetColour(), wxColour(9, 8, 7));
    EXPECT_EQ(copied.GetHorizontalAlignment(), TextBlock::kJustified);
    EXPECT_EQ(copied.GetVerticalAlignment(), TextBlock::kBottom);
    EXPECT_EQ(copied.GetRotation(), 2);
    EXPECT_EQ(copied.GetLineHeight(), 80);

    ImageElement picture(*root, 0, 0, 10, 10);
    // Copying from an image element is refused and leaves the copy's rectangle as it was.
    EXPECT_FALSE(copy->CopyFrom(picture, true));
    EXPECT_EQ(copy->GetRect(), wxRect(0, 0, 50, 50));
}

TEST_F(TextElementGuiTest, SurplusTextBoxesLeaveTheirFrames)
{
    BookPage page(*root);
    page.SetPageKind(kLeftPage);
    // Added in this order, so element 0 holds "unten".
    for (const char* text : {"unten", "mitte", "oben"}) {
        auto* box = new TextElement(*root, 0, 0, 100, 100);
        box->GetTextBlock().SetText(text);
        page.AddElement(box);
    }
    // One text frame and one image frame for three text boxes.
    FrameSet frames(PageRange::All);
    frames.AddFrame(new Frame(FrameType::Text, wxPoint(5, 6), wxSize(700, 80), 0));
    frames.AddFrame(new Frame(FrameType::Image, wxPoint(5, 100), wxSize(700, 700), 0));
    ASSERT_TRUE(page.ApplyFrames(frames));
    // Only the first text box survives, moved into the text frame; an image element fills the
    // image frame at index 1.
    ASSERT_EQ(page.GetElementCount(), 2u);
    auto* text = dynamic_cast<TextElement*>(page.GetElement(0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "unten");
    EXPECT_EQ(text->GetRect(), wxRect(5, 6, 700, 80));
    EXPECT_TRUE(dynamic_cast<ImageElement*>(page.GetElement(1)));
}

TEST_F(TextElementGuiTest, TheSpineReusesItsBoxesForAnotherVariant)
{
    // The first two spine variants of the fixture's cover are used: variant 1 is wider (140
    // against 100) at the same height of 1600.
    const SpineVariantList& variants = product.cover->GetSpineVariants();
    Spine spine(*root, variants[0].get());
    EXPECT_EQ(spine.GetSize(), wxSize(100, 1600));
    EXPECT_EQ(spine.GetMargins(), (Quadruple{0, 40, 0, 40}));
    EXPECT_EQ(spine.GetSnapMargins(), (Quadruple{0, 25, 0, 25}));
    // The background is 80 units taller than the spine and has the same width.
    EXPECT_EQ(spine.GetBackgroundElement().GetSize(), wxSize(100, 1680));
    auto* title = dynamic_cast<TextElement*>(spine.GetElement(0));
    ASSERT_NE(title, nullptr);
    title->GetTextBlock().SetText("Titel");
    // The same variant again changes nothing.
    title->SetSize(wxSize(90, 90));
    spine.SetVariant(variants[0].get());
    // Neither setting variant 0 again nor passing nullptr replaces or resizes the box.
    spine.SetVariant(nullptr);
    EXPECT_EQ(spine.GetElement(0), title);
    EXPECT_EQ(title->GetSize(), wxSize(90, 90));

    // Another variant keeps the same single box and its text, but gives it the variant's
    // rectangle, rotation 3 and centred alignment.
    spine.SetVariant(variants[1].get());
    EXPECT_EQ(spine.GetVariant(), variants[1].get());
    EXPECT_EQ(spine.GetSize(), wxSize(140, 1600));
    EXPECT_EQ(spine.GetBackgroundElement().GetSize(), wxSize(140, 1680));
    ASSERT_EQ(spine.GetElementCount(), 1u);
    auto* moved = dynamic_cast<TextElement*>(spine.GetElement(0));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->GetText(), "Titel");
    EXPECT_EQ(moved->GetRect(), wxRect(0, 100, 140, 1400));
    EXPECT_EQ(moved->GetTextBlock().GetRotation(), 3);
    EXPECT_EQ(moved->GetTextBlock().GetHorizontalAlignment(), TextBlock::kCentre);
    EXPECT_EQ(spine.GetRangeFlags(), 0);
    wxPoint point(33, 77);
    // With grid spacing 1 and snap distance 0.5, snapping must leave a point on integer
    // coordinates where it is.
    root->SetGridSpacing(1);
    root->SetSnapDistance(0.5);
    spine.SnapPoint(point);
    EXPECT_EQ(point, wxPoint(33, 77));
}
