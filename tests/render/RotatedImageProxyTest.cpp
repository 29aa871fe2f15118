/*
 * Tests RotatedImageProxy, which wraps an inner image proxy and shows it turned, mirrored and
 * colour-filtered. Unless filters are passed to the constructor or a mirror is set first, the
 * rotation and mirror come from the inner proxy's orientation, and a quarter turn swaps width and
 * height. OrientedProxy records every scaled request, so tests can check which unturned part the
 * wrapper asks for. The last test builds JPEG files with ImageMagick and exiftool, one for each
 * EXIF orientation, and checks that each one appears upright.
 */
#include "render/RotatedImageProxy.h"

#include "render/BuiltinObjects.h"
#include "render/ColorEffect.h"
#include "render/FileImageProxy.h"
#include "render/GrayscaleTransformation.h"
#include "render/ImageMirror.h"
#include "render/ImageRotation.h"

#include "TestImageProxy.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The coordinate picture with a camera orientation; remembers what the
// rotated proxy asks of it.
class OrientedProxy : public TestImageProxy
{
public:
    // The orientation is fixed at construction and reported unchanged.
    OrientedProxy(const wxImage& picture, int orientation) : TestImageProxy(picture), m_orientation(orientation) {}
    int GetOrientation() override { return m_orientation; }
    wxImage* CreateScaledImage(const wxRect& source, const wxSize& size) override
    {
        // The request is recorded under the proxy's lock before the base class scales it.
        auto lock = Lock();
        m_sources.push_back(source);
        m_sizes.push_back(size);
        return TestImageProxy::CreateScaledImage(source, size);
    }

    std::vector<wxRect> m_sources;
    std::vector<wxSize> m_sizes;

private:
    int m_orientation;
};

class RotatedImageProxyTest : public ImageCacheFixture
{
protected:
    void SetUp() override { RegisterBuiltinObjects(); }

    // Over the coordinate picture, or a black one when only sizes matter.
    RotatedImageProxy* MakeProxy(const wxSize& size, int orientation, bool coordinates = true)
    {
        // m_inner stays a plain pointer, so tests can read afterwards what the wrapper asked of
        // it.
        m_inner = new OrientedProxy(coordinates ? CoordinatePicture(size) : wxImage(size), orientation);
        return new RotatedImageProxy(m_inner);
    }

    OrientedProxy* m_inner = nullptr;
};

std::vector<unsigned char> Bytes(const wxImage& picture)
{
    const unsigned char* data = picture.GetData();
    // Copies only the RGB bytes, three per pixel, so pictures can be compared by value without
    // their alpha.
    return std::vector<unsigned char>(data, data + size_t(picture.GetWidth()) * picture.GetHeight() * 3);
}

}

