// Whether files exist, asked once per file of a task: the answers are those
// of wxFileName::FileExists, whether the folder was read whole (many of its
// files asked about) or each file looked at on its own.
#include "foundation/FileExistenceCache.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void Touch(const std::string& path)
{
    std::ofstream(path) << "x";
}

}

TEST(FileExistenceCacheTest, AnswersAsTheFileSystemWhetherTheFolderIsReadWholeOrNot)
{
    for (const bool listed : {false, true}) {
        SCOPED_TRACE(listed ? "folder read whole" : "files looked at one by one");
        TempDir temp;
        const std::string folder = temp.GetPath().utf8_string();
        Touch(folder + "/Strand äöü.jpg");
        Touch(folder + "/IMG_1.jpg");
        ASSERT_EQ(::mkdir((folder + "/Ordner").c_str(), 0700), 0);
        ASSERT_EQ(::symlink((folder + "/IMG_1.jpg").c_str(), (folder + "/verweis.jpg").c_str()), 0);
        ASSERT_EQ(::symlink((folder + "/fehlt.jpg").c_str(), (folder + "/tot.jpg").c_str()), 0);
        ASSERT_EQ(::mkfifo((folder + "/rohr").c_str(), 0600), 0);

        FileExistenceCache files;
        if (listed) {
            for (int i = 0; i < FileExistenceCache::kListingThreshold; ++i) {
                const std::string filler = folder + "/fueller" + std::to_string(i) + ".jpg";
                Touch(filler);
                EXPECT_TRUE(files.FileExists(filler));
            }
        }
        const char* names[] = {"Strand äöü.jpg", "IMG_1.jpg", "fehlt.jpg", "Ordner", "verweis.jpg", "tot.jpg", "rohr",
                               ".", ".."};
        for (const char* name : names) {
            SCOPED_TRACE(name);
            const std::string path = folder + "/" + name;
            EXPECT_EQ(files.FileExists(path), wxFileName::FileExists(wxString::FromUTF8(path)));
        }
        EXPECT_TRUE(files.FileExists(folder + "/IMG_1.jpg"));

        // A file made after the folder was read is found; one found stays
        // found for the rest of the task.
        Touch(folder + "/neu.jpg");
        EXPECT_TRUE(files.FileExists(folder + "/neu.jpg"));
        ASSERT_EQ(::unlink((folder + "/IMG_1.jpg").c_str()), 0);
        EXPECT_TRUE(files.FileExists(folder + "/IMG_1.jpg"));
        EXPECT_FALSE(files.FileExists(folder + "/Ordner/"));
        EXPECT_FALSE(files.FileExists(folder + "/fehlt/IMG_1.jpg"));
        // Back in the first folder after another one.
        EXPECT_TRUE(files.FileExists(folder + "/Strand äöü.jpg"));
        EXPECT_FALSE(files.FileExists(folder + "/fehlt.jpg"));
    }
}

// The listing a task reads once: plain files and links to them, as the
// folder was when first asked about; none for a folder that cannot be read.
TEST(FileExistenceCacheTest, ListsAFolderOnceWithItsFilesAndLinksToThem)
{
    TempDir temp;
    const std::string folder = temp.GetPath().utf8_string();
    Touch(folder + "/Strand äöü.jpg");
    ASSERT_EQ(::mkdir((folder + "/Ordner").c_str(), 0700), 0);
    ASSERT_EQ(::symlink((folder + "/Strand äöü.jpg").c_str(), (folder + "/verweis.jpg").c_str()), 0);
    ASSERT_EQ(::symlink((folder + "/fehlt.jpg").c_str(), (folder + "/tot.jpg").c_str()), 0);

    FileExistenceCache files;
    EXPECT_TRUE(files.FileExists(folder + "/verweis.jpg"));
    const std::unordered_set<std::string>* names = files.ListFolder(folder);
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, (std::unordered_set<std::string>{"Strand äöü.jpg", "verweis.jpg"}));
    Touch(folder + "/neu.jpg");
    EXPECT_EQ(files.ListFolder(folder), names);
    EXPECT_EQ(names->count("neu.jpg"), 0u);
    EXPECT_TRUE(files.FileExists(folder + "/neu.jpg"));
    EXPECT_EQ(files.ListFolder(folder + "/fehlt"), nullptr);
}
