// How a document file is stored: the first save copies the pictures into the
// image folder, later saves keep the previous file as the backup, a failed
// save leaves the old file byte for byte with nothing stray beside it, and
// loading resolves the file's relative names against the document's folder
// without touching the working folder.
#include "PersistenceFixture.h"

#include "book/containers/BookPage.h"
#include "book/persistence/BookPackager.h"
#include "book/persistence/LoaderThread.h"
#include "book/persistence/SaverThread.h"
#include "book/persistence/SimplePersistenceStrategy.h"
#include "book/spreads/FacingPages.h"
#include "book/persistence/SubdirPersistenceStrategy.h"
#include "foundation/FileUtils.h"
#include "render/ImageHolder.h"
#include "render/ImageProxy.h"
#include "render/RotatedImageProxy.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/Sha256sum.h"
#include "support/XmlLint.h"

#include <wx/filefn.h>
#include <wx/stopwatch.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <functional>
#include <iostream>
#include <random>
#include <vector>

#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Sets the process's file mode mask for as long as it lives.
class ScopedUmask
{
public:
    explicit ScopedUmask(mode_t mask) : m_old(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_old); }

private:
    mode_t m_old;
};

int ModeOf(const wxString& path)
{
    struct stat info;
    return ::stat(path.fn_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

wxArrayString Names(std::initializer_list<const char*> names)
{
    wxArrayString list;
    for (const char* name : names)
        list.Add(name);
    return list;
}

using StrategyTest = PersistenceTest;

} // namespace

TEST_F(StrategyTest, FirstSaveCopiesThePicturesAndASecondSaveKeepsThePreviousFileAsBackup)
{
    const ScopedUmask mask(027);
    const wxString source = MakePicture(Path("Fotos"), "IMG_1.jpg");
    HeldBook book = MakeWithPictures({source});
    const wxString document = Path("Urlaub.lv");
    const wxString images = Path("Urlaub.lv-Dateien");
    const wxString backup = wxFileName(images, "Urlaub.vorher.lv").GetFullPath();

    ASSERT_TRUE(StrategyFor(document)->Save(*book));
    EXPECT_EQ(Listing(m_folder.GetPath()), Names({"Fotos", "Urlaub.lv", "Urlaub.lv-Dateien"}));
    EXPECT_EQ(Listing(images), Names({"IMG_1.jpg"}));
    EXPECT_EQ(Bytes(wxFileName(images, "IMG_1.jpg").GetFullPath()), Bytes(source));
    // The document's mode comes from the umask as the process first read it
    // (0640 when this test runs on its own, as ctest runs it); the folder's
    // from the umask now.
    EXPECT_EQ(ModeOf(document), GetDocumentPermissions());
    EXPECT_EQ(ModeOf(images), 0750);
    const std::string first = Bytes(document);

    // The page count is part of the file: the second version differs.
    book->GetRoot().AddPage(book->CreatePage());
    book->GetRoot().AddPage(book->CreatePage());
    ASSERT_TRUE(StrategyFor(document)->Save(*book));
    EXPECT_EQ(Bytes(backup), first);
    EXPECT_NE(Bytes(document), first);
    EXPECT_EQ(Listing(images), Names({"IMG_1.jpg", "Urlaub.vorher.lv"}));
    EXPECT_EQ(Listing(m_folder.GetPath()).GetCount(), 3u) << "no temporary file stays";

    HeldBook loaded(StrategyFor(document)->Load());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetRoot().GetPageCount(), book->GetRoot().GetPageCount());
    EXPECT_EQ(PictureFileOf(*loaded), wxFileName(images, "IMG_1.jpg").GetFullPath());
}

