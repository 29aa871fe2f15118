#include "platform/LibburnCDWriter.h"

#include "support/BurnDrives.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TempDir.h"
#include "support/Xorriso.h"

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <clocale>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {
wxDEFINE_EVENT(kBurnFinished, wxCommandEvent);

std::string RandomBytes(size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string data(size, '\0');
    for (char& byte : data)
        byte = static_cast<char>(random() & 0xff);
    return data;
}

void WriteFile(const wxString& path, const std::string& data)
{
    wxFFile file(path, "wb");
    ASSERT_TRUE(file.IsOpened());
    ASSERT_EQ(file.Write(data.data(), data.size()), data.size());
}

std::string ReadFile(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string data;
    if (!file.IsOpened())
        return data;
    data.resize(static_cast<size_t>(file.Length()));
    file.Read(data.data(), data.size());
    return data;
}

// Collects the burn events that reach the GUI thread.
class BurnListener : public wxEvtHandler
{
public:
    BurnListener() { Bind(kBurnFinished, &BurnListener::OnFinished, this); }

    // Runs the event loop until the burn's event arrived, at most a minute.
    std::optional<int> Wait()
    {
        wxStopWatch watch;
        while (!m_result && watch.Time() < 60000) {
            wxYield();
            wxMilliSleep(5);
        }
        return m_result;
    }

    int count = 0;
    int id = -1;

private:
    void OnFinished(wxCommandEvent& event)
    {
        EXPECT_TRUE(wxThread::IsMain());
        ++count;
        id = event.GetId();
        m_result = event.GetInt();
    }

    std::optional<int> m_result;
};

bool IsIsoName(const std::string& name)
{
    return name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.;") == std::string::npos;
}

// Puts the whole process in another locale for the life of the object, as a
// program started without LANG runs in "C".
class ScopedProcessLocale
{
public:
    explicit ScopedProcessLocale(const char* name) : m_old(std::setlocale(LC_ALL, nullptr))
    {
        std::setlocale(LC_ALL, name);
    }
    ~ScopedProcessLocale() { std::setlocale(LC_ALL, m_old.c_str()); }

private:
    std::string m_old;
};

// Burns the order files with the process in the given locale ("" keeps
// the one of the environment) and checks the image in the test's own.
void BurnIntoImageWithJolietNames(const char* locale)
{
    TempDir dir;
    struct Entry
    {
        const char* source;
        const char* name;
        std::string data;
    };
    const Entry entries[] = {
        {"a.xml", "bestellung.xml", "<?xml version=\"1.0\"?><Order id=\"4711\"/>\n"},
        {"b.bin", "Fotobuch Übersicht für Jörg.zip", RandomBytes(1500 * 1000 + 17, 1)},
        {"c.txt", "LORVANTA", ""},
    };
    ASSERT_TRUE(wxFileName::Mkdir(dir.Path("out")));
    for (const Entry& entry : entries)
        WriteFile(dir.Path(entry.source), entry.data);

    const wxString image = dir.Path("disc.iso");
    ScopedEnvironmentVariable drive(kBurnDriveVariable, StdioDrive(image));
    BurnListener listener;
    {
        std::optional<ScopedProcessLocale> scoped;
        if (*locale)
            scoped.emplace(locale);
        LibburnCDWriter writer;
        writer.SetVolumeName("LORVANTA20");
        for (const Entry& entry : entries)
            ASSERT_TRUE(writer.AddFile(dir.Path(entry.source), wxString::FromUTF8(entry.name)));
        ASSERT_EQ(writer.GetMediaState(), CDWriter::kMediaReady);
        ASSERT_EQ(writer.Burn(&listener, kBurnFinished), 0);
        EXPECT_EQ(listener.Wait(), std::optional<int>(CDWriter::kBurnDone));
    }
    EXPECT_EQ(listener.count, 1);
    EXPECT_EQ(listener.id, 0);

    const std::string img = image.utf8_string();
    EXPECT_EQ(XorrisoVolumeId(img), "LORVANTA20");
    std::set<std::string> names;
    for (const Entry& entry : entries)
        names.insert(entry.name);
    EXPECT_EQ(XorrisoRootNames(img, "norock"), names);
    const std::set<std::string> isoNames = XorrisoRootNames(img, "ecma119");
    EXPECT_EQ(isoNames.size(), names.size());
    for (const std::string& name : isoNames)
        EXPECT_TRUE(IsIsoName(name)) << name;

    RunXorriso(img, "norock", {"-osirrox", "on", "-extract", "/", dir.Path("out").utf8_string()});
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        EXPECT_TRUE(ReadFile(dir.Path("out/") + wxString::FromUTF8(entry.name)) == entry.data);
    }
}
}

// The order files land on the disc under their names, in the ISO 9660 tree
// and with their full names in the Joliet tree, byte for byte, on a volume of
// the given name; in the "C" locale of a process started without LANG too.
TEST(LibburnCDWriterGuiTest, BurnsFilesIntoIsoImageWithJolietNames)
{
    for (const char* locale : {"", "C"}) {
        SCOPED_TRACE(std::string("locale ") + (*locale ? locale : "of the environment"));
        BurnIntoImageWithJolietNames(locale);
    }
}