TEST_F(RotatedImageProxyTest, DerivesRotationAndMirrorFromTheFileOrientation)
{
    // Orientations 0 and 9 lie outside 1–8 and get neither turn nor mirror; 5 to 8 include a
    // quarter turn.
    const struct {
        int orientation;
        const char* rotation;
        const char* mirror;
    } cases[] = {
        {0, "", ""},         {1, "", ""},          {2, "", "h"},      {3, "", "both"}, {4, "", "v"},
        {5, "left", "v"},    {6, "right", ""},     {7, "right", "v"}, {8, "left", ""}, {9, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        RotatedImageProxy* proxy = MakeProxy(wxSize(40, 30), c.orientation);
        // Every named rotation in this table is a quarter turn, so a turned case swaps 40 × 30 to
        // 30 × 40.
        const bool turned = *c.rotation != 0;
        EXPECT_EQ(proxy->GetSize(), turned ? wxSize(30, 40) : wxSize(40, 30));
        EXPECT_EQ(proxy->GetRotation(), FindImageRotation(c.rotation));
        EXPECT_EQ(proxy->GetMirror(), FindImageMirror(c.mirror));
        // The wrapper reports the inner orientation even after deriving its filters from it.
        EXPECT_EQ(proxy->GetOrientation(), c.orientation);
        proxy->DecRef();
    }
}

TEST_F(RotatedImageProxyTest, CameraTurnedPhotoHasTheUprightSize)
{
    RotatedImageProxy* proxy = MakeProxy(wxSize(4000, 3000), 6, false);
    EXPECT_EQ(proxy->GetSize(), wxSize(3000, 4000));
    EXPECT_EQ(proxy->GetRotation(), FindImageRotation("right"));
    EXPECT_EQ(proxy->GetOrientation(), 6);
    proxy->DecRef();

    // Setting a mirror first ends the derivation: the photo stays as stored.
    proxy = MakeProxy(wxSize(4000, 3000), 6, false);
    proxy->SetMirror(FindImageMirror("h"));
    EXPECT_EQ(proxy->GetRotation(), nullptr);
    EXPECT_EQ(proxy->GetSize(), wxSize(4000, 3000));
    proxy->DecRef();
}

// Asking for a part gives the same pixels as cutting it from the whole
// turned picture, for every combination of turn and mirror.
TEST_F(RotatedImageProxyTest, FiltersGivenAtTheStartEndTheDerivation)
{
    // The photo's camera turned it right; a stored picture's own filters,
    // none included, hold instead.
    const struct {
        const char* rotation;
        const char* mirror;
        wxSize size;
    } cases[] = {{nullptr, nullptr, wxSize(40, 30)}, {"left", "h", wxSize(30, 40)}, {"180", "both", wxSize(40, 30)}};
    // Filters passed to the constructor replace those derived from orientation 6, even when all of
    // them are null: the size stays 40 × 30 unless the given rotation makes a quarter turn, as
    // "left" does and "180" does not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotation ? c.rotation : "none");
        // Each case gets a fresh inner proxy holding a plain picture, since only sizes and filters
        // are checked.
        m_inner = new OrientedProxy(wxImage(40, 30), 6);
        ImageRotation* rotation = c.rotation ? FindImageRotation(c.rotation) : nullptr;
        ImageMirror* mirror = c.mirror ? FindImageMirror(c.mirror) : nullptr;
        auto* effect = new ColorEffect;
        auto* proxy = new RotatedImageProxy(m_inner, rotation, mirror, effect);
        EXPECT_EQ(proxy->GetRotation(), rotation);
        EXPECT_EQ(proxy->GetMirror(), mirror);
        // The proxy keeps the same effect object it was given.
        EXPECT_EQ(proxy->GetColorEffect(), effect);
        EXPECT_EQ(proxy->GetSize(), c.size);
        EXPECT_EQ(proxy->GetOrientation(), 6);
        proxy->DecRef();
    }
}

TEST_F(RotatedImageProxyTest, PartsMatchTheWholeFilteredPicture)
{
    // Parts that do not fit the filtered size are skipped: at 40 × 30 only (3, 7, 11, 5) fits,
    // while at 30 × 40 all three fit.
    const wxRect parts[] = {wxRect(0, 0, 30, 40), wxRect(3, 7, 11, 5), wxRect(20, 25, 10, 15)};
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        RotatedImageProxy* proxy = MakeProxy(wxSize(40, 30), orientation);
        proxy->SetColorEffect(new ColorEffect);
        const wxSize size = proxy->GetSize();
        // The whole picture is copied so that later requests to the proxy cannot change what the
        // parts are compared with.
        const wxImage whole = proxy->GetImage(size)->Copy();
        for (const wxRect& part : parts) {
            if (!wxRect(size).Contains(part))
                continue;
            const wxImage* scaled = proxy->GetScaledImage(part, part.GetSize());
            ASSERT_EQ(scaled->GetSize(), part.GetSize());
            EXPECT_EQ(Bytes(*scaled), Bytes(whole.GetSubImage(part))) << part.x << "," << part.y;
        }
        proxy->DecRef();
    }
}

TEST_F(RotatedImageProxyTest, AsksTheInnerProxyForTheUnturnedPart)
{
    RotatedImageProxy* proxy = MakeProxy(wxSize(200, 100), 1);
    // The turn right maps the asked part back into the stored 200 × 100 picture: x = 20, y = 100 −
    // (10 + 30) = 60, width and height swap to 40 × 30, and the 15 × 20 output is asked for as 20
    // × 15 before turning.
    proxy->SetRotation(FindImageRotation("right"));
    const wxImage* scaled = proxy->GetScaledImage(wxRect(10, 20, 30, 40), wxSize(15, 20));
    EXPECT_EQ(scaled->GetSize(), wxSize(15, 20));
    // A single request reaches the inner proxy, for the needed part only.
    ASSERT_EQ(m_inner->m_sources.size(), 1u);
    EXPECT_EQ(m_inner->m_sources[0], wxRect(20, 60, 40, 30));
    EXPECT_EQ(m_inner->m_sizes[0], wxSize(20, 15));
    proxy->DecRef();
}

