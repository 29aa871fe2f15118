// The application object. Start-up (OnInit) builds, in a fixed order, the
// locale, the user's data paths, the resources with the picture and book
// factories, the user preferences, the cached price list, the template
// manager and the GUI style, runs the online checks when they are due, makes
// the document manager, the work modes and the main window, and queues the
// first start request; shut-down (OnExit) stores the file history in the
// preferences and releases the document manager, the picture caches and the
// network. Everything else stays until the program ends. It is the document
// model's application shell, and installs the program's colour chooser for
// the editor while it lives. GUI thread only.
#pragma once

#include "book/ApplicationShell.h"

#include <wx/app.h>

#include <future>
#include <memory>

class GuiStyle;
class InstanceChannel;
class wxDocManager;
class wxIdleEvent;
class wxLocale;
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

    // Start-up and shut-down. The toolkit starts without probing the
    // display's OpenGL support (see the source).
    bool Initialize(int& argc, wxChar** argv) override;
    bool OnInit() override;
    int OnExit() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;
    // A document handed over while the program runs (by the toolkit on
    // macOS, here by a later start through the single-instance channel): a
    // start request for it goes to the main window; before the window
    // exists it becomes the command-line file.
    void MacOpenFile(const wxString& fileName);

    // Start-up step: the free memory decides whether the program can run
    // and sizes the picture caches; the box tells the user when not.
    bool CheckMemory();
    unsigned GetMemoryFigure() const { return m_memoryFigure; }
    // The document named on the command line, absolute; empty when none.
    const wxString& GetCommandLineFile() const { return m_commandLineFile; }
    // The preferences file in the user's folder (empty before start-up).
    const wxString& GetPreferencesPath() const { return m_prefsPath; }
    wxDocManager* GetDocManager() const { return m_docManager.get(); }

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
    // template index and the templates folder of the data paths, both
    // indexes read.
    void LoadTemplates();
    // Null until LoadTemplates ran.
    TemplateManager* GetTemplateManager() const override { return m_templates.get(); }

    // Start-up step after the resources are loaded: web-service requests run
    // inside the download dialog, and the BIC check asks the address of the
    // tenant's resource text "url-biccheck" when there is one.
    static void ConnectWebServices();
    // Start-up step in the program's folder: the resource archive must be
    // complete; then the services made from it (MakeResourceServices) and
    // the user's preferences, price list and templates from the data paths.
    // False, with nothing made after the failing step, when the archive is
    // incomplete or holds no valid layout.
    bool InitResources();
    // The archive's layouts, fonts and shapes and the built-in drawing
    // objects registered, the picture caches sized by the memory figure and
    // the display, the picture factory (preshrinking to a quarter of the
    // display width), the book factory over the archive's layouts, the
    // resource bitmap "dummy" as the picture of empty picture boxes, and the
    // GUI style with the editor's dialogs in it (installed). False when the
    // archive holds no valid layout.
    bool MakeResourceServices();
    // The five data paths in folder (the user's folder at start-up).
    void SetDataFolder(const wxString& folder);
    // Fetches the remote template index inside the download dialog; only
    // one that reads replaces the cached file. False otherwise.
    bool DownloadTemplateIndex();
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
    bool EnsureTemplatePackage(wxWindow* parent, TemplateObject& object, const wxString& phrase) override;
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
    // The work mode of product kind 0 to 6; null for any other kind.
    WorkMode* GetWorkMode(int kind) const override;
    void ShowImprint(wxWindow* parent) override;
    void ShowTutorial(wxWindow* parent, const wxString& key) override;

protected:
    // The executable (/proc/self/exe); the folder beside it is the program's.
    virtual wxString GetProgramPath() const;
    // Start-up has done the named steps since the last call; the start-up
    // benchmark times them.
    virtual void StartupStepDone(const char* /*steps*/) {}

private:
    // Start-up steps.
    bool ListenForFiles();
    void StartFontFolderSearch();
    void InitLocale();
    bool RunDueOnlineChecks(const wxString& programPath);
    void InitDocManager();
    void CreateMainWindow();
    // A start request for path (none when empty) queued to the main window.
    void PostStartRequest(const wxString& path);
    // A box over no window, with the application name of the moment.
    static void ShowStartupBox(const wxString& message, long style);
    void OnIdle(wxIdleEvent& event);

    // The error box of a failed price check, over the main window.
    void ShowPriceError(const wxString& message);

    std::unique_ptr<wxLocale> m_locale;
    // The worker listing the font folders at start; waited for when the
    // application goes.
    std::future<void> m_fontFolderSearch;
    wxString m_commandLineFile;
    wxString m_prefsPath;
    wxString m_priceListPath;
    wxString m_remoteIndexPath;
    wxString m_localIndexPath;
    wxString m_templatesFolder;
    // The program's memory in MB, capped; sizes the picture caches.
    unsigned m_memoryFigure = 128;
    std::unique_ptr<UserPrefsFile> m_prefsFile;
    std::unique_ptr<PriceListFile> m_priceList;
    std::unique_ptr<TemplateManager> m_templates;
    std::unique_ptr<PreshrinkImageProxyFactory> m_imageProxyFactory;
    std::unique_ptr<BookFactory> m_bookFactory;
    std::unique_ptr<GuiStyle> m_guiStyle;
    // The editor's dialogs in that style, installed with it.
    std::unique_ptr<ModalEditorDialogs> m_editorDialogs;
    std::unique_ptr<wxDocManager> m_docManager;
    // Hands this program the files of later starts.
    std::unique_ptr<InstanceChannel> m_instanceChannel;
    WorkMode* m_currentWorkMode = nullptr;
    MainWindow* m_mainWindow = nullptr;
    bool m_simpleSave = false;
};
