/*
 * Tests the stream helpers CopyStream, WriteFully and AddFileToArchive against memory streams, an
 * output of limited capacity, /dev/full and real files in a temporary folder. The archives are
 * then checked from outside, through Python's zipfile module and unzip, for entry names, sizes,
 * digests and times, and through wxZipInputStream for a time given by the caller. Other cases
 * write to an output that fills up, and the archive must then close with failure and still be
 * destroyed.
 */
#include "foundation/StreamUtils.h"

#include "support/Md5sum.h"
#include "support/RunTool.h"
#include "support/LimitedOutputStream.h"
#include "support/RandomBytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <fstream>
#include <memory>
#include <string>

namespace {
std::string MemoryContents(const wxMemoryOutputStream& out)
{
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// Sets a file's modification time to a local date.
void SetModificationTime(const wxString& path, int year, int month, int day, int hour, int minute, int second)
{
    // mktime counts years from 1900 and months from 0, so 2021-06-14 becomes tm_year 121 and
    // tm_mon 5. tm_isdst -1 lets mktime decide whether daylight saving applies on that date, so
    // the file reads back with the same wall-clock time.
    std::tm local = {};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    struct utimbuf times;
    // Access and modification times are set alike; the result of utime is not checked.
    times.actime = times.modtime = std::mktime(&local);
    ::utime(path.utf8_str(), &times);
}
}

TEST(StreamUtilsTest, CopyStreamCopiesEverythingAcrossChunks)
{
    // An empty input, a single byte and two larger sizes make the copy loop. Seeding with the size
    // gives each run different data.
    for (size_t size : {size_t(0), size_t(1), size_t(65536), size_t(200000)}) {
        const std::string data = RandomBytes(size, unsigned(size));
        wxMemoryInputStream in(data.data(), data.size());
        wxMemoryOutputStream out;
        EXPECT_EQ(CopyStream(in, out), size);
        EXPECT_EQ(MemoryContents(out), data) << size;
    }
}

TEST(StreamUtilsTest, CopyStreamStopsWhenTheOutputTakesLess)
{
    const std::string data = RandomBytes(150000, 7);
    wxMemoryInputStream in(data.data(), data.size());
    // The output accepts 70000 of the 150000 bytes; CopyStream must report only what arrived, and
    // that must be the data's first 70000 bytes.
    LimitedOutputStream out(70000);
    EXPECT_EQ(CopyStream(in, out), 70000u);
    EXPECT_EQ(out.GetData(), data.substr(0, 70000));

    wxMemoryInputStream again(data.data(), data.size());
    // /dev/full refuses every write, so nothing counts as copied.
    wxFileOutputStream full("/dev/full");
    ASSERT_TRUE(full.IsOk());
    EXPECT_EQ(CopyStream(again, full), 0u);
}

TEST(StreamUtilsTest, WriteFullyRepeatsShortWrites)
{
    const std::string data = RandomBytes(1000, 3);
    LimitedOutputStream trickle(5000, 7);
    EXPECT_EQ(WriteFully(trickle, data.data(), data.size()), data.size());
    EXPECT_EQ(trickle.GetData(), data);
    // The output takes at most 7 bytes per write, so 1000 bytes need (1000 + 6) / 7 = 143 writes:
    // WriteFully must keep calling until all is written.
    EXPECT_EQ(trickle.GetWriteCount(), (data.size() + 6) / 7);

    LimitedOutputStream small(300, 7);
    // With room for only 300 bytes, WriteFully returns what was taken, and the stream is left in
    // an error state.
    EXPECT_EQ(WriteFully(small, data.data(), data.size()), 300u);
    EXPECT_FALSE(small.IsOk());
}

TEST(StreamUtilsTest, AddFileToArchiveStoresContentsAndModificationTime)
{
    TempDir temp;
    const std::string picture = RandomBytes(300000, 11);
    // Each temporary ofstream writes and closes within its own statement, before the times are
    // set.
    std::ofstream(temp.Path("picture.jpg").utf8_string(), std::ios::binary) << picture;
    std::ofstream(temp.Path("empty.txt").utf8_string());
    SetModificationTime(temp.Path("picture.jpg"), 2021, 6, 14, 9, 30, 42);
    SetModificationTime(temp.Path("empty.txt"), 1999, 12, 31, 23, 59, 58);
    {
        wxFileOutputStream file(temp.Path("package.zip"));
        wxZipOutputStream zip(file, 6);
        EXPECT_TRUE(AddFileToArchive(zip, "image0.img", temp.Path("picture.jpg")));
        // A missing source file makes the call return false. The listing below shows that no entry
        // of that name ends up in the archive, and the other two entries still go in.
        EXPECT_FALSE(AddFileToArchive(zip, "image1.img", temp.Path("missing.jpg")));
        EXPECT_TRUE(AddFileToArchive(zip, "book.dat", temp.Path("empty.txt")));
        ASSERT_TRUE(zip.Close());
    }
    const std::string zipPath = temp.Path("package.zip").utf8_string();
    // For each entry in archive order, the script prints the name, the length, the MD5 hex digest
    // of the data and the stored date and time.
    const char* const listEntries = "import sys, zipfile, hashlib\n"
                                    "archive = zipfile.ZipFile(sys.argv[1])\n"
                                    "for i in archive.infolist():\n"
                                    "    data = archive.read(i.filename)\n"
                                    "    print(i.filename, len(data), hashlib.md5(data).hexdigest(),\n"
                                    "          '%04d-%02d-%02d %02d:%02d:%02d' % i.date_time)\n";
    std::string listing;
    ASSERT_EQ(RunTool({"python3", "-c", listEntries, zipPath}, {}, &listing), 0);
    const std::string pictureDigest = Md5sum(temp.Path("picture.jpg").utf8_string());
    EXPECT_EQ(listing, "image0.img 300000 " + pictureDigest + " 2021-06-14 09:30:42\n"
                           "book.dat 0 d41d8cd98f00b204e9800998ecf8427e 1999-12-31 23:59:58\n");
    std::string test;
    EXPECT_EQ(RunTool({"unzip", "-tq", zipPath}, {}, &test), 0) << test;
}

TEST(StreamUtilsTest, AddFileToArchiveOnAFullDiscFailsAndLeavesAnArchiveThatCanGo)
{
    TempDir temp;
    std::ofstream(temp.Path("picture.jpg").utf8_string(), std::ios::binary) << RandomBytes(300000, 12);
    // Three capacities, so that writing stops at different points of the archive.
    for (size_t capacity : {size_t(100), size_t(20000), size_t(200000)}) {
        LimitedOutputStream full(capacity, 4096);
        auto zip = std::make_unique<wxZipOutputStream>(full, 6);
        EXPECT_FALSE(AddFileToArchive(*zip, "image0.img", temp.Path("picture.jpg"))) << capacity;
        EXPECT_FALSE(zip->Close()) << capacity;
        // Used to crash here: the entry's compressor was left open.
        zip.reset();
    }
}

TEST(StreamUtilsTest, AddFileToArchiveStampsTheEntryWithTheTimeGiven)
{
    TempDir temp;
    std::ofstream(temp.Path("book.dat").utf8_string()) << "<Book/>";
    SetModificationTime(temp.Path("book.dat"), 2001, 6, 1, 12, 0, 0);
    wxMemoryOutputStream memory;
    {
        wxZipOutputStream zip(memory, 6);
        // The given time must be used for the entry instead of the file's own modification time,
        // which is 2001.
        ASSERT_TRUE(AddFileToArchive(zip, "book.dat", temp.Path("book.dat"),
                                     wxDateTime(14, wxDateTime::Jun, 2026, 9, 30, 42)));
        ASSERT_TRUE(zip.Close());
    }
    wxMemoryInputStream read(memory);
    wxZipInputStream zip(read);
    std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->GetDateTime().Format("%Y-%m-%d %H:%M:%S"), "2026-06-14 09:30:42");
}
