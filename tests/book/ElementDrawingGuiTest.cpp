// What boxes look like: drawn through their page into an anti-aliased
// picture and probed pixel by pixel. The page is 2000 × 1500 layout units
// laid out into 400 × 300 pixels (scale 0.2), on white.
#include "DejaVuFonts.h"
#include "ProductFixture.h"
#include "TestPictures.h"

#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "book/nodes/PageKind.h"
#include "book/nodes/RenderMode.h"
#include "render/AGGContext.h"
#include "render/AGGTestSupport.h"
#include "render/BuiltinObjects.h"
#include "render/PictureChecks.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>

namespace {

const wxColour kWhite(255, 255, 255);
const wxColour kBlue(0, 0, 255);
const wxColour kGreen(0, 160, 0);
const wxColour kRed(255, 0, 0);
const wxColour kMagenta(255, 0, 255);

bool IsRed(const wxColour& c)
{
    return c.Red() > 200 && c.Green() < 60 && c.Blue() < 60;
}

bool IsDark(const wxColour& c)
{
    return c.Red() < 100 && c.Green() < 100 && c.Blue() < 100;
}

class ElementDrawingGuiTest : public testing::Test
{
protected:
    ElementDrawingGuiTest() : root(product.MakeRoot()), page(*root)
    {
        RegisterDejaVuFonts();
        page.SetPageKind(kRightPage);
        wxImage placeholder(32, 32);
        placeholder.SetRGB(wxRect(0, 0, 32, 32), kMagenta.Red(), kMagenta.Green(), kMagenta.Blue());
        const wxBitmap bitmap(placeholder);
        ImageElement::SetPlaceholderImage(&bitmap);
    }

    // A box at device (100, 100, 100, 100).
    template <class Box>
    Box* AddBox()
    {
        auto* box = new Box(*root, 500, 500, 500, 500);
        page.AddElement(box);
        return box;
    }

    wxImage Draw(int mode)
    {
        wxImage picture = Canvas(400, 300, wxColour(200, 200, 200));
        AGGContext context(&picture, wxRect(0, 0, 400, 300));
        page.SetBounds(wxRect(0, 0, 400, 300));
        page.Render(context, mode);
        if (getenv("SAVE_DRAWINGS"))
            picture.SaveFile(wxString::Format("/tmp/i24-%s-%d.png",
                                              testing::UnitTest::GetInstance()->current_test_info()->name(), mode),
                             wxBITMAP_TYPE_PNG);
        return picture;
    }

    ProductFixture product;
    std::unique_ptr<HardcoverRoot> root;
    BookPage page;
};

}

TEST_F(ElementDrawingGuiTest, APictureFrameIsBPixelsWideWithAOnePixelGap)
{
    ImageElement* box = AddBox<ImageElement>();
    box->GetImageHolder().SetProxy(Picture(wxSize(2000, 2000), true, kBlue));
    box->SetBorderColour(kGreen);
    for (int b : {0, 1, 5, 9}) {
        SCOPED_TRACE(b);
        box->SetBorderWidth(b * 5);
        const wxImage picture = Draw(kRenderThumbnail);
        for (int i = 0; i < 100; ++i) {
            // Along the middle row and column, from the left and the right edge.
            const int inset = std::min(i, 99 - i);
            const wxColour expected = b == 0 ? kBlue : inset == 0 ? kWhite : inset <= b ? kGreen : kBlue;
            EXPECT_EQ(PixelAt(picture, 100 + i, 150), expected) << "x " << 100 + i;
            EXPECT_EQ(PixelAt(picture, 150, 100 + i), expected) << "y " << 100 + i;
        }
        // Nothing outside the box.
        EXPECT_EQ(PixelAt(picture, 99, 150), kWhite);
        EXPECT_EQ(PixelAt(picture, 200, 150), kWhite);
    }
}

TEST_F(ElementDrawingGuiTest, TheWarningBandShowsInModesBelowThePreview)
{
    ImageElement* box = AddBox<ImageElement>();
    // 20 × 20 pixels for a 500 × 500 box: far from sharp.
    box->GetImageHolder().SetProxy(Picture(wxSize(20, 20), true, kBlue));
    ASSERT_FALSE(box->IsQualityOk());
    for (int mode : {kRenderEditing, kRenderThumbnail, kRenderPreview}) {
        SCOPED_TRACE(mode);
        const wxImage picture = Draw(mode);
        const bool band = mode < kRenderPreview;
        // The band runs from the top-left to the bottom-right corner.
        EXPECT_EQ(IsRed(PixelAt(picture, 103, 103)), band);
        EXPECT_EQ(IsRed(PixelAt(picture, 196, 196)), band);
        EXPECT_EQ(IsRed(PixelAt(picture, 150, 150)) || IsRed(PixelAt(picture, 152, 148)), band);
        // The other corners keep the picture.
        EXPECT_EQ(PixelAt(picture, 196, 103), kBlue);
        EXPECT_EQ(PixelAt(picture, 103, 196), kBlue);
    }
    // Layout previews show only the placeholder.
    const wxImage preview = Draw(kRenderLayoutPreview);
    EXPECT_EQ(PixelAt(preview, 103, 103), kMagenta);
    EXPECT_EQ(PixelAt(preview, 150, 150), kMagenta);
}

