/*
 * Tests how an ImageHolder turns its crop size, crop offset, the frame size and the picture size
 * into the source rectangle it shows, and how it passes that part of its transformed proxy to a
 * render context. Pictures are a RotatedImageProxy around a test proxy that reports a chosen
 * orientation, so orientation cases need no files. Other tests follow which settings survive
 * SetRotation, SetProxy, ReplaceProxy and SetImage, and check that a holder without a picture
 * ignores its setters. SetUp registers the builtin objects before each test, so the Find lookups
 * run after it.
 */
#include "render/ImageHolder.h"

#include "render/BuiltinObjects.h"
#include "render/ColorEffect.h"
#include "render/FileImageProxy.h"
#include "render/GrayscaleTransformation.h"
#include "render/RotatedImageProxy.h"
#include "render/SepiaTransformation.h"
#include "render/TransformedImageProxy.h"

#include "MockRenderContext.h"
#include "TestImageProxy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::_;
using ::testing::NiceMock;
using ::testing::Ref;

namespace {

// A picture of the given size that tells an orientation.
class OrientedPicture : public TestImageProxy
{
public:
    // Wraps a wxImage of the given size and reports a fixed orientation, which lets a test choose
    // the orientation a picture claims without reading a file.
    OrientedPicture(const wxSize& size, int orientation) : TestImageProxy(wxImage(size)), m_orientation(orientation) {}
    int GetOrientation() override { return m_orientation; }

private:
    int m_orientation;
};

// The returned proxy goes straight to a holder or to ReplaceProxy; no test here deletes it itself.
RotatedImageProxy* MakePicture(const wxSize& size, int orientation = 1)
{
    return new RotatedImageProxy(new OrientedPicture(size, orientation));
}

// Builds a heap effect holding exactly one transformation, which is enough for the tests to tell
// copies apart by pointer and by transformation kind.
ColorEffect* MakeEffect(ColorTransformation* transformation)
{
    auto* effect = new ColorEffect;
    effect->AddTransformation(transformation);
    return effect;
}

// Picture-size tests go through ImageCacheFixture, while SetUp also registers the builtin objects
// that FindImageRotation, FindImageMirror, FindShape and FindGradient look up.
class ImageHolderTest : public ImageCacheFixture
{
protected:
    void SetUp() override { RegisterBuiltinObjects(); }
};

}

TEST_F(ImageHolderTest, SourceRectangleFollowsCropAndFrame)
{
    const struct {
        wxSize crop;
        wxPoint offset;
        wxSize frame;
        wxRect source;
    } cases[] = {
        // The whole width; the frame's square shape decides the height.
        {wxSize(0, 0), wxPoint(0, 0), wxSize(100, 100), wxRect(0, 0, 2000, 2000)},
        {wxSize(1000, 0), wxPoint(500, 1500), wxSize(200, 100), wxRect(500, 1500, 1000, 500)},
        // Only 500 rows are left below the offset.
        {wxSize(1000, 0), wxPoint(500, 1500), wxSize(100, 100), wxRect(500, 1500, 500, 500)},
        // Offsets outside the picture start at 0; the crop height is not used.
        {wxSize(1000, 7), wxPoint(-5, 2001), wxSize(100, 100), wxRect(0, 0, 1000, 1000)},
        {wxSize(1000, 0), wxPoint(3001, 10), wxSize(100, 50), wxRect(0, 10, 1000, 500)},
        // A crop wider than what is left of the picture is cut.
        {wxSize(2500, 0), wxPoint(1000, 0), wxSize(400, 100), wxRect(1000, 0, 2000, 500)},
        // Offsets right at the picture's edge and crop widths below 1 cut the
        // nearest part that is not empty (an empty part would show it all).
        {wxSize(1000, 0), wxPoint(3000, 0), wxSize(100, 100), wxRect(2999, 0, 1, 1)},
        {wxSize(0, 0), wxPoint(0, 2000), wxSize(100, 100), wxRect(0, 1999, 1, 1)},
        {wxSize(-50, 0), wxPoint(100, 200), wxSize(100, 100), wxRect(100, 200, 1, 1)},
        {wxSize(0, 7), wxPoint(100, 200), wxSize(100, 100), wxRect(100, 200, 1, 1)},
        // A frame three times wider than the one column left still gets a row.
        {wxSize(0, 0), wxPoint(2999, 5), wxSize(300, 100), wxRect(2999, 5, 1, 1)},
    };
    ImageHolder holder;
    // Each case sets both crop values again, so nothing leaks from one case to the next. For case
    // two, a 1000 crop width and a 2:1 frame give 500 rows, and the 500 rows below offset 1500 fit
    // exactly.
    for (const auto& c : cases) {
        holder.SetCropSize(c.crop);
        holder.SetCropOffset(c.offset);
        // No picture is set here, so the 3000 × 2000 picture size is passed in. The offset printed
        // on failure tells which case broke.
        EXPECT_EQ(holder.GetSourceRectFor(c.frame, wxSize(3000, 2000)), c.source) << c.offset.x << "," << c.offset.y;
    }
    // Without a proxy there is no picture size, so GetSourceRect yields a zero size.
    EXPECT_EQ(holder.GetSourceRect(wxSize(100, 100)), wxSize(0, 0));
    holder.SetProxy(MakePicture(wxSize(3000, 2000)));
    // SetProxy with a new picture clears the crop left by the last case. The crop width 0 means
    // the whole 3000 width, and a square frame asks for 3000 rows. Only 2000 rows exist, so both
    // sides become 2000.
    EXPECT_EQ(holder.GetSourceRect(wxSize(100, 100)), wxSize(2000, 2000));
}

