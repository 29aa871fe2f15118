// What the document model, the editor and the work modes ask of the
// application and its main window: the book factory made at start-up, the
// display name, the simple-save flag, the user preferences, the current
// prices, the picture proxies and the design-template packages the pickers
// show, the actions that need the ordering side or the dialogs (the
// new-product wizard, template packages, the page-count dialog), the main
// window's notices about the current document, the look of the windows, the
// work modes, the page navigators of the main window's panels and the main
// window itself. The
// application implements it and installs itself at start-up; tests install
// a stub.
#pragma once

#include <wx/string.h>

#include <cstddef>

class Book;
class BookDocument;
class BookFactory;
class GuiStyle;
class ImageProxy;
class PageNavigator;
class PriceModel;
class TemplateManager;
class TemplateObject;
class TemplateObjectList;
class UserPrefs;
class WorkMode;
class wxWindow;
struct PageCountChoice;

class ApplicationShell
{
public:
    virtual ~ApplicationShell();

    // The installed shell; null before start-up installed one. GUI thread.
    static ApplicationShell* Get();
    // Installs shell (not owned), or none with null.
    static void Set(ApplicationShell* shell);

    // Null until start-up made it.
    virtual const BookFactory* GetBookFactory() const = 0;
    // The creator name of saved files and the caption of the document's
    // messages and progress dialogs.
    virtual wxString GetDisplayName() const = 0;
    // Saved documents leave their pictures where they are and refer to
    // them by name only; false unless something sets it.
    virtual bool IsSimpleSave() const = 0;
    // The user preferences; null before start-up loaded them.
    virtual UserPrefs* GetUserPrefs() const = 0;
    // The current price model; when none is loaded or it expired, the user
    // is asked to download the price list. Null when the user declined or no
    // current prices came (the user has been told why).
    virtual const PriceModel* EnsureCurrentPrices() = 0;
    // The picture factory's proxy of a picture file, with one reference for
    // the caller; null when there is no factory yet. The thumbnail size is
    // the side the picture lists ask for.
    virtual ImageProxy* GetImageProxy(const wxString& path, int thumbnailSize) const = 0;
    // The design-template packages the program knows; null when none are.
    virtual TemplateManager* GetTemplateManager() const = 0;
    // Fetches the missing preview pictures of objects behind a modal
    // download dialog titled title; returns when every one was tried.
    virtual void DownloadPreviews(TemplateManager& manager, const TemplateObjectList& objects,
                                  const wxString& title) = 0;

    // Runs the current work mode's new-product wizard; the new book with one
    // reference for the caller, or null when the user cancelled.
    virtual Book* CreateNewProductDocument() = 0;
    // Makes sure the design-template package of the template file at path
    // is on disk, asking the user to download it (phrase names what needs
    // it, e.g. "diesen Hintergrund"); false when the file belongs to no
    // known package or the package is still missing afterwards.
    virtual bool EnsureTemplatePackageByName(wxWindow* parent, const wxString& path, const wxString& phrase) = 0;
    // Runs the page-count dialog for the book and its prices over the main
    // window, in the application's style, under title. True when the user
    // pressed OK; choice then holds the answer. The dialog changes nothing.
    virtual bool ChoosePageCount(const Book& book, const PriceModel& prices, const wxString& title,
                                 PageCountChoice& choice) = 0;

    // The main window makes the document current (pickers, work mode,
    // views, title).
    virtual void SetDocument(BookDocument* document) = 0;
    // The picture pickers get the document's list of used pictures.
    virtual void SetUsedImages(BookDocument* document) = 0;
    // The page designer shows page 0 after the page count changed.
    virtual void ShowFirstPage(BookDocument* document) = 0;
    // The frame title from the document title and the display name.
    virtual void UpdateTitle() = 0;
    // The main window forgets a closed document.
    virtual void OnDocumentClosed(BookDocument* document) = 0;

    // The look of every skinned window; null until start-up made it.
    virtual const GuiStyle* GetGuiStyle() const = 0;
    // The work mode of the product being designed; null until start-up
    // registered the work modes.
    virtual WorkMode* GetCurrentWorkMode() const = 0;
    // Makes the work mode current; null keeps the current one.
    virtual void SetCurrentWorkMode(WorkMode* workMode) = 0;
    // A new page navigator, child of parent, in the application's look with
    // any id and the name "PageNavigator": the limited kind (buttons to named
    // units) or the unlimited one (first, previous, next, last and a page
    // field). Null until start-up made the look.
    virtual PageNavigator* CreatePageNavigator(bool limited, wxWindow* parent) = 0;
    // The overview's double-click: the page designer goes to the page the
    // user knows by this number (BookView::GoToPageNumber of the designer's
    // view) and its tab is selected.
    virtual void EditPage(size_t pageNumber) = 0;

    // The work mode of product kind 0 to 6 (ProductType); null for any
    // other kind or before start-up registered the work modes.
    virtual WorkMode* GetWorkMode(int kind) const = 0;

    // The main window: parent of the editor's context menus, message boxes
    // and dialogs. The application's top window unless a shell says
    // otherwise; null without one.
    virtual wxWindow* GetMainWindow() const;
    // The imprint over parent, modal, in the application's look (the start
    // page's link); nothing unless the application shows one.
    virtual void ShowImprint(wxWindow* parent);
    // The tutorial of the text resource key over parent, modal, titled with
    // the text resource "tutorial"; nothing unless the application shows one.
    virtual void ShowTutorial(wxWindow* parent, const wxString& key);
    // Makes sure the design-template package of a template object of the
    // program's template manager is on disk, as EnsureTemplatePackageByName
    // does for a file (the wizard's template pages ask with "diese Vorlage").
    virtual bool EnsureTemplatePackage(wxWindow* parent, TemplateObject& object, const wxString& phrase) = 0;
};
