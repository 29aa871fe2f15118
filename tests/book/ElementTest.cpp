// The element contract on picture boxes and clip-art: angles, turned
// bounds, picture quality, cloning and copying.
#include "ProductFixture.h"
#include "TestPictures.h"

#include "book/elements/GraphicsElement.h"
#include "book/elements/ImageElement.h"
#include "render/Graphic.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Clip art that draws nothing.
class BlankGraphic : public Graphic
{
public:
    // Both overrides leave the image untouched, so the instance serves only as an object whose
    // lifetime the sharing test follows through shared and weak pointers.
    BlankGraphic() : Graphic("leer") {}
    void Draw(wxImage&, const wxRect&, unsigned char, const agg::trans_affine&) const override {}
    void DrawColoured(wxImage&, const wxRect&, const wxColour&, unsigned char, double,
                      const agg::trans_affine&) const override
    {
    }
};

class ElementTest : public testing::Test
{
protected:
    // product is declared before root, so it is already built when MakeRoot runs in this
    // initialiser. Each element in a test takes *root by reference, so the root must outlive it.
    ElementTest() : root(product.MakeRoot()) {}

    ProductFixture product;
    std::unique_ptr<HardcoverRoot> root;
};

}

TEST_F(ElementTest, AnglesAreStoredAsZeroTo359)
{
    ImageElement box(*root, 0, 0, 10, 10);
    const struct {
        int given;
        int stored;
    } cases[] = {{-90, 270}, {720, 0}, {359, 359}, {360, 0}, {-1, 359}, {-720, 0}, {405, 45}};
    for (const auto& c : cases) {
        box.SetAngle(c.given);
        // Streaming c.given adds the input angle to the failure message, so a failing row names
        // itself.
        EXPECT_EQ(box.GetAngle(), c.stored) << c.given;
    }
}

TEST_F(ElementTest, TurnedBoundsEncloseTheTurnedRectangle)
{
    ImageElement box(*root, 100, 200, 400, 100);
    EXPECT_EQ(box.GetRotatedBounds(), wxRect(100, 200, 400, 100));
    box.SetAngle(90);
    // The centre stays at (300, 250) and the box stands 100 wide and 400 tall: x = 300 - 50 = 250,
    // y = 250 - 200 = 50.
    EXPECT_EQ(box.GetRotatedBounds(), wxRect(250, 50, 100, 400));
    box.SetAngle(45);
    const wxRect turned = box.GetRotatedBounds();
    // Half-diagonals (400 + 100) / √2 / 2 ≈ 176.8 around the centre (300, 250).
    EXPECT_NEAR(turned.width, 354, 2);
    // x and y are the centre minus the half-diagonal, with the same tolerance of 2 for how the
    // bounds round.
    EXPECT_NEAR(turned.x, 300 - 177, 2);
    EXPECT_NEAR(turned.y, 250 - 177, 2);
}

TEST_F(ElementTest, PictureQualityComparesStrictlyWithMaxScaling)
{
    // maxScaling 2; a 400 × 200 box shows the whole 200 × 100 picture.
    ImageElement box(*root, 0, 0, 400, 200);
    // Before a picture proxy is set, the box reports good quality.
    EXPECT_TRUE(box.IsQualityOk());
    box.GetImageHolder().SetProxy(Picture(wxSize(200, 100)));
    // 200 × 100 shown in 400 × 200 is exactly scale 2, and the check is strict, so reaching
    // maxScaling already fails.
    EXPECT_FALSE(box.IsQualityOk());
    box.SetSize(wxSize(398, 199));
    // 398 / 200 and 199 / 100 are both 1.99, just under 2.
    EXPECT_TRUE(box.IsQualityOk());
    box.SetSize(wxSize(400, 199));
    // The width alone reaching scale 2 is enough to fail.
    EXPECT_FALSE(box.IsQualityOk());
    box.SetSize(wxSize(404, 202));
    box.SetBorderWidth(2);
    // With a border of 2 the 404 × 202 box fails and with 3 it passes. This fits a border taken
    // off both sides (404 - 4 = 400 hits scale 2, 404 - 6 = 398 does not), the same 2 × border
    // that GetOptimalSize adds below.
    EXPECT_FALSE(box.IsQualityOk());
    box.SetBorderWidth(3);
    EXPECT_TRUE(box.IsQualityOk());
    EXPECT_TRUE(box.HasSufficientResolution(wxSize(201, 101), 2));
    // With factor 2 the edge is strict here too: width 201 passes, 200 fails.
    EXPECT_FALSE(box.HasSufficientResolution(wxSize(200, 101), 2));
    EXPECT_EQ(box.GetWarningText(), wxString::FromUTF8("Bildqualität nicht ausreichend"));
}

TEST_F(ElementTest, TheOptimalSizeComesFromTheShownPartAndTheBorder)
{
    ImageElement box(*root, 0, 0, 300, 150);
    box.GetImageHolder().SetProxy(Picture(wxSize(200, 100)));
    box.SetBorderWidth(5);
    // The largest size that still passes: one pixel under picture × maxScaling (199 × 2 = 398),
    // plus 5 on each side for the border, giving 408 × 208.
    EXPECT_EQ(box.GetOptimalSize(), wxSize(199 * 2 + 10, 99 * 2 + 10));
    // A crop narrows the shown part: 120 pixels wide at the box's 2:1.
    box.GetImageHolder().SetCropSize(wxSize(120, 0));
    box.GetImageHolder().SetCropOffset(wxPoint(50, 10));
    // The 120-wide crop gets a height of 60 from the 2:1 box, so (120 - 1) × 2 + 10 = 248 and (60
    // - 1) × 2 + 10 = 128. The offset does not change the size.
    EXPECT_EQ(box.GetOptimalSize(), wxSize(119 * 2 + 10, 59 * 2 + 10));
}

