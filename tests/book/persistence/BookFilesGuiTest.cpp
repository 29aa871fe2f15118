// Opening and saving through the document cache with the pulsing progress
// dialog: a path loads into one shared book, a saved book stays cached with
// a reference of its own and is marked busy while the saver holds it, every
// failure leaves its German message, and neither saving under another
// spelling of a document's path nor deleting an open document frees or
// loses anything in use.
#include "PersistenceFixture.h"

#include "book/BookRoot.h"
#include "book/persistence/BookMap.h"
#include "book/persistence/PersistenceProgress.h"
#include "book/persistence/PersistenceThread.h"
#include "render/ImageProxy.h"
#include "support/Sha256sum.h"
#include "support/windows/WindowEvents.h"

#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/progdlg.h>
#include <wx/timer.h>

#include <atomic>
#include <functional>
#include <set>

namespace {

// Watches the progress dialogs through the events they handle: their title
// and message, the positions they showed, and whatever the test looks at
// while one is up.
class ProgressWatcher : public wxEventFilter
{
public:
    ProgressWatcher() { wxEvtHandler::AddFilter(this); }
    ~ProgressWatcher() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        auto* dialog = dynamic_cast<wxGenericProgressDialog*>(event.GetEventObject());
        if (dialog && dialog->IsShown()) {
            title = dialog->GetTitle();
            message = dialog->GetMessage();
            positions.insert(dialog->GetValue());
            if (whileShown)
                whileShown(*dialog);
        }
        return Event_Skip;
    }

    bool SawDialog() const { return !positions.empty(); }

    wxString title;
    wxString message;
    std::set<int> positions;
    std::function<void(wxGenericProgressDialog&)> whileShown;
};

// Runs until the test lets it go, or for five seconds at most.
class WaitingThread : public PersistenceThread
{
public:
    using PersistenceThread::PersistenceThread;
    void Execute() override { released = release.WaitTimeout(5000) == wxSEMA_NO_ERROR; }

    wxSemaphore release;
    std::atomic<bool> released{false};
};

wxGenericProgressDialog* FindShownProgressDialog()
{
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxGenericProgressDialog*>(window);
        if (dialog && dialog->IsShown())
            return dialog;
    }
    return nullptr;
}

class BookFilesGuiTest : public PersistenceTest
{
protected:
    bool Save(Book* book, const wxString& path)
    {
        m_saved.Add(path);
        return SaveBook(book, path);
    }

    // A document written without the cache.
    wxString Document(const wxString& name, Book& book)
    {
        const wxString path = Path(name);
        EXPECT_TRUE(StrategyFor(path)->Save(book));
        return path;
    }
};

} // namespace

TEST_F(BookFilesGuiTest, TheProgressDialogPulsesApplicationModallyUntilTheThreadEnds)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Lorvanta");
    frame->Show();
    auto strategy = StrategyFor(Path("x.lv"));
    WaitingThread thread(*strategy);
    // Events keep flowing while the thread runs: the timer watches the
    // dialog and lets the thread end once it pulsed.
    wxString title, message;
    std::set<int> positions;
    bool frameEnabled = true;
    wxTimer look;
    look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxGenericProgressDialog* dialog = FindShownProgressDialog();
        if (!dialog)
            return;
        title = dialog->GetTitle();
        message = dialog->GetMessage();
        positions.insert(dialog->GetValue());
        frameEnabled = frame->IsEnabled();
        if (dialog->GetValue() >= 1) {
            look.Stop();
            thread.release.Post();
        }
    });
    look.Start(100);
    RunWithProgress(thread, "Lorvanta-Designer", "Lorvanta wird geladen");
    EXPECT_TRUE(thread.released);
    EXPECT_FALSE(thread.IsAlive());
    EXPECT_EQ(title, "Lorvanta-Designer");
    EXPECT_EQ(message, "Lorvanta wird geladen");
    EXPECT_TRUE(positions.count(0) && positions.count(1)) << "pulses every 500 ms";
    EXPECT_FALSE(frameEnabled) << "the dialog is application-modal";
    EXPECT_TRUE(frame->IsEnabled());
    EXPECT_EQ(FindShownProgressDialog(), nullptr);
    frame->Destroy();
    HandlePendingEvents();
}

TEST_F(BookFilesGuiTest, LoadingAPathTwiceAnswersTheSameBookWithoutASecondDialog)
{
    HeldBook original = MakeWithPictures({MakePicture(Path("Fotos"), "IMG_1.jpg")});
    const wxString path = Document("Urlaub.lv", *original);
    ProgressWatcher watcher;
    Book* book = LoadBook(path);
    ASSERT_TRUE(book) << GetLastBookError();
    EXPECT_EQ(watcher.title, "Lorvanta-Designer");
    EXPECT_EQ(watcher.message, "Lorvanta wird geladen");
    EXPECT_EQ(book->GetPath(), path);
    EXPECT_EQ(book->GetRefCount(), 1);

    ProgressWatcher second;
    EXPECT_EQ(LoadBook(path), book);
    EXPECT_FALSE(second.SawDialog());
    EXPECT_EQ(book->GetRefCount(), 2);
    ReleaseBook(book);
    ReleaseBook(book);
    EXPECT_EQ(BookMap::Get().Find(path), nullptr);
}

