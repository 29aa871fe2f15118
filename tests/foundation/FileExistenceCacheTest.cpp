// Whether files exist, asked once per file of a task: the answers are those
// of wxFileName::FileExists, whether the folder was read whole (many of its
// files asked about) or each file looked at on its own.
#include "foundation/FileExistenceCache.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <fstream>
#include <string>

#include <fcntl.h>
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

// Stat answers as stat(2) of the whole path, whichever folder was asked
// about before (the folder it keeps open changes with them).
TEST(FileExistenceCacheTest, StatAnswersAsStatOfTheWholePathEveryTime)
{
    TempDir temp;
    const std::string folder = temp.GetPath().utf8_string();
    ASSERT_EQ(::mkdir((folder + "/Ordner").c_str(), 0700), 0);
    Touch(folder + "/Strand äöü.jpg");
    Touch(folder + "/Ordner/IMG_1.jpg");
    ASSERT_EQ(::symlink((folder + "/Ordner/IMG_1.jpg").c_str(), (folder + "/verweis.jpg").c_str()), 0);
    ASSERT_EQ(::symlink("fehlt.jpg", (folder + "/tot.jpg").c_str()), 0);

    FileExistenceCache files;
    const std::string paths[] = {folder + "/Strand äöü.jpg", folder + "/Ordner/IMG_1.jpg", folder + "/verweis.jpg",
                                 folder + "/fehlt.jpg", folder + "/tot.jpg", folder + "/Ordner",
                                 folder + "/fehlt/IMG_1.jpg", folder + "/Strand äöü.jpg", "/", "relativ.jpg"};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        struct stat expected {}, asked {};
        const bool there = ::stat(path.c_str(), &expected) == 0;
        ASSERT_EQ(files.Stat(path, asked), there);
        if (there) {
            EXPECT_EQ(asked.st_ino, expected.st_ino);
            EXPECT_EQ(asked.st_mode, expected.st_mode);
        }
    }

    // A task that follows sees a file changed, removed or made meanwhile as
    // it is now, whatever the one before remembered.
    const std::string picture = folder + "/Strand äöü.jpg";
    const struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, picture.c_str(), times, 0), 0);
    struct stat status {};
    ASSERT_TRUE(FileExistenceCache().Stat(picture, status));
    EXPECT_EQ(status.st_mtime, 1000000000);
    ASSERT_EQ(::unlink(picture.c_str()), 0);
    EXPECT_FALSE(FileExistenceCache().Stat(picture, status));
    Touch(folder + "/neu.jpg");
    EXPECT_TRUE(FileExistenceCache().Stat(folder + "/neu.jpg", status));
}
