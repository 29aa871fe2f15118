// The order package of a large photo book: 200 pages with 400 camera JPEGs
// (2 megapixels, made by the benchmark), each stored whole as the book
// writer hands it over. Measured: the package's zip writing (the export
// job's steps, from opening the archive to closing it) against `zip -6`
// over the same pictures and a book file of the same size, in the same run;
// target at least 4 times faster on 8 cores (a ratio of 0.25), the median
// of paired, alternating runs. The machine's core count is printed, and the
// whole export's time (writing "book.dat" included) and peak memory.
//
// Usage: PackageExportBench [pairs=3]
#include "book/Book.h"
#include "book/BookFactory.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/elements/ImageElement.h"
#include "book/persistence/SimpleBookPackager.h"
#include "foundation/EntryDeflater.h"
#include "foundation/ProgressMonitor.h"
#include "foundation/XMLWriter.h"
#include "order/export/PackageExporter.h"
#include "order/export/RunExporter.h"
#include "render/BuiltinObjects.h"
#include "render/ImageHandlers.h"
#include "render/PreshrinkImageProxyFactory.h"
#include "render/RotatedImageProxy.h"

#include "support/DemoBookFactory.h"
#include "support/PictureFixtures.h"
#include "support/RunTool.h"
#include "support/TempDir.h"

#include "PairedRuns.h"
#include "ProcessMemory.h"

#include <wx/filefn.h>
#include <wx/init.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr unsigned kPages = 200;
constexpr unsigned kPhotos = 400;
constexpr unsigned kDistinctPhotos = 20;
const wxSize kPhoto(1632, 1224);

// kPhotos files over a few distinct photos (copies, so that each is read
// from its own file); empty when one cannot be made.
std::vector<wxString> MakePhotos(const TempDir& dir)
{
    std::vector<wxString> distinct;
    for (unsigned i = 0; i < kDistinctPhotos; ++i) {
        const wxString path = dir.Path(wxString::Format("camera%u.jpg", i));
        if (!PictureFixtures::SavePatternJpeg(path, kPhoto, i + 1, 92))
            return {};
        distinct.push_back(path);
    }
    std::vector<wxString> photos;
    for (unsigned i = 0; i < kPhotos; ++i) {
        const wxString path = dir.Path(wxString::Format("IMG_%04u.jpg", i));
        if (!wxCopyFile(distinct[i % kDistinctPhotos], path))
            return {};
        photos.push_back(path);
    }
    return photos;
}

// Two photos on every inner page, in boxes large enough that each is stored whole.
void PlacePhotos(Book& book, const std::vector<wxString>& photos)
{
    BookRoot& root = book.GetRoot();
    for (size_t i = 0; i < photos.size(); ++i) {
        const int second = int(i % 2);
        auto* box = new ImageElement(root, 60 + second * 100, 60 + second * 1300, 1500, 1125);
        auto* picture = new RotatedImageProxy(book.CreateImageProxy(photos[i], photos[i]));
        box->GetImageHolder().SetProxy(picture);
        root.GetPage(unsigned(i / 2 % root.GetPageCount()))->AddElement(box);
    }
}

bool SaveBook(Book& book, const wxString& path)
{
    SimpleBookPackager packager(false, "Lorvanta Designer", "2.12.3.0");
    wxFileOutputStream stream(path);
    bool written;
    {
        XMLWriter writer(&stream);
        written = stream.IsOk() && book.Write(writer, packager);
    }
    book.SetPath(path);
    return written && stream.Close();
}

// The job's steps only: the archive opened, every entry stored, closed.
bool WritePackage(PackageExporter& exporter)
{
    if (!exporter.Start())
        return false;
    for (int step = 0; step < exporter.GetStepCount(); ++step) {
        if (!exporter.Next()) {
            exporter.Cancel();
            return false;
        }
    }
    return exporter.End();
}

double TimedPackage(Book& book)
{
    PackageExporter exporter(&book, "Lorvanta Designer", "2.12.3.0");
    ProgressMonitor monitor;
    if (!exporter.PrepareOnce(monitor))
        return -1;
    bool written = false;
    const double seconds = bench::Seconds([&] { written = WritePackage(exporter); });
    exporter.RemoveFiles();
    return written ? seconds : -1;
}

double TimedZip(const std::string& archive, const std::string& names)
{
    std::remove(archive.c_str());
    bool zipped = false;
    const double seconds =
        bench::Seconds([&] { zipped = RunTool({"zip", "-6", "-q", "-j", "-@", archive}, names) == 0; });
    std::remove(archive.c_str());
    return zipped ? seconds : -1;
}

bool Measure(int pairs)
{
    TempDir dir;
    const std::vector<wxString> photos = MakePhotos(dir);
    PreshrinkImageProxyFactory pictures(wxSize(480, 480));
    std::unique_ptr<BookFactory> factory = MakeDemoBookFactory(&pictures);
    if (photos.empty() || !factory) {
        std::printf("cannot make the photos or read the demo layouts\n");
        return false;
    }
    // A soft cover: its spine carries no text box, which would need a display.
    Book* book = factory->CreateBook("quadrat-30", "", "soft", kPages);
    PlacePhotos(*book, photos);
    const wxString saved = dir.Path("fotobuch.lv");
    const wxString bookData = dir.Path("book.dat");
    if (!SaveBook(*book, bookData) || !SaveBook(*book, saved)) {
        std::printf("cannot save the book\n");
        book->DecRef();
        return false;
    }
    uint64_t bytes = 0;
    std::string names = bookData.utf8_string() + "\n" + saved.utf8_string() + "\n";
    for (const wxString& photo : photos) {
        names += photo.utf8_string() + "\n";
        bytes += std::filesystem::file_size(photo.utf8_string());
    }
    std::printf("%u pages, %u photos of %d x %d (%.0f MiB), %u cores, %u deflating threads, %d pairs\n", kPages,
                kPhotos, kPhoto.x, kPhoto.y, bench::MiB(bytes), std::thread::hardware_concurrency(),
                EntryDeflater::DefaultThreads(), pairs);

    // The whole export once, as the order page runs it.
    const bool peakReset = bench::ResetPeak();
    const uint64_t before = bench::StatusBytes("VmRSS");
    bool exported = false;
    {
        PackageExporter exporter(book, "Lorvanta Designer", "2.12.3.0");
        ProgressMonitor monitor;
        const double seconds = bench::Seconds([&] { exported = RunExporter(exporter, monitor); });
        std::printf("whole export: %.2f s, resident before %.0f MiB, peak %.0f MiB%s\n", seconds,
                    bench::MiB(before), bench::MiB(bench::StatusBytes("VmHWM")),
                    peakReset ? "" : " (peak since start)");
        exporter.RemoveFiles();
    }

    const std::string archive = dir.Path("zip6.zip").utf8_string();
    const bench::Paired writing =
        bench::RunPaired(pairs, [&] { return TimedPackage(*book); }, [&] { return TimedZip(archive, names); });
    const bool met = bench::Report("package zip writing", "zip -6", writing, 0.25);
    book->DecRef();
    pictures.Purge();
    return exported && met;
}

}

int main(int argc, char** argv)
{
    wxInitializer initializer(argc, argv);
    InstallImageHandlers();
    RegisterBuiltinObjects();
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    return Measure(pairs) ? 0 : 1;
}