// A save after the first finds the pictures in the image folder: it copies
// none, writes the same file for an unchanged book, and every box keeps the
// picture it shows (and what was drawn of it).
TEST_F(StrategyTest, ASecondSaveOfAnUnchangedBookCopiesNothingAndKeepsTheBoxesPictures)
{
    const wxString first = MakePicture(Path("Fotos"), "IMG_1.jpg");
    const wxString second = MakePicture(Path("Fotos"), "IMG_2.jpg");
    HeldBook book = MakeWithPictures({});
    ImageHolder& one = PlacePicture(*book, first).GetImageHolder();
    ImageHolder& two = PlacePicture(*book, second, wxRect(200, 0, 100, 100)).GetImageHolder();
    const wxString document = Path("Urlaub.lv");
    const wxString images = Path("Urlaub.lv-Dateien");

    ASSERT_TRUE(StrategyFor(document)->Save(*book));
    EXPECT_EQ(one.GetProxy()->GetFileName(), wxFileName(images, "IMG_1.jpg").GetFullPath());
    EXPECT_EQ(one.GetProxy()->GetOriginalFileName(), first);
    const RotatedImageProxy* shownOne = one.GetProxy();
    const RotatedImageProxy* shownTwo = two.GetProxy();
    const std::string written = Bytes(document);
    const wxArrayString stored = Listing(images);

    ASSERT_TRUE(StrategyFor(document)->Save(*book));
    EXPECT_EQ(one.GetProxy(), shownOne);
    EXPECT_EQ(two.GetProxy(), shownTwo);
    EXPECT_EQ(Bytes(document), written);
    wxArrayString expected = stored;
    expected.Add("Urlaub.vorher.lv");
    EXPECT_EQ(Listing(images), expected);
    EXPECT_EQ(Bytes(SubdirPersistenceStrategy::BackupNameOf(document)), written);
}

