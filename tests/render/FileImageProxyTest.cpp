/*
 * Exercises the file-backed picture proxies against real files written into the fixture's
 * temporary folder. It covers the preshrinking proxy's reduced read and when it falls back to the
 * whole file, the factory that shares one proxy per path, change detection by modification time,
 * and recovery after failed reads. It also covers the black placeholder that stands in for
 * unreadable or non-regular paths, and orientation read from headers without decoding. Cache
 * accounting is checked through the sum of large and small cached pixels, read before and after
 * each step. Every proxy is created with one reference and given up with DecRef.
 */
#include "render/FileImageProxy.h"
#include "render/PreshrinkImageProxy.h"
#include "render/PreshrinkImageProxyFactory.h"

#include "TestImageProxy.h"
#include "support/JpegDecodeCounter.h"
#include "support/UnwrittenFifo.h"

#include <gtest/gtest.h>
#include <wx/datetime.h>
#include <wx/filefn.h>

#include <wx/filename.h>
#include <wx/stopwatch.h>

#include <chrono>
#include <filesystem>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

class FileImageProxyTest : public PictureFileFixture
{
protected:
    // Sum of both cache pools' pixel counts; tests compare its difference from a value read
    // earlier, so pictures cached by other tests do not matter.
    static uint64_t Counted() { return GetLargeCachedPixels() + GetSmallCachedPixels(); }

    // Sets a file's modification time, to the nanosecond.
    static void SetFileTime(const wxString& path, time_t seconds, int milliseconds)
    {
        using namespace std::chrono;
        // The requested instant on the system clock: whole seconds plus a millisecond offset.
        const auto system = system_clock::from_time_t(seconds) + std::chrono::milliseconds(milliseconds);
        // The file clock's epoch is unspecified, so the instant is carried over as its distance
        // from now on the system clock, added to now on the file clock.
        const auto file = std::filesystem::file_time_type::clock::now() + (system - system_clock::now());
        std::filesystem::last_write_time(std::filesystem::path(path.utf8_string()), file);
    }
};

bool IsBlack(const wxImage& picture)
{
    // The width is widened to size_t before multiplying, so large pictures cannot overflow int;
    // three bytes per pixel, and alpha is not looked at.
    const unsigned char* data = picture.GetData();
    return std::all_of(data, data + size_t(picture.GetWidth()) * picture.GetHeight() * 3, [](unsigned char c) { return c == 0; });
}

}

TEST_F(FileImageProxyTest, PreshrinkProxyDecodesALargeJpegOnceAtAnEighth)
{
    // A 4000 × 3000 JPEG, large enough that decoding at an eighth yields 500 × 375.
    const wxString path = MakeJpeg("photo.jpg", wxSize(4000, 3000));
    SetLargeImageThreshold(640 * 640);
    // Taken before the proxy exists, so every later difference is this proxy's own caching.
    const uint64_t before = Counted();
    PreshrinkImageProxy* proxy = new PreshrinkImageProxy(path, path, wxSize(640, 640), wxBITMAP_TYPE_ANY);

    // The reduced read tells the file's size; 500 × 375 fits 640 × 640 as it is.
    EXPECT_EQ(proxy->GetSize(), wxSize(4000, 3000));
    EXPECT_EQ(proxy->GetPreshrunkSize(), wxSize(500, 375));
    // Only the reduced picture was decoded so far: 500 × 375 = 187500 pixels, not the 12 million
    // of the whole photo.
    EXPECT_EQ(Counted() - before, 500u * 375u);
    EXPECT_EQ(proxy->GetOrientation(), 1);
    {
        // The lock is held for the scope so the preshrunk picture cannot be released while its
        // bytes are compared.
        auto lock = proxy->Lock();
        const wxImage expected = PictureFixtures::DecodeWithDjpeg(path, 1);
        const wxImage* preshrunk = proxy->GetPreshrunkImage();
        ASSERT_EQ(preshrunk->GetSize(), expected.GetSize());
        // Byte-for-byte equality with an external decoder's output, over 500 × 375 × 3 bytes.
        EXPECT_TRUE(std::equal(preshrunk->GetData(), preshrunk->GetData() + 500 * 375 * 3, expected.GetData()));
    }

    // Small requests come from the preshrunk picture, larger ones read the file.
    EXPECT_EQ(proxy->GetImage(wxSize(200, 150))->GetSize(), wxSize(200, 150));
    // A 200 × 150 request fits inside 500 × 375, so only the scaled result, 30000 pixels, is
    // added.
    EXPECT_EQ(Counted() - before, 500u * 375u + 200u * 150u);
    EXPECT_EQ(proxy->GetImage(wxSize(800, 600))->GetSize(), wxSize(800, 600));
    // 800 × 600 is larger than the preshrunk picture, so the full 4000 × 3000 decode is cached as
    // well as the result.
    EXPECT_EQ(Counted() - before, 500u * 375u + 4000u * 3000u + 800u * 600u);
    EXPECT_TRUE(proxy->IsOk());
    proxy->DecRef();
    // After the proxy's last reference is gone and large images are released, the count is back to
    // its starting value.
    ReleaseLargeImages();
    EXPECT_EQ(Counted(), before);
}