TEST_F(ElementDrawingGuiTest, EmptyPictureBoxesShowThePlaceholderOnlyInModesZeroAndOne)
{
    AddBox<ImageElement>();
    const wxImage preview = Draw(kRenderLayoutPreview);
    EXPECT_EQ(CountPixels(preview.GetSubImage(wxRect(100, 100, 100, 100)),
                          [](const wxColour& c) { return c == kMagenta; }),
              100 * 100);
    const wxImage editing = Draw(kRenderEditing);
    // "Ihr Bild" in black at the top, the placeholder elsewhere.
    EXPECT_GT(CountPixels(editing.GetSubImage(wxRect(100, 100, 100, 30)), IsDark), 20);
    EXPECT_EQ(PixelAt(editing, 150, 180), kMagenta);
    for (int mode : {kRenderThumbnail, kRenderPreview}) {
        const wxImage picture = Draw(mode);
        EXPECT_EQ(PixelAt(picture, 150, 150), kWhite) << mode;
        // The 1-pixel outline on the box's edge, shared by two anti-aliased columns.
        EXPECT_EQ(PixelAt(picture, 100, 150) == wxColour(127, 127, 127), mode == kRenderThumbnail) << mode;
    }
    // The same through a broken picture in the editing view.
    page.GetElement(0)->SetSize(wxSize(500, 500));
    dynamic_cast<ImageElement*>(page.GetElement(0))->GetImageHolder().SetProxy(Picture(wxSize(1, 1), false));
    EXPECT_EQ(PixelAt(Draw(kRenderEditing), 150, 180), kMagenta);
    EXPECT_EQ(PixelAt(Draw(kRenderThumbnail), 150, 180), wxColour(192, 192, 192));
}

TEST_F(ElementDrawingGuiTest, ANewTextBoxStartsAtTheScreenSizeOf28Pixels)
{
    // 28 × 300 / 96 = 87.5.
    TextElement box(*root, 0, 0, 100, 100);
    EXPECT_EQ(box.GetFont().GetPointSize(), 88);
    EXPECT_EQ(box.GetFont().GetFaceName(), "DejaVu Sans");
    EXPECT_EQ(box.GetTextBlock().GetVerticalAlignment(), TextBlock::kMiddle);
    EXPECT_TRUE(box.IsEmpty());
}

TEST_F(ElementDrawingGuiTest, EmptyTextBoxesShowTheirPlaceholderUnlessFramedOrFilled)
{
    TextElement* box = AddBox<TextElement>();
    const wxImage empty = Draw(kRenderEditing);
    EXPECT_EQ(PixelAt(empty, 150, 190), wxColour(128, 128, 128));
    EXPECT_TRUE(IsDark(PixelAt(empty, 100, 150)));
    // White "Ihr Text" at the top.
    EXPECT_GT(CountPixels(empty.GetSubImage(wxRect(101, 101, 98, 30)),
                          [](const wxColour& c) { return c.Red() > 200 && c.Green() > 200; }),
              20);
    EXPECT_EQ(PixelAt(Draw(kRenderThumbnail), 150, 190), kWhite);

    // Only a background: not empty, drawn in the editing view too.
    box->SetBackgroundColour(kGreen);
    EXPECT_FALSE(box->IsEmpty());
    const wxImage filled = Draw(kRenderEditing);
    EXPECT_EQ(CountPixels(filled.GetSubImage(wxRect(100, 100, 100, 100)),
                          [](const wxColour& c) { return c == kGreen; }),
              100 * 100);

    // Empty with a border: the frame, reaching one pixel beyond the box and
    // b pixels into it, then the outline of an empty box; no placeholder.
    box->SetBackgroundColour(wxColour());
    box->SetBorderWidth(25);
    box->SetBorderColour(kBlue);
    const wxImage framed = Draw(kRenderEditing);
    for (int x = 95; x <= 205; ++x) {
        const wxColour pixel = PixelAt(framed, x, 150);
        // The outline on the box's edge falls half on the outer frame columns.
        if (x == 99 || x == 100 || x == 199 || x == 200)
            EXPECT_EQ(pixel, wxColour(0, 0, 127)) << x;
        else
            EXPECT_EQ(pixel == kBlue, (x > 100 && x <= 104) || (x >= 195 && x < 199)) << x;
    }
    EXPECT_EQ(PixelAt(framed, 150, 190), kWhite);
}

