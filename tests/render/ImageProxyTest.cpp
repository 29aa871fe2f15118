/*
 * Checks the caching rules of ImageProxy through TestImageProxy, whose counters report loads,
 * scaled creations and cached sizes. A proxy keeps one picture for the last size asked, and one
 * scaled picture keyed on the source rectangle and the size. Release flags and a pixel threshold
 * decide which of these go and which counter they are counted in. The lock is re-entrant for its
 * holder, which a helper checks from a second thread through ReleaseIfUnused.
 */
#include "TestImageProxy.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class ImageProxyTest : public ImageCacheFixture
{
};

// Whether another thread finds the proxy's lock free now.
bool FreeForAnotherThread(ImageProxy& proxy)
{
    bool free = false;
    // The probe runs on another thread because the holder can always take its own lock again.
    // Joining before the return makes the write to free visible here.
    std::thread other([&] { free = proxy.ReleaseIfUnused(0); });
    other.join();
    return free;
}

}

TEST_F(ImageProxyTest, GetImageKeepsThePictureOfTheLastSize)
{
    TestImageProxy* proxy = new TestImageProxy(wxSize(400, 300));
    wxImage* first = proxy->GetImage(wxSize(40, 30));
    // Same size, same pointer, and still one load: the picture is reused, not rebuilt.
    EXPECT_EQ(proxy->GetImage(wxSize(40, 30)), first);
    EXPECT_EQ(proxy->GetLoads(), 1);
    EXPECT_EQ(first->GetSize(), wxSize(40, 30));

    // A new size loads again, and the cached size follows the last request.
    wxImage* other = proxy->GetImage(wxSize(80, 60));
    EXPECT_EQ(proxy->GetLoads(), 2);
    EXPECT_EQ(other->GetSize(), wxSize(80, 60));
    EXPECT_EQ(proxy->GetCachedImageSize(), wxSize(80, 60));
    proxy->DecRef();
}

TEST_F(ImageProxyTest, GetScaledImageIsMadeAgainWhenOneNumberOfTheSourceDiffers)
{
    TestImageProxy* proxy = new TestImageProxy(wxSize(400, 300));
    const wxRect source(10, 20, 200, 100);
    wxImage* scaled = proxy->GetScaledImage(source, wxSize(100, 50));
    EXPECT_EQ(proxy->GetScaledImage(source, wxSize(100, 50)), scaled);
    EXPECT_EQ(proxy->GetScaledCreations(), 1);
    // Column 10 of the picture is the left edge of the part.
    EXPECT_EQ(ColumnOf(*scaled, 0, 0), 10);

    const wxRect shifted(10, 20, 200, 101);
    // Only the height differs, 101 against 100, and that is enough for a second creation.
    proxy->GetScaledImage(shifted, wxSize(100, 50));
    EXPECT_EQ(proxy->GetScaledCreations(), 2);
    proxy->DecRef();
}

TEST_F(ImageProxyTest, ScaledImageOfTheWholePictureAtItsSizeSharesTheFullPicture)
{
    TestImageProxy* proxy = new TestImageProxy(wxSize(64, 48));
    // The returned picture belongs to the caller, hence the delete below.
    wxImage* scaled = proxy->CreateScaledImage(wxRect(0, 0, 64, 48), wxSize(64, 48));
    ASSERT_NE(proxy->GetCachedImageSize(), wxSize(0, 0));
    // wxImage::IsSameAs compares shared data, so the scaled picture and the full picture are one
    // image. The load count of 1 shows GetImage reused it.
    EXPECT_TRUE(scaled->IsSameAs(*proxy->GetImage(wxSize(64, 48))));
    EXPECT_EQ(proxy->GetLoads(), 1);
    delete scaled;
    proxy->DecRef();
}

TEST_F(ImageProxyTest, CoverScaleImageKeepsTheMiddleAndCutsTheExcessEqually)
{
    // Nearest-neighbour scaling makes the kept columns exact: 400 × 200 goes
    // to 200 × 100 (every second column) and the middle 100 columns stay.
    SetImageScaleQuality(wxIMAGE_QUALITY_NEAREST);
    const wxImage picture = CoordinatePicture(wxSize(400, 200));
    wxImage* covered = CoverScaleImage(picture, wxSize(100, 100));
    ASSERT_EQ(covered->GetSize(), wxSize(100, 100));
    EXPECT_EQ(ColumnOf(*covered, 0, 0), 100);
    // Cover scale factor is max(100/400, 100/200) = 0.5, giving 200 × 100. Cutting 50 columns from
    // each side maps column 99 to source column 2 × (50 + 99) = 298.
    EXPECT_EQ(ColumnOf(*covered, 99, 0), 298);
    // Row 99 maps to source row 198.
    EXPECT_EQ(covered->GetBlue(0, 99), 198);
    EXPECT_FALSE(covered->HasMask());
    delete covered;

    // At the picture's own size, the covered picture shares the original's data.
    wxImage* same = CoverScaleImage(picture, wxSize(400, 200));
    EXPECT_TRUE(same->IsSameAs(picture));
    delete same;
}

