// What the user decided about a document is what its file and its image
// folder hold: documents of the demo tenant's photo book under a real
// document manager, saved through the image-folder strategy and edited
// through the editor and the document's undo history.
// - A step saved and then undone brings its box back with its picture: the
//   save keeps every picture the history can bring back, and the picture
//   goes with the first save after the history let go of it, or with the
//   document.
// - The clean-up after a save removes only pictures the document stored
//   there itself; the user's own files stay.
// - A document closed without saving leaves nothing of its changes for the
//   next opening or order, and a file changed on the disc is read again.
// - A save that fails on a full disc leaves the document, its files and the
//   disc as they were, and the next save succeeds.
#include "book/persistence/PersistenceFixture.h"
#include "support/PrivateTempFiles.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/windows/BoxAnswers.h"

#include "book/document/BookDocument.h"
#include "book/persistence/SubdirPersistenceStrategy.h"
#include "editor/BookEditor.h"
#include "render/RotatedImageProxy.h"

#include <wx/cmdproc.h>
#include <wx/docview.h>
#include <wx/filefn.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// A folder on a disc that the test fills: a small tmpfs mounted there where
// the test may mount one (as root, as CI runs), else a folder of the
// temporary disc under the process's file size limit, where each file stops
// growing at the room left.
class FillingDisc
{
public:
    FillingDisc()
    {
        m_mounted = ::mount("/dev/lorvanta-disc", m_folder.GetPath().fn_str(), "tmpfs", 0, "size=1m,mode=0700") == 0;
    }
    ~FillingDisc()
    {
        Free();
        if (m_mounted)
            ::umount2(m_folder.GetPath().fn_str(), MNT_DETACH);
    }
    FillingDisc(const FillingDisc&) = delete;
    FillingDisc& operator=(const FillingDisc&) = delete;

    const wxString& GetPath() const { return m_folder.GetPath(); }
    wxString Path(const wxString& name) const { return m_folder.Path(name); }

    // Leaves room for that many more bytes: on the tmpfs in all, a filler
    // file taking the rest, else in each file.
    bool Fill(size_t room)
    {
        if (!m_mounted) {
            m_limit = std::make_unique<ScopedFileSizeLimit>(room);
            return m_limit->IsActive();
        }
        struct statvfs disc;
        if (::statvfs(GetPath().fn_str(), &disc) != 0 || disc.f_bavail * disc.f_frsize <= room)
            return false;
        const int filler = ::open(Filler().fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        const bool filled =
            filler >= 0 && ::posix_fallocate(filler, 0, static_cast<off_t>(disc.f_bavail * disc.f_frsize - room)) == 0;
        return ::close(filler) == 0 && filled;
    }

    // The disc has room again.
    void Free()
    {
        m_limit.reset();
        ::unlink(Filler().fn_str());
    }

private:
    wxString Filler() const { return m_folder.Path(".fueller"); }

    TempDir m_folder;
    bool m_mounted = false;
    std::unique_ptr<ScopedFileSizeLimit> m_limit;
};

// Every file below a folder with its size and a digest of its bytes, and
// every folder (its name ending in "/").
using FileTree = std::map<std::string, std::string>;

// Paths, sorted, as the failure messages print them.
std::set<std::string> Sorted(const StoredPictures::Files& files)
{
    std::set<std::string> paths;
    for (const wxString& path : files)
        paths.insert(path.utf8_string());
    return paths;
}

// The least view the framework needs to make a document.
class SavedStepsView : public wxView
{
public:
    void OnDraw(wxDC*) override {}

    wxDECLARE_DYNAMIC_CLASS(SavedStepsView);
};

wxIMPLEMENT_DYNAMIC_CLASS(SavedStepsView, wxView);

class BookEditorSaveGuiTest : public PersistenceTest
{
protected:
    void SetUp() override
    {
        PersistenceTest::SetUp();
        if (HasFatalFailure())
            return;
        m_manager = std::make_unique<wxDocManager>();
        new wxDocTemplate(m_manager.get(), "Lorvanta", "*.lv", "", "lv", "BookDocument", "SavedStepsView",
                          CLASSINFO(BookDocument), CLASSINFO(SavedStepsView));
    }

