#include "TestImageProxy.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ImageCacheTest : public ImageCacheFixture
{
};

}

TEST_F(ImageCacheTest, LargeMeansMorePixelsThanTheThreshold)
{
    SetLargeImageThreshold(0);
    EXPECT_TRUE(IsLargeImage(wxSize(1, 1)));
    EXPECT_FALSE(IsLargeImage(wxSize(0, 0)));
    SetLargeImageThreshold(409600);
    EXPECT_FALSE(IsLargeImage(wxSize(640, 640)));
    EXPECT_TRUE(IsLargeImage(wxSize(641, 640)));
    // A product beyond 32 bits stays large.
    EXPECT_TRUE(IsLargeImage(wxSize(70000, 70000)));
}

TEST_F(ImageCacheTest, TouchingAnotherProxyAgesOutTheOldestWhenTheLargeBudgetIsExceeded)
{
    SetLargeImageThreshold(0);
    SetLargeImageCacheLimit(1000);
    TestImageProxy* first = new TestImageProxy(wxSize(200, 200));
    TestImageProxy* second = new TestImageProxy(wxSize(200, 200));
    first->GetImage(wxSize(100, 100));
    EXPECT_EQ(first->GetRefCount(), 2);
    EXPECT_EQ(GetLargeCachedPixels(), 10000u);

    TouchCachedImage(second);
    EXPECT_EQ(first->GetCachedImageSize(), wxSize(0, 0));
    EXPECT_EQ(first->GetRefCount(), 1);
    EXPECT_EQ(second->GetRefCount(), 2);
    EXPECT_EQ(GetLargeCachedPixels(), 0u);
    first->DecRef();
    second->DecRef();
}

TEST_F(ImageCacheTest, ProxyHeldOnlyByTheCacheEndsWhenItAgesOut)
{
    SetLargeImageThreshold(0);
    SetLargeImageCacheLimit(1000);
    bool deleted = false;
    TestImageProxy* first = new TestImageProxy(wxSize(200, 200), &deleted);
    first->GetImage(wxSize(100, 100));
    first->DecRef();
    EXPECT_FALSE(deleted);

    TestImageProxy* second = new TestImageProxy(wxSize(200, 200));
    second->GetImage(wxSize(10, 10));
    EXPECT_TRUE(deleted);
    second->DecRef();
}

TEST_F(ImageCacheTest, TouchingTheMostRecentProxyTakesNoFurtherReference)
{
    TestImageProxy* proxy = new TestImageProxy(wxSize(50, 50));
    TouchCachedImage(proxy);
    EXPECT_EQ(proxy->GetRefCount(), 2);
    TouchCachedImage(proxy);
    EXPECT_EQ(proxy->GetRefCount(), 2);
    ReleaseLargeImages();
    EXPECT_EQ(proxy->GetRefCount(), 1);
    proxy->DecRef();
}

TEST_F(ImageCacheTest, SmallBudgetTakesIdleProxiesInOrderAndLeavesRecentOnes)
{
    // Pictures of 10 × 10 are small, 100 × 100 large. Four proxies make a
    // small picture each, then a large one pushes the first three out of
    // the recent list into the idle list.
    SetLargeImageThreshold(1000);
    SetLargeImageCacheLimit(5000);
    std::vector<TestImageProxy*> proxies;
    for (int i = 0; i < 4; ++i) {
        proxies.push_back(new TestImageProxy(wxSize(200, 200)));
        proxies.back()->GetImage(wxSize(10, 10));
    }
    TestImageProxy* big = new TestImageProxy(wxSize(200, 200));
    big->GetImage(wxSize(100, 100));
    TouchCachedImage(proxies[3]);
    // That touch aged out the first three (nothing large to give back) and
    // the big one (its large picture went).
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(proxies[i]->GetRefCount(), 1) << i;
    EXPECT_EQ(proxies[3]->GetRefCount(), 2);
    EXPECT_EQ(GetLargeCachedPixels(), 0u);
    EXPECT_EQ(GetSmallCachedPixels(), 400u);

    // 400 pixels against a budget of 250: the first two idle proxies go,
    // the third and the recent one keep theirs.
    SetSmallImageCacheLimit(250);
    EXPECT_EQ(proxies[0]->GetCachedImageSize(), wxSize(0, 0));
    EXPECT_EQ(proxies[1]->GetCachedImageSize(), wxSize(0, 0));
    EXPECT_EQ(proxies[2]->GetCachedImageSize(), wxSize(10, 10));
    EXPECT_EQ(proxies[3]->GetCachedImageSize(), wxSize(10, 10));
    EXPECT_EQ(GetSmallCachedPixels(), 200u);

    for (TestImageProxy* proxy : proxies)
        proxy->DecRef();
    big->DecRef();
}

