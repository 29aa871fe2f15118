/*
 * Tests ReplacingFileOutputStream, which writes into a second file beside the target and puts the
 * new bytes in the target's place only when Commit succeeds. The helpers read and write whole
 * files, list a folder's files including hidden ones so a leftover file shows up, and read
 * permission bits. The tests cover commit with given permissions, creating a missing target,
 * dropping the stream without commit, a write that fails half way and a folder that does not
 * exist.
 */
#include "foundation/ReplacingFileOutputStream.h"

#include "support/FreshProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {
std::string ReadBytes(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string bytes(file.IsOpened() ? static_cast<size_t>(file.Length()) : 0, '\0');
    // A file that cannot be opened gives size 0, and a short read empties the result, so partly
    // read bytes never match what a test expects.
    if (!bytes.empty() && file.Read(bytes.data(), bytes.size()) != bytes.size())
        bytes.clear();
    return bytes;
}

bool WriteBytes(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    // Close counts toward success, so a failure to flush the file also answers false.
    return file.IsOpened() && file.Write(bytes.data(), bytes.size()) == bytes.size() && file.Close();
}

// The names in a folder, so that a test sees any temporary file left behind.
wxArrayString FolderEntries(const wxString& folder)
{
    wxArrayString names;
    wxDir::GetAllFiles(folder, &names, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    names.Sort();
    return names;
}

int Permissions(const wxString& path)
{
    struct stat status;
    // The mask keeps the permission bits together with the setuid, setgid and sticky bits and
    // drops the file type; -1 means stat failed.
    return ::stat(path.fn_str(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : -1;
}

// Writes text through a stream on target while files may grow to limit bytes
// only (beyond it a write fails with "file too large"); answers Commit.
bool WriteWithSizeLimit(const wxString& target, const std::string& text, rlim_t limit)
{
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process, so Commit can report the failure.
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit size = {limit, limit};
    if (::setrlimit(RLIMIT_FSIZE, &size) != 0)
        return true; // reported as a failure of the check by the caller
    ReplacingFileOutputStream stream(target);
    stream.Write(text.data(), text.size());
    return stream.Commit();
}
}

TEST(ReplacingFileOutputStreamTest, CommitReplacesTheTargetWithTheGivenPermissions)
{
    TempDir folder;
    const wxString target = folder.Path("lorvanta.xml");
    ASSERT_TRUE(WriteBytes(target, "alter, laengerer Inhalt"));
    const struct {
        int permissions;
        const char* text;
    } cases[] = {{0600, "<neu/>"}, {0644, ""}, {0640, "dritter Stand"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.permissions);
        const std::string previous = ReadBytes(target);
        ReplacingFileOutputStream stream(target, c.permissions);
        ASSERT_TRUE(stream.IsOk());
        stream.Write(c.text, strlen(c.text));
        EXPECT_EQ(ReadBytes(target), previous) << "the target changes only on commit";
        ASSERT_TRUE(stream.Commit());
        EXPECT_EQ(ReadBytes(target), c.text);
        // The target takes the permissions given to the stream, not those of the file it replaced.
        EXPECT_EQ(Permissions(target), c.permissions);
        // After each commit only the target is left, so no temporary file stays behind.
        EXPECT_EQ(FolderEntries(folder.GetPath()), wxArrayString(1, &target));
    }
}

TEST(ReplacingFileOutputStreamTest, CreatesAMissingTarget)
{
    TempDir folder;
    const wxString target = folder.Path("neu.xml");
    ReplacingFileOutputStream stream(target);
    stream.Write("abc", 3);
    ASSERT_TRUE(stream.Commit());
    EXPECT_EQ(ReadBytes(target), "abc");
}

TEST(ReplacingFileOutputStreamTest, WithoutCommitTheTargetStaysAndNoTemporaryFileRemains)
{
    TempDir folder;
    const wxString target = folder.Path("lorvanta-templates.xml");
    ASSERT_TRUE(WriteBytes(target, "alt"));
    {
        ReplacingFileOutputStream stream(target);
        stream.Write("neu und nie bestaetigt", 22);
        // While the stream is open its temporary file lies next to the target, so the folder holds
        // two files.
        EXPECT_EQ(FolderEntries(folder.GetPath()).size(), 2u);
    }
    EXPECT_EQ(ReadBytes(target), "alt");
    EXPECT_EQ(FolderEntries(folder.GetPath()), wxArrayString(1, &target));
}

TEST(ReplacingFileOutputStreamTest, FailedWriteHalfWayKeepsTheOldFileByteForByte)
{
    TempDir folder;
    const wxString target = folder.Path("lorvanta-templates.xml");
    const std::string old(3000, 'a');
    ASSERT_TRUE(WriteBytes(target, old));
    // The limit holds only in the child process that runs the check.
    EXPECT_IN_FRESH_PROCESS(!WriteWithSizeLimit(target, std::string(20000, 'b'), 8192));
    // The child tried to write 20000 bytes under a limit of 8192 and had to fail; the target still
    // holds its 3000 original bytes and nothing else is left in the folder.
    EXPECT_EQ(ReadBytes(target), old);
    EXPECT_EQ(FolderEntries(folder.GetPath()), wxArrayString(1, &target));
}

TEST(ReplacingFileOutputStreamTest, FolderThatDoesNotExistFailsWithoutCreatingAnything)
{
    TempDir folder;
    const wxString target = folder.Path("fehlt/lorvanta.xml");
    ReplacingFileOutputStream stream(target);
    // With the folder missing, the stream fails at construction; a later Write sets an error,
    // Commit answers false and no folder or file is created.
    EXPECT_FALSE(stream.IsOk());
    stream.Write("abc", 3);
    EXPECT_NE(stream.GetLastError(), wxSTREAM_NO_ERROR);
    EXPECT_FALSE(stream.Commit());
    EXPECT_FALSE(wxDirExists(folder.Path("fehlt")));
    EXPECT_TRUE(FolderEntries(folder.GetPath()).IsEmpty());
}