TEST_F(FileImageProxyTest, PngIsReadWholeAndShrunkToFit)
{
    const wxString path = m_dir.Path("wide.png");
    // PNG has no reduced decoding path, so the whole 2000 × 1000 picture must be read.
    ASSERT_TRUE(PictureFixtures::SavePng(PictureFixtures::Pattern(wxSize(2000, 1000)), path));
    const uint64_t before = Counted();
    PreshrinkImageProxy* proxy = new PreshrinkImageProxy(path, path, wxSize(640, 640), wxBITMAP_TYPE_ANY);
    EXPECT_EQ(proxy->GetSize(), wxSize(2000, 1000));
    // Shrunk to fit 640 × 640 with its 2:1 ratio kept: 640 × 320.
    EXPECT_EQ(proxy->GetPreshrunkSize(), wxSize(640, 320));
    // Both the full decode (2000000) and the shrunk copy (204800) are counted.
    EXPECT_EQ(Counted() - before, 2000u * 1000u + 640u * 320u);
    proxy->DecRef();
    ReleaseLargeImages();
}

TEST_F(FileImageProxyTest, ScaledPartsComeFromThePreshrunkPictureUnlessItIsTooCoarse)
{
    const wxString path = MakeJpeg("photo.jpg", wxSize(4000, 3000));
    const uint64_t before = Counted();
    // With no threshold set here, the 640 × 640 target still gives a 500 × 375 preshrunk picture,
    // a factor of 8.
    PreshrinkImageProxy* proxy = new PreshrinkImageProxy(path, path, wxSize(640, 640), wxBITMAP_TYPE_ANY);
    // 2000 columns of the photo are 250 of the preshrunk picture: enough for 100.
    EXPECT_EQ(proxy->GetScaledImage(wxRect(0, 0, 2000, 1500), wxSize(100, 75))->GetSize(), wxSize(100, 75));
    // Only the preshrunk picture and the 100 × 75 result were decoded or cached; the file was not
    // read whole.
    EXPECT_EQ(Counted() - before, 500u * 375u + 100u * 75u);
    // 400 columns are 50 there, fewer than 100: the whole file is read.
    EXPECT_EQ(proxy->GetScaledImage(wxRect(0, 0, 400, 300), wxSize(100, 75))->GetSize(), wxSize(100, 75));
    // At least the full photo was decoded; other cached pieces may add more, so this is a lower
    // bound.
    EXPECT_GE(Counted() - before, 4000u * 3000u);
    proxy->DecRef();
    ReleaseLargeImages();
}

