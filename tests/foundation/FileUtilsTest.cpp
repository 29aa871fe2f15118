/*
 * Checks the file helpers against the system: the temporary folder and document permissions, each
 * worked out once per process from the environment or the umask; free space, font folders and
 * mounted volumes compared with df, fc-list and mountpoint; deleting a tree without following
 * links; listing plain files and converting names; normalising paths; and three ways of copying.
 * Answers kept for the process are tested through EXPECT_IN_FRESH_PROCESS, so the first call sees
 * the values the test has just set. Copies are read back and their folder listed, and a file size
 * limit makes a write fail part way.
 */
#include "foundation/FileUtils.h"

#include "platform/FontDirectories.h"

#include "support/RunTool.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/FreshProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Sets the three variables (nullptr unsets), asks for the temporary folder
// and compares; run in a fresh process so that the cache starts empty.
bool TempFolderIs(const char* tmpdir, const char* tmp, const char* temp, const wxString& expected)
{
    // Index i of values goes with names[i]; nullptr unsets that variable, so a value inherited
    // from the test runner cannot change the answer.
    const char* names[] = {"TMPDIR", "TMP", "TEMP"};
    const char* values[] = {tmpdir, tmp, temp};
    for (int i = 0; i < 3; ++i) {
        if (values[i])
            ::setenv(names[i], values[i], 1);
        else
            ::unsetenv(names[i]);
    }
    const wxString folder = GetTempFolder();
    // Printed so that a failure shows the folder actually seen, since the caller gets only a
    // boolean.
    if (folder != expected)
        std::cerr << "temporary folder: " << folder << ", expected " << expected << "\n";
    return folder == expected;
}

// TMPDIR changes from /tmp to /var/tmp between two calls; both must answer /tmp/, so the first
// answer is kept for the process.
bool TempFolderStaysAfterVariablesChange()
{
    ::setenv("TMPDIR", "/tmp", 1);
    const wxString first = GetTempFolder();
    ::setenv("TMPDIR", "/var/tmp", 1);
    // The answer carries a trailing slash although TMPDIR was set without one.
    return first == "/tmp/" && GetTempFolder() == "/tmp/";
}

// Many threads ask at the same moment on first use; all must get the same answer.
template <typename Ask> bool ThreadsAgreeOnFirstUse(Ask ask)
{
    // Each of the eight threads writes only its own slot, so no lock is needed; the answers are
    // compared only after every thread has joined.
    std::vector<std::thread> threads;
    std::vector<wxString> answers(8);
    for (size_t i = 0; i < answers.size(); ++i)
        threads.emplace_back([&, i] { answers[i] = ask(); });
    for (auto& thread : threads)
        thread.join();
    for (const wxString& answer : answers) {
        // An empty answer fails too, so eight equally empty answers do not pass.
        if (answer != answers[0] || answer.empty())
            return false;
    }
    return true;
}

// Flattens the folder list into one string so that ThreadsAgreeOnFirstUse can compare it like a
// single path.
wxString JoinedFontFolders()
{
    const wxArrayString& folders = GetFontFolders();
    wxString joined;
    for (const wxString& folder : folders)
        joined << folder << "\n";
    return joined;
}

void WriteFile(const fs::path& path, const std::string& content)
{
    std::ofstream(path) << content;
}

mode_t FileMode(const wxString& path)
{
    struct stat info;
    // Only the permission bits (07777) are kept, dropping the file type; 0 means stat could not
    // read the path.
    return ::stat(path.utf8_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}
}

TEST(FileUtilsTest, TempFolderComesFromFirstNonEmptyVariable)
{
    // An empty TMPDIR is skipped for TMP, an empty TMP for TEMP, and with all three unset the
    // answer is /tmp/; a missing trailing slash is added, a present one kept.
    EXPECT_IN_FRESH_PROCESS(TempFolderIs("/tmp", nullptr, nullptr, "/tmp/"));
    EXPECT_IN_FRESH_PROCESS(TempFolderIs("", "/var/tmp/", nullptr, "/var/tmp/"));
    EXPECT_IN_FRESH_PROCESS(TempFolderIs(nullptr, "", "/srv/temp", "/srv/temp/"));
    EXPECT_IN_FRESH_PROCESS(TempFolderIs(nullptr, nullptr, nullptr, "/tmp/"));
}