TEST_F(BookFilesGuiTest, ASavedBookIsCachedWithItsOwnReferenceAndBusyWhileSaving)
{
    HeldBook book = MakeWithPictures({MakePicture(Path("Fotos"), "IMG_1.jpg")});
    const wxString path = Path("Urlaub.lv");
    ProgressWatcher watcher;
    bool busy = false;
    watcher.whileShown = [&](wxGenericProgressDialog&) { busy = busy || book->IsBusy(); };
    ASSERT_TRUE(Save(book.get(), path)) << GetLastBookError();
    EXPECT_EQ(watcher.message, "Lorvanta wird gespeichert");
    EXPECT_TRUE(busy);
    EXPECT_FALSE(book->IsBusy());
    EXPECT_EQ(book->GetRefCount(), 2);
    EXPECT_TRUE(wxFileExists(Path("Urlaub.lv-Dateien/IMG_1.jpg")));
    EXPECT_FALSE(wxFileExists(Path("Urlaub.lv-Dateien/Urlaub.vorher.lv")));

    const std::string first = Bytes(path);
    book->GetRoot().AddPage(book->CreatePage());
    book->GetRoot().AddPage(book->CreatePage());
    ASSERT_TRUE(Save(book.get(), path));
    EXPECT_EQ(book->GetRefCount(), 2);
    EXPECT_EQ(Bytes(Path("Urlaub.lv-Dateien/Urlaub.vorher.lv")), first);

    Book* loaded = LoadBook(path);
    EXPECT_EQ(loaded, book.get());
    ReleaseBook(loaded);
}

TEST_F(BookFilesGuiTest, EachFailureLeavesItsMessage)
{
    HeldBook empty(m_factory->CreateBookByName("A4-hoch", "", "heft"));
    ASSERT_TRUE(empty);
    const wxString noPages = Document("leer.lv", *empty);
    EXPECT_EQ(LoadBook(Path("fehlt.lv")), nullptr);
    EXPECT_EQ(GetLastBookError(), wxString::FromUTF8("Datei konnte nicht geöffnet werden.\n"));
    EXPECT_EQ(LoadBook(noPages), nullptr);
    EXPECT_EQ(GetLastBookError(), wxString::FromUTF8("Die Datei enthält kein gültiges Lorvanta."));
    EXPECT_EQ(BookMap::Get().Find(noPages), nullptr);

    HeldBook book = MakeWithPictures({MakePicture(Path("Fotos"), "IMG_1.jpg")});
    const wxString path = Document("Urlaub.lv", *book);
    const std::string before = Sha256sumOfFile(path.utf8_string());
    const wxString gone = MakePicture(Path("weg"), "IMG_2.jpg");
    PlacePicture(*book, gone);
    wxRemoveFile(gone);
    EXPECT_FALSE(Save(book.get(), path));
    EXPECT_TRUE(GetLastBookError().StartsWith("2002 Fehler beim Exportieren von ")) << GetLastBookError();
    EXPECT_EQ(Sha256sumOfFile(path.utf8_string()), before);
    EXPECT_EQ(BookMap::Get().Find(path), nullptr);
    EXPECT_EQ(book->GetRefCount(), 1);
}

// Saving a document under another spelling of its own path once deleted the
// document and the image folder holding its pictures before writing.
TEST_F(BookFilesGuiTest, SavingUnderAnotherSpellingOfItsPathKeepsTheDocumentAndItsPictures)
{
    HeldBook original = MakeWithPictures({MakePicture(Path("Fotos"), "IMG_1.jpg")});
    const wxString path = Document("Urlaub.lv", *original);
    wxRemoveFile(Path("Fotos/IMG_1.jpg"));
    Book* book = LoadBook(path);
    ASSERT_TRUE(book);
    const wxString spelling = m_folder.GetPath() + "/./Urlaub.lv";
    ASSERT_TRUE(Save(book, spelling)) << GetLastBookError();
    EXPECT_EQ(book->GetPath(), spelling);
    HeldBook again(StrategyFor(path)->Load());
    ASSERT_TRUE(again);
    const wxString picture = PictureFileOf(*again);
    EXPECT_TRUE(!picture.empty() && wxFileExists(picture)) << picture;
    ReleaseBook(book);
}

// Deleting a document file drops its cache entry; a book still open stays.
TEST_F(BookFilesGuiTest, DeletingAnOpenDocumentKeepsItsBook)
{
    HeldBook original = MakeWithPictures({MakePicture(Path("Fotos"), "IMG_1.jpg")});
    const wxString path = Document("Urlaub.lv", *original);
    Book* loaded = LoadBook(path);
    ASSERT_TRUE(loaded);
    DeleteBookFile(path);
    EXPECT_FALSE(wxFileExists(path));
    EXPECT_FALSE(wxDirExists(Path("Urlaub.lv-Dateien")));
    EXPECT_EQ(loaded->GetRefCount(), 1);
    EXPECT_EQ(loaded->GetRoot().GetPageCount(), original->GetRoot().GetPageCount());
    EXPECT_EQ(LoadBook(path), nullptr);
    ReleaseBook(loaded);

    // A saved book open in its document: only the cache's own reference goes.
    HeldBook fresh = MakeWithPictures({MakePicture(Path("Fotos"), "IMG_2.jpg")});
    const wxString saved = Path("Neu.lv");
    ASSERT_TRUE(Save(fresh.get(), saved)) << GetLastBookError();
    EXPECT_EQ(fresh->GetRefCount(), 2);
    DeleteBookFile(saved);
    EXPECT_EQ(fresh->GetRefCount(), 1);
    EXPECT_EQ(BookMap::Get().Find(saved), nullptr);
}
