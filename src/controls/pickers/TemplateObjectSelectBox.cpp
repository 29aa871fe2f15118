/*
 * Template background picker with two levels. Level 0 lists the packages that have backgrounds as
 * folder rows. Level 1 lists one package's backgrounds as image rows. m_book and m_package decide
 * what Refill shows, and every navigation call sets one of them and then refills the choice and
 * list from the template manager.
 */
#include "controls/pickers/TemplateObjectSelectBox.h"

#include "book/ApplicationShell.h"
#include "catalogue/TemplateBackground.h"
#include "catalogue/TemplateManager.h"
#include "catalogue/TemplatePackage.h"
#include "catalogue/TemplateVisitor.h"
#include "controls/pickers/ImageListBox.h"

#include <wx/choice.h>
#include <wx/filefn.h>

wxIMPLEMENT_CLASS(TemplateObjectSelectBox, ImageSelectBox);

namespace {
// Null when there is no application shell, so callers must check the result.
TemplateManager* Templates()
{
    ApplicationShell* shell = ApplicationShell::Get();
    return shell ? shell->GetTemplateManager() : nullptr;
}

// Adds a folder row for every package that has backgrounds.
class PackageRows : public TemplateVisitor
{
public:
    explicit PackageRows(ImageListBox& list) : m_list(list) {}
    void BeginPackage(TemplatePackage& package) override
    {
        // Packages without backgrounds get no row, since opening them would show nothing.
        if (!package.GetBackgrounds().IsEmpty())
            m_list.AddFolder(package.GetName(), package.GetName(), 0);
    }

private:
    ImageListBox& m_list;
};
} // namespace

TemplateObjectSelectBox::TemplateObjectSelectBox(const GuiStyle* style, wxWindow* parent, wxWindowID id,
                                                 const wxPoint& position, const wxSize& size, const wxString& name)
    : ImageSelectBox(6, style, parent, id, position, size, name)
{
    // Starts at the package level.
    SetFolder(wxString());
}

void TemplateObjectSelectBox::SetBook(Book* book)
{
    m_book = book;
    Refill();
}

void TemplateObjectSelectBox::GoUp(int level)
{
    // The choice has at most two entries, so only level 0 leads anywhere.
    if (level == 0)
        SetFolder(wxString());
}

void TemplateObjectSelectBox::OpenItem(int row)
{
    // Rows that IsFileItem accepts are opened as packages by their name; other rows do nothing.
    if (GetList()->IsFileItem(row))
        SetFolder(GetList()->GetItemName(row));
}

void TemplateObjectSelectBox::SetFolder(const wxString& package)
{
    TemplateManager* manager = Templates();
    // An empty name, a missing manager, an unknown package or a package without backgrounds all
    // fall back to the package level.
    const TemplatePackage* found = manager && !package.empty() ? manager->FindPackage(package) : nullptr;
    m_package = found && !found->GetBackgrounds().IsEmpty() ? package : wxString();
    Refill();
}

void TemplateObjectSelectBox::Refill()
{
    ImageListBox* list = GetList();
    wxChoice* choice = GetChoice();
    list->Clear();
    choice->Clear();
    TemplateManager* manager = Templates();
    // Without a book or a template manager, both the choice and the list stay empty.
    if (!m_book || !manager)
        return;
    choice->Append(wxS("Kategorien"));
    choice->SetSelection(0);
    if (m_package.empty()) {
        ListPackages(*manager);
    } else {
        // Append returns the new entry's index, which becomes the selection.
        choice->SetSelection(static_cast<int>(choice->Append(m_package)));
        // The package can be missing here, in which case the list stays empty at this level.
        if (TemplatePackage* package = manager->FindPackage(m_package))
            ListBackgrounds(*manager, *package);
    }
    list->Sort(0);
    list->Refresh();
}

void TemplateObjectSelectBox::ListPackages(TemplateManager& manager)
{
    PackageRows rows(*GetList());
    manager.Accept(rows);
}

// Previews that are named but missing are fetched first; a background whose
// preview is still missing, or whose names the path builders refuse, gets
// no row.
void TemplateObjectSelectBox::ListBackgrounds(TemplateManager& manager, TemplatePackage& package)
{
    const TemplateBackgroundList& backgrounds = package.GetBackgrounds();
    std::unique_ptr<TemplateObjectList> missing = manager.MissingBackgroundPreviews(backgrounds);
    if (missing && !missing->IsEmpty())
        ApplicationShell::Get()->DownloadPreviews(manager, *missing, wxS("Vorschaubilder werden heruntergeladen"));
    // The missing list is freed before the rows are built.
    missing.reset();
    for (TemplateBackground* background : backgrounds) {
        const wxString preview = manager.PreviewFilePath(*background);
        const wxString file = manager.ObjectFilePath(*background);
        // This check runs after the download, so previews still absent, or empty paths, are
        // skipped.
        if (preview.empty() || file.empty() || !wxFileExists(preview))
            continue;
        GetList()->AddImageFile(preview, background->GetDisplayName(), file, 0);
    }
}