TEST_F(ImageHolderTest, BoxOrPictureWithoutAreaShowsAnEmptySource)
{
    const struct {
        wxSize frame;
        wxSize picture;
    } cases[] = {
        {wxSize(0, 100), wxSize(3000, 2000)},  {wxSize(100, 0), wxSize(3000, 2000)},
        {wxSize(0, 0), wxSize(3000, 2000)},    {wxSize(-4, 100), wxSize(3000, 2000)},
        {wxSize(100, 100), wxSize(0, 2000)},   {wxSize(100, 100), wxSize(3000, 0)},
        // A file proxy that could not read its file knows no size.
        {wxSize(100, 100), wxSize(-1, -1)},
    };
    ImageHolder holder;
    holder.SetCropSize(wxSize(1000, 0));
    holder.SetCropOffset(wxPoint(500, 500));
    for (const auto& c : cases) {
        const wxRect source = holder.GetSourceRectFor(c.frame, c.picture);
        // Every case has a frame or picture side at zero or below, including the -4 frame width
        // and the -1 × -1 size of an unreadable file.
        EXPECT_TRUE(source.IsEmpty()) << c.frame.x << "x" << c.frame.y << " in " << c.picture.x << "x" << c.picture.y;
        // Besides being empty, the rectangle must not carry negative sides.
        EXPECT_GE(source.width, 0);
        EXPECT_GE(source.height, 0);
    }
}

TEST_F(ImageHolderTest, EmptyHolderDrawsAndChangesNothing)
{
    ImageHolder holder;
    holder.SetRotation(FindImageRotation("right"));
    holder.SetMirror(FindImageMirror("h"));
    holder.SetShape(FindShape("star"));
    holder.SetGradient(FindGradient("l"));
    ColorEffect effect;
    // This effect lives on the stack. The null check below shows the holder without a picture does
    // not take it.
    holder.SetColorEffect(&effect);
    EXPECT_EQ(holder.GetRotation(), nullptr);
    EXPECT_EQ(holder.GetMirror(), nullptr);
    EXPECT_EQ(holder.GetColorEffect(), nullptr);
    EXPECT_EQ(holder.GetShape(), nullptr);
    EXPECT_EQ(holder.GetGradient(), nullptr);
    ::testing::StrictMock<MockRenderContext> ctx;
    // A StrictMock fails on any call, so this line checks that Draw makes none at all.
    holder.Draw(ctx, wxRect(0, 0, 100, 100));
}

TEST_F(ImageHolderTest, DrawsTheShownPartThroughTheTransformedProxy)
{
    ImageHolder holder;
    holder.SetProxy(MakePicture(wxSize(300, 200)));
    holder.SetCropSize(wxSize(100, 0));
    holder.SetCropOffset(wxPoint(50, 20));
    ::testing::StrictMock<MockRenderContext> ctx;
    // Trace of the expected source: a 100 crop width and a 40 × 20 frame (2:1) give 50 rows. 180
    // rows are left below offset 20, so the source is (50, 20, 100, 50), drawn into the given
    // frame.
    EXPECT_CALL(ctx, DrawImageProxy(Ref(*holder.GetTransformedProxy()), wxRect(50, 20, 100, 50), wxRect(10, 10, 40, 20)));
    holder.Draw(ctx, wxRect(10, 10, 40, 20));
    // Nothing for an empty rectangle.
    holder.Draw(ctx, wxRect(10, 10, 0, 20));
    holder.Draw(ctx, wxRect(10, 10, 40, -1));
}

