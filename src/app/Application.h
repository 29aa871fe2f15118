// The application object. It holds the user preferences, which start-up
// loads before the online checks, the cached price list, the template
// manager, the picture and book factories and the GUI style made once the
// resources are loaded, and the current work mode; all stay until the
// program ends. It is the
// document model's application shell, and installs the program's colour
// chooser for the editor while it lives; the shell grows it into the whole
// start-up and shut-down.
#pragma once

#include "book/ApplicationShell.h"

#include <wx/app.h>

#include <memory>

class GuiStyle;
class MainWindow;
class ModalEditorDialogs;
class PreshrinkImageProxyFactory;
class PriceListFile;
class TemplateManager;
class UserPrefs;
class UserPrefsFile;
class WorkMode;

class Application : public wxApp, public ApplicationShell
{
public:
    // Installs itself as the application shell and the colour chooser.
    Application();
    ~Application() override;

    // Start-up step: reads the preferences file (defaults when it is missing
    // or unreadable).
    void LoadUserPrefs(const wxString& path);
    // The one preferences object; never null once LoadUserPrefs ran.
    UserPrefs* GetUserPrefs() const override;
    UserPrefsFile* GetUserPrefsFile() const { return m_prefsFile.get(); }

    // Start-up step after the preferences: the price list cached at path,
    // read when it is there (no prices when it is missing or unreadable).
    void LoadPriceList(const wxString& path);
    // Null until LoadPriceList ran.
    PriceListFile* GetPriceListFile() const { return m_priceList.get(); }
    // Asks before it downloads a price list when the cached one is missing
    // or expired, and tells the user when no current prices came.
    const PriceModel* EnsureCurrentPrices() override;
    // Fetches the price list inside the download dialog; only one that reads
    // replaces the cached file and the prices. False when none came, none
    // read or LoadPriceList has not run.
    bool DownloadPriceList();

    // Start-up step: the template manager over the local and the remote
    // template index and the templates folder in the user's data folder,
    // both indexes read.
    void LoadTemplates(const wxString& dataFolder);
    // Null until LoadTemplates ran.
    TemplateManager* GetTemplateManager() const override { return m_templates.get(); }

    // Start-up step after the resources are loaded: web-service requests run
    // inside the download dialog, and the BIC check asks the address of the
    // tenant's resource text "url-biccheck" when there is one.
    static void ConnectWebServices();
    // Start-up step after the resources are loaded: the picture factory
    // (preshrinking to a quarter of the display width), the book factory over
    // the archive's layouts, the GUI style with the editor's dialogs in it
    // (installed), and the resource bitmap "dummy" as the picture of empty
    // picture boxes. False when the archive holds no valid layout.
    bool InitResources();
    // Start-up step: registers the seven work modes and makes the photo
    // book's current.
    void InitWorkModes();

    // Makes the work mode current; null keeps the current one.
    void SetCurrentWorkMode(WorkMode* workMode) override;

    // The main window, which gets the document's notices and parents menus
    // and messages; before start-up made it and after it closed (not
    // owned), the application's top window.
    void SetMainWindow(MainWindow* window) { m_mainWindow = window; }
    wxWindow* GetMainWindow() const override;

    const BookFactory* GetBookFactory() const override { return m_bookFactory.get(); }
    ImageProxy* GetImageProxy(const wxString& path, int thumbnailSize) const override;
    void DownloadPreviews(TemplateManager& manager, const TemplateObjectList& objects,
                          const wxString& title) override;
    wxString GetDisplayName() const override { return GetAppDisplayName(); }
    bool IsSimpleSave() const override { return m_simpleSave; }
    Book* CreateNewProductDocument() override;
    // False before LoadTemplates ran.
    bool EnsureTemplatePackageByName(wxWindow* parent, const wxString& path, const wxString& phrase) override;
    // The page-count dialog over the main window; false before
    // InitResources made the style.
    bool ChoosePageCount(const Book& book, const PriceModel& prices, const wxString& title,
                         PageCountChoice& choice) override;
    void SetDocument(BookDocument* document) override;
    void SetUsedImages(BookDocument* document) override;
    void ShowFirstPage(BookDocument* document) override;
    void UpdateTitle() override;
    void OnDocumentClosed(BookDocument* document) override;
    const GuiStyle* GetGuiStyle() const override { return m_guiStyle.get(); }
    WorkMode* GetCurrentWorkMode() const override { return m_currentWorkMode; }
    PageNavigator* CreatePageNavigator(bool limited, wxWindow* parent) override;
    void EditPage(size_t pageNumber) override;
    void ShowImprint(wxWindow* parent) override;
    // The work mode of product kind 0 to 6; null for any other kind.
    WorkMode* GetWorkMode(int kind) const override;

private:
    // The error box of a failed price check, over the main window.
    void ShowPriceError(const wxString& message);

    std::unique_ptr<UserPrefsFile> m_prefsFile;
    std::unique_ptr<PriceListFile> m_priceList;
    std::unique_ptr<TemplateManager> m_templates;
    std::unique_ptr<PreshrinkImageProxyFactory> m_imageProxyFactory;
    std::unique_ptr<BookFactory> m_bookFactory;
    std::unique_ptr<GuiStyle> m_guiStyle;
    // The editor's dialogs in that style, installed with it.
    std::unique_ptr<ModalEditorDialogs> m_editorDialogs;
    WorkMode* m_currentWorkMode = nullptr;
    MainWindow* m_mainWindow = nullptr;
    bool m_simpleSave = false;
};
