// Showing and releasing a document's pictures: for 100, 1,000 and 10,000
// pictures, the time per picture to show it (a caching factory files a proxy
// under its name, the proxy makes a small picture, which moves it to the
// recent end of the image cache) and to release them all as closing a
// document does (the holders let go, the large pictures go back, the factory
// purges). The cache unlinks a proxy in constant time and a purge mends the
// key order once, so the time per picture stays flat apart from the memory
// caches (10,000 proxies no longer fit in them): the target is that it grows
// by at most 3 times from 1,000 to 10,000 pictures, where quadratic work
// grows 10 times. Each figure is the median of several runs, in the thread's CPU
// time: on a busy machine the wall time of a longer run also counts the time
// slices other processes got.
//
// Usage: ImageReleaseBench [runs=5]
#include "render/CachingImageProxyFactory.h"
#include "render/ImageCache.h"
#include "render/ImageProxy.h"

#include "PairedRuns.h"

#include <wx/image.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

namespace {

const wxSize kPicture(8, 8);

// A picture made in memory, so that only the cache's own work is timed.
class MemoryProxy : public ImageProxy
{
public:
    explicit MemoryProxy(const wxString& name) : m_name(name) {}

    wxImage* LoadImage(const wxSize& size) override { return new wxImage(size.x, size.y, true); }
    bool IsOk() override { return true; }
    const wxString& GetFileName() override { return m_name; }
    wxSize GetSize() override { return kPicture; }
    int GetOrientation() override { return 1; }

private:
    wxString m_name;
};

class MemoryFactory : public CachingImageProxyFactory
{
public:
    ImageProxy* CreateProxy(const wxString& fileName, const wxString&, wxBitmapType) override
    {
        return new MemoryProxy(fileName);
    }
};

double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double CpuSeconds(const std::function<void()>& run)
{
    const double start = ThreadCpuSeconds();
    run();
    return ThreadCpuSeconds() - start;
}

struct Times {
    double show = 0;    // seconds per picture
    double release = 0; // seconds per picture
};

Times Measure(int count, int runs)
{
    std::vector<wxString> names;
    for (int i = 0; i < count; ++i)
        names.push_back(wxString::Format("/home/benutzer/Bilder/Urlaub/IMG_%05d.jpg", i));
    std::vector<double> shows, releases;
    for (int run = 0; run < runs; ++run) {
        MemoryFactory factory;
        std::vector<ImageProxy*> held;
        held.reserve(count);
        shows.push_back(CpuSeconds([&] {
            for (const wxString& name : names) {
                ImageProxy* proxy = factory.GetProxy(name, name, wxBITMAP_TYPE_ANY);
                proxy->GetImage(kPicture);
                held.push_back(proxy);
            }
        }) / count);
        releases.push_back(CpuSeconds([&] {
            for (ImageProxy* proxy : held)
                proxy->DecRef();
            ReleaseLargeImages();
            factory.Purge();
        }) / count);
    }
    return {bench::Median(shows), bench::Median(releases)};
}

}

int main(int argc, char** argv)
{
    wxInitializer initializer(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // Every picture is large and the budgets hold them all: showing never
    // releases, closing releases everything.
    SetLargeImageThreshold(0);
    SetLargeImageCacheLimit(size_t(1) << 40);
    SetSmallImageCacheLimit(size_t(1) << 40);
    std::printf("%10s %16s %16s\n", "pictures", "show us/picture", "release us/picture");
    std::vector<Times> times;
    for (int count : {100, 1000, 10000}) {
        times.push_back(Measure(count, runs));
        std::printf("%10d %16.3f %16.3f\n", count, times.back().show * 1e6, times.back().release * 1e6);
    }
    const bool show = bench::Verdict("picture show, 10,000 against 1,000", times[2].show / times[1].show, 3.0);
    const bool release =
        bench::Verdict("picture release, 10,000 against 1,000", times[2].release / times[1].release, 3.0);
    return show && release ? 0 : 1;
}
