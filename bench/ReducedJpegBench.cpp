// Reduced decoding of 24-megapixel camera-like JPEGs to at most 480 pixels,
// timed per photo against the outside tool that does the same work (target:
// within 1.0 times, the median of paired, alternating runs):
// - the reading step alone (the picture options "MinWidth"/"MinHeight" 480,
//   which decode at 1/8 to 750 × 500) against libjpeg-turbo's
//   `djpeg -scale 1/8` on the same files;
// - the preshrinking proxy's whole path (that read, then shrunk into
//   480 × 480: 480 × 320) against libvips' `vipsthumbnail -s 480`, which
//   makes the same picture.
// The tools are timed as commands, with their start and their output file.
//
// Usage: ReducedJpegBench [photos=4] [pairs=5]
#include "render/ImageCache.h"
#include "render/ImageHandlers.h"
#include "render/PreshrinkImageProxy.h"

#include "support/PictureFixtures.h"
#include "support/TempDir.h"

#include "PairedRuns.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

const wxSize kPhoto(6000, 4000);
const int kPreview = 480;

// Runs decode on every photo; false when one failed.
std::function<bool()> AllPhotos(const std::vector<wxString>& photos, std::function<bool(const wxString&)> decode)
{
    return [&photos, decode] {
        bool ok = true;
        for (const wxString& photo : photos)
            ok = decode(photo) && ok;
        return ok;
    };
}

// The pair's times per photo and its verdict.
bool Compare(const char* what, const char* tool, const bench::Paired& result, size_t photos)
{
    bench::Paired perPhoto = result;
    perPhoto.ours /= photos;
    perPhoto.theirs /= photos;
    return bench::Report(what, tool, perPhoto, 1.0);
}

}

int main(int argc, char** argv)
{
    wxInitializer initializer(argc, argv);
    InstallImageHandlers();
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 4;
    const int pairs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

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
    std::printf("%d photos of %d x %d, %.1f MB each, %d pairs of runs\n", count, kPhoto.x, kPhoto.y,
        double(wxFileName::GetSize(photos[0]).ToDouble()) / 1e6, pairs);

    const bench::Paired reading = bench::RunPairedTimed(
        pairs,
        AllPhotos(photos,
                  [](const wxString& path) {
                      wxImage picture;
                      picture.SetOption("MinWidth", kPreview);
                      picture.SetOption("MinHeight", kPreview);
                      return picture.LoadFile(path, wxBITMAP_TYPE_ANY) && picture.GetWidth() == kPhoto.x / 8;
                  }),
        AllPhotos(photos, [](const wxString& path) {
            return PictureFixtures::Run({"djpeg", "-scale", "1/8", "-outfile", "/dev/null", path}) == 0;
        }));
    const wxString thumbnail = dir.Path("thumb-%s.jpg");
    const bench::Paired preshrink = bench::RunPairedTimed(
        pairs,
        AllPhotos(photos,
                  [](const wxString& path) {
                      PreshrinkImageProxy* proxy =
                          new PreshrinkImageProxy(path, path, wxSize(kPreview, kPreview), wxBITMAP_TYPE_ANY);
                      const bool ok = proxy->GetPreshrunkImage()->GetSize() == wxSize(kPreview, kPreview * 2 / 3);
                      proxy->DecRef();
                      ReleaseLargeImages();
                      return ok;
                  }),
        AllPhotos(photos, [&thumbnail](const wxString& path) {
            return PictureFixtures::Run(
                       {"vipsthumbnail", path, "-s", wxString::Format("%d", kPreview), "-o", thumbnail}) == 0;
        }));
    std::printf("(times per photo)\n");
    const bool readingMet = Compare("reduced JPEG read (750 x 500)", "djpeg -scale 1/8", reading, photos.size());
    const bool preshrinkMet =
        Compare("reduced JPEG preshrunk (480 x 320)", "vipsthumbnail -s 480", preshrink, photos.size());
    return readingMet && preshrinkMet ? 0 : 1;
}
