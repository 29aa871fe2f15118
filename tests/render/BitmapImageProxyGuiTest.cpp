/*
 * Checks a proxy that wraps a ready-made wxBitmap instead of a file, and the bitmap that image
 * proxies cache beside their scaled pictures. Each test makes its proxies on the heap and ends
 * them with DecRef. The last two tests first set the shared small and large picture limits through
 * the fixture, so the pixel counts and the dropping of bitmaps they check depend on those settings
 * being made before any proxy is used.
 */
#include "render/BitmapImageProxy.h"

#include "support/PendingEvents.h"
#include "TestImageProxy.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>

#include <thread>

namespace {

class BitmapImageProxyGuiTest : public ImageCacheFixture
{
};

wxBitmap* MakeBitmap(const wxSize& size)
{
    return new wxBitmap(CoordinatePicture(size));
}

}

TEST_F(BitmapImageProxyGuiTest, PresentsTheBitmapAsAPicture)
{
    BitmapImageProxy* proxy = new BitmapImageProxy(MakeBitmap(wxSize(40, 20)));
    EXPECT_TRUE(proxy->IsOk());
    EXPECT_EQ(proxy->GetSize(), wxSize(40, 20));
    EXPECT_EQ(proxy->GetOrientation(), 1);
    EXPECT_EQ(proxy->GetFileName(), "<bitmap>");
    const wxImage* whole = proxy->GetImage(wxSize(40, 20));
    // The picture's pixels carry their own position: the column read at x 39 is 39 and the blue
    // value at row 19 is 19, so the full-size picture keeps every pixel in place.
    EXPECT_EQ(ColumnOf(*whole, 39, 0), 39);
    EXPECT_EQ(whole->GetBlue(0, 19), 19);
    // Any other size gives a picture of exactly that size.
    EXPECT_EQ(proxy->GetImage(wxSize(10, 10))->GetSize(), wxSize(10, 10));
    proxy->DecRef();

    // A proxy over no bitmap at all reports itself as not usable.
    BitmapImageProxy* empty = new BitmapImageProxy(nullptr);
    EXPECT_FALSE(empty->IsOk());
    empty->DecRef();
}

TEST_F(BitmapImageProxyGuiTest, BitmapAtItsOwnSizeSharesTheData)
{
    wxBitmap* bitmap = MakeBitmap(wxSize(40, 20));
    BitmapImageProxy* proxy = new BitmapImageProxy(bitmap);
    // At the bitmap's own size the result shares the wrapped bitmap's data, while any other size
    // gives a new scaled bitmap. The caller deletes both.
    wxBitmap* same = proxy->CreateBitmap(wxSize(40, 20));
    EXPECT_TRUE(same->IsSameAs(*bitmap));
    wxBitmap* smaller = proxy->CreateBitmap(wxSize(20, 10));
    EXPECT_FALSE(smaller->IsSameAs(*bitmap));
    EXPECT_EQ(smaller->GetSize(), wxSize(20, 10));
    delete same;
    delete smaller;

    // A copied proxy still hands out bitmaps that share the first one's data.
    BitmapImageProxy* copy = new BitmapImageProxy(*proxy);
    wxBitmap* fromCopy = copy->CreateBitmap(wxSize(40, 20));
    EXPECT_TRUE(fromCopy->IsSameAs(*bitmap));
    delete fromCopy;
    copy->DecRef();
    proxy->DecRef();
}

TEST_F(BitmapImageProxyGuiTest, CachedBitmapIsCountedAndKeptForItsSize)
{
    // With a threshold this high, the 50 × 25 picture counts as small.
    SetLargeImageThreshold(1000000);
    const uint64_t small = GetSmallCachedPixels();
    TestImageProxy* proxy = new TestImageProxy(wxSize(100, 50));
    wxBitmap* bitmap = proxy->GetBitmap(wxSize(50, 25));
    EXPECT_EQ(proxy->GetBitmap(wxSize(50, 25)), bitmap);
    EXPECT_EQ(proxy->GetCachedBitmapSize(), wxSize(50, 25));
    // The bitmap came through the cached picture of the same size.
    EXPECT_EQ(GetSmallCachedPixels(), small + 2 * 50 * 25);
    // Releasing everything takes both the picture and the bitmap out of the small count again.
    proxy->Release(ImageProxy::kReleaseAll);
    EXPECT_EQ(GetSmallCachedPixels(), small);
    proxy->DecRef();
}

TEST_F(BitmapImageProxyGuiTest, BitmapsDroppedOnAWorkerAreDeletedOnTheGuiThread)
{
    // The worker's touch ages the proxy out of the recent list, which drops
    // its bitmap there; the GUI thread deletes it when it handles its events.
    SetLargeImageThreshold(0);
    SetLargeImageCacheLimit(1000);
    TestImageProxy* proxy = new TestImageProxy(wxSize(100, 50));
    proxy->GetBitmap(wxSize(100, 50));
    proxy->Release(ImageProxy::kReleaseAll);
    proxy->GetBitmap(wxSize(100, 50));
    EXPECT_EQ(proxy->GetCachedBitmapSize(), wxSize(100, 50));

    std::thread worker([] {
        TestImageProxy* other = new TestImageProxy(wxSize(10, 10));
        other->GetImage(wxSize(10, 10));
        other->DecRef();
    });
    worker.join();
    // The bitmap has left the proxy as soon as the worker ends, before any event is handled.
    EXPECT_EQ(proxy->GetCachedBitmapSize(), wxSize(0, 0));
    DispatchPendingEvents();
    ImageProxy::DeletePendingBitmaps();
    proxy->DecRef();
}