    void TearDown() override
    {
        // Nothing is asked at the end: what a test left unsaved goes.
        for (wxDocument* document : m_manager->GetDocumentsVector())
            document->Modify(false);
        m_manager->CloseDocuments(true);
        m_manager.reset();
        PersistenceTest::TearDown();
    }

    // A four-page booklet with a box for each picture on its first inner
    // page, where the boxes stay when the book is read back.
    HeldBook MakeBook(const std::initializer_list<wxString>& pictures)
    {
        HeldBook book = Make("A4-hoch", "heft", 4);
        BookRoot& root = book->GetRoot();
        for (const wxString& picture : pictures) {
            auto* box = new ImageElement(root, 100, 100, 400, 300);
            box->GetImageHolder().SetProxy(new RotatedImageProxy(book->CreateImageProxy(picture, picture)));
            root.GetPage(1)->AddElement(box);
        }
        return book;
    }

    // A photo book with a box for each picture, saved into its image folder
    // (the boxes' pictures copied there), opened as a document.
    BookDocument* OpenSaved(const wxString& name, const std::initializer_list<wxString>& pictures)
    {
        HeldBook book = MakeBook(pictures);
        const wxString path = Path(name);
        EXPECT_TRUE(StrategyFor(path)->Save(*book));
        return Open(path);
    }

    BookDocument* Open(const wxString& path)
    {
        m_saved.Add(path);
        return dynamic_cast<BookDocument*>(m_manager->CreateDocument(path, wxDOC_SILENT));
    }

    // A new photo book with a box for the picture, saved by its document.
    BookDocument* NewSaved(const wxString& name, const wxString& picture)
    {
        m_shell->newProduct = MakeBook({picture}).release();
        auto* document = dynamic_cast<BookDocument*>(m_manager->CreateDocument(wxString(), wxDOC_NEW));
        const wxString path = Path(name);
        m_saved.Add(path);
        EXPECT_TRUE(document && document->OnSaveDocument(path));
        return document;
    }

    // The page MakeBook puts the boxes on.
    static BookPage& FirstPage(BookDocument& document) { return *document.GetBook()->GetRoot().GetPage(1); }
    static ImageElement& Box(BookDocument& document, size_t index)
    {
        return *dynamic_cast<ImageElement*>(FirstPage(document).GetElement(index));
    }
    static wxString PictureOf(const ImageElement& box)
    {
        RotatedImageProxy* picture = box.GetImageHolder().GetProxy();
        return picture ? picture->GetFileName() : wxString();
    }
    static size_t BoxCount(Book& book) { return book.GetRoot().GetPage(1)->GetElementCount(); }

    static FileTree Tree(const wxString& folder)
    {
        FileTree tree;
        ReadTree(folder, std::string(), tree);
        return tree;
    }
    static void ReadTree(const wxString& folder, const std::string& prefix, FileTree& tree)
    {
        for (const wxString& name : Listing(folder)) {
            const wxString path = wxFileName(folder, name).GetFullPath();
            const std::string entry = prefix + name.utf8_string();
            if (wxDirExists(path)) {
                tree[entry + "/"];
                ReadTree(path, entry + "/", tree);
                continue;
            }
            const std::string bytes = PictureFixtures::ReadBytes(path);
            tree[entry] = std::to_string(bytes.size()) + " " + std::to_string(std::hash<std::string>()(bytes));
        }
    }

    // A box showing the picture on the inner page of that index.
    static void PlaceOn(Book& book, unsigned page, const wxString& picture)
    {
        auto* box = new ImageElement(book.GetRoot(), 100, 100, 400, 300);
        box->GetImageHolder().SetProxy(new RotatedImageProxy(book.CreateImageProxy(picture, picture)));
        book.GetRoot().GetPage(page)->AddElement(box);
    }