TEST_F(FileImageProxyTest, FactoryFilesOneProxyPerNameUntilNobodyHoldsIt)
{
    const wxString path = MakeJpeg("a.jpg", wxSize(64, 48));
    PreshrinkImageProxyFactory factory(wxSize(32, 32));
    // The original name and type passed here are the ones the proxy keeps; a later lookup by the
    // same path returns it unchanged.
    ImageProxy* first = factory.GetProxy(path, "chosen", wxBITMAP_TYPE_ANY);
    ImageProxy* second = factory.GetProxy(path, "other", wxBITMAP_TYPE_JPEG);
    EXPECT_EQ(first, second);
    // Three references: one for each caller and one that the factory keeps.
    EXPECT_EQ(first->GetRefCount(), 3);
    EXPECT_EQ(first->GetOriginalFileName(), "chosen");
    // b.jpg does not exist; a proxy is still filed and returned without reading anything.
    ImageProxy* kept = factory.GetProxy(m_dir.Path("b.jpg"), "b", wxBITMAP_TYPE_ANY);

    // A picture puts the proxy on the cache's recent list, which holds it too.
    first->GetImage(wxSize(16, 12));
    first->DecRef();
    second->DecRef();
    // The cache still holds the proxy, so Purge keeps it and the count stays at two.
    factory.Purge();
    EXPECT_EQ(first->GetRefCount(), 2);
    ReleaseLargeImages();
    // Once the cache lets go, only the factory's reference is left.
    EXPECT_EQ(first->GetRefCount(), 1);
    // Now the factory is its only holder, so this Purge drops it; first must not be used after
    // this.
    factory.Purge();

    // A new proxy: it takes the original name it is asked with now.
    ImageProxy* again = factory.GetProxy(path, "new", wxBITMAP_TYPE_ANY);
    EXPECT_EQ(again->GetOriginalFileName(), "new");
    EXPECT_EQ(factory.GetProxy(m_dir.Path("b.jpg"), "b2", wxBITMAP_TYPE_ANY), kept);
    // kept survived both purges because the test still held it: its own first reference, the one
    // just returned, and the factory's.
    EXPECT_EQ(kept->GetRefCount(), 3);
    again->DecRef();
    kept->DecRef();
    kept->DecRef();
    // With both caller references given back, this Purge drops kept as well.
    factory.Purge();
}

TEST_F(FileImageProxyTest, FileTimesCompareInWholeSeconds)
{
    const wxString path = MakeJpeg("photo.jpg", wxSize(32, 32));
    // A fixed instant, so the fractional offsets below stay within one known second.
    const time_t second = 1700000000;
    SetFileTime(path, second, 200);
    FileImageProxy* proxy = new FileImageProxy(path, path, wxBITMAP_TYPE_ANY);
    EXPECT_FALSE(proxy->HasFileChanged());
    ASSERT_NE(proxy->GetModificationTime(), nullptr);
    // The stored time is truncated to whole seconds: 200 ms past the second reads back as the
    // second itself.
    EXPECT_EQ(proxy->GetModificationTime()->GetTicks(), second);

    SetFileTime(path, second, 900);
    // 900 ms past the same second is still the same whole second, so no change is seen.
    EXPECT_FALSE(proxy->HasFileChanged());
    SetFileTime(path, second + 1, 100);
    // Crossing into the next second is a change.
    EXPECT_TRUE(proxy->HasFileChanged());
    // Accepting the new time by hand makes the file unchanged again.
    proxy->SetModificationTime(wxDateTime(time_t(second + 1)));
    EXPECT_FALSE(proxy->HasFileChanged());
    proxy->DecRef();

    // For a path with no file there is no time to compare, so the proxy never reports a change.
    FileImageProxy* missing = new FileImageProxy(m_dir.Path("missing.jpg"), "", wxBITMAP_TYPE_ANY);
    EXPECT_EQ(missing->GetModificationTime(), nullptr);
    EXPECT_FALSE(missing->HasFileChanged());
    missing->DecRef();
}

