// The picture list filling in its thumbnails: a folder of camera photos of
// 12 and 24 megapixels listed in an ImageListBox and scrolled through so
// that every row is drawn once, timed from the first paint until every
// thumbnail is decoded, against libvips' `vipsthumbnail -s 150` over the same
// files in one process with VIPS_CONCURRENCY=1 (the list decodes on one
// worker). Target: within 1.0 times. Also prints the longest time the GUI
// thread spent in one event of the list (a paint, a scroll or a thumbnail
// report) meanwhile.
//
// The list needs a display; without one the benchmark runs itself again
// under xvfb-run (bench::RunWithToolkit).
//
// Usage: ThumbnailListBench [photos=300] [pairs=3]
#include "book/StubApplicationShell.h"
#include "controls/GuiStyle.h"
#include "controls/pickers/ImageListBox.h"
#include "render/ImageHandlers.h"
#include "render/ImageProxy.h"
#include "render/PreshrinkImageProxyFactory.h"

#include "support/TempDir.h"
#include "support/windows/FixtureResources.h"

#include "CameraPhotos.h"
#include "PairedRuns.h"
#include "ToolkitBench.h"

#include <wx/app.h>
#include <wx/frame.h>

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

// Times every event the list handles (its paints, scrolls and thumbnail
// reports): the longest is the longest time the list held the GUI thread.
class EventTimer : public wxEvtHandler
{
public:
    bool ProcessEvent(wxEvent& event) override
    {
        const Clock::time_point start = Clock::now();
        const bool handled = wxEvtHandler::ProcessEvent(event);
        longest = std::max(longest, SecondsSince(start));
        if (event.GetEventType() == wxEVT_PAINT)
            ++paints;
        return handled;
    }
    double longest = 0;
    int paints = 0;
};

// One run of the list over the photos: seconds from the first paint until
// every thumbnail is in; the longest event the list handled meanwhile goes
// to longestStep.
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
    EventTimer timer;
    list->PushEventHandler(&timer);
    frame->Show();

    const Clock::time_point start = Clock::now();
    const size_t visible = std::max<size_t>(1, list->GetVisibleRowsEnd() - list->GetVisibleRowsBegin());
    // The toolkit paints only from its own event loop: each step yields to
    // it, as the program's main loop would run between two events.
    // Each scrolled page is painted before the next, so every row is drawn.
    for (size_t row = 0; row < photos.size(); row += visible) {
        const int paints = timer.paints;
        list->ScrollToRow(row);
        list->Refresh();
        while (timer.paints == paints) {
            wxYield();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    while (!AllThumbnailsIn(*list)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        wxYield();
    }
    const double seconds = SecondsSince(start);
    list->PopEventHandler();
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
    pictures.Purge();
    longestStep = std::max(longestStep, timer.longest);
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
    std::printf("longest event the list handled while the thumbnails came in: %.1f ms\n", longestStep * 1000);
    return bench::Report("thumbnail list of camera photos", "vipsthumbnail -s 150 (VIPS_CONCURRENCY=1)", result, 1.0);
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(bench::ToolkitApp);

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::max(2, std::atoi(argv[1])) : 300;
    const int pairs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    return bench::RunWithToolkit(argc, argv, [count, pairs] {
        InstallImageHandlers();
        return Measure(count, pairs);
    });
}