TEST(FileUtilsTest, TempFolderIsComputedOnceForTheProcess)
{
    EXPECT_IN_FRESH_PROCESS(TempFolderStaysAfterVariablesChange());
    EXPECT_IN_FRESH_PROCESS(ThreadsAgreeOnFirstUse([] { return GetTempFolder(); }));
}

namespace {
// In a fresh process: documents get 0666 less the umask the process had when
// it first asked, whatever the umask is later.
bool DocumentPermissionsFollowTheFirstUmask(mode_t mask, int expected)
{
    ::umask(mask);
    // The umask is then flipped in its group and other bits, 022 becoming 055, and the second
    // answer must not move.
    const int first = GetDocumentPermissions();
    ::umask(mask ^ 0077);
    const int later = GetDocumentPermissions();
    EXPECT_EQ(first, expected);
    EXPECT_EQ(later, expected);
    return first == expected && later == expected;
}
}

TEST(FileUtilsTest, DocumentPermissionsAreReadFromTheUmaskOncePerProcess)
{
    // 0666 less the mask: 0666 & ~022 = 0644, & ~027 = 0640, & ~077 = 0600.
    EXPECT_IN_FRESH_PROCESS(DocumentPermissionsFollowTheFirstUmask(022, 0644));
    EXPECT_IN_FRESH_PROCESS(DocumentPermissionsFollowTheFirstUmask(027, 0640));
    EXPECT_IN_FRESH_PROCESS(DocumentPermissionsFollowTheFirstUmask(077, 0600));
}

TEST(FileUtilsTest, TempFolderFreeSpaceMatchesDf)
{
    const std::string folder = GetTempFolder().utf8_string();
    std::string df;
    // df -B1 prints a header line, then the free bytes; the number after the first line feed is
    // shifted right by 20 to give mebibytes for the comparison.
    ASSERT_EQ(RunTool({"df", "-B1", "--output=avail", folder}, {}, &df), 0);
    const long long expected = std::atoll(df.substr(df.find('\n') + 1).c_str()) >> 20;
    ASSERT_GT(expected, 0) << df;
    // Other programs write to the same disk meanwhile.
    EXPECT_NEAR(double(GetTempFolderFreeSpace()), double(expected), 256.0);
}

TEST(FileUtilsTest, FontFoldersHoldEveryFontThatFontconfigLists)
{
    const wxArrayString& folders = GetFontFolders();
    // The same address on a second call shows the list is kept rather than rebuilt.
    EXPECT_EQ(&folders, &GetFontFolders());
    std::string list;
    ASSERT_EQ(RunTool({"fc-list", "--format", "%{file}\n"}, {}, &list), 0);
    std::istringstream files(list);
    std::set<std::string> fontFolders;
    // Each font file's parent folder is collected; every one must appear in GetFontFolders, which
    // may hold more.
    for (std::string file; std::getline(files, file);)
        fontFolders.insert(fs::path(file).parent_path().string());
    ASSERT_FALSE(fontFolders.empty());
    for (const std::string& folder : fontFolders)
        EXPECT_NE(folders.Index(wxString::FromUTF8(folder)), wxNOT_FOUND) << folder;
}

TEST(FileUtilsTest, FontFoldersAreComputedOnceForTheProcess)
{
    EXPECT_IN_FRESH_PROCESS(ThreadsAgreeOnFirstUse(JoinedFontFolders));
}