TEST_F(ElementTest, ClonesKeepTheirAngleAndCopiesTheirKind)
{
    ImageElement box(*root, 10, 20, 300, 200);
    box.SetAngle(30);
    box.SetBorderWidth(4);
    box.SetBorderColour(wxColour(1, 2, 3));
    box.SetOpacity(60);
    box.GetImageHolder().SetProxy(Picture(wxSize(600, 400)));
    box.GetImageHolder().SetCropSize(wxSize(300, 0));
    box.GetImageHolder().SetCropOffset(wxPoint(7, 8));

    // The frame has the box's 300 × 200 size at another position; the matching size is what lets
    // the crop carry over below.
    const Frame frame(FrameType::Image, wxPoint(50, 60), wxSize(300, 200), 0);
    std::unique_ptr<Element> clone(box.Clone(&frame));
    // Clone hands back an Element; the cast checks that the kind survived.
    auto* picture = dynamic_cast<ImageElement*>(clone.get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetRect(), wxRect(50, 60, 300, 200));
    EXPECT_EQ(picture->GetAngle(), 30);
    EXPECT_EQ(picture->GetBorderWidth(), 4);
    EXPECT_EQ(picture->GetBorderColour(), wxColour(1, 2, 3));
    EXPECT_EQ(picture->GetOpacity(), 60);
    // The clone holds a proxy object of its own, not the source's, yet the picture size is the
    // same.
    EXPECT_NE(picture->GetImageHolder().GetProxy(), box.GetImageHolder().GetProxy());
    EXPECT_EQ(picture->GetImageHolder().GetProxy()->GetSize(), wxSize(600, 400));
    // Same size: the crop comes along.
    EXPECT_EQ(picture->GetImageHolder().GetCropOffset(), wxPoint(7, 8));
    EXPECT_EQ(picture->GetImageHolder().GetCropSize().x, 300);

    // Without a frame the clone keeps the source's rectangle.
    std::unique_ptr<Element> own(box.Clone(nullptr));
    EXPECT_EQ(own->GetRect(), box.GetRect());

    // Another size: the crop is cleared.
    ImageElement smaller(*root, 0, 0, 100, 50);
    // With false the target keeps its own 100 × 50. Since that differs from 300 × 200, the crop is
    // reset to width 0 at the origin.
    EXPECT_TRUE(smaller.CopyFrom(box, false));
    EXPECT_EQ(smaller.GetSize(), wxSize(100, 50));
    EXPECT_EQ(smaller.GetImageHolder().GetCropSize().x, 0);
    EXPECT_EQ(smaller.GetImageHolder().GetCropOffset(), wxPoint(0, 0));
    EXPECT_TRUE(smaller.CopyFrom(box, true));
    EXPECT_EQ(smaller.GetRect(), box.GetRect());

    GraphicsElement art(*root, 0, 0, 5, 5);
    // Copying between an image box and clip art fails both ways, and the target's rectangle is
    // left untouched.
    EXPECT_FALSE(art.CopyFrom(box, true));
    EXPECT_EQ(art.GetRect(), wxRect(0, 0, 5, 5));
    EXPECT_FALSE(box.CopyFrom(art, true));
    EXPECT_EQ(box.GetRect(), wxRect(10, 20, 300, 200));
    // A clip-art box with no graphic counts as empty yet valid.
    EXPECT_TRUE(art.IsEmpty());
    EXPECT_TRUE(art.IsValid());
    std::unique_ptr<Element> artClone(art.Clone(nullptr));
    EXPECT_TRUE(dynamic_cast<GraphicsElement*>(artClone.get()));
}

// Undo steps and the clipboard hold copies of a clip-art box: they show the
// same graphic, which goes with the last box that shows it.
TEST_F(ElementTest, ClipArtSharesItsGraphicWithItsCopiesUntilTheLastGoes)
{
    auto art = std::make_unique<GraphicsElement>(*root, 0, 0, 5, 5);
    // The weak pointer watches the graphic without keeping it alive, so expired() shows when its
    // last owner lets go.
    std::weak_ptr<const Graphic> graphic;
    {
        auto made = std::make_shared<BlankGraphic>();
        graphic = made;
        // After this block only the art box owns the graphic; the local shared pointer is gone.
        art->SetGraphic(made);
    }
    std::unique_ptr<Element> clone(art->Clone(nullptr));
    auto* clonedArt = dynamic_cast<GraphicsElement*>(clone.get());
    ASSERT_TRUE(clonedArt);
    // The clone shares the very same graphic object; it is not a new one.
    EXPECT_EQ(clonedArt->GetGraphic(), graphic.lock());
    GraphicsElement copy(*root, 0, 0, 5, 5);
    ASSERT_TRUE(copy.CopyFrom(*art, false));
    EXPECT_EQ(copy.GetGraphic(), graphic.lock());
    art.reset();
    clone.reset();
    // The copy made by CopyFrom is now the only owner left.
    EXPECT_FALSE(graphic.expired()) << "the copy still shows it";
    copy.SetGraphic(nullptr);
    // Dropping the copy's graphic frees it, so neither the fixture nor the root kept another
    // reference.
    EXPECT_TRUE(graphic.expired());
}

TEST_F(ElementTest, BorderColourIgnoresInvalidColours)
{
    ImageElement box(*root, 0, 0, 10, 10);
    // The border colour starts as black. An invalid wxColour is ignored rather than stored, and
    // opacity starts at 100.
    EXPECT_EQ(box.GetBorderColour(), wxColour(0, 0, 0));
    box.SetBorderColour(wxColour());
    EXPECT_EQ(box.GetBorderColour(), wxColour(0, 0, 0));
    EXPECT_EQ(box.GetOpacity(), 100);
}
