#include "foundation/AtomicFileWriter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/stream.h>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <functional>
#include <string>

namespace {
std::string ReadBytes(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string bytes(static_cast<size_t>(file.Length()), '\0');
    bytes.resize(file.Read(&bytes[0], bytes.size()));
    return bytes;
}

void WriteBytes(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    file.Write(bytes.data(), bytes.size());
}

// The files in the folder, so that a stray temporary file shows.
wxArrayString Names(const TempDir& folder)
{
    wxArrayString names;
    wxDir::GetAllFiles(folder.GetPath(), &names, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    names.Sort();
    return names;
}

// Dates the file's last change the given number of seconds back.
void Age(const wxString& path, time_t seconds)
{
    struct utimbuf times;
    times.actime = times.modtime = time(nullptr) - seconds;
    ASSERT_EQ(utime(path.fn_str(), &times), 0);
}

void Write(AtomicFileWriter& writer, const std::string& bytes)
{
    ASSERT_NE(writer.GetStream(), nullptr);
    writer.GetStream()->Write(bytes.data(), bytes.size());
}
}

TEST(AtomicFileWriterTest, CommitReplacesTheFileWithAPrivateOneAndLeavesNothingElse)
{
    TempDir folder;
    const wxString target = folder.Path("prefs.xml");
    WriteBytes(target, "old content that is longer than the new one");
    chmod(target.fn_str(), 0644);
    {
        AtomicFileWriter writer(target);
        Write(writer, "new");
        EXPECT_EQ(ReadBytes(target), "old content that is longer than the new one") << "nothing changes before Commit";
        EXPECT_TRUE(writer.Commit());
    }
    EXPECT_EQ(ReadBytes(target), "new");
    struct stat info;
    ASSERT_EQ(stat(target.fn_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(Names(folder), wxArrayString(1, &target));
}

TEST(AtomicFileWriterTest, CommitKeepingThePreviousFileMovesTheReplacedFileThere)
{
    TempDir folder;
    ASSERT_TRUE(wxMkdir(folder.Path("old")));
    const wxString target = folder.Path("prefs.xml");
    const wxString previous = folder.Path("old/prefs.vorher.xml");
    const auto commit = [&](const std::string& bytes) {
        AtomicFileWriter writer(target, 0600, previous);
        Write(writer, bytes);
        return writer.Commit();
    };
    const auto inode = [](const wxString& path) {
        struct stat info;
        return stat(path.fn_str(), &info) == 0 ? info.st_ino : 0;
    };

    // The first has nothing to keep.
    EXPECT_TRUE(commit("first"));
    EXPECT_EQ(ReadBytes(target), "first");
    EXPECT_FALSE(wxFileExists(previous));

    // Later ones move the replaced file itself there; the one kept before
    // takes the new content, with the writer's permissions.
    for (const std::string bytes : {"second", "third", "fourth, longer than the file it is written over"}) {
        const std::string replaced = ReadBytes(target);
        const ino_t replacedFile = inode(target);
        const ino_t keptFile = inode(previous);
        if (keptFile)
            chmod(previous.fn_str(), 0644);
        EXPECT_TRUE(commit(bytes));
        EXPECT_EQ(ReadBytes(target), bytes);
        EXPECT_EQ(ReadBytes(previous), replaced);
        EXPECT_EQ(inode(previous), replacedFile);
        if (keptFile) {
            EXPECT_EQ(inode(target), keptFile);
        }
        struct stat info;
        ASSERT_EQ(stat(target.fn_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
    EXPECT_EQ(Names(folder), wxArrayString(1, &target)) << "no temporary file stays beside the target";
    wxArrayString kept;
    wxDir::GetAllFiles(folder.Path("old"), &kept, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(kept, wxArrayString(1, &previous)) << "nor beside the kept file";

    // A folder at the target is neither replaced nor moved away.
    ASSERT_TRUE(wxRemoveFile(target));
    ASSERT_TRUE(wxMkdir(target));
    EXPECT_FALSE(commit("fifth"));
    EXPECT_TRUE(wxDirExists(target));
    EXPECT_EQ(ReadBytes(previous), "third");
    EXPECT_TRUE(Names(folder).IsEmpty());

    // A symbolic link at the target is replaced by the file and kept itself,
    // what it leads to untouched.
    ASSERT_TRUE(wxRmdir(target));
    const wxString linked = folder.Path("elsewhere.xml");
    WriteBytes(linked, "linked");
    ASSERT_EQ(symlink(linked.fn_str(), target.fn_str()), 0);
    EXPECT_TRUE(commit("sixth"));
    struct stat info;
    ASSERT_EQ(lstat(target.fn_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(ReadBytes(target), "sixth");
    ASSERT_EQ(lstat(previous.fn_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ReadBytes(previous), "linked");
    const wxString expected[] = {linked, target};
    EXPECT_EQ(Names(folder), wxArrayString(2, expected));
}

// Only a plain file of the writer's own with no other name is written over;
// whatever else stands at the previous path keeps its content and is
// replaced by the replaced file, as before.
TEST(AtomicFileWriterTest, OnlyAKeptFileWithNoOtherNameIsWrittenOver)
{
    TempDir folder;
    const wxString target = folder.Path("prefs.xml");
    const wxString previous = folder.Path("prefs.vorher.xml");
    const wxString other = folder.Path("other.xml");
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"a second name", [&] { ASSERT_EQ(link(other.fn_str(), previous.fn_str()), 0); }},
        {"a symbolic link", [&] { ASSERT_EQ(symlink(other.fn_str(), previous.fn_str()), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(target, "replaced");
        WriteBytes(other, "other");
        c.make();
        {
            AtomicFileWriter writer(target, 0600, previous);
            Write(writer, "new");
            EXPECT_TRUE(writer.Commit());
        }
        EXPECT_EQ(ReadBytes(target), "new");
        EXPECT_EQ(ReadBytes(previous), "replaced");
        EXPECT_EQ(ReadBytes(other), "other");
        const wxString expected[] = {other, previous, target};
        EXPECT_EQ(Names(folder), wxArrayString(3, expected));
        ASSERT_TRUE(wxRemoveFile(previous));
    }
}

// A writer dropped without Commit leaves the target as it was and removes
// its temporary file; one that keeps the replaced file makes nothing before
// Commit, and leaves the kept file as it was too.
TEST(AtomicFileWriterTest, WriterDroppedWithoutCommitLeavesTheOldFileByteIdentical)
{
    TempDir folder;
    const wxString target = folder.Path("prefs.xml");
    const wxString previous = folder.Path("prefs.vorher.xml");
    WriteBytes(target, std::string("old\0bytes", 9));
    WriteBytes(previous, "previous");
    const wxString expected[] = {previous, target};
    for (const wxString& kept : {wxString(), previous}) {
        {
            AtomicFileWriter writer(target, 0600, kept);
            Write(writer, "half-written");
            if (!kept.empty()) {
                EXPECT_EQ(Names(folder), wxArrayString(2, expected)) << "nothing made before Commit";
            }
        }
        EXPECT_EQ(ReadBytes(target), std::string("old\0bytes", 9)) << kept;
        EXPECT_EQ(ReadBytes(previous), "previous") << kept;
        EXPECT_EQ(Names(folder), wxArrayString(2, expected)) << kept;
    }
}

TEST(AtomicFileWriterTest, FailedRenameKeepsTheTargetAndRemovesTheTemporaryFile)
{
    TempDir folder;
    // A folder cannot be replaced by a file.
    const wxString target = folder.Path("taken");
    ASSERT_TRUE(wxMkdir(target));
    AtomicFileWriter writer(target);
    Write(writer, "content");
    EXPECT_FALSE(writer.Commit());
    EXPECT_TRUE(wxDirExists(target));
    EXPECT_TRUE(Names(folder).IsEmpty()) << "no temporary file stays beside it";
}

TEST(AtomicFileWriterTest, MissingFolderGivesNoStreamAndCommitFails)
{
    TempDir folder;
    for (const wxString& previous : {wxString(), folder.Path("prefs.vorher.xml")}) {
        AtomicFileWriter writer(folder.Path("missing/prefs.xml"), 0600, previous);
        EXPECT_EQ(writer.GetStream(), nullptr) << previous;
        EXPECT_FALSE(writer.Commit()) << previous;
    }
}

TEST(AtomicFileWriterTest, WriteErrorOnTheStreamFailsTheCommit)
{
    TempDir folder;
    const wxString target = folder.Path("prefs.xml");
    const wxString previous = folder.Path("prefs.vorher.xml");
    WriteBytes(target, "old");
    WriteBytes(previous, "older");
    for (const wxString& kept : {wxString(), previous}) {
        AtomicFileWriter writer(target, 0600, kept);
        Write(writer, "new");
        // What a full disk, or memory running out, reports on the stream.
        writer.GetStream()->Reset(wxSTREAM_WRITE_ERROR);
        EXPECT_FALSE(writer.Commit()) << kept;
        EXPECT_EQ(ReadBytes(target), "old");
        EXPECT_EQ(ReadBytes(previous), "older") << "the kept file is written over only after the stream's check";
        const wxString expected[] = {previous, target};
        EXPECT_EQ(Names(folder), wxArrayString(2, expected));
    }
}

TEST(AtomicFileWriterTest, TemporaryFileIsAPrivateSiblingNamedAfterTheTarget)
{
    TempDir folder;
    const wxString target = folder.Path("lorvanta.xml");
    AtomicFileWriter writer(target);
    Write(writer, "new");
    const wxArrayString names = Names(folder);
    ASSERT_EQ(names.GetCount(), 1u);
    EXPECT_TRUE(names[0].StartsWith(target + ".tmp-")) << names[0];
    EXPECT_EQ(names[0].length(), target.length() + 11) << names[0];
    struct stat info;
    ASSERT_EQ(stat(names[0].fn_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(AtomicFileWriterTest, SaveRemovesTheTargetsTemporaryFilesOlderThanAnHour)
{
    TempDir folder;
    const wxString target = folder.Path("lorvanta.xml");
    const struct {
        const char* name;
        time_t age;
        bool kept;
    } cases[] = {
        {"lorvanta.xml.tmp-a1B2c3", 2 * 3600, false}, // left by a save that was killed
        {"lorvanta.xml.tmp-d4E5f6", 60, true},        // may belong to a save still running
        {"lorvanta.xml.tmp-abc", 2 * 3600, true},     // not a name the writer makes
        {"lorvanta.xml.tmp-abcdefg", 2 * 3600, true},
        {"andere.xml.tmp-a1B2c3", 2 * 3600, true},    // another target's
        {"lorvanta.xmlyjlkNZ", 2 * 3600, true},
    };
    for (const auto& c : cases) {
        WriteBytes(folder.Path(c.name), "stale");
        Age(folder.Path(c.name), c.age);
    }
    AtomicFileWriter writer(target);
    Write(writer, "new");
    ASSERT_TRUE(writer.Commit());
    for (const auto& c : cases)
        EXPECT_EQ(wxFileExists(folder.Path(c.name)), c.kept) << c.name;
    EXPECT_EQ(ReadBytes(target), "new");
}

// Temporary files of killed saves come from earlier processes: later saves
// of the same target in this process do not look for them again.
TEST(AtomicFileWriterTest, OnlyTheFirstSaveOfATargetInAProcessRemovesStaleTemporaryFiles)
{
    TempDir folder;
    const wxString target = folder.Path("lorvanta.xml");
    const wxString stale = folder.Path("lorvanta.xml.tmp-a1B2c3");
    for (int save = 0; save < 2; ++save) {
        WriteBytes(stale, "stale");
        Age(stale, 2 * 3600);
        AtomicFileWriter writer(target);
        Write(writer, "new");
        ASSERT_TRUE(writer.Commit());
        EXPECT_EQ(wxFileExists(stale), save == 1) << "save " << save;
    }
}
