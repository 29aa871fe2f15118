/*
 * Runs the current work mode's new-product wizard and, when it yields a book, opens a first
 * tutorial that fits the new document.
 */
#include "order/CreateNewProductDocument.h"

#include "book/ApplicationShell.h"
#include "book/Book.h"
#include "book/BookRoot.h"
#include "workmodes/WorkMode.h"

namespace {
// The text key of the tutorial for a new document; empty for none.
wxString TutorialKey(const BookRoot& root)
{
    // Auto layout is checked first, so an auto-laid-out document with a template package still
    // gets "help-auto".
    if (root.IsAutoLayout())
        return "help-auto";
    if (!root.GetPackage().empty())
        return "help";
    return wxString();
}
}

Book* CreateNewProductDocument(ApplicationShell& shell, wxWindow* parent)
{
    WorkMode* workMode = shell.GetCurrentWorkMode();
    Book* book = workMode ? workMode->RunNewProductWizard(parent) : nullptr;
    if (!book)
        return nullptr;
    const wxString key = TutorialKey(book->GetRoot());
    if (!key.empty())
        shell.ShowTutorial(parent, key);
    return book;
}
