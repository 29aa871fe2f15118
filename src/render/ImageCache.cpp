#include "render/ImageCache.h"

#include "render/ImageProxy.h"
#include "render/ImageProxyList.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace {

struct Cache {
    // Least recently used first; the cache holds one reference to each.
    std::mutex recentLock;
    ImageProxyList recent;
    // Every live proxy, oldest first, linked through their cache entries.
    std::mutex proxyLock;
    ImageProxy* firstLive = nullptr;
    ImageProxy* lastLive = nullptr;
    // Proxies that aged out of the recent list, without a cache reference.
    std::mutex idleLock;
    ImageProxyList idle;

    std::atomic<int> threshold{0};
    std::atomic<uint64_t> largeLimit{50000000};
    std::atomic<uint64_t> smallLimit{50000000};
    std::atomic<uint64_t> largeCount{0};
    std::atomic<uint64_t> smallCount{0};
    std::atomic<int> quality{wxIMAGE_QUALITY_BICUBIC};
};

Cache& TheCache()
{
    // Never destroyed: proxies may still end during static destruction.
    static Cache* cache = new Cache;
    return *cache;
}

// Cache references taken off the recent list, given back once the cache's
// locks are left and the thread holds no proxy's lock (a proxy that ends
// takes its own lock).
using Released = std::vector<ImageProxy*>;

void GiveBack(const Released& released)
{
    for (ImageProxy* proxy : released)
        ImageProxy::ReleaseWhenUnlocked(proxy);
}

uint64_t PixelCount(const wxSize& size)
{
    if (size.x <= 0 || size.y <= 0)
        return 0;
    return static_cast<uint64_t>(size.x) * static_cast<uint64_t>(size.y);
}

std::atomic<uint64_t>& CounterFor(const wxSize& size)
{
    Cache& cache = TheCache();
    return IsLargeImage(size) ? cache.largeCount : cache.smallCount;
}

// Takes pixels out of a counter without wrapping below zero: a picture added
// before the threshold changed may leave from the other counter.
void Subtract(std::atomic<uint64_t>& counter, uint64_t pixels)
{
    uint64_t current = counter.load();
    while (!counter.compare_exchange_weak(current, current > pixels ? current - pixels : 0)) {
    }
}

// Takes a proxy off a list at its node, if it is on it, in constant time.
void Unlink(ImageProxyList& list, ImageProxyList::compatibility_iterator& node)
{
    if (!node)
        return;
    list.DeleteNode(node);
    node = ImageProxyList::compatibility_iterator();
}

// The caller holds the recent-list lock. The oldest proxy that no other
// thread is using (and that is not keep) gives back its large pictures and
// moves to the idle list; false when there is none.
bool ReleaseOldestCachedImage(Cache& cache, Released& released, const ImageProxy* keep = nullptr)
{
    for (ImageProxyList::compatibility_iterator node = cache.recent.GetFirst(); node; node = node->GetNext()) {
        ImageProxy* proxy = node->GetData();
        if (proxy == keep || !proxy->ReleaseIfUnused(ImageProxy::kReleaseLarge))
            continue;
        ImageCacheEntry& entry = proxy->GetCacheEntry();
        Unlink(cache.recent, entry.recent);
        {
            std::lock_guard<std::mutex> idle(cache.idleLock);
            entry.idle = cache.idle.Append(proxy);
        }
        released.push_back(proxy);
        return true;
    }
    return false;
}

// The caller holds the recent-list lock.
void EnforceLargeBudget(Cache& cache, Released& released)
{
    while (cache.largeCount.load() > cache.largeLimit.load() && !cache.recent.IsEmpty()) {
        if (!ReleaseOldestCachedImage(cache, released))
            return;
    }
}

// Idle proxies give back all their pictures, oldest first, until the small
// counter is within its budget. Proxies on the recent list keep theirs.
void ReleaseSmallCachedImages(Cache& cache)
{
    std::lock_guard<std::mutex> idle(cache.idleLock);
    ImageProxyList::compatibility_iterator node = cache.idle.GetFirst();
    while (node && cache.smallCount.load() > cache.smallLimit.load()) {
        ImageProxyList::compatibility_iterator next = node->GetNext();
        ImageProxy* proxy = node->GetData();
        if (proxy->ReleaseIfUnused(ImageProxy::kReleaseAll))
            Unlink(cache.idle, proxy->GetCacheEntry().idle);
        node = next;
    }
}

// The caller holds the recent-list lock. When every picture is small no
// proxy would ever age out of the recent list, and the small budget would
// bound nothing; so when the idle proxies do not cover the excess, the oldest
// recent ones (never the one being touched) age out and give back theirs.
void EnforceSmallBudget(Cache& cache, const ImageProxy* touched, Released& released)
{
    ReleaseSmallCachedImages(cache);
    while (cache.smallCount.load() > cache.smallLimit.load() && cache.recent.GetCount() > 1) {
        if (!ReleaseOldestCachedImage(cache, released, touched))
            return;
        ReleaseSmallCachedImages(cache);
    }
}

}

void SetImageScaleQuality(int quality)
{
    TheCache().quality = quality;
}

int GetImageScaleQuality()
{
    return TheCache().quality;
}