TEST_F(RotatedImageProxyTest, ChangingAFilterDropsOnlyThisProxysPictures)
{
    RotatedImageProxy* proxy = MakeProxy(wxSize(40, 30), 1);
    ImageRotation* right = FindImageRotation("right");
    proxy->SetRotation(right);
    proxy->GetImage(wxSize(30, 40));
    // The inner proxy keeps its own unturned 40 × 30 picture.
    EXPECT_EQ(m_inner->GetCachedImageSize(), wxSize(40, 30));

    // Setting the rotation it already has keeps the cached picture.
    proxy->SetRotation(right);
    EXPECT_EQ(proxy->GetCachedImageSize(), wxSize(30, 40));
    // A different rotation drops only the wrapper's picture; the inner one stays.
    proxy->SetRotation(FindImageRotation("left"));
    EXPECT_EQ(proxy->GetCachedImageSize(), wxSize(0, 0));
    EXPECT_EQ(m_inner->GetCachedImageSize(), wxSize(40, 30));

    proxy->GetImage(wxSize(30, 40));
    // A new mirror also drops the cached picture.
    proxy->SetMirror(FindImageMirror("v"));
    EXPECT_EQ(proxy->GetCachedImageSize(), wxSize(0, 0));

    proxy->GetImage(wxSize(30, 40));
    // Adding an effect drops it too, as does going from an effect to none.
    proxy->SetColorEffect(new ColorEffect);
    EXPECT_EQ(proxy->GetCachedImageSize(), wxSize(0, 0));
    proxy->GetImage(wxSize(30, 40));
    proxy->SetColorEffect(nullptr);
    EXPECT_EQ(proxy->GetColorEffect(), nullptr);
    EXPECT_EQ(proxy->GetCachedImageSize(), wxSize(0, 0));
    proxy->GetImage(wxSize(30, 40));
    // Setting no effect when none is set keeps the cached picture.
    proxy->SetColorEffect(nullptr);
    EXPECT_EQ(proxy->GetCachedImageSize(), wxSize(30, 40));
    proxy->DecRef();
}

TEST_F(RotatedImageProxyTest, AppliesTheColourEffectAfterTurning)
{
    // Orientation 8 turns left, so the 40 × 30 picture shows as 30 × 40.
    RotatedImageProxy* proxy = MakeProxy(wxSize(40, 30), 8);
    auto* effect = new ColorEffect;
    effect->AddTransformation(new GrayscaleTransformation);
    proxy->SetColorEffect(effect);
    const wxImage* picture = proxy->GetImage(wxSize(30, 40));
    ASSERT_EQ(picture->GetSize(), wxSize(30, 40));
    // Orientation 8 is turned left: the stored top-right pixel (39, 0),
    // red 39, green 0, blue 0, lands at the top-left; grey 0.299 × 39.
    EXPECT_EQ(picture->GetRed(0, 0), 12);
    EXPECT_EQ(picture->GetGreen(0, 0), 12);
    EXPECT_EQ(picture->GetBlue(0, 0), 12);
    proxy->DecRef();
}

TEST_F(RotatedImageProxyTest, CopyHasItsOwnColourEffect)
{
    RotatedImageProxy* proxy = MakeProxy(wxSize(40, 30), 6);
    auto* effect = new ColorEffect;
    effect->AddTransformation(new GrayscaleTransformation);
    proxy->SetColorEffect(effect);
    // The copy gets its own effect holding the same transformation, along with the same rotation
    // and the same inner proxy.
    RotatedImageProxy* copy = new RotatedImageProxy(*proxy);
    ASSERT_NE(copy->GetColorEffect(), nullptr);
    // A different effect object from the original shows that the copy built its own.
    EXPECT_NE(copy->GetColorEffect(), effect);
    EXPECT_NE(copy->GetColorEffect()->GetTransformation(0), nullptr);
    EXPECT_EQ(copy->GetRotation(), FindImageRotation("right"));
    EXPECT_EQ(copy->GetInner(), proxy->GetInner());

    // Clearing the copy's effect leaves the original's effect in place, and the original still
    // works over the shared inner proxy after the copy is dropped.
    copy->SetColorEffect(nullptr);
    EXPECT_EQ(proxy->GetColorEffect(), effect);
    copy->DecRef();
    EXPECT_EQ(proxy->GetSize(), wxSize(30, 40));
    proxy->DecRef();
}

