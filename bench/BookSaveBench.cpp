// Saving a photo book into its image folder, as SaveBook's worker thread
// does (PersistenceStrategy::Save of the program's strategy):
// - the first save of a book with 300 camera-size photos copies every photo
//   into the new image folder; against `cp` of the same photos into a new
//   folder on the same disc (target: within 1.1 times, the median of paired,
//   alternating runs);
// - a second save of the same book copies nothing (the bytes copied are
//   printed and must be 0) and takes about as long as writing the book file
//   alone through the same writer (target: within 1.5 times).
//
// A save puts the copied pictures and the new book file on the disc before
// the new file replaces the old one, so that a crash of the machine never
// leaves a book naming pictures that were not written. Both references do
// the same: `cp` is followed by `sync -f` of the copies' file system, and
// the book file written alone is flushed to the disc.
//
// The second saves are short (a few milliseconds, most of it the flush to
// the disc) and vary with the machine's load: they run many more pairs, and
// the file system is written back before each side, outside its timing, so
// that no side meets the write-back the run before it left.
//
// Usage: BookSaveBench [photos=300] [pairs of first saves=3] [pairs of second saves=31]
#include "book/StubApplicationShell.h"
#include "book/Book.h"
#include "book/BookFactory.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/elements/ImageElement.h"
#include "book/persistence/BookFiles.h"
#include "book/persistence/PersistenceStrategy.h"
#include "book/persistence/SimpleBookPackager.h"
#include "foundation/FileUtils.h"
#include "foundation/XMLWriter.h"
#include "render/ImageHandlers.h"
#include "render/PreshrinkImageProxyFactory.h"
#include "render/RotatedImageProxy.h"

#include "support/DemoBookFactory.h"
#include "support/JpegDecodeCounter.h"
#include "support/PictureFixtures.h"
#include "support/TempDir.h"

#include "CameraPhotos.h"
#include "PairedRuns.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/file.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

const wxSize kPhoto(4000, 3000);
const unsigned kPageCount = 60;

// A soft-cover book (its spine has no text box, which would need a display)
// with one photo box per photo.
Book* MakeBook(const BookFactory& factory, const std::vector<wxString>& photos)
{
    Book* book = factory.CreateBook("quadrat-30", "", "soft", kPageCount);
    BookRoot& root = book->GetRoot();
    for (size_t i = 0; i < photos.size(); ++i) {
        auto* box = new ImageElement(root, int(i % 5) * 400, int(i / 5 % 4) * 300, 380, 280);
        box->GetImageHolder().SetProxy(new RotatedImageProxy(book->CreateImageProxy(photos[i], photos[i])));
        root.GetPage(unsigned(i % root.GetPageCount()))->AddElement(box);
    }
    return book;
}

std::map<wxString, wxULongLong> FileSizes(const wxString& folder)
{
    std::map<wxString, wxULongLong> sizes;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.IsOpened() && dir.GetFirst(&name, wxEmptyString, wxDIR_FILES); more; more = dir.GetNext(&name))
        sizes[name] = wxFileName(folder, name).GetSize();
    return sizes;
}

// The bytes of the files in the folder that were not there before.
unsigned long long BytesAdded(const std::map<wxString, wxULongLong>& before, const wxString& folder)
{
    unsigned long long added = 0;
    for (const auto& file : FileSizes(folder)) {
        if (!before.count(file.first) && !file.first.EndsWith(".lv"))
            added += file.second.GetValue();
    }
    return added;
}

bool SaveWithStrategy(Book& book, const wxString& path)
{
    std::unique_ptr<PersistenceStrategy> strategy(CreatePersistenceStrategy(path));
    return strategy && strategy->Save(book);
}

// The book file alone: the same writer and a packager that keeps the names.
bool WriteFileAlone(Book& book, const wxString& path)
{
    wxFile file(path, wxFile::write);
    SimpleBookPackager packager(false, "Lorvanta-Designer", "bench");
    bool written = false;
    {
        wxFileOutputStream stream(file);
        XMLWriter writer(&stream);
        written = book.Write(writer, packager) && stream.GetLastError() == wxSTREAM_NO_ERROR;
    }
    return written && file.Flush() && file.Close();
}

}

