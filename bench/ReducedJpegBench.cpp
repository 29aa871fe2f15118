// Reduced decoding of 24-megapixel camera-like JPEGs to at most 480 pixels,
// timed per photo against libjpeg-turbo's `djpeg -scale 1/8` on the same
// files (the goal: within 1.3 times), and reported beside libvips'
// `vipsthumbnail -s 480`.
//
// Two figures of ours: the reading step alone (the picture options
// "MinWidth"/"MinHeight" 480, which decode at 1/8 to 750 × 500, the same
// work djpeg does), and the preshrinking proxy's whole path (that read, then
// shrunk into 480 × 480: 480 × 320, what vipsthumbnail makes).
//
// Usage: ReducedJpegBench [photos=4] [rounds=5]
#include "render/ImageCache.h"
#include "render/ImageHandlers.h"
#include "render/PreshrinkImageProxy.h"

#include "support/PictureFixtures.h"
#include "support/TempDir.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

const wxSize kPhoto(6000, 4000);
const int kPreview = 480;

double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The median over rounds of the time per photo.
double PerPhoto(const std::vector<wxString>& photos, int rounds, const std::function<bool(const wxString&)>& decode)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        bool ok = true;
        const double total = Seconds([&] {
            for (const wxString& photo : photos)
                ok = decode(photo) && ok;
        });
        if (!ok) {
            std::fprintf(stderr, "a decode failed\n");
            std::exit(1);
        }
        times.push_back(total / photos.size());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}

int main(int argc, char** argv)
{
    wxInitializer initializer(argc, argv);
    InstallImageHandlers();
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 4;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    TempDir dir;
    std::vector<wxString> photos;
    for (int i = 0; i < count; ++i) {
        const wxString path = dir.Path(wxString::Format("photo%d.jpg", i));
        if (!PictureFixtures::SaveJpeg(PictureFixtures::Pattern(kPhoto, unsigned(i + 1)), path, 92)) {
            std::fprintf(stderr, "cannot write %s\n", static_cast<const char*>(path.utf8_str()));
            return 1;
        }
        photos.push_back(path);
    }
    std::printf("%d photos of %d x %d, %.1f MB each on average, median of %d rounds\n", count, kPhoto.x, kPhoto.y,
        double(wxFileName::GetSize(photos[0]).ToDouble()) / 1e6, rounds);

    const double reading = PerPhoto(photos, rounds, [](const wxString& path) {
        wxImage picture;
        picture.SetOption("MinWidth", kPreview);
        picture.SetOption("MinHeight", kPreview);
        return picture.LoadFile(path, wxBITMAP_TYPE_ANY) && picture.GetWidth() == kPhoto.x / 8;
    });
    const double preshrink = PerPhoto(photos, rounds, [](const wxString& path) {
        PreshrinkImageProxy* proxy = new PreshrinkImageProxy(path, path, wxSize(kPreview, kPreview), wxBITMAP_TYPE_ANY);
        const bool ok = proxy->GetPreshrunkImage()->GetSize() == wxSize(kPreview, kPreview * 2 / 3);
        proxy->DecRef();
        ReleaseLargeImages();
        return ok;
    });
    const double djpeg = PerPhoto(photos, rounds, [](const wxString& path) {
        return PictureFixtures::Run({"djpeg", "-scale", "1/8", "-outfile", "/dev/null", path}) == 0;
    });
    const wxString thumbnail = dir.Path("thumb-%s.jpg");
    const double vips = PerPhoto(photos, rounds, [&thumbnail](const wxString& path) {
        return PictureFixtures::Run({"vipsthumbnail", path, "-s", wxString::Format("%d", kPreview), "-o", thumbnail}) == 0;
    });

    std::printf("%-44s %9s %8s\n", "", "ms/photo", "ratio");
    std::printf("%-44s %9.1f %8s\n", "djpeg -scale 1/8 (750 x 500)", djpeg * 1e3, "1.00");
    std::printf("%-44s %9.1f %8.2f\n", "reading step, MinWidth 480 (750 x 500)", reading * 1e3, reading / djpeg);
    std::printf("%-44s %9.1f %8.2f\n", "preshrinking proxy, 480 x 480 (480 x 320)", preshrink * 1e3, preshrink / djpeg);
    std::printf("%-44s %9.1f %8.2f\n", "vipsthumbnail -s 480 (480 x 320)", vips * 1e3, vips / djpeg);
    const double worst = std::max(reading, preshrink) / djpeg;
    std::printf("goal: within 1.30 of djpeg: %s (%.2f)\n", worst <= 1.3 ? "met" : "MISSED", worst);
    return 0;
}