TEST_F(FileImageProxyTest, ChangedFileDropsThePicturesAndIsReadAgain)
{
    const wxString path = MakeJpeg("photo.jpg", wxSize(40, 30), 1);
    SetFileTime(path, 1700000000, 0);
    FileImageProxy* proxy = new FileImageProxy(path, path, wxBITMAP_TYPE_ANY);
    // A picture is cached first, so the test can show that CheckFile drops it.
    proxy->GetImage(wxSize(20, 15));
    EXPECT_EQ(proxy->GetSize(), wxSize(40, 30));

    MakeJpeg("photo.jpg", wxSize(60, 40), 2);
    SetFileTime(path, 1700000005, 0);
    EXPECT_TRUE(proxy->HasFileChanged());
    // CheckFile drops the cached pictures and accepts the new modification time.
    proxy->CheckFile();
    EXPECT_EQ(proxy->GetCachedImageSize(), wxSize(0, 0));
    EXPECT_FALSE(proxy->HasFileChanged());
    // The next request reads the replaced 60 × 40 file.
    EXPECT_EQ(proxy->GetImage(wxSize(60, 40))->GetSize(), wxSize(60, 40));
    EXPECT_EQ(proxy->GetSize(), wxSize(60, 40));
    proxy->DecRef();
}

TEST_F(FileImageProxyTest, ChangedFileTellsItsNewSizeBeforeItIsAccepted)
{
    const wxString path = MakeJpeg("photo.jpg", wxSize(40, 30), 1);
    SetFileTime(path, 1700000000, 0);
    FileImageProxy* proxy = new FileImageProxy(path, path, wxBITMAP_TYPE_ANY);
    EXPECT_EQ(proxy->GetSize(), wxSize(40, 30));

    // Replaced by a smaller file, 20 × 16, with a later time.
    MakeJpeg("photo.jpg", wxSize(20, 16), 2);
    SetFileTime(path, 1700000005, 0);
    EXPECT_TRUE(proxy->HasFileChanged());
    // Asking whether the file changed already drops the cached picture.
    EXPECT_EQ(proxy->GetCachedImageSize(), wxSize(0, 0));
    // The size now comes from the new file even though the change has not been accepted.
    EXPECT_EQ(proxy->GetSize(), wxSize(20, 16));
    // Still changed until the new file is accepted.
    EXPECT_TRUE(proxy->HasFileChanged());
    proxy->DecRef();
}

TEST_F(FileImageProxyTest, DeepReleaseForgetsAFailedRead)
{
    const wxString path = m_dir.Path("later.jpg");
    // The file does not exist yet, so the first read fails.
    FileImageProxy* proxy = new FileImageProxy(path, path, wxBITMAP_TYPE_ANY);
    // A failed read still returns a picture of the requested size, filled with black.
    const wxImage* placeholder = proxy->GetImage(wxSize(10, 10));
    EXPECT_TRUE(IsBlack(*placeholder));
    EXPECT_FALSE(proxy->IsOk());
    EXPECT_EQ(proxy->GetSize(), wxSize(-1, -1));

    MakeJpeg("later.jpg", wxSize(40, 30));
    // The failure is remembered: creating the file alone does not make the proxy ok.
    EXPECT_FALSE(proxy->IsOk());
    proxy->Release(ImageProxy::kReleaseDeep);
    // A deep release clears the remembered failure, so the proxy reports ok again before anything
    // is read.
    EXPECT_TRUE(proxy->IsOk());
    const wxImage* picture = proxy->GetImage(wxSize(20, 15));
    EXPECT_FALSE(IsBlack(*picture));
    EXPECT_EQ(proxy->GetSize(), wxSize(40, 30));
    proxy->DecRef();
}