int main(int argc, char** argv)
{
    wxInitializer initializer(argc, argv);
    InstallImageHandlers();
    JpegDecodeCounter decodes;
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const int pairs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const int secondPairs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 31;

    TempDir dir;
    const std::vector<wxString> photos = bench::MakeCameraPhotos(dir, count, kPhoto);
    PreshrinkImageProxyFactory pictures(wxSize(480, 480));
    std::unique_ptr<BookFactory> factory = MakeDemoBookFactory(&pictures);
    if (photos.empty() || !factory) {
        std::fprintf(stderr, "cannot make the photos or read the demo layouts\n");
        return 1;
    }
    StubApplicationShell shell(factory.get());
    std::printf("%d photos of %d x %d (%llu bytes each on average), %d pairs of first saves, %d of second saves\n",
                count, kPhoto.x, kPhoto.y, static_cast<unsigned long long>(wxFileName(photos[0]).GetSize().GetValue()),
                pairs, secondPairs);

    // Each side's output is removed after its run, outside the timing.
    const wxString document = dir.Path("Buch.lv");
    const wxString copies = dir.Path("Kopie");
    const int decodesBefore = decodes.GetCount();
    const bench::Paired first = bench::RunPaired(
        pairs,
        [&] {
            Book* book = MakeBook(*factory, photos);
            bool saved = false;
            const double seconds = bench::Seconds([&] { saved = SaveWithStrategy(*book, document); });
            book->DecRef();
            pictures.Purge();
            wxRemoveFile(document);
            DeleteFolder(document + "-Dateien");
            return saved ? seconds : -1.0;
        },
        [&] {
            std::vector<wxString> cp = {"cp"};
            cp.insert(cp.end(), photos.begin(), photos.end());
            cp.push_back(copies);
            const std::vector<wxString> sync = {"sync", "-f", copies};
            bool copied = false;
            const double seconds = bench::Seconds([&] {
                copied = wxFileName::Mkdir(copies) && PictureFixtures::Run(cp) == 0 && PictureFixtures::Run(sync) == 0;
            });
            DeleteFolder(copies);
            return copied ? seconds : -1.0;
        });
    std::printf("pictures decoded by the first saves: %d\n", decodes.GetCount() - decodesBefore);
    const bool firstMet = bench::Report("first save, 300 photos", "cp and sync", first, 1.1);

    Book* book = MakeBook(*factory, photos);
    const wxString path = dir.Path("Zweimal.lv");
    if (!SaveWithStrategy(*book, path)) {
        std::fprintf(stderr, "the first save failed\n");
        return 1;
    }
    const wxString images = path + "-Dateien";
    unsigned long long copied = 0;
    // The image folder is looked at before and after each save, outside
    // its timing.
    const std::string folder = dir.GetPath().utf8_string();
    const bench::Paired second = bench::RunPaired(
        secondPairs,
        [&] {
            const auto before = FileSizes(images);
            bench::SettleWrites(folder);
            bool saved = false;
            const double seconds = bench::Seconds([&] { saved = SaveWithStrategy(*book, path); });
            copied += BytesAdded(before, images);
            return saved ? seconds : -1.0;
        },
        [&] {
            bench::SettleWrites(folder);
            bool written = false;
            const double seconds = bench::Seconds([&] { written = WriteFileAlone(*book, dir.Path("allein.lv")); });
            return written ? seconds : -1.0;
        });
    std::printf("bytes copied by the second saves: %llu\n", copied);
    const bool secondMet = bench::Report("second save, nothing to copy", "writing the file alone", second, 1.5);
    book->DecRef();
    pictures.Purge();
    return firstMet && secondMet && copied == 0 ? 0 : 1;
}