// An order file that is gone when the disc is written must not leave a disc
// that looks complete: the burn reports failure.
TEST(LibburnCDWriterGuiTest, FileGoneBeforeBurnFailsTheBurn)
{
    TempDir dir;
    WriteFile(dir.Path("order.xml"), "<Order/>");
    WriteFile(dir.Path("book.zip"), RandomBytes(100000, 2));
    ScopedEnvironmentVariable drive(kBurnDriveVariable, StdioDrive(dir.Path("disc.iso")));
    BurnListener listener;
    LibburnCDWriter writer;
    ASSERT_TRUE(writer.AddFile(dir.Path("order.xml"), "order.xml"));
    ASSERT_TRUE(writer.AddFile(dir.Path("book.zip"), "book.zip"));
    ASSERT_TRUE(wxRemoveFile(dir.Path("book.zip")));
    ASSERT_EQ(writer.GetMediaState(), CDWriter::kMediaReady);
    ASSERT_EQ(writer.Burn(&listener, kBurnFinished), 0);
    EXPECT_EQ(listener.Wait(), std::optional<int>(CDWriter::kBurnFailed));
    EXPECT_EQ(listener.id, 0);
}

// A path relative to the current folder names the file there when it is
// added; the burn writes that file although the folder changed since.
TEST(LibburnCDWriterGuiTest, RelativePathsNameTheFileWhereTheyPointedWhenAdded)
{
    TempDir dir;
    ASSERT_TRUE(wxFileName::Mkdir(dir.Path("orders")));
    WriteFile(dir.Path("orders/order.xml"), "<Order id=\"4711\"/>");
    const wxString image = dir.Path("disc.iso");
    ScopedEnvironmentVariable drive(kBurnDriveVariable, StdioDrive(image));
    BurnListener listener;
    LibburnCDWriter writer;
    const wxString before = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(dir.Path("orders")));
    const bool added = writer.AddFile("order.xml", "order.xml");
    ASSERT_TRUE(wxSetWorkingDirectory(before));
    ASSERT_TRUE(added);
    ASSERT_EQ(writer.GetMediaState(), CDWriter::kMediaReady);
    ASSERT_EQ(writer.Burn(&listener, kBurnFinished), 0);
    ASSERT_EQ(listener.Wait(), std::optional<int>(CDWriter::kBurnDone));

    RunXorriso(image.utf8_string(), "norock", {"-osirrox", "on", "-extract", "/order.xml", dir.Path("out.xml").utf8_string()});
    EXPECT_EQ(ReadFile(dir.Path("out.xml")), "<Order id=\"4711\"/>");
}

// The writer goes away while its burn runs (before the drive writes, and
// while it writes): the burn is cancelled, the thread has ended when the
// destructor returns, nothing is posted any more, and the drive is free.
TEST(LibburnCDWriterGuiTest, DeletingWriterCancelsRunningBurnAndReleasesDrive)
{
    const uintmax_t kBookSize = 256u << 20;
    for (const bool whileWriting : {false, true}) {
        SCOPED_TRACE(whileWriting ? "while writing" : "before writing");
        TempDir dir;
        // A sparse file: large enough that the burn cannot end before the
        // writer is deleted, yet made in no time.
        WriteFile(dir.Path("book.zip"), "");
        std::filesystem::resize_file(dir.Path("book.zip").utf8_string(), kBookSize);
        const std::string image = dir.Path("disc.iso").utf8_string();
        ScopedEnvironmentVariable drive(kBurnDriveVariable, "stdio:" + image);
        BurnListener listener;

        auto writer = std::make_unique<LibburnCDWriter>();
        ASSERT_TRUE(writer->AddFile(dir.Path("book.zip"), "book.zip"));
        ASSERT_EQ(writer->GetMediaState(), CDWriter::kMediaReady);
        ASSERT_EQ(writer->Burn(&listener, kBurnFinished), 0);
        if (whileWriting) {
            wxStopWatch watch;
            std::error_code error;
            while (std::filesystem::file_size(image, error) == 0 || error) {
                ASSERT_LT(watch.Time(), 30000);
                wxMilliSleep(1);
            }
            // The drive and the file tree belong to the running burn.
            EXPECT_EQ(writer->Burn(&listener, kBurnFinished), 1);
            EXPECT_EQ(writer->GetMediaState(), CDWriter::kNoUsableMedia);
            EXPECT_FALSE(writer->Eject());
            EXPECT_FALSE(writer->AddFile(dir.Path("book.zip"), "late.zip"));
        }
        writer.reset();

        std::error_code error;
        const uintmax_t written = std::filesystem::file_size(image, error);
        EXPECT_LT(error ? 0 : written, kBookSize);
        wxStopWatch watch;
        while (watch.Time() < 200)
            wxYield();
        EXPECT_EQ(listener.count, 0);
        LibburnCDWriter next;
        EXPECT_EQ(next.GetMediaState(), CDWriter::kMediaReady);
    }
}
