// What the folder watch hands a task from an earlier one is exactly what a
// fresh look at the disc tells: each change made between two tasks (two
// saves, each with its own FileExistenceCache) is seen by the second.
#include "foundation/FolderWatch.h"

#include "foundation/FileExistenceCache.h"
#include "foundation/FileUtils.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void Write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Writes text over the file's start, keeping the file itself.
void Overwrite(const std::string& path, const std::string& text)
{
    const int file = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::write(file, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(file);
}

void SetTimes(const std::string& path, time_t seconds)
{
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Everything a save reads of a file: the kind, the size, the times of
// modification and change, and which file it is.
void ExpectSameStatus(const struct stat& asked, const struct stat& fresh)
{
    EXPECT_EQ(asked.st_dev, fresh.st_dev);
    EXPECT_EQ(asked.st_ino, fresh.st_ino);
    EXPECT_EQ(asked.st_mode, fresh.st_mode);
    EXPECT_EQ(asked.st_nlink, fresh.st_nlink);
    EXPECT_EQ(asked.st_size, fresh.st_size);
    EXPECT_EQ(asked.st_mtim.tv_sec, fresh.st_mtim.tv_sec);
    EXPECT_EQ(asked.st_mtim.tv_nsec, fresh.st_mtim.tv_nsec);
    EXPECT_EQ(asked.st_ctim.tv_sec, fresh.st_ctim.tv_sec);
    EXPECT_EQ(asked.st_ctim.tv_nsec, fresh.st_ctim.tv_nsec);
}

// A picture folder "bilder" with "bild.jpg" dated long ago, and a folder
// "anderswo" beside it.
struct Pictures {
    TempDir temp;
    const std::string root = temp.GetPath().utf8_string();
    const std::string folder = root + "/bilder";
    const std::string picture = folder + "/bild.jpg";
    const std::string elsewhere = root + "/anderswo";

    Pictures()
    {
        ::mkdir(folder.c_str(), 0700);
        ::mkdir(elsewhere.c_str(), 0700);
        Write(picture, "12345678");
        SetTimes(picture, 1000000000);
    }
};

// The watch needs inotify and folders on a local file system. Where the
// test's temporary folders have neither, every question is answered from the
// disc, as the checks against a fresh stat still show, and what the watch
// keeps has nothing to count.
bool CanWatchTemporaryFolders()
{
    TempDir temp;
    FolderWatch watch;
    FileExistenceCache files(watch);
    struct stat status {};
    files.Stat(temp.GetPath().utf8_string() + "/probe.jpg", status);
    return watch.GetFolderCount() == 1;
}

const char kCannotWatch[] = "the temporary folders cannot be watched here";

struct Change {
    const char* what;
    std::function<void(Pictures&)> prepare;
    std::function<void(Pictures&)> make;
};

} // namespace

TEST(FolderWatchTest, SeesEveryChangeMadeBetweenTwoTasksAsAFreshStatDoes)
{
    const auto nothing = [](Pictures&) {};
    const Change changes[] = {
        {"nothing changed", nothing, nothing},
        {"rewritten in place with the same size", nothing, [](Pictures& p) { Overwrite(p.picture, "87654321"); }},
        {"modification time set back", nothing, [](Pictures& p) { SetTimes(p.picture, 500000000); }},
        {"mode changed", nothing, [](Pictures& p) { ::chmod(p.picture.c_str(), 0600); }},
        {"truncated", nothing, [](Pictures& p) { ::truncate(p.picture.c_str(), 3); }},
        {"replaced by rename", nothing,
         [](Pictures& p) {
             Write(p.elsewhere + "/neu.jpg", "neuer Inhalt");
             ::rename((p.elsewhere + "/neu.jpg").c_str(), p.picture.c_str());
         }},
        {"removed", nothing, [](Pictures& p) { ::unlink(p.picture.c_str()); }},
        {"created", [](Pictures& p) { ::unlink(p.picture.c_str()); },
         [](Pictures& p) { Write(p.picture, "neu"); }},
        {"symbolic link retargeted",
         [](Pictures& p) {
             Write(p.elsewhere + "/a.jpg", "a");
             Write(p.elsewhere + "/b.jpg", "bb");
             ::unlink(p.picture.c_str());
             ::symlink("../anderswo/a.jpg", p.picture.c_str());
         },
         [](Pictures& p) {
             ::unlink(p.picture.c_str());
             ::symlink("../anderswo/b.jpg", p.picture.c_str());
         }},
        {"file behind a symbolic link rewritten",
         [](Pictures& p) {
             Write(p.elsewhere + "/a.jpg", "a");
             ::unlink(p.picture.c_str());
             ::symlink("../anderswo/a.jpg", p.picture.c_str());
         },
         [](Pictures& p) { Write(p.elsewhere + "/a.jpg", "anders"); }},
        {"hard-linked file changed through its other name",
         [](Pictures& p) { ::link(p.picture.c_str(), (p.elsewhere + "/zweit.jpg").c_str()); },
         [](Pictures& p) { Overwrite(p.elsewhere + "/zweit.jpg", "anders und länger"); }},
        {"hard link made later elsewhere, file changed through it", nothing,
         [](Pictures& p) {
             ::link(p.picture.c_str(), (p.elsewhere + "/zweit.jpg").c_str());
             Overwrite(p.elsewhere + "/zweit.jpg", "anders und länger");
         }},
        {"folder moved away and another put in its place", nothing,
         [](Pictures& p) {
             ::rename(p.folder.c_str(), (p.root + "/alt").c_str());
             ::mkdir(p.folder.c_str(), 0700);
             Write(p.picture, "andere");
         }},
        {"folder above it renamed", nothing,
         [](Pictures& p) {
             ::rename(p.root.c_str(), (p.root + ".alt").c_str());
             ::mkdir(p.root.c_str(), 0700);
             ::mkdir(p.folder.c_str(), 0700);
             Write(p.picture, "ganz neu");
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Pictures pictures;
        change.prepare(pictures);
        FolderWatch watch;
        struct stat asked {}, fresh {};
        {
            FileExistenceCache first(watch);
            EXPECT_EQ(first.Stat(pictures.picture, asked), ::stat(pictures.picture.c_str(), &fresh) == 0);
        }
        change.make(pictures);
        FileExistenceCache second(watch);
        const bool there = ::stat(pictures.picture.c_str(), &fresh) == 0;
        ASSERT_EQ(second.Stat(pictures.picture, asked), there);
        if (there)
            ExpectSameStatus(asked, fresh);
        // The folder moved above lies beside the test's own folder.
        DeleteFolder(wxString::FromUTF8(pictures.root + ".alt"));
    }
}

// Only plain files with one name in a watched folder are remembered: a link,
// a file with two names, a folder and a missing name are looked at anew.
TEST(FolderWatchTest, RemembersOnlyPlainFilesWithOneName)
{
    if (!CanWatchTemporaryFolders())
        GTEST_SKIP() << kCannotWatch;
    Pictures pictures;
    const std::string folder = pictures.folder;
    Write(folder + "/doppelt.jpg", "2");
    ASSERT_EQ(::link((folder + "/doppelt.jpg").c_str(), (pictures.elsewhere + "/doppelt.jpg").c_str()), 0);
    ASSERT_EQ(::symlink("bild.jpg", (folder + "/verweis.jpg").c_str()), 0);
    ASSERT_EQ(::mkdir((folder + "/ordner").c_str(), 0700), 0);

    FolderWatch watch;
    for (int task = 0; task < 2; ++task) {
        FileExistenceCache files(watch);
        for (const char* name : {"bild.jpg", "doppelt.jpg", "verweis.jpg", "ordner", "fehlt.jpg"}) {
            SCOPED_TRACE(name);
            const std::string path = folder + "/" + name;
            struct stat asked {}, fresh {};
            const bool there = ::stat(path.c_str(), &fresh) == 0;
            ASSERT_EQ(files.Stat(path, asked), there);
            if (there)
                ExpectSameStatus(asked, fresh);
        }
    }
    EXPECT_EQ(watch.GetFolderCount(), 1u);
    EXPECT_EQ(watch.GetRememberedCount(), 1u);
}

// Past its limit of folders the watch takes no more, and the files of the
// others are looked at on the disc as before.
TEST(FolderWatchTest, BeyondItsFolderLimitLooksAtTheDisc)
{
    if (!CanWatchTemporaryFolders())
        GTEST_SKIP() << kCannotWatch;
    TempDir temp;
    FolderWatch watch;
    const auto picture = [&](size_t i) { return temp.GetPath().utf8_string() + "/" + std::to_string(i) + "/bild.jpg"; };
    for (size_t i = 0; i <= FolderWatch::kMaxFolders; ++i)
        ::mkdir(wxFileName(wxString::FromUTF8(picture(i))).GetPath().fn_str(), 0700);
    for (int task = 0; task < 2; ++task) {
        for (size_t i = 0; i <= FolderWatch::kMaxFolders; ++i)
            Write(picture(i), std::string(i + task, 'x'));
        FileExistenceCache files(watch);
        for (size_t i = 0; i <= FolderWatch::kMaxFolders; ++i) {
            struct stat asked {};
            ASSERT_TRUE(files.Stat(picture(i), asked));
            EXPECT_EQ(asked.st_size, static_cast<off_t>(i + task));
        }
    }
    EXPECT_EQ(watch.GetFolderCount(), FolderWatch::kMaxFolders);
}

// A folder's listing is kept between tasks and changed with the folder: at
// each step it holds what reading the folder anew gives. A task keeps the
// listing it was given while later tasks see the changes.
TEST(FolderWatchTest, KeepsAFolderListingAsReadingItAnewGives)
{
    Pictures pictures;
    const std::string folder = pictures.folder;
    const std::string elsewhere = pictures.elsewhere;
    Write(elsewhere + "/ziel.jpg", "z");
    ASSERT_EQ(::symlink("../anderswo/ziel.jpg", (folder + "/verweis.jpg").c_str()), 0);
    FolderWatch watch;
    FileExistenceCache firstTask(watch);
    const auto* first = firstTask.ListFolder(folder);
    ASSERT_TRUE(first);
    const std::unordered_set<std::string> firstNames = *first;

    const std::pair<const char*, std::function<void()>> steps[] = {
        {"nothing changed", [] {}},
        {"file made", [&] { Write(folder + "/neu.jpg", "n"); }},
        {"file removed", [&] { ::unlink((folder + "/bild.jpg").c_str()); }},
        {"file moved in", [&] { Write(elsewhere + "/rein.jpg", "r"); ::rename((elsewhere + "/rein.jpg").c_str(), (folder + "/rein.jpg").c_str()); }},
        {"file moved out", [&] { ::rename((folder + "/neu.jpg").c_str(), (elsewhere + "/neu.jpg").c_str()); }},
        {"file renamed inside", [&] { ::rename((folder + "/rein.jpg").c_str(), (folder + "/umbenannt.jpg").c_str()); }},
        {"folder made", [&] { ::mkdir((folder + "/ordner").c_str(), 0700); }},
        {"pipe made", [&] { ::mkfifo((folder + "/rohr").c_str(), 0600); }},
        {"link's target removed", [&] { ::unlink((elsewhere + "/ziel.jpg").c_str()); }},
        {"link's target made again", [&] { Write(elsewhere + "/ziel.jpg", "z"); }},
        {"link to a file made", [&] { ::symlink("umbenannt.jpg", (folder + "/zweiter.jpg").c_str()); }},
        {"link removed", [&] { ::unlink((folder + "/verweis.jpg").c_str()); }},
    };
    // Kept from task to task, as a picture's proxy keeps it.
    std::map<std::string, FileExistenceCache::Stamp> stamps;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.first);
        step.second();
        std::vector<std::string> names;
        ASSERT_TRUE(ListPlainFileNames(folder, names));
        FileExistenceCache task(watch);
        const auto* listed = task.ListFolder(folder);
        ASSERT_TRUE(listed);
        EXPECT_EQ(*listed, std::unordered_set<std::string>(names.begin(), names.end()));
        // A task that asks about single files is answered from the kept listing.
        FileExistenceCache asking(watch);
        for (const char* name : {"bild.jpg", "neu.jpg", "rein.jpg", "umbenannt.jpg", "verweis.jpg", "zweiter.jpg",
                                 "ordner", "rohr"}) {
            const std::string path = folder + "/" + name;
            EXPECT_EQ(asking.FileExists(path), wxFileName::FileExists(wxString::FromUTF8(path))) << name;
        }
        // So is one whose files bring the stamps of earlier tasks.
        FileExistenceCache stamped(watch);
        for (const char* name : {"bild.jpg", "neu.jpg", "rein.jpg", "umbenannt.jpg", "verweis.jpg", "zweiter.jpg",
                                 "ordner", "rohr"}) {
            const std::string path = folder + "/" + name;
            EXPECT_EQ(stamped.FileExists(path, stamps[name]), wxFileName::FileExists(wxString::FromUTF8(path)))
                << name << " with a stamp";
        }
    }
    EXPECT_EQ(*first, firstNames);
    EXPECT_EQ(watch.GetFolderCount(), CanWatchTemporaryFolders() ? 1u : 0u);
}

// A child process shares the parent's queue of changes: its tasks look at the
// disc themselves and leave the news to the parent.
TEST(FolderWatchTest, AForkedChildLeavesTheParentsNewsAlone)
{
    Pictures pictures;
    FolderWatch watch;
    struct stat asked {}, fresh {};
    {
        FileExistenceCache files(watch);
        ASSERT_TRUE(files.Stat(pictures.picture, asked));
        ASSERT_TRUE(files.ListFolder(pictures.folder));
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Overwrite(pictures.picture, "im Kind geändert");
        Write(pictures.folder + "/neu.jpg", "neu");
        FileExistenceCache files(watch);
        const auto* names = files.ListFolder(pictures.folder);
        const bool seen = names && names->count("neu.jpg") && files.Stat(pictures.picture, asked) &&
                          ::stat(pictures.picture.c_str(), &fresh) == 0 && asked.st_size == fresh.st_size;
        ::_exit(seen ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    FileExistenceCache files(watch);
    const auto* names = files.ListFolder(pictures.folder);
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, (std::unordered_set<std::string>{"bild.jpg", "neu.jpg"}));
    ASSERT_TRUE(files.Stat(pictures.picture, asked));
    ASSERT_EQ(::stat(pictures.picture.c_str(), &fresh), 0);
    ExpectSameStatus(asked, fresh);
}
