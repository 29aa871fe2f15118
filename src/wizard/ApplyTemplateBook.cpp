/*
 * Replaces the wizard's new document with a template's book. The page difference is settled first,
 * asking the user only when the template is longer. Next the template's package is fetched, and
 * the options of the current document are read. The template file is then loaded through the
 * request, and Adopt gives the loaded book those options and the package name, removes or appends
 * pages and fits its images. Any step that fails returns false before Adopt runs.
 */
#include "wizard/ApplyTemplateBook.h"

#include "book/ApplicationShell.h"
#include "book/Book.h"
#include "book/BookRoot.h"
#include "catalogue/TemplateBook.h"
#include "catalogue/TemplateManager.h"
#include "catalogue/TemplatePackage.h"
#include "workmodes/NewProductRequest.h"
#include "dialogs/PageMessages.h"

#include <algorithm>
#include <limits>

namespace {
const char* const kLoadFailed = "Die Vorlage konnte nicht geladen werden.";

// Caps a count at the largest unsigned, so 2^32 + 5 becomes 4294967295.
unsigned Clamped(std::uint64_t count)
{
    return static_cast<unsigned>(std::min<std::uint64_t>(count, std::numeric_limits<unsigned>::max()));
}

// Whether the user keeps the template's larger page count.
bool AskToKeepTemplatePages(wxWindow* page, std::uint64_t templatePages, std::uint64_t documentPages)
{
    // FromUTF8 because the text has non-ASCII letters. Each count is cast to unsigned long long to
    // match %llu.
    const wxString question = wxString::Format(
        wxString::FromUTF8("Die gewählte Designvorlage enthält %llu Seiten. Sie haben jedoch nur %llu Seiten "
                           "gewählt.\nMöchten Sie die Seitenanzahl auf %llu Seiten erhöhen?"),
        static_cast<unsigned long long>(templatePages), static_cast<unsigned long long>(documentPages),
        static_cast<unsigned long long>(templatePages));
    return PageMessages::Ask(page, question);
}

// The template's book file, through the template manager's path builder,
// which refuses names that would lead outside the templates folder; the
// loaded book or null.
Book* LoadTemplateFile(NewProductRequest& request, const TemplateBook& book)
{
    const ApplicationShell* shell = ApplicationShell::Get();
    const TemplateManager* manager = shell ? shell->GetTemplateManager() : nullptr;
    const wxString path = manager ? manager->ObjectFilePath(book) : wxString();
    // A missing shell, a missing manager or an empty path gives null without calling LoadTemplate.
    return path.empty() ? nullptr : request.LoadTemplate(path);
}

void Adopt(Book& loaded, const BookOptions& options, const wxString& package, const PageReconciliation& pages)
{
    loaded.ClearFolders();
    loaded.RefreshImages();
    BookRoot& root = loaded.GetRoot();
    root.SetOptions(options);
    root.SetPackage(package);
    // Pages are removed only when there are some to remove, but AppendPages is called even with 0.
    if (pages.remove > 0)
        root.RemovePages(Clamped(pages.remove));
    loaded.AppendPages(Clamped(pages.add));
    loaded.FitImages();
}
}

bool FetchTemplatePackage(wxWindow* page, TemplateObject& object)
{
    ApplicationShell* shell = ApplicationShell::Get();
    return shell && shell->EnsureTemplatePackage(page, object, "diese Vorlage");
}

// Document 24, template 20: add 4. Template 28: remove 4, or nothing when keepTemplatePages is
// set. Equal counts: nothing.
PageReconciliation ReconcilePages(std::uint64_t documentPages, std::uint64_t templatePages, bool keepTemplatePages)
{
    PageReconciliation pages;
    if (templatePages < documentPages)
        pages.add = documentPages - templatePages;
    else if (templatePages > documentPages && !keepTemplatePages)
        pages.remove = templatePages - documentPages;
    return pages;
}

bool ApplyTemplateBook(wxWindow* page, NewProductRequest& request, TemplateBook& book)
{
    const Book* document = request.GetDocument();
    if (!document)
        return false;
    const std::uint64_t documentPages = document->GetRoot().GetProductPageCount();
    const std::uint64_t templatePages = book.GetPageCount();
    // The user is asked only when the template is longer; otherwise keep is false without a
    // question.
    const bool keep = templatePages > documentPages && AskToKeepTemplatePages(page, templatePages, documentPages);
    const PageReconciliation pages = ReconcilePages(documentPages, templatePages, keep);

    if (!FetchTemplatePackage(page, book))
        return false;
    const BookOptions options = document->GetRoot().GetOptions();
    Book* loaded = LoadTemplateFile(request, book);
    if (!loaded) {
        PageMessages::Warn(page, kLoadFailed);
        return false;
    }
    // A template without a package gives an empty package name.
    const TemplatePackage* package = book.GetPackage();
    Adopt(*loaded, options, package ? package->GetName() : wxString(), pages);
    return true;
}
