// The automatic-fill page loading a folder of camera photos: 500 JPEGs of
// 12 megapixels, timed from the confirmed folder until the page shows
// "Bilder: 500" and the thumbnails of the visible rows are drawn, against
// libjpeg-turbo's `djpeg -scale 1/8` over the same files one after the other.
// Target: within 1.0 times. Also prints the time of "Buch gestalten" (filling
// a book of 200 pages with them), the number of JPEG reads at full size
// (expected 0) and the process's peak memory beside the image cache's two
// budgets, sized as the program sizes them.
//
// The page needs a display; without one the benchmark runs itself again
// under xvfb-run (bench::RunWithToolkit).
//
// Usage: AutoFillBench [photos=500] [pairs=3]
#include "app/MemoryRule.h"
#include "book/Book.h"
#include "book/BookFactory.h"
#include "book/StubApplicationShell.h"
#include "controls/GuiStyle.h"
#include "controls/LargeCustomButton.h"
#include "controls/pickers/ImageListBox.h"
#include "dialogs/MainDialog.h"
#include "render/ImageCache.h"
#include "render/ImageHandlers.h"
#include "render/ImageProxy.h"
#include "render/JpegImageHandler.h"
#include "render/PreshrinkImageProxyFactory.h"
#include "workmodes/NewProductRequest.h"
#include "wizard/ContentSelectDialog.h"

#include "support/TempDir.h"
#include "support/windows/FixtureResources.h"
#include "wizard/AutoFillProducts.h"
#include "wizard/PageCountPrices.h"

#include "CameraPhotos.h"
#include "PairedRuns.h"
#include "ProcessMemory.h"
#include "ToolkitBench.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

// The program's JPEG reading step, counting the reads that decode a file
// at its full size (no reduced size asked for, or none possible).
class FullReadCounter : public JpegImageHandler
{
public:
    bool LoadFile(wxImage* image, wxInputStream& stream, bool verbose, int index) override
    {
        const bool ok = JpegImageHandler::LoadFile(image, stream, verbose, index);
        if (ok && !image->HasOption(wxIMAGE_OPTION_ORIGINAL_WIDTH))
            ++fullReads;
        return ok;
    }
    static std::atomic<int> fullReads;
};
std::atomic<int> FullReadCounter::fullReads{0};