TEST(FileUtilsTest, VolumesAreMountPointsWithRootWritable)
{
    wxArrayString paths, names;
    wxArrayInt kinds;
    // An entry put in beforehand must still be first afterwards, showing ListVolumes appends to
    // the arrays rather than replacing them.
    paths.Add("kept");
    names.Add("kept");
    kinds.Add(0);
    ListVolumes(paths, names, kinds);
    ASSERT_EQ(paths.size(), names.size());
    ASSERT_EQ(paths.size(), kinds.size());
    EXPECT_EQ(paths[0], "kept");
    const int root = paths.Index("/");
    ASSERT_NE(root, wxNOT_FOUND);
    // The root is expected as kind 3 when this process may write to it and 2 otherwise.
    EXPECT_EQ(kinds[root], ::access("/", W_OK) == 0 ? 3 : 2);
    // Index 0 is the entry added by the test, so checks start at 1; each path must be a mount
    // point with a name and a kind of 2 or 3.
    for (size_t i = 1; i < paths.size(); ++i) {
        EXPECT_EQ(RunTool({"mountpoint", "-q", paths[i].utf8_string()}), 0) << paths[i];
        EXPECT_FALSE(names[i].empty()) << paths[i];
        EXPECT_TRUE(kinds[i] == 2 || kinds[i] == 3) << paths[i];
    }
}

TEST(FileUtilsTest, DeleteFolderRemovesTheWholeTree)
{
    TempDir temp;
    const fs::path root = fs::u8path(temp.Path("tree").utf8_string());
    fs::create_directories(root / "a" / "b" / "c");
    fs::create_directories(root / "empty");
    WriteFile(root / "top.txt", "1");
    WriteFile(root / "a" / "b" / "deep.txt", "2");
    WriteFile(root / "a" / "b" / "c" / ".hidden", "3");
    // Deleting again fails once the tree is gone, and a plain file at that path is refused and
    // left in place.
    EXPECT_TRUE(DeleteFolder(temp.Path("tree")));
    EXPECT_FALSE(fs::exists(root));
    EXPECT_FALSE(DeleteFolder(temp.Path("tree")));
    WriteFile(root, "a file, not a folder");
    EXPECT_FALSE(DeleteFolder(temp.Path("tree")));
    EXPECT_TRUE(fs::exists(root));
}

// Plain files and links to them, hidden ones too; no folders, links to
// folders or dangling links; names as the toolkit spells them.
TEST(FileUtilsTest, ListPlainFilesNamesTheFolderFilesAndLinksToThem)
{
    TempDir temp;
    const fs::path root = fs::u8path(temp.Path("list").utf8_string());
    fs::create_directories(root / "sub");
    WriteFile(root / "Bild.jpg", "1");
    WriteFile(root / ".versteckt", "2");
    WriteFile(root / "Größe.png", "3");
    fs::create_symlink(root / "Bild.jpg", root / "link.jpg");
    // The dangling link and the link to a folder are both expected to be absent from the listing
    // below.
    fs::create_symlink(root / "fehlt", root / "dangling");
    fs::create_directory_symlink(root / "sub", root / "folder-link");
    wxArrayString names;
    ASSERT_TRUE(ListPlainFiles(temp.Path("list"), names));
    // Both sides are sorted, since the listing comes in the order the folder is read.
    names.Sort();
    const wxArrayString expected = [] {
        wxArrayString list;
        for (const char* name : {".versteckt", "Bild.jpg", "Größe.png", "link.jpg"})
            list.Add(wxString::FromUTF8(name));
        list.Sort();
        return list;
    }();
    EXPECT_EQ(names, expected);
    wxArrayString none;
    // A missing folder answers false and leaves the array empty.
    EXPECT_FALSE(ListPlainFiles(temp.Path("missing"), none));
    EXPECT_TRUE(none.empty());
}

// The short way for ASCII names gives what the file-name converter gives.
TEST(FileUtilsTest, FileSystemNamesReadAsTheConverterReadsThem)
{
    // Covers the empty name, ASCII names and multi-byte UTF-8 names, so both the ASCII short way
    // and the converter are compared.
    for (const std::string name : {"", "Bild.jpg", ".versteckt", "a b~c", "Gr\xc3\xb6\xc3\x9f" "e.png", "\xe2\x82\xac"}) {
        EXPECT_EQ(FromFileSystemName(name), wxString(name.c_str(), *wxConvFileName)) << name;
    }
    EXPECT_EQ(FromFileSystemName("Gr\xc3\xb6\xc3\x9f" "e.png"), wxString::FromUTF8("Größe.png"));
}

