// Puts a design template's book in place of the wizard's new document, as
// both template pages do: the page counts are reconciled (pages appended to
// a shorter template; a longer one kept only when the user agrees), the
// template's package is fetched when it is missing, and the options chosen
// so far (copy count, year, month) carry over to the loaded book, which
// records the template's package.
#pragma once

#include <cstdint>

class NewProductRequest;
class TemplateBook;
class TemplateObject;
class wxWindow;

// The pages to add to or remove from a template of templatePages so that it
// ends with documentPages, or with templatePages when keepTemplatePages is set.
struct PageReconciliation
{
    std::uint64_t add = 0;
    std::uint64_t remove = 0;
};
PageReconciliation ReconcilePages(std::uint64_t documentPages, std::uint64_t templatePages, bool keepTemplatePages);

// Makes sure the object's package is on disk, asking the user about "diese
// Vorlage" over page and downloading it; false when it is not.
bool FetchTemplatePackage(wxWindow* page, TemplateObject& object);

// True when the request holds the template's book afterwards. False, with
// the request's document as it was, when there is no document, the user
// declines the package or its download fails, or the book does not load
// (reported: "Die Vorlage konnte nicht geladen werden."). Message boxes
// over page.
bool ApplyTemplateBook(wxWindow* page, NewProductRequest& request, TemplateBook& book);