TEST_F(FileImageProxyTest, BadFilesGiveThePlaceholderAndOddOnesRead)
{
    const wxString good = MakeJpeg("good.jpg", wxSize(200, 150));
    // The good file's bytes are reused below to build a truncated copy and copies with extra EXIF
    // data.
    const std::string goodBytes = PictureFixtures::ReadBytes(good);
    const wxString png = m_dir.Path("source.png");
    ASSERT_TRUE(PictureFixtures::SavePng(PictureFixtures::Pattern(wxSize(120, 80)), png));
    wxImage alpha = PictureFixtures::Pattern(wxSize(50, 40));
    alpha.InitAlpha();
    alpha.SetAlpha(0, 0, 0);

    const auto write = [this](const wxString& name, const std::string& bytes) {
        EXPECT_TRUE(PictureFixtures::WriteBytes(m_dir.Path(name), bytes));
    };
    write("zero.jpg", "");
    // Half of a valid JPEG: the header can be found but the pixels end early.
    write("truncated.jpg", goodBytes.substr(0, goodBytes.size() / 2));
    // PNG content under a .jpg name, to check whether the content or the given type decides the
    // decoder.
    write("png-named.jpg", PictureFixtures::ReadBytes(png));
    write("text.png", "no picture here\n");
    // EXIF blocks whose first directory lies far outside the block, and
    // whose entry count runs past its end.
    const std::string far = std::string("Exif\0\0II*\0\xF0\xFF\xFF\x7F", 14);
    const std::string longCount = std::string("Exif\0\0II*\0\x08\0\0\0\xFF\xFF\x12\x01\x03\0", 20);
    for (const auto& [name, block] : {std::make_pair("exif-far.jpg", far), std::make_pair("exif-count.jpg", longCount)}) {
        // Two-byte big-endian segment length that counts its own two bytes: a 14-byte block gives
        // 16, written as bytes 0 and 16.
        const std::string length{char((block.size() + 2) >> 8), char((block.size() + 2) & 0xFF)};
        // The new segment is put right after the first two bytes of the good JPEG, so the picture
        // data stays intact.
        write(name, goodBytes.substr(0, 2) + "\xFF\xE1" + length + block + goodBytes.substr(2));
    }
    ASSERT_TRUE(PictureFixtures::SavePng(alpha, m_dir.Path("alpha.png")));
    // Conversions use an external image tool; a nonzero exit stops the test before the cases run.
    ASSERT_EQ(PictureFixtures::Run({"convert", png, "-colorspace", "CMYK", m_dir.Path("cmyk.jpg")}), 0);
    ASSERT_EQ(PictureFixtures::Run({"convert", png, "-depth", "16", m_dir.Path("deep.tif")}), 0);
    // Confirms the TIFF really has 16 bits per sample, so the deep case tests what it claims.
    ASSERT_EQ(PictureFixtures::Output({"identify", "-format", "%z", m_dir.Path("deep.tif")}), "16");
    // A TIFF of two pages whose first page is the 120 × 80 pattern; the expected size shows that
    // the first page is read.
    ASSERT_EQ(PictureFixtures::Run({"convert", png, good, m_dir.Path("pages.tif")}), 0);

    struct Case {
        const char* name;
        wxBitmapType type;
        bool ok;
        wxSize size;
    };
    const Case cases[] = {
        {"zero.jpg", wxBITMAP_TYPE_ANY, false, {-1, -1}},
        {"truncated.jpg", wxBITMAP_TYPE_ANY, false, {-1, -1}},
        {"png-named.jpg", wxBITMAP_TYPE_ANY, true, {120, 80}},
        {"png-named.jpg", wxBITMAP_TYPE_JPEG, false, {-1, -1}},
        {"text.png", wxBITMAP_TYPE_ANY, false, {-1, -1}},
        {"missing.jpg", wxBITMAP_TYPE_ANY, false, {-1, -1}},
        {"exif-far.jpg", wxBITMAP_TYPE_ANY, true, {200, 150}},
        {"exif-count.jpg", wxBITMAP_TYPE_JPEG, true, {200, 150}},
        {"cmyk.jpg", wxBITMAP_TYPE_ANY, true, {120, 80}},
        {"deep.tif", wxBITMAP_TYPE_ANY, true, {120, 80}},
        {"pages.tif", wxBITMAP_TYPE_ANY, true, {120, 80}},
        {"alpha.png", wxBITMAP_TYPE_PNG, true, {50, 40}},
    };
    // Each case goes through both proxy kinds, since the preshrinking proxy reads through its own
    // reduced path.
    for (const Case& c : cases) {
        const wxString path = m_dir.Path(c.name);
        // Both the whole read and the reduced read of the preshrinking proxy.
        FileImageProxy* whole = new FileImageProxy(path, path, c.type);
        FileImageProxy* reduced = new PreshrinkImageProxy(path, path, wxSize(64, 64), c.type);
        for (FileImageProxy* proxy : {whole, reduced}) {
            const wxImage* picture = proxy->GetImage(wxSize(30, 20));
            // Failed reads still hand out a valid picture; with ASSERT, a null or broken one stops
            // the test instead of going on.
            ASSERT_TRUE(picture->IsOk()) << c.name;
            EXPECT_EQ(picture->GetSize(), wxSize(30, 20)) << c.name;
            EXPECT_EQ(proxy->IsOk(), c.ok) << c.name;
            EXPECT_EQ(proxy->GetSize(), c.size) << c.name;
            EXPECT_EQ(proxy->GetOrientation(), 1) << c.name;
            // Black exactly when the read failed; a real picture of the pattern is never all
            // black.
            EXPECT_EQ(IsBlack(*picture), !c.ok) << c.name;
            proxy->DecRef();
        }
    }
    // The alpha case above forced the PNG type; here detection by content must keep the alpha
    // channel too.
    FileImageProxy* withAlpha = new FileImageProxy(m_dir.Path("alpha.png"), "", wxBITMAP_TYPE_ANY);
    EXPECT_TRUE(withAlpha->GetImage(wxSize(50, 40))->HasAlpha());
    withAlpha->DecRef();
}