TEST(FileUtilsTest, DeleteFolderRemovesLinksWithoutEnteringTheirTargets)
{
    TempDir temp;
    const fs::path outside = fs::u8path(temp.Path("outside").utf8_string());
    const fs::path tree = fs::u8path(temp.Path("tree").utf8_string());
    fs::create_directories(outside / "sub");
    WriteFile(outside / "precious.txt", "keep");
    WriteFile(outside / "sub" / "also.txt", "keep");
    fs::create_directories(tree / "inner");
    // Links to the outside folder at two depths, a link to an outside file and a dangling link:
    // deleting the tree must remove the links and nothing they point to.
    fs::create_directory_symlink(outside, tree / "link");
    fs::create_directory_symlink(outside, tree / "inner" / "deeper-link");
    fs::create_symlink(outside / "precious.txt", tree / "file-link");
    fs::create_symlink(tree / "missing", tree / "dangling");

    EXPECT_TRUE(DeleteFolder(temp.Path("tree")));
    // symlink_status is checked because plain exists follows the path and answers false for a link
    // that is still there but dangles.
    EXPECT_FALSE(fs::exists(fs::symlink_status(tree)));
    EXPECT_TRUE(fs::exists(outside / "precious.txt"));
    EXPECT_TRUE(fs::exists(outside / "sub" / "also.txt"));

    // Asked to delete a link to a folder: the link goes, the folder stays whole.
    fs::create_directory_symlink(outside, tree);
    EXPECT_TRUE(DeleteFolder(temp.Path("tree")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(tree)));
    EXPECT_TRUE(fs::exists(outside / "sub" / "also.txt"));
}

// A file that cannot be removed: in a read-only folder, or (for root, who
// may remove files from read-only folders) marked immutable.
TEST(FileUtilsTest, DeleteFolderStopsAtTheFirstFailedRemoval)
{
    TempDir temp;
    const fs::path tree = fs::u8path(temp.Path("tree").utf8_string());
    const fs::path locked = tree / "locked";
    fs::create_directories(locked);
    WriteFile(locked / "file.txt", "x");
    const std::string file = (locked / "file.txt").string();
    int status = 0;
    // Root may remove files from a read-only folder, so for root the file is made immutable with
    // chattr; if chattr fails the test is skipped.
    if (::geteuid() == 0)
        status = RunTool({"chattr", "+i", file});
    else
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    if (status != 0)
        GTEST_SKIP() << "cannot make a file undeletable here";

    // The failed removal leaves both the file and the top of the tree in place.
    EXPECT_FALSE(DeleteFolder(temp.Path("tree")));
    EXPECT_TRUE(fs::exists(locked / "file.txt"));
    EXPECT_TRUE(fs::exists(tree));

    // The lock is undone so the second delete succeeds and the temporary folder can be removed.
    if (::geteuid() == 0)
        RunTool({"chattr", "-i", file});
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_TRUE(DeleteFolder(temp.Path("tree")));
}

TEST(FileUtilsTest, PathsAreNormalisedAndMadeAbsolute)
{
    const wxString cwd = wxGetCwd();
    const wxString home = wxGetHomeDir();
    // A relative path is taken from the current folder and ~ from the home folder, with . and ..
    // folded away.
    EXPECT_EQ(MakeAbsolutePath("a/../b/./c.txt"), cwd + "/b/c.txt");
    EXPECT_EQ(MakeAbsolutePath("~/Bilder/x.jpg"), home + "/Bilder/x.jpg");
    EXPECT_EQ(MakeAbsolutePath("/srv/x/../Y.JPG"), "/srv/Y.JPG");

    // A relative second path is joined to the first and both are normalised; an absolute second
    // path stands alone; a relative base is itself made absolute from the current folder.
    EXPECT_EQ(ResolvePath("/opt/lorvanta/bin/..", "lib/../Fonts/A.ttf"), "/opt/lorvanta/Fonts/A.ttf");
    EXPECT_EQ(ResolvePath("/opt", "/etc/Lorvanta.conf"), "/etc/Lorvanta.conf");
    EXPECT_EQ(ResolvePath("rel", "File.TXT"), cwd + "/rel/File.TXT");
    const ScopedEnvironmentVariable variable("LV_RESOLVE_TEST", std::string("/data/Set"));
    // A variable in the second path is expanded before joining.
    EXPECT_EQ(ResolvePath("/opt", "$LV_RESOLVE_TEST/x"), "/data/Set/x");
}

