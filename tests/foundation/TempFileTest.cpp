#include "foundation/TempFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <sys/stat.h>

TEST(TempFileTest, CreatesAPrivateEmptyFileAndRemovesItWithTheObject)
{
    wxString path;
    {
        TempFile first("lvo");
        TempFile second("lvo");
        path = first.GetPath();
        ASSERT_FALSE(path.empty());
        EXPECT_NE(path, second.GetPath());
        const wxFileName name(path);
        EXPECT_TRUE(name.GetFullName().StartsWith("lvo"));
        EXPECT_EQ(name.GetPath(), wxFileName::GetTempDir());
        struct stat info;
        ASSERT_EQ(::stat(path.utf8_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_size, 0);
        EXPECT_EQ(info.st_mode & 0777, mode_t(0600));
    }
    EXPECT_FALSE(wxFileExists(path));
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
    EXPECT_TRUE(impossible.GetPath().empty());
}
