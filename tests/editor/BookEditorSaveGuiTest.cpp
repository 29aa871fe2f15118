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
#include "book/persistence/PersistenceFixture.h"
#include "support/windows/BoxAnswers.h"

#include "book/document/BookDocument.h"
#include "book/persistence/SubdirPersistenceStrategy.h"
#include "editor/BookEditor.h"
#include "render/RotatedImageProxy.h"

#include <wx/cmdproc.h>
#include <wx/docview.h>
#include <wx/filefn.h>

#include <functional>
#include <string>

namespace {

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
