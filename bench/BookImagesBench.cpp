// The picture check a document goes through whenever it is opened, saved or
// ordered: Book::CheckImages (missing and changed files) and
// Book::CollectImages (the names of the pictures used) over a photo book of
// 2,000 picture boxes on camera-size JPEG files (6000 × 4000), against
// ImageMagick's `identify -ping`, which reads only the files' headers, over
// the same files (target: within 1.0 times, the median of paired,
// alternating runs). Neither check may decode a picture: the number of JPEG
// decodes during the checks is printed and must be 0.
//
// The book is made as the application makes it: the demo tenant's layouts
// through the book factory, the program's preshrinking picture factory, and
// every picture's file time recorded as the book reader does, without
// reading the picture. The boxes show a few distinct photos under 2,000 file
// names (hard links), so that every box has its own file and proxy.
//
// Usage: BookImagesBench [boxes=2000] [pairs=5]
#include "book/Book.h"
#include "book/BookFactory.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/elements/ImageElement.h"
#include "render/ImageHandlers.h"
#include "render/PreshrinkImageProxyFactory.h"
#include "render/RotatedImageProxy.h"

#include "support/DemoBookFactory.h"
#include "support/JpegDecodeCounter.h"
#include "support/PictureFixtures.h"
#include "support/TempDir.h"

#include "CameraPhotos.h"
#include "PairedRuns.h"

#include <wx/image.h>
#include <wx/init.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const wxSize kPhoto(6000, 4000);
const int kDistinctPhotos = 4;
const unsigned kPageCount = 96;

// Spreads the photos over the book's inner pages, one box each, with their
// file times recorded.
void PlacePhotos(Book& book, const std::vector<wxString>& photos)
{
    BookRoot& root = book.GetRoot();
    for (size_t i = 0; i < photos.size(); ++i) {
        auto* box = new ImageElement(root, int(i % 5) * 400, int(i / 5 % 4) * 300, 380, 280);
        auto* picture = new RotatedImageProxy(book.CreateImageProxy(photos[i], photos[i]));
        picture->GetModificationTime();
        box->GetImageHolder().SetProxy(picture);
        root.GetPage(unsigned(i % root.GetPageCount()))->AddElement(box);
    }
}

}

int main(int argc, char** argv)
{
    wxInitializer initializer(argc, argv);
    InstallImageHandlers();
    JpegDecodeCounter decodeCounter;
    const int boxes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    const int pairs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    TempDir dir;
    const std::vector<wxString> photos = bench::MakeCameraPhotos(dir, boxes, kPhoto, kDistinctPhotos);
    PreshrinkImageProxyFactory pictures(wxSize(480, 480));
    std::unique_ptr<BookFactory> factory = MakeDemoBookFactory(&pictures);
    if (photos.empty() || !factory) {
        std::fprintf(stderr, "cannot make the photos or read the demo layouts\n");
        return 1;
    }
    // A soft cover: its spine carries no text box, which would need a display.
    Book* book = factory->CreateBook("quadrat-30", "", "soft", kPageCount);
    PlacePhotos(*book, photos);
    std::printf("%d picture boxes on %d distinct photos of %d x %d, %d pairs of runs\n", boxes, kDistinctPhotos,
                kPhoto.x, kPhoto.y, pairs);

    std::vector<wxString> identify = {"identify", "-ping"};
    identify.insert(identify.end(), photos.begin(), photos.end());
    const int decodesBefore = decodeCounter.GetCount();
    const bench::Paired result = bench::RunPairedTimed(
        pairs,
        [&] {
            wxArrayString missing, changed;
            book->CheckImages(&missing, &changed);
            book->CollectImages();
            return missing.IsEmpty() && changed.IsEmpty() && book->GetImageNames().GetCount() == photos.size();
        },
        [&] { return PictureFixtures::Run(identify) == 0; });
    const int decodes = decodeCounter.GetCount() - decodesBefore;
    std::printf("pictures decoded by the checks: %d\n", decodes);
    const bool met = bench::Report("CheckImages + CollectImages (2,000 boxes)", "identify -ping", result, 1.0);

    book->DecRef();
    pictures.Purge();
    return met && decodes == 0 ? 0 : 1;
}