// Absolute paths that need no normalising are answered as they stand; the
// answer is the toolkit's normalisation all the same.
TEST(FileUtilsTest, AbsolutePathsComeBackAsTheToolkitNormalisesThem)
{
    // Paths already normal mixed with ones needing dots, doubled slashes, a tilde inside a name or
    // the root handled; each must match wxFileName::Normalize with the same flags and base.
    const char* paths[] = {"/srv/Bilder/IMG_0001.jpg", "/srv/Bilder/", "/srv//Bilder/a.jpg", "/srv/./a.jpg",
                           "/srv/x/../a.jpg", "/srv/x/.", "/srv/x/..", "/.versteckt/..zwei/.../a.",
                           "/", "//", "/srv/~anna/a.jpg", "/Strand äöü/ß.JPG", "/a/b.c.d", "/.", "/.."};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        wxFileName expected(wxString::FromUTF8(path));
        expected.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE, "/base");
        EXPECT_EQ(MakeAbsolutePath(wxString::FromUTF8(path), "/base"), expected.GetFullPath());
    }
}

TEST(FileUtilsTest, CopyFileWithModeOverwritesAndSetsMode)
{
    TempDir temp;
    WriteFile(fs::u8path(temp.Path("from").utf8_string()), "updater");
    WriteFile(fs::u8path(temp.Path("to").utf8_string()), "an older and longer file");
    // The seven-byte source replaces a longer target, so the target must be cut to the new length,
    // not written over in place.
    ASSERT_TRUE(CopyFileWithMode(temp.Path("from"), temp.Path("to"), true));
    std::string copied;
    RunTool({"cat", temp.Path("to").utf8_string()}, {}, &copied);
    EXPECT_EQ(copied, "updater");
    // true gives mode 0755, false below gives 0644.
    EXPECT_EQ(FileMode(temp.Path("to")), mode_t(0755));
    ASSERT_TRUE(CopyFileWithMode(temp.Path("from"), temp.Path("plain"), false));
    EXPECT_EQ(FileMode(temp.Path("plain")), mode_t(0644));
    // A missing source fails without making the target.
    EXPECT_FALSE(CopyFileWithMode(temp.Path("missing"), temp.Path("other"), false));
    EXPECT_FALSE(wxFileExists(temp.Path("other")));
}