// Every save checks each picture's file: one changed in any way since the
// save before is seen by the next, which takes its new time and drops what
// was read of the old file.
TEST_F(StrategyTest, ASaveSeesAPictureChangedSinceTheSaveBefore)
{
    const wxSize changedSize(32, 24);
    const struct {
        const char* what;
        std::function<void(const wxString&)> change;
    } changes[] = {
        {"rewritten in place", [&](const wxString& path) { EXPECT_TRUE(PictureFixtures::SavePatternJpeg(path, changedSize, 2)); }},
        {"replaced by rename",
         [&](const wxString& path) {
             const wxString other = MakePicture(Path("Neu"), "IMG.jpg", changedSize);
             EXPECT_EQ(std::rename(other.fn_str(), path.fn_str()), 0);
         }},
        {"removed and made again", [&](const wxString& path) {
             EXPECT_TRUE(wxRemoveFile(path));
             EXPECT_TRUE(PictureFixtures::SavePatternJpeg(path, changedSize, 3));
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        const wxString source = MakePicture(Path("Fotos"), wxString(c.what) + ".jpg");
        // Dated back, so that a change now gives another time to the second.
        const wxDateTime past = wxDateTime::Now() - wxTimeSpan::Minutes(10);
        ASSERT_TRUE(wxFileName(source).SetTimes(&past, &past, nullptr));
        HeldBook book = MakeWithPictures({});
        ImageHolder& holder = PlacePicture(*book, source).GetImageHolder();
        const wxString document = Path(wxString(c.what) + ".lv");
        ASSERT_TRUE(StrategyFor(document)->Save(*book));
        ASSERT_TRUE(StrategyFor(document)->Save(*book));
        const wxString stored = holder.GetProxy()->GetFileName();
        ASSERT_NE(stored, source);
        EXPECT_EQ(holder.GetProxy()->GetSize(), wxSize(64, 48));

        c.change(stored);
        ASSERT_TRUE(StrategyFor(document)->Save(*book));
        EXPECT_EQ(holder.GetProxy()->GetFileName(), stored);
        EXPECT_EQ(holder.GetProxy()->GetModificationTime()->GetTicks(),
                  wxFileName(stored).GetModificationTime().GetTicks());
        EXPECT_EQ(holder.GetProxy()->GetSize(), changedSize);
    }
}

// Opened in a later run, a document knows which pictures of its image folder
// it stored there from its file, which names each copy with its original:
// a copy no box uses any more goes with the next save, while the user's own
// files stay, a photo placed from the folder itself among them.
TEST_F(StrategyTest, ASaveDeletesOnlyTheCopiesTheDocumentFileNames)
{
    const wxString document = Path("Urlaub.lv");
    const wxString images = SubdirPersistenceStrategy::ImageFolderOf(document);
    const wxString own = MakePicture(images, "eigenes Foto.jpg");
    const wxString notes = wxFileName(images, "Notizen.txt").GetFullPath();
    ASSERT_TRUE(PictureFixtures::WriteBytes(notes, "Seite 3: Oma fragen"));
    HeldBook book = MakeWithPictures({MakePicture(Path("Fotos"), "IMG_1.jpg"), MakePicture(Path("Fotos"), "IMG_2.jpg"), own});
    ASSERT_TRUE(StrategyFor(document)->Save(*book));
    const wxString copy1 = wxFileName(images, "IMG_1.jpg").GetFullPath();
    const wxString copy2 = wxFileName(images, "IMG_2.jpg").GetFullPath();
    ASSERT_TRUE(wxFileExists(copy1) && wxFileExists(copy2));

    HeldBook loaded(StrategyFor(document)->Load());
    ASSERT_TRUE(loaded);
    // The cover spread is read with its boxes on its first page.
    BookPage& page = *loaded->GetRoot().GetCoverSpread()->GetLeftPage();
    ASSERT_EQ(page.GetElementCount(), 3u);
    for (size_t index : {2, 1}) {
        Element* box = page.GetElement(index);
        ASSERT_TRUE(page.RemoveElement(box));
        delete box;
    }
    ASSERT_TRUE(StrategyFor(document)->Save(*loaded));
    EXPECT_TRUE(wxFileExists(copy1));
    EXPECT_FALSE(wxFileExists(copy2));
    EXPECT_TRUE(wxFileExists(own));
    EXPECT_TRUE(wxFileExists(notes));
}

// The image folder's clean-up after a save keeps the backup of a document
// whose name does not end in ".lv" as well.
TEST_F(StrategyTest, TheBackupOfADocumentWithAnotherExtensionSurvivesTheCleanUp)
{
    const wxString source = MakePicture(Path("Fotos"), "IMG_1.jpg");
    HeldBook book = MakeWithPictures({source});
    for (const char* name : {"Urlaub", "Urlaub.buch", "Urlaub.LV"}) {
        const wxString document = Path(name);
        ASSERT_TRUE(StrategyFor(document)->Save(*book)) << name;
        const std::string first = Bytes(document);
        book->GetRoot().AddPage(book->CreatePage());
        ASSERT_TRUE(StrategyFor(document)->Save(*book)) << name;
        const wxString backup = SubdirPersistenceStrategy::BackupNameOf(document);
        EXPECT_EQ(Bytes(backup), first) << name;
        EXPECT_EQ(Listing(SubdirPersistenceStrategy::ImageFolderOf(document)),
                  Names({"IMG_1.jpg", wxFileName(backup).GetFullName().c_str()}))
            << name;
    }
}

TEST_F(StrategyTest, BackupsGoBesideTheDocumentOrIntoItsImageFolder)
{
    const BookFactory& factory = *m_factory;
    EXPECT_EQ(SimplePersistenceStrategy("/F/Urlaub.lv", false, factory, "", "").GetBackupName(), "/F/Urlaub.vorher.lv");
    const SubdirPersistenceStrategy subdir("/F/Urlaub.lv", factory, "", "");
    EXPECT_EQ(subdir.GetImageFolder(), "/F/Urlaub.lv-Dateien");
    EXPECT_EQ(subdir.GetBackupName(), "/F/Urlaub.lv-Dateien/Urlaub.vorher.lv");

    m_shell->simpleSave = true;
    EXPECT_EQ(StrategyFor("/F/Urlaub.lv")->GetBackupName(), "/F/Urlaub.vorher.lv");
    m_shell->simpleSave = false;
    EXPECT_EQ(StrategyFor("/F/Urlaub.lv")->GetBackupName(), "/F/Urlaub.lv-Dateien/Urlaub.vorher.lv");
}

// Every way a save can fail keeps the old document and its backup byte for
// byte, leaves no temporary file and says why.
TEST_F(StrategyTest, AFailedSaveLeavesTheOldFileAsItWas)
{
    const wxString source = MakePicture(Path("Fotos"), "IMG_1.jpg");
    // Sets the failure up after the first save; guard lasts through the
    // second save. False when the failure cannot be made here.
    using Failure = std::function<bool(const wxString& document, Book& book, std::shared_ptr<void>& guard)>;
    const struct
    {
        const char* name;
        Failure fail;
        const char* message;
    } cases[] = {
        {"picture missing",
         [&](const wxString&, Book& book, std::shared_ptr<void>&) {
             const wxString gone = MakePicture(Path("weg"), "IMG_2.jpg");
             PlacePicture(book, gone);
             return wxRemoveFile(gone);
         },
         "2002 Fehler beim Exportieren von"},
        {"picture cannot be copied",
         [&](const wxString&, Book& book, std::shared_ptr<void>& guard) {
             PlacePicture(book, MakePicture(Path("gross"), "IMG_3.jpg", wxSize(640, 480)));
             auto limit = std::make_shared<ScopedFileSizeLimit>(4096);
             guard = limit;
             return limit->IsActive();
         },
         "Bild kann nicht kopiert werden."},
        {"disc full",
         [&](const wxString&, Book&, std::shared_ptr<void>& guard) {
             auto limit = std::make_shared<ScopedFileSizeLimit>(512);
             guard = limit;
             return limit->IsActive();
         },
         "Failed to save document to the file"},
        {"image folder blocked by a file",
         [&](const wxString& document, Book&, std::shared_ptr<void>&) {
             const wxString images = SubdirPersistenceStrategy::ImageFolderOf(document);
             return DeleteFolder(images) && PictureFixtures::WriteBytes(images, "x");
         },
         "Fehler beim Anlegen des Verzeichnisses"},
        {"read-only folder",
         [&](const wxString& document, Book&, std::shared_ptr<void>& guard) {
             const wxString folder = wxFileName(document).GetPath();
             guard.reset(static_cast<void*>(nullptr), [folder](void*) { ::chmod(folder.fn_str(), 0700); });
             // Root writes into read-only folders anyway.
             return ::geteuid() != 0 && ::chmod(folder.fn_str(), 0555) == 0;
         },
         "Sorry, could not open this file for saving."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir folder;
        const wxString document = folder.Path("Urlaub.lv");
        HeldBook book = MakeWithPictures({source});
        ASSERT_TRUE(StrategyFor(document)->Save(*book));
        ASSERT_TRUE(StrategyFor(document)->Save(*book));
        const std::string before = Sha256sumOfFile(document.utf8_string());
        const std::string backup = SubdirPersistenceStrategy::BackupNameOf(document).utf8_string();
        ASSERT_FALSE(Sha256sumOfFile(backup).empty());
        const wxArrayString listing = Listing(folder.GetPath());
        std::unique_ptr<PersistenceStrategy> strategy = StrategyFor(document);
        std::string backupBefore;
        bool saved = true;
        {
            std::shared_ptr<void> guard;
            if (!c.fail(document, *book, guard)) {
                std::cout << "[ SKIPPED  ] " << c.name << " cannot fail here\n";
                continue;
            }
            // As the failure left it (a blocked image folder took it along).
            backupBefore = Sha256sumOfFile(backup);
            book->GetRoot().AddPage(book->CreatePage());
            book->GetRoot().AddPage(book->CreatePage());
            saved = strategy->Save(*book);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(Sha256sumOfFile(document.utf8_string()), before);
        EXPECT_EQ(Listing(folder.GetPath()), listing);
        EXPECT_EQ(Sha256sumOfFile(backup), backupBefore);
        ASSERT_TRUE(strategy->GetErrors().HasErrors());
        EXPECT_TRUE(strategy->GetErrors().GetMessage(0).StartsWith(wxString::FromUTF8(c.message)))
            << strategy->GetErrors().GetText();
    }
}

// The working folder is the whole process's: loading never changes it, and
// names the file holds relative to its folder come back as the same pictures.
TEST_F(StrategyTest, LoadingResolvesRelativeNamesAgainstTheDocumentsFolder)
{
    const wxString picture = MakePicture(m_folder.GetPath(), "IMG_1.jpg");
    m_shell->simpleSave = true;
    const wxString document = Path("Urlaub.lv");
    HeldBook book = MakeWithPictures({picture});
    ASSERT_TRUE(StrategyFor(document)->Save(*book));
    EXPECT_NE(Bytes(document).find("file=\"IMG_1.jpg\""), std::string::npos);
    EXPECT_FALSE(wxDirExists(Path("Urlaub.lv-Dateien")));

    const TempDir elsewhere;
    const wxString before = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(elsewhere.GetPath()));
    HeldBook loaded(StrategyFor(document)->Load());
    EXPECT_EQ(wxGetCwd(), elsewhere.GetPath());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(PictureFileOf(*loaded), picture);

    // The version 1 forms: a "custom:" background and a "cwd" folder.
    const wxString old = Path("alt.lv");
    ASSERT_TRUE(PictureFixtures::WriteBytes(
        old, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Book pageLayout=\"quadrat-30\" cover=\"soft\" cwd=\"Fotos\">"
             "<Covers><Page background=\"custom:1,2,30,90,1:IMG_1.jpg\"/></Covers>"
             "<Pages><Page background=\"custom:\" layout=\"x\"/></Pages></Book>"));
    std::unique_ptr<PersistenceStrategy> strategy = StrategyFor(old);
    HeldBook version1(strategy->Load());
    wxSetWorkingDirectory(before);
    ASSERT_TRUE(version1) << strategy->GetErrors().GetText();
    EXPECT_EQ(version1->GetFolder(0), Path("Fotos"));
    const ImageHolder& background = version1->GetRoot().GetCoverPage(0)->GetBackgroundElement().GetImageHolder();
    ASSERT_TRUE(background.GetProxy());
    EXPECT_EQ(background.GetProxy()->GetFileName(), picture);
}

TEST_F(StrategyTest, UnreadableFilesLoadAsNothingWithTheirMessage)
{
    ASSERT_TRUE(PictureFixtures::WriteBytes(Path("kaputt.lv"), "kein XML"));
    const struct
    {
        const char* name;
        const char* message;
    } cases[] = {
        {"fehlt.lv", "Sorry, could not open this file."},
        {"kaputt.lv", "Die Datei enthält kein gültiges Lorvanta"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<PersistenceStrategy> strategy = StrategyFor(Path(c.name));
        EXPECT_EQ(strategy->Load(), nullptr) << c.name;
        ASSERT_TRUE(strategy->GetErrors().HasErrors());
        EXPECT_EQ(strategy->GetErrors().GetMessage(0), wxString::FromUTF8(c.message));
    }
}

TEST_F(StrategyTest, RemoveDeletesTheDocumentWithItsImageFolder)
{
    const wxString document = Path("Urlaub.lv");
    const wxString images = Path("Urlaub.lv-Dateien");
    MakePicture(images, "IMG_1.jpg");
    // No document file: nothing is touched.
    EXPECT_TRUE(StrategyFor(document)->Remove());
    EXPECT_TRUE(wxDirExists(images));

    ASSERT_TRUE(PictureFixtures::WriteBytes(document, "x"));
    EXPECT_TRUE(StrategyFor(document)->Remove());
    EXPECT_FALSE(wxFileExists(document));
    EXPECT_FALSE(wxDirExists(images));
}

TEST_F(StrategyTest, ThreadsRunTheStrategyAndKeepItsMessages)
{
    const wxString document = Path("Urlaub.lv");
    HeldBook book = MakeWithPictures({MakePicture(Path("Fotos"), "IMG_1.jpg")});
    std::unique_ptr<PersistenceStrategy> saving = StrategyFor(document);
    SaverThread saver(*book, *saving);
    ASSERT_EQ(saver.Run(), wxTHREAD_NO_ERROR);
    saver.Wait();
    EXPECT_TRUE(saver.Succeeded());
    EXPECT_FALSE(saver.GetErrors().HasErrors());

    std::unique_ptr<PersistenceStrategy> loading = StrategyFor(document);
    LoaderThread loader(*loading);
    ASSERT_EQ(loader.Run(), wxTHREAD_NO_ERROR);
    loader.Wait();
    HeldBook loaded(loader.TakeBook());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(PictureFileOf(*loaded), Path("Urlaub.lv-Dateien/IMG_1.jpg"));

    std::unique_ptr<PersistenceStrategy> missing = StrategyFor(Path("fehlt.lv"));
    LoaderThread failing(*missing);
    ASSERT_EQ(failing.Run(), wxTHREAD_NO_ERROR);
    failing.Wait();
    EXPECT_EQ(failing.TakeBook(), nullptr);
    EXPECT_EQ(failing.GetErrors().GetText(), "Sorry, could not open this file.\n");
}

namespace {
const char kLoopFolderVariable[] = "LORVANTA_SAVE_LOOP_FOLDER";

// Starts this test program running only the save loop over the folder,
// its output thrown away. The child is killed before its own temporary
// folders could go: they are made inside the folder's "tmp".
pid_t StartSaveLoop(const wxString& folder)
{
    std::vector<std::string> arguments = {"book_tests", "--gtest_also_run_disabled_tests",
                                          "--gtest_filter=StrategyTest.DISABLED_SaveLoop"};
    const wxString temporary = wxFileName(folder, "tmp").GetFullPath();
    wxFileName::Mkdir(temporary);
    std::vector<std::string> environment = {std::string(kLoopFolderVariable) + "=" + folder.utf8_string(),
                                            "TMPDIR=" + temporary.utf8_string()};
    for (char** variable = environ; *variable; ++variable) {
        if (std::strncmp(*variable, "TMPDIR=", 7) != 0)
            environment.emplace_back(*variable);
    }
    // Everything the child needs is made before the fork: after it, only
    // calls that are safe in a copy of a threaded process.
    std::vector<char*> argv, envp;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(quiet, STDOUT_FILENO);
        ::execve("/proc/self/exe", argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(quiet);
    return child;
}

// The "file" values of the document's picture boxes, one a line; the
// document must be well-formed XML.
bool ParsePictureNames(const wxString& document, wxArrayString& names)
{
    const XmlLintResult result = EvaluateXPath(PictureFixtures::ReadBytes(document), "//*[local-name()='ImageElement']/@file");
    if (result.status != 0)
        return false;
    wxStringTokenizer lines(wxString::FromUTF8(result.output.c_str()), "\n");
    while (lines.HasMoreTokens()) {
        wxString line = lines.GetNextToken().Trim().Trim(false);
        if (line.StartsWith("file=\"") && line.EndsWith("\""))
            names.Add(line.Mid(6, line.length() - 7));
    }
    return true;
}
} // namespace

// The child's side: saves two different books in turn under one path, with
// pictures to copy and to tidy away each time, until it is killed.
TEST_F(StrategyTest, DISABLED_SaveLoop)
{
    wxString folder;
    ASSERT_TRUE(wxGetEnv(kLoopFolderVariable, &folder));
    const wxString document = wxFileName(folder, "Urlaub.lv").GetFullPath();
    const wxString ready = wxFileName(folder, "bereit").GetFullPath();
    const wxString pictures = wxFileName(folder, "Fotos").GetFullPath();
    for (unsigned round = 0; round < 100000; ++round) {
        HeldBook book = round % 2 ? MakeWithPictures({pictures + "/a.jpg", pictures + "/b.jpg"})
                                  : MakeWithPictures({pictures + "/c.jpg"});
        if (round % 2)
            book->GetRoot().AddPage(book->CreatePage()), book->GetRoot().AddPage(book->CreatePage());
        ASSERT_TRUE(StrategyFor(document)->Save(*book)) << StrategyFor(document)->GetErrors().GetText();
        if (round == 1)
            PictureFixtures::WriteBytes(ready, "1");
    }
}

// A save killed at any moment leaves a whole document, old or new, at its
// path, and every picture it names.
TEST_F(StrategyTest, ASaveKilledAtAnyMomentLeavesAWholeDocument)
{
    const wxString pictures = Path("Fotos");
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        MakePicture(pictures, name, wxSize(640, 480));
    const wxString document = Path("Urlaub.lv");
    const wxString ready = Path("bereit");
    std::mt19937 random(20261213);
    for (int kill = 0; kill < 8; ++kill) {
        SCOPED_TRACE(kill);
        const pid_t child = StartSaveLoop(m_folder.GetPath());
        ASSERT_GT(child, 0);
        const wxStopWatch watch;
        while (!wxFileExists(ready) && watch.Time() < 30000)
            wxMilliSleep(5);
        wxMilliSleep(std::uniform_int_distribution<int>(0, 40)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save loop ended by itself";
        wxRemoveFile(ready);

        wxArrayString names;
        ASSERT_TRUE(ParsePictureNames(document, names)) << "a whole document";
        EXPECT_FALSE(names.IsEmpty());
        for (const wxString& name : names)
            EXPECT_TRUE(wxFileExists(name)) << name;
    }
}
