// A thousand 24-megapixel pictures asked for at preview size, as a document
// full of photos does: the process's peak memory must stay within the image
// cache's two pixel budgets, counted at 4 bytes a pixel, plus a fixed base.
// The cache is set up as the application does at start-up: budgets from the
// memory figure, threshold and preshrink size from a quarter of the display
// width. Every proxy stays held, as the document holds them.
//
// The base is the resident memory before the first picture plus a fixed
// allowance for one decode in flight (the file's bytes, the library's
// buffers, the reduced read before it is shrunk).
//
// The default memory figure makes both budgets much smaller than the
// workload (the pictures of all proxies together need about five times the
// bound), so that the benchmark fails when the cache does not release. The
// verdict's ratio is the growth of the peak over the base against the bound's.
//
// Usage: ImageMemoryBench [pictures=1000] [memory figure in MB=160] [display width=1920]
#include "render/ImageCache.h"
#include "render/ImageHandlers.h"
#include "render/ImageProxy.h"
#include "render/PreshrinkImageProxyFactory.h"

#include "support/PictureFixtures.h"
#include "support/TempDir.h"

#include "PairedRuns.h"
#include "ProcessMemory.h"

#include <wx/image.h>
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const wxSize kPhoto(6000, 4000);
const int kDistinctFiles = 4;
const uint64_t kAllowance = uint64_t(32) << 20;
}

int main(int argc, char** argv)
{
    wxInitializer initializer(argc, argv);
    InstallImageHandlers();
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const unsigned figure = argc > 2 ? unsigned(std::max(1, std::atoi(argv[2]))) : 160;
    const int displayWidth = argc > 3 ? std::max(4, std::atoi(argv[3])) : 1920;

    // A few distinct photos under a thousand names (hard links): one proxy
    // per name, as for a thousand different files.
    TempDir dir;
    std::vector<wxString> sources;
    for (int i = 0; i < kDistinctFiles; ++i) {
        sources.push_back(dir.Path(wxString::Format("source%d.jpg", i)));
        if (!PictureFixtures::SaveJpeg(PictureFixtures::Pattern(kPhoto, unsigned(i + 1)), sources.back(), 92))
            return 1;
    }
    std::vector<wxString> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(dir.Path(wxString::Format("photo%04d.jpg", i)));
        if (link(sources[i % kDistinctFiles].utf8_str(), names.back().utf8_str()) != 0)
            return 1;
    }

    const int quarter = displayWidth / 4;
    const size_t largeBudget = size_t(figure * 60 / 300) << 20;
    const size_t smallBudget = size_t(figure * 40 / 300) << 20;
    SetLargeImageThreshold(quarter * quarter);
    SetLargeImageCacheLimit(largeBudget);
    SetSmallImageCacheLimit(smallBudget);
    PreshrinkImageProxyFactory factory(wxSize(quarter, quarter));
    const wxSize preview(quarter, quarter * kPhoto.y / kPhoto.x);

    const bool peakReset = bench::ResetPeak();
    const uint64_t base = bench::StatusBytes("VmRSS");
    const auto start = std::chrono::steady_clock::now();
    std::vector<ImageProxy*> held;
    for (const wxString& name : names) {
        ImageProxy* proxy = factory.GetProxy(name, name, wxBITMAP_TYPE_ANY);
        if (proxy->GetImage(preview)->GetSize() != preview)
            return 1;
        held.push_back(proxy);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const uint64_t peak = bench::StatusBytes("VmHWM");

    const uint64_t budgets = (uint64_t(largeBudget) + smallBudget) * 4;
    const uint64_t bound = base + budgets + kAllowance;
    // Each proxy keeps its preshrunk picture and the preview cut from it.
    const uint64_t unbounded = uint64_t(count) * 2 * uint64_t(preview.x) * preview.y;
    std::printf("%d pictures of %d x %d at preview size %d x %d, memory figure %u MB, display width %d\n", count, kPhoto.x, kPhoto.y,
        preview.x, preview.y, figure, displayWidth);
    std::printf("budgets: large %zu + small %zu pixels (%.0f MiB at 4 bytes a pixel), threshold %d pixels\n", largeBudget, smallBudget,
        bench::MiB(budgets), quarter * quarter);
    std::printf("counted at the end: large %llu, small %llu pixels\n", static_cast<unsigned long long>(GetLargeCachedPixels()),
        static_cast<unsigned long long>(GetSmallCachedPixels()));
    std::printf("counted had nothing been released: %llu pixels (%.1f times the small budget)\n",
        static_cast<unsigned long long>(unbounded), double(unbounded) / smallBudget);
    std::printf("resident before %.0f MiB, peak %.0f MiB%s, bound %.0f MiB (base + budgets + %.0f MiB allowance)\n", bench::MiB(base), bench::MiB(peak),
        peakReset ? "" : " (peak since start)", bench::MiB(bound), bench::MiB(kAllowance));
    std::printf("%.1f ms per picture\n", seconds * 1e3 / count);
    const bool met = bench::Verdict("picture memory, peak against bound", double(peak > base ? peak - base : 0) / double(bound - base), 1.0);

    for (ImageProxy* proxy : held)
        proxy->DecRef();
    ReleaseLargeImages();
    factory.Purge();
    return met ? 0 : 1;
}
