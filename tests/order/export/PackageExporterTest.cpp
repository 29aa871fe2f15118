// The order package of one product, checked with unzip -t and with Python's
// zipfile (support/package_check.py): the entries in order, each picture reference
// of "book.dat" naming an entry of the same archive, the same entries from
// the parallel write as from a one-thread write, and no temporary file left
// after any outcome.
#include "order/export/PackageExporter.h"
#include "order/export/RunExporter.h"
#include "order/export/TransferBookPackager.h"

#include "book/DemoProducts.h"
#include "foundation/FileUtils.h"
#include "render/BuiltinObjects.h"
#include "render/ImageHandlers.h"
#include "support/OrderPackage.h"
#include "support/PictureFixtures.h"
#include "support/PrivateTempFiles.h"
#include "support/RunTool.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"

#include "RecordingMonitor.h"

#include <wx/datetime.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Passed as the exporter's thread count; the tests use 0 for the one-thread write that the
// four-thread write is compared against.
constexpr unsigned kOneThread = 0;
constexpr unsigned kFourThreads = 4;

// Runs sha256sum on the file and keeps the first 64 characters of its output, the hex digest that
// comes before the file name; the tests compare it with the data ReadPackage reports for an entry.
std::string Sha256(const wxString& path)
{
    std::string output;
    RunTool({"sha256sum", path.utf8_string()}, {}, &output);
    return output.substr(0, 64);
}

// Each test starts with no private temporary file, and TearDown checks that none remains. Every
// test must therefore call RemoveFiles and destroy its exporter before it ends.
class PackageExporterTest : public DemoProductsTest
{
protected:
    void SetUp() override
    {
        DemoProductsTest::SetUp();
        InstallImageHandlers();
        RegisterBuiltinObjects();
        // A file left over from an earlier test would make this test's TearDown fail for a cause
        // that is not its own, so the test stops here.
        ASSERT_TRUE(PrivateTempFiles().empty());
    }

    void TearDown() override { EXPECT_TRUE(PrivateTempFiles().empty()) << "a temporary file stayed behind"; }

    wxString Picture(const wxString& name, const wxSize& size, unsigned seed = 1)
    {
        // Written into the test's own folder; the seed gives each picture different content, so
        // pictures of one size still differ. The path is returned even when saving failed, and the
        // EXPECT records that failure.
        const wxString path = m_folder.Path(name);
        EXPECT_TRUE(PictureFixtures::SavePatternJpeg(path, size, seed));
        return path;
    }

    // A book saved to a file dated in 2001, with a crop of a large picture
    // and that picture twice more at full size.
    HeldBook SavedBookWithPictures()
    {
        // The three placements of one file give three picture steps: a 100 x 75 crop first, then
        // two full 400 x 300 placements.
        HeldBook book = Make("A4-hoch", "heft", 4);
        const wxString large = Picture("large.jpg", wxSize(400, 300));
        PlacePicture(*book, large, wxRect(0, 0, 100, 75));
        PlacePicture(*book, large, wxRect(0, 0, 400, 300));
        PlacePicture(*book, large, wxRect(0, 0, 400, 300));
        // Saved after the pictures are placed, so the book carries the path of the dated file.
        Save(*book);
        return book;
    }

    void Save(Book& book)
    {
        const wxString path = m_folder.Path("fotobuch.lv");
        EXPECT_TRUE(PictureFixtures::WriteBytes(path, "<Book>gespeichert</Book>"));
        // Access and modification times are set to an old date, so the first test can tell an
        // entry stamped when added from one stamped with the file's own date.
        const wxDateTime old(1, wxDateTime::Jun, 2001, 12, 0, 0);
        wxFileName(path).SetTimes(&old, &old, nullptr);
        book.SetPath(path);
    }

    // Runs the whole job; the archive's path, or empty after a failure.
    wxString Export(PackageExporter& exporter, Log& log, long cancelAt = -1)
    {
        // RunExporter gives false on a failure or a cancel, and then the path is empty; on success
        // the job is expected to have produced exactly one file, the archive.
        RecordingMonitor monitor(log, cancelAt);
        if (!RunExporter(exporter, monitor))
            return wxString();
        EXPECT_EQ(exporter.GetFileCount(), 1u);
        return exporter.GetFileName(0);
    }

    TempDir m_folder;
};

}

