/*
 * Tests TempFile: each object creates a distinct, empty file whose name starts with the prefix,
 * and the file goes when the object is destroyed. A bare prefix places the file in the private
 * temporary folder, a folder inside the temporary folder that is owner-only and owned by the
 * effective user. A prefix with a folder places the file there. If the private folder is found
 * opened to others, a new one is used, and a folder that does not exist gives an empty path.
 */
#include "foundation/TempFile.h"

#include "foundation/FileUtils.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <sys/stat.h>
#include <unistd.h>

TEST(TempFileTest, CreatesAPrivateEmptyFileAndRemovesItWithTheObject)
{
    wxString path;
    {
        TempFile first("lvo");
        TempFile second("lvo");
        path = first.GetPath();
        ASSERT_FALSE(path.empty());
        // Two objects with the same prefix must get different files.
        EXPECT_NE(path, second.GetPath());
        const wxFileName name(path);
        EXPECT_TRUE(name.GetFullName().StartsWith("lvo"));
        // In the process's own folder inside the temporary folder, closed to others.
        EXPECT_EQ(name.GetPath(wxPATH_GET_SEPARATOR), GetPrivateTempFolder());
        EXPECT_EQ(wxFileName(name.GetPath()).GetPath(wxPATH_GET_SEPARATOR), GetTempFolder());
        struct stat info;
        // lstat, so a symbolic link in the folder's place would not pass as a directory.
        ASSERT_EQ(::lstat(name.GetPath().utf8_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        // The folder must be readable by its owner only, and that owner must be the effective
        // user.
        EXPECT_EQ(info.st_mode & 0777, mode_t(0700));
        EXPECT_EQ(info.st_uid, ::geteuid());
        ASSERT_EQ(::stat(path.utf8_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_size, 0);
        // The file starts empty and readable by its owner only.
        EXPECT_EQ(info.st_mode & 0777, mode_t(0600));
    }
    EXPECT_FALSE(wxFileExists(path));
}

TEST(TempFileTest, APrivateFolderThatWasOpenedToOthersIsNeverUsedAgain)
{
    const wxString first = GetPrivateTempFolder();
    ASSERT_FALSE(first.empty());
    // Opening the folder to others must make the next call return a different folder, and new
    // files must go there.
    ASSERT_EQ(::chmod(first.utf8_str(), 0755), 0);
    const wxString second = GetPrivateTempFolder();
    EXPECT_NE(second, first);
    TempFile file("lvo");
    EXPECT_TRUE(file.GetPath().StartsWith(second));
    // The opened folder is left alone: it may no longer be ours.
    EXPECT_TRUE(wxDirExists(first));
    ::rmdir(first.utf8_str());
}

TEST(TempFileTest, PrefixWithAFolderPlacesTheFileThere)
{
    TempDir temp;
    wxString path;
    {
        TempFile file(temp.Path("lvi"));
        path = file.GetPath();
        EXPECT_EQ(wxFileName(path).GetPath(), temp.GetPath());
        EXPECT_TRUE(wxFileExists(path));
    }
    EXPECT_FALSE(wxFileExists(path));
    TempFile impossible(temp.Path("no-such-folder/lvi"));
    // A folder that does not exist gives an empty path rather than a file somewhere else.
    EXPECT_TRUE(impossible.GetPath().empty());
}