// The target holds the old content or the whole copy, never a part, and no
// temporary file stays beside it.
TEST(FileUtilsTest, CopyFileAtomicallyReplacesTheTargetWholeOrNotAtAll)
{
    TempDir temp;
    const std::string content(200000, 'n');
    WriteFile(fs::u8path(temp.Path("neu").utf8_string()), content);
    WriteFile(fs::u8path(temp.Path("ziel").utf8_string()), "alt");
    const auto read = [&temp](const char* name) {
        std::ifstream in(fs::u8path(temp.Path(name).utf8_string()), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto entries = [&temp] {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(fs::u8path(temp.GetPath().utf8_string())))
            names.insert(entry.path().filename().string());
        return names;
    };

    // A missing source fails and leaves the target alone.
    EXPECT_FALSE(CopyFileAtomically(temp.Path("fehlt"), temp.Path("ziel")));
    {
        // A limit of 100000 bytes makes writing the 200000-byte source fail part way; the target
        // must keep its old text.
        ScopedFileSizeLimit limit(100000);
        ASSERT_TRUE(limit.IsActive());
        EXPECT_FALSE(CopyFileAtomically(temp.Path("neu"), temp.Path("ziel")));
    }
    EXPECT_EQ(read("ziel"), "alt");
    // Only the two files the test wrote: a leftover temporary file would show up as a third name.
    EXPECT_EQ(entries(), (std::set<std::string>{"neu", "ziel"}));

    ASSERT_TRUE(CopyFileAtomically(temp.Path("neu"), temp.Path("ziel")));
    // EXPECT_TRUE on == keeps a failure from printing both 200000-character strings.
    EXPECT_TRUE(read("ziel") == content);
    EXPECT_EQ(entries(), (std::set<std::string>{"neu", "ziel"}));
}

// Many copies made without a flush each are made durable in one pass over
// their folder's file system; only a folder names one.
TEST(FileUtilsTest, UnflushedCopiesAreMadeDurableThroughTheirFolder)
{
    TempDir temp;
    const std::string content(70000, 'u');
    WriteFile(fs::u8path(temp.Path("quelle").utf8_string()), content);
    // Copied with false, and the content reads back whole before any sync.
    ASSERT_TRUE(CopyFileToNew(temp.Path("quelle"), temp.Path("kopie"), false));
    std::ifstream in(fs::u8path(temp.Path("kopie").utf8_string()), std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == content);

    // SyncFileSystemOf accepts only a folder: a file and a missing path both answer false.
    EXPECT_TRUE(SyncFileSystemOf(temp.GetPath()));
    EXPECT_FALSE(SyncFileSystemOf(temp.Path("kopie")));
    EXPECT_FALSE(SyncFileSystemOf(temp.Path("fehlt")));
}

// Between two file systems the kernel may refuse to copy by itself: the
// copy then passes through the program and still comes out whole.
TEST(FileUtilsTest, CopyFileToNewCopiesFromAnotherFileSystem)
{
    // mkstemp replaces the XXXXXX with a unique name; if it fails there is no /dev/shm and the
    // test is skipped.
    char shared[] = "/dev/shm/lorvanta-copy-XXXXXX";
    const int descriptor = ::mkstemp(shared);
    if (descriptor < 0)
        GTEST_SKIP() << "no shared-memory file system";
    ::close(descriptor);
    const std::string content(300000, 's');
    WriteFile(shared, content);
    TempDir temp;
    const bool copied = CopyFileToNew(shared, temp.Path("kopie"), false);
    ::unlink(shared);
    ASSERT_TRUE(copied);
    std::ifstream in(fs::u8path(temp.Path("kopie").utf8_string()), std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == content);
}

// A file of that name stays as it was; a copy that fails half-way (the disc
// full) leaves nothing behind.
TEST(FileUtilsTest, CopyFileToNewNeverTouchesAnExistingFileAndLeavesNoPart)
{
    TempDir temp;
    const std::string content(200000, 'k');
    WriteFile(fs::u8path(temp.Path("quelle").utf8_string()), content);
    WriteFile(fs::u8path(temp.Path("vorhanden").utf8_string()), "alt");
    const auto read = [&temp](const char* name) {
        std::ifstream in(fs::u8path(temp.Path(name).utf8_string()), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    // An existing target makes the copy fail and keeps its content.
    EXPECT_FALSE(CopyFileToNew(temp.Path("quelle"), temp.Path("vorhanden")));
    EXPECT_EQ(read("vorhanden"), "alt");
    EXPECT_FALSE(CopyFileToNew(temp.Path("fehlt"), temp.Path("ziel")));
    // A folder as the source fails as well.
    EXPECT_FALSE(CopyFileToNew(temp.GetPath(), temp.Path("ziel")));
    {
        // A copy cut short by the 100000-byte limit must leave no ziel at all.
        ScopedFileSizeLimit limit(100000);
        ASSERT_TRUE(limit.IsActive());
        EXPECT_FALSE(CopyFileToNew(temp.Path("quelle"), temp.Path("ziel")));
    }
    EXPECT_FALSE(wxFileExists(temp.Path("ziel")));

    // With the limit gone the same copy succeeds and is whole.
    ASSERT_TRUE(CopyFileToNew(temp.Path("quelle"), temp.Path("ziel")));
    EXPECT_TRUE(read("ziel") == content);
}