TEST_F(PackageExporterTest, HoldsTheRewrittenBookItsFileAndEveryPictureHandedOverInOrder)
{
    // With three pictures the job has four steps, one per picture and one more, so the log shows
    // range 4 and positions 0 through 4.
    HeldBook book = SavedBookWithPictures();
    PackageExporter exporter(book.get(), "Lorvanta Designer", "2.12.3.0");
    Log log;
    const wxString archive = Export(exporter, log);
    ASSERT_FALSE(archive.empty()) << exporter.GetErrors().GetText();
    EXPECT_EQ(exporter.GetStepCount(), 4);
    EXPECT_EQ(log, (Log{"message Verarbeite Bild 1", "message Verarbeite Bild 2", "message Verarbeite Bild 3",
                        "message Bestellung wird vorbereitet", "range 4", "position 0", "position 1", "position 2",
                        "position 3", "position 4"}));

    // unzip -tqq tests every entry quietly, and exit status 0 means all of them passed.
    EXPECT_EQ(RunTool({"unzip", "-tqq", archive.utf8_string()}), 0);
    const Package package = ReadPackage(archive);
    ASSERT_TRUE(package.readable);
    // The book data comes first, then the saved book file, then the pictures numbered in the order
    // they were handed over.
    EXPECT_EQ(package.Names(),
              (std::vector<std::string>{"book.dat", "book.lv.orig", "image0.img", "image1.img", "image2.img"}));
    // Every picture reference names an entry; the same picture twice is stored twice.
    EXPECT_EQ(package.references, (std::vector<std::string>{"image0.img", "image1.img", "image2.img"}));
    EXPECT_EQ(package.origFiles, 0);
    // image0 is the crop, so only the full-size entries image1 and image2 can match the digest of
    // large.jpg.
    EXPECT_EQ(package.Find("book.lv.orig")->data, Sha256(book->GetPath()));
    EXPECT_EQ(package.Find("image1.img")->data, Sha256(m_folder.Path("large.jpg")));
    EXPECT_EQ(package.Find("image2.img")->data, Sha256(m_folder.Path("large.jpg")));
    // Method 8 is deflate in the zip format.
    EXPECT_EQ(package.Find("image1.img")->method, 8);
    // Stamped when added, not with the file's own date of 2001.
    const std::string year = std::to_string(wxDateTime::Now().GetYear());
    for (const PackageEntry& entry : package.entries)
        EXPECT_EQ(entry.time.substr(0, 4), year) << entry.name << " " << entry.time;

    // RemoveFiles deletes the archive; TearDown then checks that no temporary file is left.
    exporter.RemoveFiles();
    EXPECT_FALSE(wxFileExists(archive));
}

TEST_F(PackageExporterTest, TheParallelWriteGivesTheEntriesOfAOneThreadWrite)
{
    HeldBook book = Make("A4-hoch", "heft", 4);
    // Nine pictures of widths 300 to 620 plus "book.dat" and "book.lv.orig" make the 11 entries
    // asserted below.
    for (unsigned i = 0; i < 9; ++i) {
        const wxString picture = Picture(wxString::Format("p%u.jpg", i), wxSize(300 + 40 * i, 200), i + 1);
        PlacePicture(*book, picture, wxRect(0, 0, 300 + 40 * i, 200));
    }
    Save(*book);
    std::vector<Package> packages;
    // The same book is exported once per thread count. Entries are compared by position, so the
    // parallel write must keep the order and the compressed bytes of the one-thread write.
    for (unsigned threads : {kOneThread, kFourThreads}) {
        PackageExporter exporter(book.get(), "Lorvanta Designer", "2.12.3.0", threads);
        Log log;
        const wxString archive = Export(exporter, log);
        ASSERT_FALSE(archive.empty()) << exporter.GetErrors().GetText();
        EXPECT_EQ(RunTool({"unzip", "-tqq", archive.utf8_string()}), 0);
        packages.push_back(ReadPackage(archive));
        // Removed inside the loop, so the second run does not find the first run's archive among
        // the temporary files.
        exporter.RemoveFiles();
    }
    ASSERT_TRUE(packages[0].readable && packages[1].readable);
    ASSERT_EQ(packages[0].entries.size(), 11u);
    ASSERT_EQ(packages[1].entries.size(), 11u);
    for (size_t i = 0; i < packages[0].entries.size(); ++i) {
        const PackageEntry& one = packages[0].entries[i];
        const PackageEntry& parallel = packages[1].entries[i];
        EXPECT_EQ(parallel.name, one.name);
        EXPECT_EQ(parallel.method, one.method) << one.name;
        EXPECT_EQ(parallel.size, one.size) << one.name;
        EXPECT_EQ(parallel.crc, one.crc) << one.name;
        EXPECT_EQ(parallel.stored, one.stored) << one.name;
    }
}

