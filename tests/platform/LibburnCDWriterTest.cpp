#include "platform/LibburnCDWriter.h"

#include "support/BurnDrives.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/SparseFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <fcntl.h>

#include <string>

namespace {
void WriteFile(const wxString& path, const std::string& data)
{
    wxFFile file(path, "wb");
    ASSERT_TRUE(file.IsOpened());
    ASSERT_TRUE(file.Write(data.data(), data.size()) == data.size());
}
}

// Each kind of drive and media answers its state; only blank media lets a
// burn start, and without any media nothing is burnt.
TEST(LibburnCDWriterTest, AnswersMediaStateOfEachDrive)
{
    TempDir dir;
    WriteFile(dir.Path("written.iso"), std::string(4096, 'x'));
    const OpenFile readOnly(dir.Path("written.iso"), O_RDONLY);
    const OpenFile writeOnly(dir.Path("written.iso"), O_WRONLY);
    struct Case
    {
        const char* what;
        std::string address;
        int state;
    };
    const Case cases[] = {
        {"no such drive", "/dev/lorvanta-no-such-drive", CDWriter::kNoBurner},
        {"image in a missing folder", StdioDrive(dir.Path("missing/disc.iso")), CDWriter::kNoBurner},
        {"drive without media", "stdio:", CDWriter::kNoUsableMedia},
        {"blank media", StdioDrive(dir.Path("blank.iso")), CDWriter::kMediaReady},
        {"closed media", readOnly.Address(), CDWriter::kMediaNotAppendable},
        {"appendable media", writeOnly.Address(), CDWriter::kMediaNotBlank},
    };
    wxEvtHandler handler;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedEnvironmentVariable drive(kBurnDriveVariable, c.address);
        LibburnCDWriter writer;
        EXPECT_EQ(writer.Burn(&handler, wxEVT_COMMAND_BUTTON_CLICKED), 1);
        EXPECT_EQ(writer.GetMediaState(), c.state);
        if (c.state != CDWriter::kMediaReady) {
            EXPECT_EQ(writer.Burn(&handler, wxEVT_COMMAND_BUTTON_CLICKED), 1);
        }
    }
    EXPECT_FALSE(wxFileExists(dir.Path("blank.iso")));
}

// A drive that another writer holds counts as media not reserved for us; it
// becomes free when that writer goes away.
TEST(LibburnCDWriterTest, DriveHeldByAnotherWriterIsNotReady)
{
    TempDir dir;
    ScopedEnvironmentVariable drive(kBurnDriveVariable, StdioDrive(dir.Path("disc.iso")));
    auto first = std::make_unique<LibburnCDWriter>();
    EXPECT_EQ(first->GetMediaState(), CDWriter::kMediaReady);
    {
        LibburnCDWriter second;
        EXPECT_EQ(second.GetMediaState(), CDWriter::kNoUsableMedia);
        EXPECT_FALSE(second.Eject());
        wxEvtHandler handler;
        EXPECT_EQ(second.Burn(&handler, wxEVT_COMMAND_BUTTON_CLICKED), 1);
    }
    {
        // Without a named drive the held one is the first drive; libburn may
        // not scan for drives now, as that would take the first writer's.
        ScopedEnvironmentVariable noDrive(kBurnDriveVariable, std::nullopt);
        LibburnCDWriter unnamed;
        EXPECT_EQ(unnamed.GetMediaState(), CDWriter::kNoUsableMedia);
    }
    EXPECT_EQ(first->GetMediaState(), CDWriter::kMediaReady);
    first.reset();
    LibburnCDWriter third;
    EXPECT_EQ(third.GetMediaState(), CDWriter::kMediaReady);
}

TEST(LibburnCDWriterTest, EjectNeedsADrive)
{
    TempDir dir;
    {
        ScopedEnvironmentVariable drive(kBurnDriveVariable, "/dev/lorvanta-no-such-drive");
        LibburnCDWriter writer;
        EXPECT_FALSE(writer.Eject());
    }
    ScopedEnvironmentVariable drive(kBurnDriveVariable, StdioDrive(dir.Path("disc.iso")));
    LibburnCDWriter writer;
    EXPECT_TRUE(writer.Eject());
    // The writer keeps the drive after the eject.
    EXPECT_EQ(writer.GetMediaState(), CDWriter::kMediaReady);
}

TEST(LibburnCDWriterTest, AddsOnlyFilesUnderUniqueNames)
{
    TempDir dir;
    WriteFile(dir.Path("order.xml"), "<Order/>");
    ScopedEnvironmentVariable drive(kBurnDriveVariable, StdioDrive(dir.Path("disc.iso")));
    LibburnCDWriter writer;
    EXPECT_TRUE(writer.AddFile(dir.Path("order.xml"), "order.xml"));
    EXPECT_FALSE(writer.AddFile(dir.Path("order.xml"), "order.xml"));
    EXPECT_TRUE(writer.AddFile(dir.Path("order.xml"), "copy.xml"));
    EXPECT_FALSE(writer.AddFile(dir.Path("missing.xml"), "missing.xml"));
    EXPECT_FALSE(writer.AddFile(dir.GetPath(), "folder"));
}

TEST(LibburnCDWriterTest, WithoutNamedDriveTakesFirstDriveFound)
{
    ScopedEnvironmentVariable noDrive(kBurnDriveVariable, std::nullopt);
    LibburnCDWriter writer;
    const int state = writer.GetMediaState();
    EXPECT_GE(state, CDWriter::kMediaReady);
    EXPECT_LE(state, CDWriter::kMediaNotBlank);
    if (!wxFileExists("/dev/sr0")) {
        EXPECT_EQ(state, CDWriter::kNoBurner);
    }
}

// Files larger together than the media's free room are refused before a
// byte is written, so the disc stays blank for another try.
TEST(LibburnCDWriterTest, BurnRefusesFilesLargerThanTheFreeRoom)
{
    TempDir dir;
    const wxArrayString files = MakeFilesBeyondFreeRoom(dir.GetPath());
    ASSERT_FALSE(files.empty());
    const wxString image = dir.Path("disc.iso");
    ScopedEnvironmentVariable drive(kBurnDriveVariable, StdioDrive(image));
    LibburnCDWriter writer;
    for (const wxString& file : files)
        ASSERT_TRUE(writer.AddFile(file, wxFileName(file).GetFullName()));
    ASSERT_EQ(writer.GetMediaState(), CDWriter::kMediaReady);
    wxEvtHandler handler;
    EXPECT_EQ(writer.Burn(&handler, wxEVT_COMMAND_BUTTON_CLICKED), CDWriter::kNoRoom);
    EXPECT_FALSE(wxFileExists(image));
    EXPECT_EQ(writer.GetMediaState(), CDWriter::kMediaReady);
}