void SetLargeImageThreshold(int pixels)
{
    TheCache().threshold = pixels;
}

int GetLargeImageThreshold()
{
    return TheCache().threshold;
}

bool IsLargeImage(const wxSize& size)
{
    // In 64 bits: a product above 2^31 must not wrap into a small one.
    return static_cast<int64_t>(size.x) * size.y > TheCache().threshold.load();
}

void SetLargeImageCacheLimit(size_t pixels)
{
    Cache& cache = TheCache();
    cache.largeLimit = pixels;
    Released released;
    {
        std::lock_guard<std::mutex> recent(cache.recentLock);
        EnforceLargeBudget(cache, released);
    }
    GiveBack(released);
}

size_t GetLargeImageCacheLimit()
{
    return TheCache().largeLimit;
}

void SetSmallImageCacheLimit(size_t pixels)
{
    Cache& cache = TheCache();
    cache.smallLimit = pixels;
    ReleaseSmallCachedImages(cache);
}

size_t GetSmallImageCacheLimit()
{
    return TheCache().smallLimit;
}

uint64_t GetLargeCachedPixels()
{
    return TheCache().largeCount;
}

uint64_t GetSmallCachedPixels()
{
    return TheCache().smallCount;
}

wxString FormatImageCacheSettings()
{
    return wxString::Format("Pixel Cache: %luK / %luM / %luM\n", static_cast<unsigned long>(GetLargeImageThreshold()) >> 10,
        static_cast<unsigned long>(GetLargeImageCacheLimit()) >> 20, static_cast<unsigned long>(GetSmallImageCacheLimit()) >> 20);
}

void TouchCachedImage(ImageProxy* proxy)
{
    Cache& cache = TheCache();
    Released released;
    {
        std::lock_guard<std::mutex> recent(cache.recentLock);
        ImageCacheEntry& entry = proxy->GetCacheEntry();
        if (entry.recent) {
            Unlink(cache.recent, entry.recent);
        } else {
            proxy->IncRef();
            std::lock_guard<std::mutex> idle(cache.idleLock);
            Unlink(cache.idle, entry.idle);
        }
        entry.recent = cache.recent.Append(proxy);
        EnforceLargeBudget(cache, released);
        if (cache.smallCount.load() > cache.smallLimit.load())
            EnforceSmallBudget(cache, proxy, released);
    }
    GiveBack(released);
}

void AddCachedPixels(const wxSize& size)
{
    CounterFor(size) += PixelCount(size);
}

void AddCachedPixels(const wxImage& image)
{
    AddCachedPixels(image.GetSize());
}

void AddCachedPixels(const wxBitmap& bitmap)
{
    AddCachedPixels(bitmap.GetSize());
}

void RemoveCachedPixels(const wxSize& size)
{
    Subtract(CounterFor(size), PixelCount(size));
}

void RemoveCachedPixels(const wxImage& image)
{
    RemoveCachedPixels(image.GetSize());
}

void RemoveCachedPixels(const wxBitmap& bitmap)
{
    RemoveCachedPixels(bitmap.GetSize());
}

void RegisterImageProxy(ImageProxy* proxy)
{
    // The proxy joins the idle list only when it first ages out of the
    // recent list: until its first picture it has nothing to give back, and
    // no other thread may reach it while its constructors still run.
    Cache& cache = TheCache();
    ImageCacheEntry& entry = proxy->GetCacheEntry();
    std::lock_guard<std::mutex> proxies(cache.proxyLock);
    entry.previousLive = cache.lastLive;
    entry.nextLive = nullptr;
    entry.live = true;
    (cache.lastLive ? cache.lastLive->GetCacheEntry().nextLive : cache.firstLive) = proxy;
    cache.lastLive = proxy;
}

void UnregisterImageProxy(ImageProxy* proxy)
{
    Cache& cache = TheCache();
    ImageCacheEntry& entry = proxy->GetCacheEntry();
    std::lock_guard<std::mutex> proxies(cache.proxyLock);
    {
        std::lock_guard<std::mutex> idle(cache.idleLock);
        Unlink(cache.idle, entry.idle);
    }
    if (!entry.live)
        return;
    (entry.previousLive ? entry.previousLive->GetCacheEntry().nextLive : cache.firstLive) = entry.nextLive;
    (entry.nextLive ? entry.nextLive->GetCacheEntry().previousLive : cache.lastLive) = entry.previousLive;
    entry.previousLive = nullptr;
    entry.nextLive = nullptr;
    entry.live = false;
}

void ReleaseLargeImages()
{
    Cache& cache = TheCache();
    Released released;
    {
        std::lock_guard<std::mutex> recent(cache.recentLock);
        while (!cache.recent.IsEmpty()) {
            // A proxy another thread is using stays; its next touch ages it.
            if (!ReleaseOldestCachedImage(cache, released))
                break;
        }
    }
    GiveBack(released);
}

void NotifyImageProxiesAtExit()
{
    Cache& cache = TheCache();
    std::lock_guard<std::mutex> proxies(cache.proxyLock);
    for (ImageProxy* proxy = cache.firstLive; proxy; proxy = proxy->GetCacheEntry().nextLive)
        proxy->OnExit();
}