TEST_F(PackageExporterTest, ABookWithoutFileOrPicturesHasOnlyWhatItHas)
{
    struct Case {
        bool saved;
        bool pictures;
        int steps;
        std::vector<std::string> names;
    };
    // An unsaved book has no "book.lv.orig"; a book without pictures has a single step. For
    // example, the first case has 3 pictures and so 4 steps.
    const Case cases[] = {
        {false, true, 4, {"book.dat", "image0.img", "image1.img", "image2.img"}},
        {true, false, 1, {"book.dat", "book.lv.orig"}},
        {false, false, 1, {"book.dat"}},
    };
    for (const Case& c : cases) {
        // SavedBookWithPictures always saves, so the unsaved case clears the path again.
        HeldBook book = c.pictures ? SavedBookWithPictures() : Make("A4-hoch", "heft", 4);
        if (c.saved)
            Save(*book);
        else
            book->SetPath(wxString());
        PackageExporter exporter(book.get(), "Lorvanta Designer", "2.12.3.0");
        Log log;
        const wxString archive = Export(exporter, log);
        ASSERT_FALSE(archive.empty()) << exporter.GetErrors().GetText();
        EXPECT_EQ(exporter.GetStepCount(), c.steps);
        const Package package = ReadPackage(archive);
        EXPECT_TRUE(package.readable);
        EXPECT_EQ(package.Names(), c.names);
        exporter.RemoveFiles();
    }
}

TEST_F(PackageExporterTest, APictureThatCannotBeReadFailsItsStepAndLeavesNothingBehind)
{
    for (unsigned threads : {kOneThread, kFourThreads}) {
        HeldBook book = SavedBookWithPictures();
        auto exporter = std::make_unique<PackageExporter>(book.get(), "Lorvanta Designer", "2.12.3.0", threads);
        Log log;
        RecordingMonitor monitor(log);
        // Preparation runs while the picture still exists, so the missing file is first met in a
        // picture step and not while preparing.
        ASSERT_TRUE(exporter->PrepareOnce(monitor));
        // Pictures 2 and 3 are the picture file itself.
        ASSERT_TRUE(wxRemoveFile(m_folder.Path("large.jpg")));
        EXPECT_TRUE(Export(*exporter, log).empty());
        // One message names picture 2, the first placement that is the file itself; picture 3 adds
        // no message, and both thread counts give the same result.
        EXPECT_EQ(Messages(exporter->GetErrors()),
                  (std::vector<std::string>{"1007 Fehler beim Hinzufügen eines Bildes (2)."}))
            << threads;
        // The incomplete archive is a produced file until RemoveFiles.
        EXPECT_EQ(exporter->GetFileCount(), 1u);
        exporter->RemoveFiles();
        // The temporary files are only expected to be gone once the exporter is destroyed.
        exporter.reset();
        EXPECT_TRUE(PrivateTempFiles().empty()) << threads;
    }
}

TEST_F(PackageExporterTest, ACancelAfterAStepDropsTheWorkAhead)
{
    HeldBook book = Make("A4-hoch", "heft", 4);
    for (unsigned i = 0; i < 8; ++i)
        PlacePicture(*book, Picture(wxString::Format("p%u.jpg", i), wxSize(400, 300), i + 1),
                     wxRect(0, 0, 400, 300));
    auto exporter = std::make_unique<PackageExporter>(book.get(), "Lorvanta Designer", "2.12.3.0", kFourThreads);
    Log log;
    // The monitor answers false at position 1, so the job stops after the first step. A cancel is
    // no error, so the error list stays empty.
    EXPECT_TRUE(Export(*exporter, log, 1).empty());
    EXPECT_FALSE(exporter->GetErrors().HasErrors());
    // What remains is the job's own: the book data file and the cut archive.
    std::vector<std::string> files = PrivateTempFiles();
    // The cancel leaves the job's files in place, and only the RemoveFiles call below deletes
    // them.
    EXPECT_EQ(files.size(), 2u);
    for (const std::string& name : files)
        EXPECT_EQ(name.substr(0, 3), "lvt") << name;
    exporter->RemoveFiles();
    exporter.reset();
}

