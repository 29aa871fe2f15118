#include "render/TransformedImageProxy.h"

#include "render/BuiltinObjects.h"
#include "render/RotatedImageProxy.h"

#include "TestImageProxy.h"
#include "TestShapes.h"

#include <gtest/gtest.h>

namespace {

class TransformedImageProxyTest : public ImageCacheFixture
{
protected:
    void SetUp() override
    {
        RegisterBuiltinObjects();
        m_file = new TestImageProxy(wxSize(40, 20));
        m_rotated = new RotatedImageProxy(m_file);
        m_proxy = new TransformedImageProxy(m_rotated);
    }
    void TearDown() override { m_proxy->DecRef(); }

    TestImageProxy* m_file;
    RotatedImageProxy* m_rotated;
    TransformedImageProxy* m_proxy;
};

}

TEST_F(TransformedImageProxyTest, UnturnedPictureIsOnePixelLargerAndSetBackByOne)
{
    const wxImage* picture = m_proxy->GetImage(wxSize(40, 20));
    EXPECT_EQ(picture->GetSize(), wxSize(41, 21));
    EXPECT_EQ(m_proxy->GetRotationOffset(), wxPoint(-1, -1));
    EXPECT_EQ(m_rotated->GetCachedImageSize(), wxSize(41, 21));
    // The request is what the cache compares, so the same request is kept.
    EXPECT_EQ(m_proxy->GetCachedImageSize(), wxSize(40, 20));
    EXPECT_EQ(m_proxy->GetImage(wxSize(40, 20)), picture);
    // Sizes are the file's, not turned by the angle.
    m_proxy->SetAngle(90);
    EXPECT_EQ(m_proxy->GetSize(), wxSize(40, 20));
}