    // The same through the editor: a new box, then its picture.
    static void AddPicture(BookEditor& editor, unsigned page, const wxString& picture)
    {
        Book& book = *editor.GetDocument()->GetBook();
        BookPage& container = *book.GetRoot().GetPage(page);
        ImageElement* box = editor.InsertImageBox(&container, wxPoint(300, 300), wxSize(400, 300), 0, container.GetSize());
        ASSERT_TRUE(box);
        auto* proxy = new RotatedImageProxy(book.CreateImageProxy(picture, picture));
        editor.SetElementImage(box, proxy);
        proxy->DecRef();
    }

    // Every picture box of the inner pages shows a copy in the folder of
    // the picture it was given.
    void ExpectCopiesIn(Book& book, const wxString& folder) const
    {
        size_t pictures = 0;
        for (unsigned page = 0; page < book.GetRoot().GetPageCount(); ++page) {
            const BookPage& container = *book.GetRoot().GetPage(page);
            for (size_t i = 0; i < container.GetElementCount(); ++i) {
                const auto* box = dynamic_cast<const ImageElement*>(container.GetElement(i));
                RotatedImageProxy* picture = box ? box->GetImageHolder().GetProxy() : nullptr;
                if (!picture)
                    continue;
                ++pictures;
                EXPECT_EQ(wxFileName(picture->GetFileName()).GetPath(), folder);
                EXPECT_EQ(Bytes(picture->GetFileName()), Bytes(picture->GetOriginalFileName()));
                EXPECT_EQ(wxFileName(picture->GetOriginalFileName()).GetPath(), Path("Fotos"));
            }
        }
        EXPECT_GT(pictures, 0u);
    }

    // The book the cart orders (its products load through the document
    // cache) and the book of the file opened again hold the one box the
    // file on the disc holds.
    void ExpectOrderedAndOpenedWithOneBox(const wxString& path)
    {
        Book* ordered = LoadBook(path);
        ASSERT_TRUE(ordered) << GetLastBookError();
        EXPECT_EQ(BoxCount(*ordered), 1u);
        ReleaseBook(ordered);
        BookDocument* opened = Open(path);
        ASSERT_TRUE(opened);
        EXPECT_EQ(BoxCount(*opened->GetBook()), 1u);
    }

    // A save of the changed document as the program's save command runs
    // it; no question may come.
    static void Save(BookDocument& document)
    {
        BoxAnswers nothingAsked;
        EXPECT_TRUE(document.IsModified());
        EXPECT_TRUE(document.Save());
        EXPECT_FALSE(document.IsModified());
    }

    std::unique_ptr<wxDocManager> m_manager;
};

} // namespace

