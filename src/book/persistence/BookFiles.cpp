/*
 * Runs document loading and saving through a persistence strategy on a worker thread behind a
 * blocking progress dialog, and keeps the document cache in step. A load first asks the cache for
 * a book whose file is unchanged; a successful load or save registers the book under its path with
 * a file stamp. Each failure leaves its message in one shared string that GetLastBookError
 * returns.
 */
#include "book/persistence/BookFiles.h"

#include "book/ApplicationShell.h"
#include "book/Book.h"
#include "book/BookRoot.h"
#include "book/persistence/BookMap.h"
#include "book/persistence/LoaderThread.h"
#include "book/persistence/PersistenceProgress.h"
#include "book/persistence/SaverThread.h"
#include "book/persistence/SimplePersistenceStrategy.h"
#include "book/persistence/SubdirPersistenceStrategy.h"
#include "foundation/Version.h"

#include <wx/intl.h>

#include <memory>

namespace {
// Overwritten by each failure and left as it is by each success.
wxString g_lastError;

// Marks the book busy for as long as a worker thread holds it.
class BusyBook
{
public:
    // The busy flag is set for exactly the lifetime of this object.
    explicit BusyBook(Book& book) : m_book(book) { m_book.SetBusy(true); }
    ~BusyBook() { m_book.SetBusy(false); }
    BusyBook(const BusyBook&) = delete;
    BusyBook& operator=(const BusyBook&) = delete;

private:
    Book& m_book;
};

wxString DisplayName()
{
    const ApplicationShell* shell = ApplicationShell::Get();
    // Without an application shell the progress dialog gets an empty name.
    return shell ? shell->GetDisplayName() : wxString();
}
}

PersistenceStrategy* CreatePersistenceStrategy(const wxString& path)
{
    const ApplicationShell* shell = ApplicationShell::Get();
    const BookFactory* factory = shell ? shell->GetBookFactory() : nullptr;
    if (!factory)
        return nullptr;
    const wxString creatorName = shell->GetDisplayName();
    if (shell->IsSimpleSave())
        return new SimplePersistenceStrategy(path, true, *factory, creatorName, GetProgramVersion());
    return new SubdirPersistenceStrategy(path, *factory, creatorName, GetProgramVersion());
}

Book* LoadBook(const wxString& path)
{
    // A cache hit adds a reference, so the caller owns one just as with a fresh load.
    if (Book* cached = BookMap::Get().FindUnchanged(path)) {
        cached->IncRef();
        return cached;
    }
    // Taken before the file is read: a change meanwhile is read next time.
    const FileStamp stamp = FileStamp::Of(path);
    std::unique_ptr<PersistenceStrategy> strategy(CreatePersistenceStrategy(path));
    if (!strategy) {
        g_lastError = _("Sorry, could not open this file.") + "\n";
        return nullptr;
    }
    LoaderThread thread(*strategy);
    // Blocks until the loader thread has finished.
    RunWithProgress(thread, DisplayName(), wxS("Lorvanta wird geladen"));
    Book* book = thread.TakeBook();
    if (!book) {
        g_lastError = thread.GetErrors().GetText();
        return nullptr;
    }
    // A book without product pages is refused and the reference from the loader given back.
    if (book->GetRoot().GetProductPageCount() == 0) {
        g_lastError = wxS("Die Datei enthält kein gültiges Lorvanta.");
        book->DecRef();
        return nullptr;
    }
    // What was read is the file as it was before the read.
    RegisterBook(path, book, stamp);
    return book;
}

bool SaveBook(Book* book, const wxString& path)
{
    // The strategy is made before the null check; both failures give the same message.
    std::unique_ptr<PersistenceStrategy> strategy(CreatePersistenceStrategy(path));
    if (!book || !strategy) {
        g_lastError = _("Sorry, could not open this file for saving.") + "\n";
        return false;
    }
    SaverThread thread(*book, *strategy);
    {
        // Busy only while the saver runs; the scope ends before the result is checked, so a failed
        // save clears the flag too.
        const BusyBook busy(*book);
        RunWithProgress(thread, DisplayName(), wxS("Lorvanta wird gespeichert"));
    }
    if (!thread.Succeeded()) {
        g_lastError = thread.GetErrors().GetText();
        return false;
    }
    // Adopt runs only for a newly made entry, so a book already cached under this path gains no
    // second reference.
    if (RegisterBook(path, book))
        BookMap::Get().Adopt(path);
    return true;
}

bool RegisterBook(const wxString& path, Book* book)
{
    // The stamp is taken now, so after a save it matches the file as just written.
    return RegisterBook(path, book, FileStamp::Of(path));
}

bool RegisterBook(const wxString& path, Book* book, const FileStamp& stamp)
{
    if (!book)
        return false;
    BookMap& cache = BookMap::Get();
    // The stamp is renewed even when the entry already existed.
    const bool made = cache.Register(path, book);
    cache.Stamp(path, stamp);
    return made;
}

void ReleaseBook(Book* book)
{
    BookMap::Get().Release(book);
}

void ReleaseUnsavedBook(Book* book)
{
    if (!book)
        return;
    BookMap::Get().Forget(book);
    // The cache entry goes before the reference is given back.
    book->DecRef();
}

void DeleteBookFile(const wxString& path)
{
    std::unique_ptr<PersistenceStrategy> strategy(CreatePersistenceStrategy(path));
    // Without a strategy nothing is deleted on the disc, but the cache entry is still dropped.
    if (strategy)
        strategy->Remove();
    BookMap::Get().Drop(path);
}

const wxString& GetLastBookError()
{
    return g_lastError;
}