TEST_F(ElementDrawingGuiTest, TextThatDoesNotFitGetsTheWarningBand)
{
    TextElement* box = AddBox<TextElement>();
    box->GetTextBlock().SetText("Ein langer Text, der in diesem Kasten keinen Platz findet.");
    ASSERT_FALSE(box->IsQualityOk());
    EXPECT_TRUE(IsRed(PixelAt(Draw(kRenderThumbnail), 103, 103)));
    EXPECT_FALSE(IsRed(PixelAt(Draw(kRenderPreview), 103, 103)));
    box->GetTextBlock().SetText("Hi");
    EXPECT_TRUE(box->IsQualityOk());
    EXPECT_FALSE(IsRed(PixelAt(Draw(kRenderThumbnail), 103, 103)));
}

TEST_F(ElementDrawingGuiTest, SpineTextReadsUpwards)
{
    Spine spine(*root, product.cover->GetSpineVariants()[0].get());
    ASSERT_EQ(spine.GetElementCount(), 2u);
    auto* text = dynamic_cast<TextElement*>(spine.GetElement(0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetTextBlock().GetRotation(), 3);
    EXPECT_FALSE(text->HasHorizontalPadding());
    EXPECT_EQ(text->GetHorizontalPadding(), 0);
    EXPECT_GT(text->GetVerticalPadding(), 0);
    text->GetTextBlock().SetText("Unser Urlaub");
    text->GetTextBlock().SetColour(wxColour(0, 0, 0));
    // 100 × 1600 layout units at scale 0.25: 25 × 400 pixels.
    wxImage picture = Canvas(25, 400, kWhite);
    {
        AGGContext context(&picture, wxRect(0, 0, 25, 400));
        spine.SetBounds(wxRect(0, 0, 25, 400));
        spine.Render(context, kRenderPreview);
    }
    const wxRect ink = InkBounds(picture.GetSubImage(wxRect(1, 30, 23, 340)));
    ASSERT_FALSE(ink.IsEmpty());
    // Turned text: a tall narrow band of ink, centred in the spine.
    EXPECT_GT(ink.height, 4 * ink.width);
    EXPECT_NEAR(ink.x + 1 + ink.width / 2.0, 12.5, 2.5);
    EXPECT_NEAR(ink.y + 30 + ink.height / 2.0, 200, 10);
}

TEST_F(ElementDrawingGuiTest, ATextBoxDrawsItselfIntoATransparentPicture)
{
    TextElement* box = AddBox<TextElement>();
    box->GetTextBlock().SetText("Hallo");
    box->GetTextBlock().SetColour(wxColour(200, 10, 128));
    const wxImage picture = box->RenderToImage();
    ASSERT_TRUE(picture.IsOk());
    EXPECT_EQ(picture.GetSize(), wxSize(500, 500));
    ASSERT_TRUE(picture.HasMask());
    EXPECT_EQ(wxColour(picture.GetMaskRed(), picture.GetMaskGreen(), picture.GetMaskBlue()), wxColour(198, 12, 130));
    EXPECT_EQ(PixelAt(picture, 0, 0), wxColour(198, 12, 130));
    EXPECT_GT(CountPixels(picture, [](const wxColour& c) { return c == wxColour(200, 10, 128); }), 50);
    TextElement loose(*root, 0, 0, 10, 10);
    EXPECT_FALSE(loose.RenderToImage().IsOk());
}

// A picture box so large (read from a damaged file) that its picture cannot
// be scaled to its drawn size, about 4e8 pixels here, is drawn in every mode
// as an unavailable picture, light grey, and no toolkit assertion fails;
// with or without picture, shape and edge gradient, wide or high.
TEST_F(ElementDrawingGuiTest, APictureBoxTooLargeToScaleItsPictureToIsDrawnLightGrey)
{
    const wxColour grey(192, 192, 192);
    const struct {
        wxSize size;
        bool picture;
        const char* shape;
        const char* gradient;
    } cases[] = {
        {wxSize(2000000000, 500), false, "", ""},
        {wxSize(500, 2000000000), false, "", ""},
        {wxSize(2000000000, 500), true, "", ""},
        {wxSize(500, 2000000000), true, "ellipse", "lt"},
    };
    RegisterBuiltinObjects();
    for (const auto& c : cases) {
        auto* box = new ImageElement(*root, 500, 500, c.size.x, c.size.y);
        page.AddElement(box);
        if (c.picture) {
            box->GetImageHolder().SetProxy(Picture(wxSize(64, 48), true, kBlue));
            box->GetImageHolder().SetShape(FindShape(c.shape));
            box->GetImageHolder().SetGradient(FindGradient(c.gradient));
        }
        for (int mode : {kRenderLayoutPreview, kRenderEditing, kRenderThumbnail, kRenderPreview}) {
            SCOPED_TRACE(testing::Message() << c.size.x << " x " << c.size.y << ", mode " << mode);
            const wxImage picture = Draw(mode);
            // An empty box in the thumbnail and preview modes draws only its outline.
            const bool drawn = c.picture || mode <= kRenderEditing;
            // Clear of the warning band along the box's long top or left edge.
            EXPECT_EQ(PixelAt(picture, 170, 170), drawn ? grey : kWhite);
        }
        ASSERT_TRUE(page.RemoveElement(box));
        delete box;
    }
}