TEST_F(ImageHolderTest, MissingFileIsALightGreyBox)
{
    TempDir dir;
    ImageHolder holder;
    const wxString missing = dir.Path("missing.jpg");
    holder.SetProxy(new RotatedImageProxy(new FileImageProxy(missing, missing, wxBITMAP_TYPE_ANY)));
    ::testing::StrictMock<MockRenderContext> ctx;
    ::testing::InSequence order;
    // InSequence makes the order part of the check: the pen is set, then the fill, and only then
    // is the grey rectangle drawn over exactly the frame.
    EXPECT_CALL(ctx, SetPen(wxColour(), 1, 120, 132));
    EXPECT_CALL(ctx, SetFillColour(wxColour(192, 192, 192)));
    EXPECT_CALL(ctx, DrawRectangle(wxRect(5, 6, 70, 80)));
    holder.Draw(ctx, wxRect(5, 6, 70, 80));
}

TEST_F(ImageHolderTest, TurnClearsTheCropAndOtherSettingsKeepIt)
{
    ImageHolder holder;
    holder.SetProxy(MakePicture(wxSize(300, 200)));
    const auto setCrop = [&holder] {
        holder.SetCropSize(wxSize(100, 0));
        holder.SetCropOffset(wxPoint(50, 20));
    };
    // Crop, mirror, effect, shape and gradient are all set before the turn, so the checks after
    // SetRotation can tell which of them it clears.
    setCrop();
    holder.SetMirror(FindImageMirror("h"));
    holder.SetColorEffect(MakeEffect(new SepiaTransformation));
    holder.SetShape(FindShape("heart"));
    holder.SetGradient(FindGradient("rb"));
    EXPECT_EQ(holder.GetCropSize(), wxSize(100, 0));
    EXPECT_EQ(holder.GetCropOffset(), wxPoint(50, 20));
    EXPECT_EQ(holder.GetMirror(), FindImageMirror("h"));
    EXPECT_EQ(holder.GetShape(), FindShape("heart"));
    EXPECT_EQ(holder.GetGradient(), FindGradient("rb"));
    ASSERT_NE(holder.GetColorEffect(), nullptr);

    holder.SetRotation(FindImageRotation("left"));
    EXPECT_EQ(holder.GetRotation(), FindImageRotation("left"));
    EXPECT_EQ(holder.GetCropSize(), wxSize(0, 0));
    EXPECT_EQ(holder.GetCropOffset(), wxPoint(0, 0));
    // With the crop cleared, the whole width and the square frame give a 200 × 200 source.
    EXPECT_EQ(holder.GetSourceRect(wxSize(100, 100)), wxSize(200, 200));
}

TEST_F(ImageHolderTest, SettingsReachTheDrawnPicture)
{
    ImageHolder holder;
    holder.SetProxy(MakePicture(wxSize(30, 20)));
    // Kept as a raw pointer across SetRotation, so the next lines also check that SetRotation
    // leaves the same TransformedImageProxy in place.
    TransformedImageProxy* transformed = holder.GetTransformedProxy();
    EXPECT_EQ(transformed->GetImage(wxSize(30, 20))->GetSize(), wxSize(31, 21));
    holder.SetRotation(FindImageRotation("right"));
    EXPECT_EQ(transformed->GetCachedImageSize(), wxSize(30, 20));
    // After the right turn, the same transformed proxy serves the swapped request size, and its
    // picture's sides are swapped to match.
    EXPECT_EQ(transformed->GetImage(wxSize(20, 30))->GetSize(), wxSize(21, 31));
}

TEST_F(ImageHolderTest, SetProxyStartsAfresh)
{
    ImageHolder holder;
    RotatedImageProxy* first = MakePicture(wxSize(30, 20));
    holder.SetProxy(first);
    holder.SetShape(FindShape("star"));
    holder.SetCropSize(wxSize(10, 0));
    TransformedImageProxy* transformed = holder.GetTransformedProxy();
    // Passing the proxy the holder already has changes nothing: the transformed proxy and the crop
    // stay.
    holder.SetProxy(first);
    EXPECT_EQ(holder.GetTransformedProxy(), transformed);
    EXPECT_EQ(holder.GetCropSize(), wxSize(10, 0));

    // A different proxy starts from no settings, so the shape and the crop set above are gone.
    holder.SetProxy(MakePicture(wxSize(30, 20)));
    EXPECT_NE(holder.GetProxy(), first);
    EXPECT_EQ(holder.GetShape(), nullptr);
    EXPECT_EQ(holder.GetCropSize(), wxSize(0, 0));
    // Clearing the proxy also clears the transformed proxy built on it.
    holder.SetProxy(nullptr);
    EXPECT_EQ(holder.GetProxy(), nullptr);
    EXPECT_EQ(holder.GetTransformedProxy(), nullptr);
}