// Turns are counter-clockwise on the screen; the offset is the top-left of
// the turned corners about the centre, less one. Hand-computed for a
// 41 × 21 picture about (20, 10).
TEST_F(TransformedImageProxyTest, QuarterTurnsAndTheirOffsets)
{
    m_proxy->SetCentre(wxPoint(20, 10));
    const struct {
        int angle;
        wxSize size;
        wxPoint offset;
        int topLeftColumn; // about the source column shown at the top-left
    } cases[] = {
        {90, wxSize(21, 41), wxPoint(9, -12), 40},
        {180, wxSize(41, 21), wxPoint(-2, -2), 40},
        {270, wxSize(21, 41), wxPoint(8, -11), 0},
        {-90, wxSize(21, 41), wxPoint(8, -11), 0},
        {450, wxSize(21, 41), wxPoint(9, -12), 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        m_proxy->SetAngle(c.angle);
        const wxImage* picture = m_proxy->GetImage(wxSize(40, 20));
        ASSERT_EQ(picture->GetSize(), c.size);
        EXPECT_EQ(m_proxy->GetRotationOffset(), c.offset);
        // The 41 × 21 picture is scaled from 40 × 20 columns.
        EXPECT_NEAR(ColumnOf(*picture, 0, 0), c.topLeftColumn, 2);
    }
}

// Angles that are not quarter turns go the same way as the quarter turns.
TEST_F(TransformedImageProxyTest, FreeAnglesTurnCounterClockwise)
{
    m_proxy->SetCentre(wxPoint(20, 10));
    m_proxy->SetAngle(89);
    const wxImage free = *m_proxy->GetImage(wxSize(40, 20));
    const wxPoint freeOffset = m_proxy->GetRotationOffset();
    m_proxy->SetAngle(90);
    const wxImage quarter = *m_proxy->GetImage(wxSize(40, 20));
    const wxPoint quarterOffset = m_proxy->GetRotationOffset();
    ASSERT_NEAR(free.GetWidth(), quarter.GetWidth(), 4);
    ASSERT_NEAR(free.GetHeight(), quarter.GetHeight(), 4);
    EXPECT_NEAR(freeOffset.x, quarterOffset.x, 3);
    EXPECT_NEAR(freeOffset.y, quarterOffset.y, 3);
    // Source columns grow from the bottom upwards in both.
    for (const wxImage* picture : {&quarter, &free}) {
        const int x = picture->GetWidth() / 2;
        EXPECT_LT(ColumnOf(*picture, x, picture->GetHeight() - 5), 8);
        EXPECT_GT(ColumnOf(*picture, x, 5), 32);
    }
}

// What a free turn leaves uncovered is transparent, not the toolkit's black;
// a picture with a mask colour keeps that colour there instead.
TEST_F(TransformedImageProxyTest, FreeTurnLeavesTheCornersTransparent)
{
    m_proxy->SetCentre(wxPoint(20, 10));
    m_proxy->SetAngle(45);
    const wxImage* turned = m_proxy->GetImage(wxSize(40, 20));
    ASSERT_TRUE(turned->HasAlpha());
    EXPECT_EQ(turned->GetAlpha(0, 0), wxIMAGE_ALPHA_TRANSPARENT);
    EXPECT_EQ(turned->GetAlpha(turned->GetWidth() - 1, turned->GetHeight() - 1), wxIMAGE_ALPHA_TRANSPARENT);
    EXPECT_EQ(turned->GetAlpha(turned->GetWidth() / 2, turned->GetHeight() / 2), wxIMAGE_ALPHA_OPAQUE);
}

TEST_F(TransformedImageProxyTest, ScaledPictureIsMadeOncePerRequest)
{
    const wxRect source(10, 0, 20, 20);
    const wxImage* first = m_proxy->GetScaledImage(source, wxSize(10, 10));
    EXPECT_EQ(first->GetSize(), wxSize(11, 11));
    EXPECT_EQ(m_proxy->GetScaledImage(source, wxSize(10, 10)), first);
    EXPECT_EQ(m_rotated->GetCachedScaledImageSize(), wxSize(11, 11));

    m_proxy->SetAngle(90);
    const wxImage* turned = m_proxy->GetScaledImage(source, wxSize(10, 10));
    EXPECT_EQ(turned->GetSize(), wxSize(11, 11));
    EXPECT_NE(ColumnOf(*turned, 0, 0), ColumnOf(*m_proxy->GetInner()->GetScaledImage(source, wxSize(11, 11)), 0, 0));
}

TEST_F(TransformedImageProxyTest, MaskedPictureWithoutASelfMaskingShapeIsTheRotatedOne)
{
    const wxRect source(0, 0, 40, 20);
    EXPECT_EQ(m_proxy->GetMaskedImage(source, wxSize(20, 10)), m_rotated->GetScaledImage(source, wxSize(20, 10)));
    m_proxy->SetShape(FindShape("ellipse"));
    EXPECT_EQ(m_proxy->GetShape(), FindShape("ellipse"));
    EXPECT_EQ(m_proxy->GetMaskedImage(source, wxSize(20, 10)), m_rotated->GetScaledImage(source, wxSize(20, 10)));
}

TEST_F(TransformedImageProxyTest, SelfMaskingShapeGivesAMaskedCopyKeptPerRequest)
{
    HalfShape half;
    m_proxy->SetShape(&half);
    SetLargeImageThreshold(10000);
    const wxRect source(0, 0, 40, 20);
    m_rotated->GetScaledImage(source, wxSize(20, 10));
    const uint64_t before = GetSmallCachedPixels();
    const wxImage* masked = m_proxy->GetMaskedImage(source, wxSize(20, 10));
    ASSERT_TRUE(masked->HasAlpha());
    EXPECT_EQ(masked->GetAlpha(9, 5), 0);
    EXPECT_EQ(masked->GetAlpha(10, 5), 255);
    EXPECT_EQ(GetSmallCachedPixels() - before, 20u * 10u);
    // The rotated proxy's own picture is left unmasked.
    EXPECT_FALSE(m_rotated->GetScaledImage(source, wxSize(20, 10))->HasAlpha());
    EXPECT_EQ(m_proxy->GetMaskedImage(source, wxSize(20, 10)), masked);

    // The same shape keeps it, another one drops it.
    m_proxy->SetShape(&half);
    EXPECT_EQ(m_proxy->GetMaskedImage(source, wxSize(20, 10)), masked);
    m_proxy->SetShape(nullptr);
    EXPECT_EQ(GetSmallCachedPixels(), before);
}

TEST_F(TransformedImageProxyTest, ReleasesByFlagsAndSettingsThatChange)
{
    HalfShape half;
    m_proxy->SetShape(&half);
    SetLargeImageThreshold(500);
    const wxRect source(0, 0, 40, 20);
    m_rotated->GetScaledImage(source, wxSize(20, 10));
    const uint64_t small = GetSmallCachedPixels();
    m_proxy->GetMaskedImage(source, wxSize(20, 10));
    EXPECT_EQ(GetSmallCachedPixels(), small + 200u);
    // Only large pictures go with kReleaseLarge; this one is small.
    m_proxy->Release(ImageProxy::kReleaseLarge);
    EXPECT_EQ(GetSmallCachedPixels(), small + 200u);
    m_proxy->Release(ImageProxy::kReleaseAll);
    EXPECT_EQ(GetSmallCachedPixels(), small);

    m_rotated->GetScaledImage(source, wxSize(40, 20));
    const uint64_t large = GetLargeCachedPixels();
    m_proxy->GetMaskedImage(source, wxSize(40, 20));
    EXPECT_EQ(GetLargeCachedPixels(), large + 800u);
    m_proxy->Release(ImageProxy::kReleaseLarge);
    EXPECT_EQ(GetLargeCachedPixels(), large);

    // The same centre, gradient and angle drop nothing; other ones drop the pictures.
    m_proxy->GetMaskedImage(source, wxSize(40, 20));
    m_proxy->SetCentre(wxPoint(0, 0));
    m_proxy->SetGradient(nullptr);
    m_proxy->SetAngle(360);
    EXPECT_EQ(GetLargeCachedPixels(), large + 800u);
    m_proxy->SetGradient(FindGradient("lt"));
    EXPECT_EQ(m_proxy->GetGradient(), FindGradient("lt"));
    EXPECT_EQ(GetLargeCachedPixels(), large);
    m_proxy->GetMaskedImage(source, wxSize(40, 20));
    m_proxy->SetCentre(wxPoint(3, 4));
    EXPECT_EQ(GetLargeCachedPixels(), large);
    m_proxy->GetMaskedImage(source, wxSize(40, 20));
    m_proxy->SetAngle(-30);
    EXPECT_EQ(GetLargeCachedPixels(), large);
}