namespace {

// ImageMagick's operation that makes the stored picture of an upright one,
// for each EXIF orientation: a viewer undoes it by the tag.
const char* const kStoreOperation[] = {
    nullptr, "-flop", "-rotate", "-flip", "-transpose", "-rotate", "-transverse", "-rotate",
};
// Paired with kStoreOperation by index orientation − 1; an argument is given only where the
// operation is -rotate.
const char* const kStoreArgument[] = {nullptr, nullptr, "180", nullptr, nullptr, "-90", nullptr, "90"};

// The upright picture: white, a red block in the top-left corner and a blue
// one in the top-right corner.
const wxSize kUpright(64, 48);

wxImage UprightPicture()
{
    // The false leaves the pixels unset, so the first SetRGB paints every pixel white before the
    // marks go on.
    wxImage picture(kUpright.x, kUpright.y, false);
    picture.SetRGB(wxRect(kUpright), 255, 255, 255);
    picture.SetRGB(wxRect(0, 0, 16, 16), 255, 0, 0);
    picture.SetRGB(wxRect(kUpright.x - 16, 0, 16, 16), 0, 0, 255);
    return picture;
}

bool IsNear(const wxImage& picture, int x, int y, int r, int g, int b)
{
    // JPEG compression shifts colours, so each channel may be off by up to 47.
    return std::abs(picture.GetRed(x, y) - r) < 48 && std::abs(picture.GetGreen(x, y) - g) < 48 &&
           std::abs(picture.GetBlue(x, y) - b) < 48;
}

// The marks where the upright picture has them.
void ExpectUpright(const wxImage& picture)
{
    ASSERT_EQ(picture.GetSize(), kUpright);
    // Sampling 7 pixels from each edge hits the middle of the 16-pixel marks, away from their
    // blurred borders.
    EXPECT_TRUE(IsNear(picture, 7, 7, 255, 0, 0)) << "red mark not top left";
    EXPECT_TRUE(IsNear(picture, kUpright.x - 8, 7, 0, 0, 255)) << "blue mark not top right";
    // The bottom corners must stay white, which tells a vertically flipped picture from an upright
    // one.
    EXPECT_TRUE(IsNear(picture, 7, kUpright.y - 8, 255, 255, 255));
    EXPECT_TRUE(IsNear(picture, kUpright.x - 8, kUpright.y - 8, 255, 255, 255));
}

}

// JPEG files tagged by exiftool with every orientation, their pixels stored
// by ImageMagick as a turned camera would: the rotated proxy shows each one
// upright, as ImageMagick's own -auto-orient does.
TEST_F(RotatedImageProxyTest, ShowsEveryExifOrientationUpright)
{
    // The handlers must be installed before wxImage can read and write the PNG and JPEG files.
    InstallImageHandlers();
    TempDir dir;
    const wxString upright = dir.Path("upright.png");
    ASSERT_TRUE(PictureFixtures::SavePng(UprightPicture(), upright));
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const wxString stored = dir.Path(wxString::Format("stored%d.jpg", orientation));
        std::vector<wxString> convert = {"convert", upright};
        // Orientation 1 has no operation, so its stored picture is the upright one.
        if (kStoreOperation[orientation - 1])
            convert.push_back(kStoreOperation[orientation - 1]);
        if (kStoreArgument[orientation - 1])
            convert.push_back(kStoreArgument[orientation - 1]);
        convert.insert(convert.end(), {"-quality", "95", stored});
        ASSERT_EQ(PictureFixtures::Run(convert), 0);
        // -n writes the orientation as a plain number, and -overwrite_original leaves no backup
        // beside the file.
        ASSERT_EQ(PictureFixtures::Run({"exiftool", "-q", "-n", "-overwrite_original",
                                        wxString::Format("-Orientation=%d", orientation), stored}),
                  0);
        // The fixture itself is right: ImageMagick turns it upright.
        const wxString reference = dir.Path(wxString::Format("reference%d.png", orientation));
        // The reference proves that the fixture file holds the expected orientation, so a failure
        // further down lies in the proxy.
        ASSERT_EQ(PictureFixtures::Run({"convert", stored, "-auto-orient", reference}), 0);
        ExpectUpright(wxImage(reference));

        // The stored path is given twice and the file type is left to detection.
        RotatedImageProxy* proxy = new RotatedImageProxy(new FileImageProxy(stored, stored, wxBITMAP_TYPE_ANY));
        EXPECT_EQ(proxy->GetOrientation(), orientation);
        ASSERT_EQ(proxy->GetSize(), kUpright);
        // The inner JPEG keeps its stored layout; only the wrapper's derived filters make it
        // upright.
        ExpectUpright(*proxy->GetImage(kUpright));
        // A part of the top-left corner is the red mark.
        const wxImage* corner = proxy->GetScaledImage(wxRect(0, 0, 16, 16), wxSize(8, 8));
        EXPECT_TRUE(IsNear(*corner, 4, 4, 255, 0, 0));
        proxy->DecRef();
    }
}