// Deleting a box, dropping another picture on it and removing its picture
// each let the save before their undo delete the box's picture from the
// image folder: the undone box showed a missing picture and every later save
// stopped at the picture check. The save keeps the picture while the history
// holds it, a redone step keeps it as well, and it goes with the document.
TEST_F(BookEditorSaveGuiTest, AStepUndoneAfterASaveBringsTheBoxBackWithItsPicture)
{
    const struct {
        const char* name;
        std::function<void(BookEditor&, ImageElement&, const wxString&)> step;
    } steps[] = {
        {"Box löschen",
         [](BookEditor& editor, ImageElement& box, const wxString&) {
             editor.GetSelection() = {&box};
             EXPECT_TRUE(editor.DeleteSelection());
         }},
        {"Bild ersetzen",
         [](BookEditor& editor, ImageElement& box, const wxString& other) {
             Book& book = *editor.GetDocument()->GetBook();
             auto* picture = new RotatedImageProxy(book.CreateImageProxy(other, other));
             editor.SetElementImage(&box, picture);
             picture->DecRef();
         }},
        {"Bild entfernen",
         [](BookEditor& editor, ImageElement& box, const wxString&) { EXPECT_TRUE(editor.RemoveElementImage(&box)); }},
    };
    const wxString source = MakePicture(Path("Fotos"), "IMG_1.jpg");
    const wxString other = MakePicture(Path("Fotos"), "IMG_2.jpg");
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const wxString path = Path(wxString::FromUTF8(step.name) + ".lv");
        BookDocument* document = OpenSaved(wxFileName(path).GetFullName(), {source});
        ASSERT_TRUE(document);
        ImageElement& box = Box(*document, 0);
        const wxString stored = PictureOf(box);
        ASSERT_EQ(wxFileName(stored).GetPath(), SubdirPersistenceStrategy::ImageFolderOf(path));
        wxCommandProcessor& history = *document->GetCommandProcessor();
        // Its steps act on its selection: it stays while they may run.
        BookEditor editor(document);
        step.step(editor, box, other);
        Save(*document);
        EXPECT_TRUE(wxFileExists(stored));

        ASSERT_TRUE(history.Undo());
        ASSERT_EQ(BoxCount(*document->GetBook()), 1u);
        EXPECT_EQ(PictureOf(Box(*document, 0)), stored);
        Save(*document);
        EXPECT_TRUE(wxFileExists(stored));

        ASSERT_TRUE(history.Redo());
        Save(*document);
        EXPECT_TRUE(wxFileExists(stored)) << "the step can be undone again";
        EXPECT_TRUE(m_manager->CloseDocument(document));
        EXPECT_FALSE(wxFileExists(stored)) << "it went with the document's history";
        // What the file names is all there.
        BoxAnswers nothingAsked;
        EXPECT_TRUE(Open(path));
        m_manager->CloseDocuments(true);
    }
}

// The clean-up after a save deleted every file in the image folder that the
// save did not store, the user's own among them. It deletes only the
// pictures the document stored there, once nothing holds them: a deleted
// box's picture stays while the step is in the history and goes with the
// first save after ten more steps pushed it out.
TEST_F(BookEditorSaveGuiTest, TheCleanUpDeletesOnlyPicturesTheDocumentStoredAndNothingHolds)
{
    const wxString kept = MakePicture(Path("Fotos"), "IMG_1.jpg");
    const wxString dropped = MakePicture(Path("Fotos"), "IMG_2.jpg");
    BookDocument* document = OpenSaved("Urlaub.lv", {kept, dropped});
    ASSERT_TRUE(document);
    const wxString images = SubdirPersistenceStrategy::ImageFolderOf(Path("Urlaub.lv"));
    const wxString notes = wxFileName(images, "Notizen.txt").GetFullPath();
    ASSERT_TRUE(PictureFixtures::WriteBytes(notes, "Seite 3: Oma fragen"));
    const wxString ownPhoto = MakePicture(images, "eigenes Foto.jpg");
    const wxString storedKept = PictureOf(Box(*document, 0));
    const wxString storedDropped = PictureOf(Box(*document, 1));
    ASSERT_NE(storedDropped, dropped);

    BookEditor editor(document);
    editor.GetSelection() = {&Box(*document, 1)};
    ASSERT_TRUE(editor.DeleteSelection());
    Save(*document);
    EXPECT_TRUE(wxFileExists(storedDropped)) << "the history can bring it back";

    ImageElement& box = Box(*document, 0);
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(editor.RotateBy(&box, 1));
    Save(*document);
    EXPECT_FALSE(wxFileExists(storedDropped)) << "the history let go of it";
    EXPECT_TRUE(wxFileExists(storedKept));
    EXPECT_TRUE(wxFileExists(notes));
    EXPECT_TRUE(wxFileExists(ownPhoto));
    EXPECT_TRUE(wxFileExists(SubdirPersistenceStrategy::BackupNameOf(Path("Urlaub.lv"))));
}