void InstallCounter()
{
    if (wxImageHandler* installed = wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxImage::RemoveHandler(installed->GetName());
    wxImage::InsertHandler(new FullReadCounter);
}

// The list draws the page's pictures at once, as bitmaps made from the
// pictures the preload read.
bool VisibleThumbnailsIn(const ImageListBox& list)
{
    for (size_t row = list.GetVisibleRowsBegin(); row < list.GetVisibleRowsEnd(); ++row)
        if (list.GetImage(static_cast<int>(row))->GetCachedBitmapSize() == wxSize(0, 0))
            return false;
    return true;
}

// The book's page for the wizard over a frame, entered.
struct PageRun {
    PageRun(const GuiStyle& style, wxWindow* parent, NewProductRequest& request)
        : host(new MainDialog(false, &style, parent, "Neues Lorvanta erstellen"))
    {
        host->AddPage(new MainDialogPlugin(&style, host));
        page = new ContentSelectDialog(request, &style, host);
        host->AddPage(page);
        host->Show();
        host->Next();
    }
    // The host goes at once, with the list's references to the pictures,
    // so that the next run finds no picture the factory kept.
    ~PageRun() { delete host; }

    MainDialog* host;
    ContentSelectDialog* page;
};

struct Outcome {
    double fillSeconds = 0;
    bool filled = false;
};

// One run of the page over the folder: seconds from the confirmed folder
// until "Bilder: N" and the visible thumbnails are in; with fill, the book
// is then made and timed too.
double RunPage(const GuiStyle& style, wxFrame* frame, StubApplicationShell& shell, const wxString& folder,
               size_t count, bool fill, Outcome& outcome)
{
    // A factory of its own, so that no run finds the pictures another read.
    const int side = MemoryRule::PreshrinkSide(wxGetDisplaySize().GetWidth());
    PreshrinkImageProxyFactory pictures{wxSize(side, side)};
    shell.pictures = &pictures;
    NewProductRequest request(ProductType::Book);
    request.SetPageLayout("buch");
    request.SetCover("hard");
    request.SetPageCountFromPictures(true);
    request.CreateDocument();
    double seconds = -1;
    {
        PageRun run(style, frame, request);
        ImageListBox& list = *run.page->GetPictureList();
        const wxString shown = wxString::Format("Bilder: %zu", count);
        wxWindow* label = run.page->FindWindow(ContentSelectDialog::ID_PICTURE_COUNT);
        const auto start = std::chrono::steady_clock::now();
        run.page->AddImagesFrom(folder);
        while (label->GetLabel() != shown || !VisibleThumbnailsIn(list)) {
            wxYield();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("page run: %.3f s\n", seconds);
        if (fill) {
            dynamic_cast<wxTextCtrl*>(run.page->FindWindow(ContentSelectDialog::ID_TITLE))->ChangeValue("Urlaub");
            outcome.fillSeconds = bench::Seconds([&] { outcome.filled = run.page->OnLeave(); });
        }
    }
    wxTheApp->ProcessPendingEvents();
    request.ReleaseDocument();
    shell.pictures = nullptr;
    return seconds;
}

bool Measure(int count, int pairs)
{
    if (!UseFixtureResources()) {
        std::printf("the fixture resources cannot be read\n");
        return false;
    }
    TempDir photosDir;
    const std::vector<wxString> photos = bench::MakeCameraPhotos(photosDir, count, wxSize(4000, 3000));
    // The originals the photos are linked to go: the folder holds the photos only.
    for (int i = 0; i < 4; ++i)
        wxRemoveFile(photosDir.Path(wxString::Format("camera%d.jpg", i)));
    if (photos.size() != static_cast<size_t>(count)) {
        std::printf("the photos cannot be written\n");
        return false;
    }
    std::printf("%d photos of 12 megapixels, %d pairs of runs\n", count, pairs);

    const unsigned figure = 640;
    const int width = wxGetDisplaySize().GetWidth();
    SetLargeImageThreshold(MemoryRule::LargeImageThreshold(width));
    SetLargeImageCacheLimit(MemoryRule::LargeImageBudget(figure));
    SetSmallImageCacheLimit(MemoryRule::SmallImageBudget(figure));
    const int side = MemoryRule::PreshrinkSide(width);
    PreshrinkImageProxyFactory bookPictures{wxSize(side, side)};
    const BookFactory factory(1, "", "", autofill::MakeAllLayouts(), &bookPictures);
    StubApplicationShell shell(&factory);
    // 500 pictures need 125 to 500 pages at 1 to 4 a page; 200 is the
    // first to take them at 3 a page at most, which the page selects.
    PageCountPrices prices{126, 130, 140, 160, 200};
    shell.prices = &prices;
    GuiStyle style;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Bilder", wxPoint(40, 40), wxSize(400, 300));
    InstallCounter();

    bench::ResetPeak();
    Outcome outcome;
    bool first = true;
    const bench::Paired result = bench::RunPaired(
        pairs,
        [&] {
            const double seconds = RunPage(style, frame, shell, photosDir.GetPath(), photos.size(), first, outcome);
            first = false;
            return seconds;
        },
        [&] {
            return bench::Seconds([&] {
                for (const wxString& photo : photos)
                    PictureFixtures::Run({"djpeg", "-scale", "1/8", "-outfile", "/dev/null", photo});
            });
        });
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
    std::printf("Buch gestalten: %.3f s (%s)\n", outcome.fillSeconds, outcome.filled ? "filled" : "NOT filled");
    std::printf("JPEG reads at full size: %d\n", FullReadCounter::fullReads.load());
    std::printf("peak memory %.0f MiB; image cache budgets %.0f MiB (large) and %.0f MiB (others)\n",
                bench::MiB(bench::StatusBytes("VmHWM")), bench::MiB(GetLargeImageCacheLimit() * 3),
                bench::MiB(GetSmallImageCacheLimit() * 3));
    const bool reads = FullReadCounter::fullReads.load() == 0;
    const bool met = bench::Report("automatic fill loading camera photos", "djpeg -scale 1/8", result, 1.0);
    return met && reads && outcome.filled;
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(bench::ToolkitApp);

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::max(2, std::atoi(argv[1])) : 500;
    const int pairs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    return bench::RunWithToolkit(argc, argv, [count, pairs] {
        InstallImageHandlers();
        return Measure(count, pairs);
    });
}