TEST_F(ImageProxyTest, ReleaseFlags)
{
    SetLargeImageThreshold(1000);
    TestImageProxy* proxy = new TestImageProxy(wxSize(400, 300));
    proxy->GetScaledImage(wxRect(0, 0, 100, 100), wxSize(50, 50));
    proxy->GetImage(wxSize(20, 20));

    // The threshold of 1000 pixels makes the 20 × 20 picture (400) small and the 50 × 50 scaled
    // one (2500) large. A deep release alone keeps both.
    proxy->Release(ImageProxy::kReleaseDeep);
    EXPECT_EQ(proxy->GetCachedImageSize(), wxSize(20, 20));
    EXPECT_EQ(proxy->GetCachedScaledImageSize(), wxSize(50, 50));

    // Large only: 4 wins over 1.
    proxy->Release(ImageProxy::kReleaseLarge | ImageProxy::kReleaseAll);
    EXPECT_EQ(proxy->GetCachedImageSize(), wxSize(20, 20));
    EXPECT_EQ(proxy->GetCachedScaledImageSize(), wxSize(0, 0));

    // Without the large-only flag, even the small picture goes.
    proxy->Release(ImageProxy::kReleaseAll);
    EXPECT_EQ(proxy->GetCachedImageSize(), wxSize(0, 0));
    proxy->DecRef();
}

TEST_F(ImageProxyTest, CachedPicturesAreCountedByClassAndLeaveTheSameCounter)
{
    SetLargeImageThreshold(409600);
    const uint64_t large = GetLargeCachedPixels();
    const uint64_t small = GetSmallCachedPixels();
    TestImageProxy* proxy = new TestImageProxy(wxSize(1000, 1000));
    // The scaled picture keeps the whole picture cached; asking for the
    // whole picture at 640 × 640 then replaces it.
    proxy->GetScaledImage(wxRect(0, 0, 1000, 1000), wxSize(641, 640));
    proxy->GetImage(wxSize(640, 640));
    // The threshold equals 640 × 640 = 409600, so that picture counts as small, while 641 × 640 =
    // 410240 counts as large.
    EXPECT_EQ(GetSmallCachedPixels(), small + 640 * 640);
    EXPECT_EQ(GetLargeCachedPixels(), large + 641 * 640);

    proxy->DecRef();
    // The large picture may outlast the proxy in the large-image cache, so the counters are
    // checked after ReleaseLargeImages.
    ReleaseLargeImages();
    EXPECT_EQ(GetSmallCachedPixels(), small);
    EXPECT_EQ(GetLargeCachedPixels(), large);
}

TEST_F(ImageProxyTest, PartsOutsideThePictureAreCutToIt)
{
    TestImageProxy* proxy = new TestImageProxy(wxSize(100, 100));
    wxImage* part = proxy->GetScaledImage(wxRect(50, 50, 100, 100), wxSize(25, 25));
    EXPECT_EQ(part->GetSize(), wxSize(25, 25));
    // (50, 50, 100, 100) is cut to (50, 50, 50, 50) on the 100 × 100 picture, so column 0 shows
    // source column 50.
    EXPECT_EQ(ColumnOf(*part, 0, 0), 50);
    // A part wholly outside the picture still yields a picture of the asked size.
    wxImage* outside = proxy->GetScaledImage(wxRect(500, 500, 10, 10), wxSize(10, 10));
    EXPECT_EQ(outside->GetSize(), wxSize(10, 10));
    proxy->DecRef();
}

TEST_F(ImageProxyTest, ALockTakenAgainByItsHolderIsFreeOnlyWhenItsOutermostHoldEnds)
{
    TestImageProxy* first = new TestImageProxy(wxSize(40, 30));
    TestImageProxy* second = new TestImageProxy(wxSize(40, 30));
    {
        auto outer = first->Lock();
        {
            auto again = first->Lock();
            {
                auto other = second->Lock();
                // Taken again under another proxy's lock.
                auto third = first->Lock();
                // first is held three times here, and second once.
                EXPECT_FALSE(FreeForAnotherThread(*second));
            }
            EXPECT_TRUE(FreeForAnotherThread(*second));
            EXPECT_FALSE(FreeForAnotherThread(*first));
            // The holder's own try succeeds.
            EXPECT_TRUE(first->ReleaseIfUnused(0));
        }
        // first is still held once by outer.
        EXPECT_FALSE(FreeForAnotherThread(*first));
        // Taken, given up and taken again.
        for (int round = 0; round < 2; ++round) {
            auto other = second->Lock();
            EXPECT_FALSE(FreeForAnotherThread(*second));
        }
        EXPECT_FALSE(FreeForAnotherThread(*first));
    }
    // Only when outer ends is first free for another thread.
    EXPECT_TRUE(FreeForAnotherThread(*first));
    EXPECT_TRUE(FreeForAnotherThread(*second));
    first->DecRef();
    second->DecRef();
}
