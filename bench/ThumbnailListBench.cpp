// The picture list filling in its thumbnails: a folder of camera photos of
// 12 and 24 megapixels listed in an ImageListBox and scrolled through so
// that every row is drawn once, timed from the first paint until every
// thumbnail is decoded, against libvips' `vipsthumbnail -s 150` over the same
// files in one process with VIPS_CONCURRENCY=1 (the list decodes on one
// worker). Target: within 1.0 times. Also prints the longest time the GUI
// thread was busy in one go (a paint or a handled event) meanwhile.
//
// The list needs a display; without one the benchmark runs itself again
// under xvfb-run.
//
// Usage: ThumbnailListBench [photos=300] [pairs=3]
#include "book/StubApplicationShell.h"
#include "controls/GuiStyle.h"
#include "controls/pickers/ImageListBox.h"
#include "render/ImageHandlers.h"
#include "render/ImageProxy.h"
#include "render/PreshrinkImageProxyFactory.h"

#include "support/TempDir.h"
#include "support/XvfbRerun.h"
#include "support/windows/FixtureResources.h"

#include "CameraPhotos.h"
#include "PairedRuns.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

bool AllThumbnailsIn(const ImageListBox& list)
{
    for (size_t row = 0; row < list.GetItemCount(); ++row)
        if (list.GetImage(static_cast<int>(row))->GetCachedImageSize() == wxSize(0, 0))
            return false;
    return true;
}

// One run of the list over the photos: seconds from the first paint until
// every thumbnail is in; the longest GUI-thread step goes to longestStep.
double RunList(const GuiStyle& style, const std::vector<wxString>& photos, double& longestStep)
{
    const int side = wxGetDisplaySize().GetWidth() / 4;
    PreshrinkImageProxyFactory pictures{wxSize(side, side)};
    StubApplicationShell shell(nullptr);
    shell.pictures = &pictures;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Bilder", wxPoint(40, 40), wxSize(340, 800));
    auto* list = new ImageListBox(2, &style, frame, wxID_ANY, wxDefaultPosition, wxSize(320, 770));
    for (const wxString& photo : photos)
        list->AddImageFile(photo, 0);
    frame->Show();

    double longest = 0;
    auto step = [&](const std::function<void()>& work) {
        const Clock::time_point start = Clock::now();
        work();
        longest = std::max(longest, SecondsSince(start));
    };
    const Clock::time_point start = Clock::now();
    const size_t visible = std::max<size_t>(1, list->GetVisibleRowsEnd() - list->GetVisibleRowsBegin());
    for (size_t row = 0; row < photos.size(); row += visible) {
        step([&] {
            list->ScrollToRow(row);
            list->Update();
        });
        step([] { wxTheApp->ProcessPendingEvents(); });
    }
    bool done = false;
    while (!done) {
        step([&] {
            wxTheApp->ProcessPendingEvents();
            done = AllThumbnailsIn(*list);
        });
        if (!done)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const double seconds = SecondsSince(start);
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
    pictures.Purge();
    longestStep = std::max(longestStep, longest);
    return seconds;
}

bool Measure(int count, int pairs)
{
    if (!UseFixtureResources()) {
        std::printf("the fixture resources cannot be read\n");
        return false;
    }
    TempDir large, medium;
    std::vector<wxString> photos = bench::MakeCameraPhotos(large, count / 2, wxSize(6000, 4000));
    const std::vector<wxString> twelve = bench::MakeCameraPhotos(medium, count - count / 2, wxSize(4000, 3000));
    photos.insert(photos.end(), twelve.begin(), twelve.end());
    if (photos.size() != static_cast<size_t>(count)) {
        std::printf("the photos cannot be written\n");
        return false;
    }
    std::printf("%d photos of 24 and 12 megapixels, %d pairs of runs\n", count, pairs);

    GuiStyle style;
    double longestStep = 0;
    TempDir output;
    std::vector<wxString> vips = {"vipsthumbnail", "-s", "150", "-o", output.Path("%s.jpg")};
    vips.insert(vips.begin() + 1, photos.begin(), photos.end());
    setenv("VIPS_CONCURRENCY", "1", 1);
    const bench::Paired result = bench::RunPaired(
        pairs, [&] { return RunList(style, photos, longestStep); },
        [&] { return bench::Seconds([&] { PictureFixtures::Run(vips); }); });
    std::printf("longest GUI-thread step while the thumbnails came in: %.1f ms\n", longestStep * 1000);
    return bench::Report("thumbnail list of camera photos", "vipsthumbnail -s 150 (VIPS_CONCURRENCY=1)", result, 1.0);
}

} // namespace

int main(int argc, char** argv)
{
    if (!RunAgainUnderXvfbWithoutDisplay(argc, argv)) {
        std::printf("xvfb-run cannot be started\n");
        return 1;
    }
    const int count = argc > 1 ? std::max(2, std::atoi(argv[1])) : 300;
    const int pairs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::printf("the toolkit cannot be started\n");
        return 1;
    }
    InstallImageHandlers();
    const bool met = Measure(count, pairs);
    wxEntryCleanup();
    return met ? 0 : 1;
}