// A saved document closed with "Nein" to the question whether to save its
// changes stayed in the document cache as it was in memory: opening the file
// again in the same run, or ordering it from the cart (whose products come
// through the same cache), brought the discarded box back.
TEST_F(BookEditorSaveGuiTest, ChangesClosedWithoutSavingAreNeitherOpenedNorOrderedAgain)
{
    BookDocument* document = NewSaved("Urlaub.lv", MakePicture(Path("Fotos"), "IMG_1.jpg"));
    ASSERT_TRUE(document);
    const wxString path = Path("Urlaub.lv");
    BookEditor editor(document);
    ASSERT_TRUE(editor.InsertImageBox(&FirstPage(*document), wxPoint(300, 300), wxSize(200, 200), 0,
                                      FirstPage(*document).GetSize()));
    ASSERT_EQ(BoxCount(*document->GetBook()), 2u);
    BoxAnswers no;
    no.Answer(wxID_NO);
    ASSERT_TRUE(m_manager->CloseDocument(document));
    ASSERT_EQ(no.boxes.size(), 1u) << "the question whether to save";

    ExpectOrderedAndOpenedWithOneBox(path);
}

// A document saved twice keeps its first version as the backup. Put back
// over the document, copied or renamed, that version is what opening and
// ordering the file give, not the saved book the cache still held.
TEST_F(BookEditorSaveGuiTest, AFileChangedOnTheDiscSinceItWasCachedIsReadAgain)
{
    const wxString picture = MakePicture(Path("Fotos"), "IMG_1.jpg");
    for (const bool renamed : {false, true}) {
        SCOPED_TRACE(renamed ? "renamed back" : "copied back");
        const wxString name = renamed ? "Umbenannt.lv" : "Kopiert.lv";
        BookDocument* document = NewSaved(name, picture);
        ASSERT_TRUE(document);
        BookEditor editor(document);
        ASSERT_TRUE(editor.InsertImageBox(&FirstPage(*document), wxPoint(300, 300), wxSize(200, 200), 0,
                                          FirstPage(*document).GetSize()));
        Save(*document);
        ASSERT_TRUE(m_manager->CloseDocument(document));
        const wxString path = Path(name);
        const wxString backup = SubdirPersistenceStrategy::BackupNameOf(path);
        ASSERT_TRUE(renamed ? wxRenameFile(backup, path) : wxCopyFile(backup, path));

        ExpectOrderedAndOpenedWithOneBox(path);
        m_manager->CloseDocuments(true);
    }
}

