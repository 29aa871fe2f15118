/*
 * Collects the template objects that the template pages list: the template books matching a
 * document, or the background packages that suit a request's page layout. Both entry points ask
 * the shell's template manager for the list and for the entries with missing previews, then hand
 * both to WithPreviews, which downloads those previews before copying the list's pointers into a
 * plain vector.
 */
#include "wizard/TemplateOffer.h"

#include "book/ApplicationShell.h"
#include "book/Book.h"
#include "book/BookFactory.h"
#include "book/BookRoot.h"
#include "catalogue/Cover.h"
#include "catalogue/PageLayout.h"
#include "catalogue/TemplateBackground.h"
#include "catalogue/TemplateBook.h"
#include "catalogue/TemplateManager.h"
#include "workmodes/NewProductRequest.h"

#include <memory>

namespace {
// The objects of list, after a download of their missing previews.
template <class List>
std::vector<TemplateObject*> WithPreviews(ApplicationShell& shell, TemplateManager& manager, const List& list,
                                          std::unique_ptr<TemplateObjectList> missing)
{
    // The download runs only when something is missing; a null or empty list of missing previews
    // skips it.
    if (missing && !missing->IsEmpty())
        shell.DownloadPreviews(manager, *missing, "Vorschaubilder werden heruntergeladen");
    std::vector<TemplateObject*> objects;
    for (auto* object : list)
        objects.push_back(object);
    return objects;
}
}

namespace TemplateOffer {

std::vector<TemplateObject*> MatchingBooks(const Book* document)
{
    ApplicationShell* shell = ApplicationShell::Get();
    TemplateManager* manager = shell ? shell->GetTemplateManager() : nullptr;
    // A missing shell, manager or document each give an empty list, and no download is attempted.
    if (!manager || !document)
        return {};
    const std::unique_ptr<TemplateBookList> books = manager->MatchingBooks(*document);
    return WithPreviews(*shell, *manager, *books, manager->MissingBookPreviews(*books));
}

std::vector<TemplateObject*> BackgroundPackages(const NewProductRequest& request)
{
    ApplicationShell* shell = ApplicationShell::Get();
    TemplateManager* manager = shell ? shell->GetTemplateManager() : nullptr;
    const BookFactory* factory = shell ? shell->GetBookFactory() : nullptr;
    if (!manager || !factory)
        return {};
    // Packages are looked up for every layout the factory counts as compatible with the requested
    // one, not only for that layout itself.
    const std::unique_ptr<StringSet> layouts = factory->GetCompatibleLayouts(request.GetPageLayout());
    const std::unique_ptr<TemplateBackgroundList> backgrounds = manager->BackgroundPackages(*layouts);
    return WithPreviews(*shell, *manager, *backgrounds, manager->MissingBackgroundPreviews(*backgrounds));
}

} // namespace TemplateOffer