TEST_F(PackageExporterTest, AFullTemporaryFolderFailsWithTheMessageOfTheStepThatHitIt)
{
    struct Case {
        rlim_t limit;
        unsigned threads;
        const char* message;
    };
    // "book.dat" of the small book fits in 20 KB, none of the pictures does.
    const Case cases[] = {
        {500, kFourThreads, "1001 Fehler beim Schreiben der Bestelldaten."},
        {20000, kOneThread, "1007 Fehler beim Hinzufügen eines Bildes (1)."},
        {20000, kFourThreads, "1007 Fehler beim Hinzufügen eines Bildes (1)."},
    };
    for (const Case& c : cases) {
        HeldBook book = Make("A4-hoch", "heft", 4);
        for (unsigned i = 0; i < 3; ++i)
            PlacePicture(*book, Picture(wxString::Format("p%u.jpg", i), wxSize(640, 480), i + 1),
                         wxRect(0, 0, 640, 480));
        // A picture file above 40000 bytes cannot fit under the 20000-byte limit, so with that
        // limit the first picture step is the one that fails.
        ASSERT_GT(wxFileName(m_folder.Path("p0.jpg")).GetSize(), wxULongLong(40000));
        auto exporter = std::make_unique<PackageExporter>(book.get(), "Lorvanta Designer", "2.12.3.0", c.threads);
        Log log;
        {
            // The limit holds only inside this block, so RemoveFiles and the temporary-file check
            // run without it.
            ScopedFileSizeLimit limit(c.limit);
            ASSERT_TRUE(limit.IsActive());
            EXPECT_TRUE(Export(*exporter, log).empty());
        }
        ASSERT_TRUE(exporter->GetErrors().HasErrors());
        // Only the first message is compared: it belongs to the step that hit the limit, whether
        // that is "book.dat" at 500 bytes or picture 1 at 20000.
        EXPECT_EQ(exporter->GetErrors().GetMessage(0).utf8_string(), c.message) << c.limit << " " << c.threads;
        exporter->RemoveFiles();
        exporter.reset();
        EXPECT_TRUE(PrivateTempFiles().empty()) << c.limit << " " << c.threads;
    }
}

TEST(TransferBookPackagerTest, NumbersEveryPictureInCallOrderAndSkipsEmptyNames)
{
    TransferBookPackager packager("Lorvanta Designer", "2.12.3.0");
    EXPECT_TRUE(packager.IsForTransfer());
    EXPECT_TRUE(packager.ExportsCroppedImages());
    EXPECT_FALSE(packager.ExportsTextAsImages());
    // An empty first argument gives an empty name and uses up no number.
    EXPECT_EQ(packager.AddFile("", "", false), "");
    EXPECT_EQ(packager.AddFile("/bilder/a.jpg", "/bilder/a.jpg", false), "image0.img");
    Log log;
    RecordingMonitor monitor(log);
    packager.SetMonitor(&monitor);
    // The same file a second time gets a new number, image1, and is not merged with image0.
    // Messages appear only once a monitor is set, and they count from 1, so image1 reports "Bild
    // 2".
    EXPECT_EQ(packager.AddFile("/bilder/a.jpg", "/bilder/a.jpg", true), "image1.img");
    EXPECT_EQ(packager.AddFile("", "/bilder/b.jpg", false), "");
    // Only the first argument decides: an empty second argument still gets image2, while an empty
    // first argument got nothing just above.
    EXPECT_EQ(packager.AddFile("/bilder/b.jpg", "", false), "image2.img");
    EXPECT_EQ(log, (Log{"message Verarbeite Bild 2", "message Verarbeite Bild 3"}));
    // The list holds the first arguments of the numbered calls in call order, one per image name.
    const wxArrayString& pictures = packager.GetPictures();
    ASSERT_EQ(pictures.GetCount(), 3u);
    EXPECT_EQ(pictures[0], "/bilder/a.jpg");
    EXPECT_EQ(pictures[1], "/bilder/a.jpg");
    EXPECT_EQ(pictures[2], "/bilder/b.jpg");
}