// A save onto a disc that filled up switched the boxes to the copies it was
// making and left them behind: afterwards the boxes named copies that were
// never finished, or that a failed save left, and the next save elsewhere
// failed on them. A book grown by pages only lost its backup, which the
// failed write had been written over. A failed save leaves the document, its
// undo history, its record of stored pictures and the disc as they were;
// the next save, elsewhere or after space was freed, succeeds.
TEST_F(BookEditorSaveGuiTest, ASaveThatFailsOnAFullDiscLeavesTheDocumentAsItWas)
{
    const wxString big = MakePicture(Path("Fotos"), "gross.jpg", wxSize(1600, 1200));
    wxArrayString old, added;
    for (unsigned i = 0; i < 4; ++i) {
        old.Add(MakePicture(Path("Fotos"), wxString::Format("alt_%u.jpg", i)));
        added.Add(MakePicture(Path("Fotos"), wxString::Format("neu_%u.jpg", i)));
    }
    // The room left for a save that adds pictures: the large picture does
    // not fit, the small ones do (on the tmpfs each takes a page of 4096
    // bytes), so that the save fails with copies made before and after.
    const size_t room = PictureFixtures::ReadBytes(big).size() / 2;
    ASSERT_GT(room, 16u * 4096);
    const struct {
        const char* name;
        // Saves into the disc before the change (the second leaves a backup).
        unsigned savedBefore;
        // The change adds pictures, the large one among them, or pages.
        bool addsPictures;
        const char* message;
    } cases[] = {
        {"erstes Speichern mit Bildern", 0, true, "Bild kann nicht kopiert werden."},
        {"Speichern mit neuen Bildern", 2, true, "Bild kann nicht kopiert werden."},
        {"Speichern mit mehr Seiten", 2, false, "Das Dokument konnte nicht in die Datei"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FillingDisc disc;
        const wxString path = disc.Path("Buch.lv");
        const wxString elsewhere = Path(wxString::FromUTF8(c.name) + "/Buch.lv");
        wxFileName::Mkdir(wxFileName(elsewhere).GetPath());
        m_saved.Add(path);
        m_saved.Add(elsewhere);
        HeldBook made = Make("A4-hoch", "hard", 24);
        ASSERT_TRUE(made);
        for (unsigned i = 0; i < 4; ++i)
            PlaceOn(*made, i, old[i]);
        m_shell->newProduct = made.release();
        auto* document = dynamic_cast<BookDocument*>(m_manager->CreateDocument(wxString(), wxDOC_NEW));
        ASSERT_TRUE(document);
        for (unsigned i = 0; i < c.savedBefore; ++i)
            ASSERT_TRUE(document->OnSaveDocument(path)) << GetLastBookError();
        Book& book = *document->GetBook();
        BookEditor editor(document);
        if (c.addsPictures) {
            AddPicture(editor, 4, big);
            for (unsigned i = 0; i < 4; ++i)
                AddPicture(editor, 5 + i, added[i]);
        } else {
            // Up to the product's 96 pages: the file needs more blocks of the disc.
            const size_t blocks = (Write(book).size() + 4095) / 4096;
            ASSERT_EQ(book.AppendPages(72), 72u);
            document->Modify(true);
            ASSERT_GT((Write(book).size() + 4095) / 4096, blocks);
        }
        const std::string file = Write(book);
        const StoredPictures record = book.GetStoredPictures();
        const StoredPictures::Files history = document->GetHistoryPictures();
        const FileTree onDisc = Tree(disc.GetPath());
        const std::vector<std::string> temporary = PrivateTempFiles();

        ASSERT_TRUE(disc.Fill(c.addsPictures ? room : 0));
        {
            BoxAnswers boxes;
            boxes.Answer(wxID_OK);
            EXPECT_FALSE(document->OnSaveDocument(path));
            ASSERT_EQ(boxes.boxes.size(), 1u);
            EXPECT_TRUE(boxes.boxes[0].message.Contains(wxString::FromUTF8(c.message))) << boxes.boxes[0].message;
        }
        disc.Free();
        EXPECT_TRUE(document->IsModified());
        EXPECT_EQ(Write(book), file) << "every box shows the file it showed";
        EXPECT_EQ(book.GetStoredPictures().GetFolder().utf8_string(), record.GetFolder().utf8_string());
        EXPECT_EQ(book.GetStoredPictures().GetNamed(), record.GetNamed());
        EXPECT_EQ(Sorted(book.GetStoredPictures().GetLeftOvers()), Sorted(record.GetLeftOvers()));
        EXPECT_EQ(Sorted(document->GetHistoryPictures()), Sorted(history));
        EXPECT_EQ(Tree(disc.GetPath()), onDisc) << "the document file, its backup and nothing more";
        EXPECT_EQ(PrivateTempFiles(), temporary);

        // Saved elsewhere, every box shows a copy of the picture it showed.
        ASSERT_TRUE(document->OnSaveDocument(elsewhere)) << GetLastBookError();
        EXPECT_FALSE(document->IsModified());
        ExpectCopiesIn(book, SubdirPersistenceStrategy::ImageFolderOf(elsewhere));
        // Saved where it failed, now that the disc has room.
        ASSERT_TRUE(document->OnSaveDocument(path)) << GetLastBookError();
        ExpectCopiesIn(book, SubdirPersistenceStrategy::ImageFolderOf(path));
        EXPECT_TRUE(m_manager->CloseDocument(document));
    }
}