TEST_F(ImageCacheTest, SmallBudgetHoldsWhenEveryPictureIsSmall)
{
    // No picture is large, so nothing ever leaves the recent list for the
    // large budget; the small budget still bounds the cached pixels.
    SetLargeImageThreshold(1000000);
    SetSmallImageCacheLimit(250);
    std::vector<TestImageProxy*> proxies;
    for (int i = 0; i < 10; ++i) {
        proxies.push_back(new TestImageProxy(wxSize(100, 100)));
        proxies.back()->GetImage(wxSize(10, 10));
        // The newest picture is counted after its touch.
        EXPECT_LE(GetSmallCachedPixels(), 250u + 100u) << i;
    }
    EXPECT_EQ(proxies.back()->GetCachedImageSize(), wxSize(10, 10));
    EXPECT_EQ(proxies.front()->GetCachedImageSize(), wxSize(0, 0));
    for (TestImageProxy* proxy : proxies)
        proxy->DecRef();
}

TEST_F(ImageCacheTest, ReleaseLargeImagesEmptiesTheRecentList)
{
    SetLargeImageThreshold(100);
    std::vector<TestImageProxy*> proxies;
    for (int i = 0; i < 3; ++i) {
        proxies.push_back(new TestImageProxy(wxSize(100, 100)));
        proxies.back()->GetImage(wxSize(50, 50));
        proxies.back()->GetScaledImage(wxRect(0, 0, 5, 5), wxSize(5, 5));
    }
    const uint64_t small = GetSmallCachedPixels();
    ReleaseLargeImages();
    EXPECT_EQ(GetLargeCachedPixels(), 0u);
    EXPECT_EQ(GetSmallCachedPixels(), small);
    for (TestImageProxy* proxy : proxies) {
        EXPECT_EQ(proxy->GetRefCount(), 1);
        EXPECT_EQ(proxy->GetCachedScaledImageSize(), wxSize(5, 5));
        proxy->DecRef();
    }
}

TEST_F(ImageCacheTest, LoweringTheLargeBudgetReleasesAtOnce)
{
    SetLargeImageThreshold(0);
    TestImageProxy* proxy = new TestImageProxy(wxSize(100, 100));
    proxy->GetImage(wxSize(100, 100));
    SetLargeImageCacheLimit(10000);
    EXPECT_EQ(proxy->GetCachedImageSize(), wxSize(100, 100));
    SetLargeImageCacheLimit(9999);
    EXPECT_EQ(proxy->GetCachedImageSize(), wxSize(0, 0));
    EXPECT_EQ(proxy->GetRefCount(), 1);
    proxy->DecRef();
}

TEST_F(ImageCacheTest, CounterDoesNotWrapWhenTheThresholdChangedInBetween)
{
    SetLargeImageThreshold(0);
    TestImageProxy* proxy = new TestImageProxy(wxSize(100, 100));
    const uint64_t small = GetSmallCachedPixels();
    proxy->GetImage(wxSize(10, 10));
    SetLargeImageThreshold(1000000);
    proxy->Release(ImageProxy::kReleaseAll);
    EXPECT_LE(GetSmallCachedPixels(), small);
    proxy->DecRef();
    // The 100 pixels are still in the large counter: take them out.
    SetLargeImageThreshold(0);
    RemoveCachedPixels(wxSize(10, 10));
}

TEST_F(ImageCacheTest, SettingsText)
{
    SetLargeImageThreshold(480 * 480);
    SetLargeImageCacheLimit(size_t(640 * 60 / 300) << 20);
    SetSmallImageCacheLimit(size_t(640 * 40 / 300) << 20);
    EXPECT_EQ(FormatImageCacheSettings(), "Pixel Cache: 225K / 128M / 85M\n");
}

TEST_F(ImageCacheTest, EveryLiveProxyHearsOfTheEnd)
{
    struct ExitProxy : TestImageProxy {
        using TestImageProxy::TestImageProxy;
        void OnExit() override { ++exits; }
        int exits = 0;
    };
    ExitProxy* first = new ExitProxy(wxSize(10, 10));
    ExitProxy* second = new ExitProxy(wxSize(10, 10));
    NotifyImageProxiesAtExit();
    EXPECT_EQ(first->exits, 1);
    EXPECT_EQ(second->exits, 1);
    first->DecRef();
    second->DecRef();
}

TEST_F(ImageCacheTest, AnEndedProxyIsNoLongerReached)
{
    struct CountingProxy : TestImageProxy {
        explicit CountingProxy(int& exits) : TestImageProxy(wxSize(10, 10)), m_exits(exits) {}
        void OnExit() override { ++m_exits; }
        int& m_exits;
    };
    // Proxies end in the middle, at the front and at the back of the live
    // ones; an ended proxy reached would count again, or crash.
    int exits[4] = {0, 0, 0, 0};
    CountingProxy* proxies[4];
    for (int i = 0; i < 3; ++i)
        proxies[i] = new CountingProxy(exits[i]);
    proxies[1]->DecRef();
    NotifyImageProxiesAtExit();
    proxies[0]->DecRef();
    proxies[3] = new CountingProxy(exits[3]);
    NotifyImageProxiesAtExit();
    proxies[3]->DecRef();
    NotifyImageProxiesAtExit();
    proxies[2]->DecRef();
    NotifyImageProxiesAtExit();
    EXPECT_EQ(exits[0], 1);
    EXPECT_EQ(exits[1], 0);
    EXPECT_EQ(exits[2], 3);
    EXPECT_EQ(exits[3], 1);
}