TEST_F(ImageHolderTest, ReplaceProxyCarriesShapeGradientAndAnEffectCopy)
{
    ImageHolder holder;
    holder.SetProxy(MakePicture(wxSize(30, 20)));
    holder.SetShape(FindShape("flower"));
    holder.SetGradient(FindGradient("t"));
    ColorEffect* effect = MakeEffect(new GrayscaleTransformation);
    holder.SetColorEffect(effect);
    holder.SetCropSize(wxSize(10, 0));

    // The new picture keeps its own turn (from its orientation 6).
    RotatedImageProxy* second = MakePicture(wxSize(30, 20), 6);
    // ReplaceProxy keeps shape and gradient and copies the effect. Unlike them, the crop is
    // cleared and the rotation is taken from the new picture.
    holder.ReplaceProxy(second);
    EXPECT_EQ(holder.GetProxy(), second);
    EXPECT_EQ(holder.GetShape(), FindShape("flower"));
    EXPECT_EQ(holder.GetGradient(), FindGradient("t"));
    ASSERT_NE(holder.GetColorEffect(), nullptr);
    // The new effect is a separate object, so the holder no longer shares the one passed to
    // SetColorEffect; the next line checks that it still holds a GrayscaleTransformation.
    EXPECT_NE(holder.GetColorEffect(), effect);
    EXPECT_TRUE(holder.GetColorEffect()->GetTransformation(0)->IsKindOf(wxCLASSINFO(GrayscaleTransformation)));
    EXPECT_EQ(holder.GetRotation(), FindImageRotation("right"));
    EXPECT_EQ(holder.GetCropSize(), wxSize(0, 0));

    // A picture with its own effect replacing one without loses the effect.
    holder.SetColorEffect(nullptr);
    RotatedImageProxy* third = MakePicture(wxSize(30, 20));
    third->SetColorEffect(MakeEffect(new SepiaTransformation));
    // The holder's lack of an effect wins over the sepia effect set on the new picture.
    holder.ReplaceProxy(third);
    EXPECT_EQ(holder.GetColorEffect(), nullptr);
    holder.ReplaceProxy(nullptr);
    EXPECT_EQ(holder.GetProxy(), nullptr);
}

// Another file under the same settings: the new file's own orientation is
// not applied, everything else carries over.
TEST_F(ImageHolderTest, SetImageKeepsEverySetting)
{
    ImageHolder holder;
    holder.SetProxy(MakePicture(wxSize(300, 200), 8));
    holder.SetMirror(FindImageMirror("v"));
    ColorEffect* effect = MakeEffect(new SepiaTransformation);
    holder.SetColorEffect(effect);
    holder.SetShape(FindShape("ellipse"));
    holder.SetGradient(FindGradient("lrtb"));
    holder.SetCropSize(wxSize(120, 0));
    holder.SetCropOffset(wxPoint(30, 40));
    // Even the orientation 8 picture given through SetProxy leaves the holder's rotation unset
    // here.
    EXPECT_EQ(holder.GetRotation(), nullptr);

    holder.SetImage(new OrientedPicture(wxSize(300, 200), 6));
    EXPECT_EQ(holder.GetRotation(), nullptr);
    EXPECT_EQ(holder.GetMirror(), FindImageMirror("v"));
    ASSERT_NE(holder.GetColorEffect(), nullptr);
    EXPECT_NE(holder.GetColorEffect(), effect);
    EXPECT_EQ(holder.GetShape(), FindShape("ellipse"));
    EXPECT_EQ(holder.GetGradient(), FindGradient("lrtb"));
    EXPECT_EQ(holder.GetCropSize(), wxSize(120, 0));
    EXPECT_EQ(holder.GetCropOffset(), wxPoint(30, 40));
    // The holder's proxy now reports the new image's size and its orientation 6, while the
    // rotation checked above stays unset.
    EXPECT_EQ(holder.GetProxy()->GetSize(), wxSize(300, 200));
    EXPECT_EQ(holder.GetProxy()->GetOrientation(), 6);
}

TEST_F(ImageHolderTest, HolderGivesUpItsPicturesWhenItEnds)
{
    bool deleted = false;
    {
        ImageHolder holder;
        // TestImageProxy sets the flag once the picture is destroyed.
        holder.SetProxy(new RotatedImageProxy(new TestImageProxy(wxSize(30, 20), &deleted)));
    }
    // The flag is read only after ReleaseLargeImages, so the test allows the picture to outlive
    // the holder until the large-image cache is released.
    ReleaseLargeImages();
    EXPECT_TRUE(deleted);
}