// A path that names no regular file (a FIFO nobody writes to, a socket, a
// folder, a device) is a missing picture at once: its headers and pixels
// are never waited for.
TEST_F(FileImageProxyTest, PathsOfNoRegularFileAreMissingPicturesAtOnce)
{
    // A FIFO with no writer; opening it for reading would block until a writer appears.
    const UnwrittenFifo fifo(m_dir.Path("rohr.jpg"));
    ASSERT_TRUE(fifo.IsMade());
    const int socketFile = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Zeroed first, so the copied path stays NUL-terminated.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = m_dir.Path("dose.jpg").utf8_string();
    // Strictly less than the buffer, leaving the last zero byte as terminator.
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    socketPath.copy(address.sun_path, socketPath.size());
    // Binding creates the socket file at the path.
    ASSERT_EQ(::bind(socketFile, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_TRUE(wxFileName::Mkdir(m_dir.Path("ordner.jpg")));

    for (const wxString& path : {m_dir.Path("rohr.jpg"), m_dir.Path("dose.jpg"), m_dir.Path("ordner.jpg"),
                                 wxString("/dev/zero")}) {
        FileImageProxy* whole = new FileImageProxy(path, path, wxBITMAP_TYPE_ANY);
        FileImageProxy* reduced = new PreshrinkImageProxy(path, path, wxSize(64, 64), wxBITMAP_TYPE_ANY);
        for (FileImageProxy* proxy : {whole, reduced}) {
            SCOPED_TRACE(path);
            // Each read must finish quickly, which shows that nothing blocked on the path.
            const wxStopWatch watch;
            // The orientation first: before any read it comes from the headers.
            EXPECT_EQ(proxy->GetOrientation(), 1);
            const wxImage* picture = proxy->GetImage(wxSize(30, 20));
            // One second is the limit; a blocking read of the FIFO would never return.
            EXPECT_LT(watch.Time(), 1000);
            EXPECT_TRUE(IsBlack(*picture));
            EXPECT_FALSE(proxy->IsOk());
            EXPECT_EQ(proxy->GetSize(), wxSize(-1, -1));
            proxy->DecRef();
        }
    }
    ::close(socketFile);
}

TEST_F(FileImageProxyTest, OrientationIsReportedWithTheStoredSize)
{
    const wxString plain = MakeJpeg("plain.jpg", wxSize(400, 300));
    const wxString jpeg = m_dir.Path("turned.jpg");
    // The same JPEG with only its orientation tag set to 6.
    ASSERT_EQ(PictureFixtures::Run({"exiftool", "-q", "-n", "-Orientation=6", "-o", jpeg, plain}), 0);
    const wxString tiff = m_dir.Path("turned.tif");
    // A TIFF carrying the same orientation, 6, in its own tag.
    ASSERT_EQ(PictureFixtures::Run({"convert", plain, "-orient", "RightTop", tiff}), 0);
    // Counts JPEG decodes from here on; it is reset at the end of each path's iteration.
    JpegDecodeCounter decodes;
    for (const wxString& path : {jpeg, tiff, plain}) {
        const int expected = path == plain ? 1 : 6;
        PreshrinkImageProxy* proxy = new PreshrinkImageProxy(path, path, wxSize(100, 100), wxBITMAP_TYPE_ANY);
        FileImageProxy* file = new FileImageProxy(path, path, wxBITMAP_TYPE_ANY);
        // The cache total before any question, so it can be shown not to grow.
        const uint64_t counted = Counted();
        // The orientation alone comes from the headers: nothing is decoded.
        EXPECT_EQ(proxy->GetOrientation(), expected) << path;
        EXPECT_EQ(file->GetOrientation(), expected) << path;
        EXPECT_EQ(decodes.GetCount(), 0) << path;
        EXPECT_EQ(Counted(), counted) << path;
        // The size is the stored 400 × 300, not swapped for the rotation.
        EXPECT_EQ(proxy->GetSize(), wxSize(400, 300)) << path;
        // Asked again after a size read, the orientation is unchanged.
        EXPECT_EQ(proxy->GetOrientation(), expected) << path;
        proxy->DecRef();
        file->DecRef();
        decodes.Reset();
    }
}

TEST_F(FileImageProxyTest, ReplacedFileTellsItsOwnOrientation)
{
    const wxString plain = MakeJpeg("plain.jpg", wxSize(400, 300));
    const wxString turned = m_dir.Path("turned.jpg");
    ASSERT_EQ(PictureFixtures::Run({"exiftool", "-q", "-n", "-Orientation=8", "-o", turned, plain}), 0);
    const wxString path = m_dir.Path("photo.jpg");
    ASSERT_TRUE(wxCopyFile(turned, path));
    SetFileTime(path, 1700000000, 0);
    PreshrinkImageProxy* proxy = new PreshrinkImageProxy(path, path, wxSize(100, 100), wxBITMAP_TYPE_ANY);
    // Accepts the turned file as the starting state, with orientation 8.
    proxy->CheckFile();
    EXPECT_EQ(proxy->GetOrientation(), 8);
    // Each pass replaces the file with a later time, first without any decode, then with one.
    for (bool decoded : {false, true}) {
        SCOPED_TRACE(decoded);
        ASSERT_TRUE(wxCopyFile(decoded ? turned : plain, path));
        SetFileTime(path, decoded ? 1700000200 : 1700000100, 0);
        // Noticing the change must forget the old orientation; the returned value is not needed.
        proxy->HasFileChanged();
        if (decoded)
            proxy->GetSize();
        // Without a decode the value still matches the new file, so it was read again from its
        // headers.
        EXPECT_EQ(proxy->GetOrientation(), decoded ? 8 : 1);
    }
    proxy->DecRef();
}
