#include "app/Application.h"

#include "app/panels/LimitedNavigator.h"
#include "app/panels/UnlimitedNavigator.h"

#include "app/ImprintDialog.h"
#include "app/MainWindow.h"
#include "app/MemoryRule.h"
#include "app/OnlineStartup.h"
#include "app/StartUpdater.h"
#include "book/BookFactory.h"
#include "book/calendar/CalendarRenderers.h"
#include "book/document/BookDocument.h"
#include "book/PageCountChoice.h"
#include "book/elements/ImageElement.h"
#include "catalogue/BICCheck.h"
#include "catalogue/DataFile.h"
#include "catalogue/LayoutFile.h"
#include "catalogue/Mandant.h"
#include "catalogue/PageLayoutMap.h"
#include "catalogue/PriceListFile.h"
#include "catalogue/PriceModel.h"
#include "catalogue/ResourceRegistry.h"
#include "catalogue/TemplateManager.h"
#include "catalogue/UserPrefs.h"
#include "catalogue/UserPrefsFile.h"
#include "catalogue/WebRequest.h"
#include "controls/GuiStyle.h"
#include "dialogs/ChangePriceDialog.h"
#include "dialogs/DownloadDialog.h"
#include "dialogs/ModalEditorDialogs.h"
#include "dialogs/PreviewDownloadDialog.h"
#include "controls/ProgramEvents.h"
#include "editor/ColourChooser.h"
#include "editor/views/DummyView.h"
#include "foundation/FileUtils.h"
#include "foundation/Network.h"
#include "foundation/TextUtils.h"
#include "foundation/Utf8Codeset.h"
#include "foundation/Version.h"
#include "order/CreateNewProductDocument.h"
#include "order/CustomColourChooser.h"
#include "order/EnsureTemplatePackage.h"
#include "platform/FreeMemory.h"
#include "platform/InstanceChannel.h"
#include "platform/PlatformFactories.h"
#include "platform/UserFolder.h"
#include "render/BuiltinObjects.h"
#include "render/ImageCache.h"
#include "render/ImageHandlers.h"
#include "render/PreshrinkImageProxyFactory.h"
#include "workmodes/WorkMode.h"
#include "workmodes/WorkModes.h"
#include "wizard/WizardPages.h"

#include <wx/cmdline.h>
#include <wx/docview.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <system_error>

namespace {
// Lengths in the layout file are used as they stand.
constexpr long kUnitScale = 1;

const char* const kPriceQuestion = "Keine aktuellen Preise gefunden. Um fortfahren zu können, muss die aktuelle "
                                   "Preisliste heruntergeladen werden.\nPreise jetzt herunterladen?";
const char* const kPriceDownloadFailed =
    "Preise konnten nicht heruntergeladen werden.\nBitte überprüfen Sie Ihre Internetverbindung.";
const char* const kNoCurrentPrices = "Es konnten keine Preise für das gewählte Lorvanta ermittelt werden";
const char* const kProgramName = "Lorvanta-Designer";
const char* const kNoMemory = "Nicht genügend freier Hauptspeicher zum Starten der Anwendung.\nBitte stellen Sie "
                              "sicher, dass mindestens %lu MB verfügbar sind.";
const char* const kNoLayouts = "Keine Layouts gefunden. Bitte installieren Sie das Programm neu.";
const char* const kUpdaterFailed = "Fehler beim Starten des Update-Programms.";
const char* const kFileParameter = "Lorvantadatei";
// The toolkit's switch for its OpenGL support.
const char* const kToolkitGl = "GDK_GL";

// path made absolute against the current folder, with "..", "." and a
// leading "~" resolved.
wxString AbsolutePath(const wxString& path)
{
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE);
    return name.GetFullPath();
}

bool IsCurrent(const PriceModel* prices)
{
    return prices && !prices->IsExpired();
}
}

Application::Application()
{
    ApplicationShell::Set(this);
    SetColourChooser(&CustomColourChooser::ChooseColour);
    Bind(wxEVT_IDLE, &Application::OnIdle, this);
}

// The book factory goes before the picture factory its books draw from.
Application::~Application()
{
    m_docManager.reset();
    if (ApplicationShell::Get() == this)
        ApplicationShell::Set(nullptr);
    SetColourChooser(ColourChooser());
    m_editorDialogs.reset();
    m_bookFactory.reset();
    m_imageProxyFactory.reset();
}

void Application::LoadUserPrefs(const wxString& path)
{
    m_prefsFile = std::make_unique<UserPrefsFile>(path);
    m_prefsFile->Load();
}

UserPrefs* Application::GetUserPrefs() const
{
    return m_prefsFile ? m_prefsFile->GetUserPrefs() : nullptr;
}

void Application::LoadPriceList(const wxString& path)
{
    m_priceList = std::make_unique<PriceListFile>(path, m_prefsFile.get());
    m_priceList->Load();
}

bool Application::DownloadPriceList()
{
    return m_priceList && RenewPriceList(*m_priceList) == Renewal::kRenewed;
}

const PriceModel* Application::EnsureCurrentPrices()
{
    const auto current = [this]() { return m_priceList ? m_priceList->GetPriceModel() : nullptr; };
    if (IsCurrent(current()))
        return current();
    if (wxMessageBox(wxString::FromUTF8(kPriceQuestion), GetDisplayName(), wxYES_NO | wxICON_QUESTION,
                     GetTopWindow()) != wxYES)
        return nullptr;
    if (!DownloadPriceList()) {
        ShowPriceError(wxString::FromUTF8(kPriceDownloadFailed));
        return nullptr;
    }
    if (!IsCurrent(current())) {
        ShowPriceError(wxString::FromUTF8(kNoCurrentPrices));
        return nullptr;
    }
    return current();
}

void Application::ShowPriceError(const wxString& message)
{
    wxMessageBox(message, GetDisplayName(), wxOK | wxICON_ERROR, GetTopWindow());
}

bool Application::DownloadTemplateIndex()
{
    if (!m_templates)
        return false;
    return RenewTemplateIndex(*m_templates) == Renewal::kRenewed;
}

void Application::LoadTemplates()
{
    m_templates = std::make_unique<TemplateManager>(m_localIndexPath, m_remoteIndexPath, m_templatesFolder);
    m_templates->Reload();
}

void Application::ConnectWebServices()
{
    SetWebRequestRunner(DownloadWithDialog);
    SetBICServiceURL(ResourceRegistry::GetString("url-biccheck"));
}

bool Application::InitResources()
{
    if (!ResourceRegistry::IsComplete() || !MakeResourceServices())
        return false;
    LoadUserPrefs(m_prefsPath);
    LoadPriceList(m_priceListPath);
    LoadTemplates();
    return true;
}

bool Application::MakeResourceServices()
{
    PageLayoutMap* layouts = LoadPageLayouts(kUnitScale);
    if (!layouts)
        return false;
    ResourceRegistry::RegisterResourceFonts();
    RegisterBuiltinObjects();
    RegisterCalendarRenderers();
    ResourceRegistry::RegisterResourceShapes();

    const int width = wxGetDisplaySize().GetWidth();
    SetLargeImageThreshold(MemoryRule::LargeImageThreshold(width));
    SetLargeImageCacheLimit(MemoryRule::LargeImageBudget(m_memoryFigure));
    SetSmallImageCacheLimit(MemoryRule::SmallImageBudget(m_memoryFigure));
    const int side = MemoryRule::PreshrinkSide(width);
    m_bookFactory.reset();
    m_imageProxyFactory = std::make_unique<PreshrinkImageProxyFactory>(wxSize(side, side));
    m_bookFactory = std::make_unique<BookFactory>(kUnitScale, LayoutTemplateHash(), ResourceRegistry::GetString("barcode"),
                                                  layouts, m_imageProxyFactory.get());
    ImageElement::SetPlaceholderImage(ResourceRegistry::GetBitmap("dummy"));
    m_guiStyle = std::make_unique<GuiStyle>();
    m_editorDialogs = std::make_unique<ModalEditorDialogs>(m_guiStyle.get());
    EditorDialogs::Set(m_editorDialogs.get());
    return true;
}

void Application::InitWorkModes()
{
    m_currentWorkMode = RegisterWorkModes();
    RegisterWizardPages();
}

WorkMode* Application::GetWorkMode(int kind) const
{
    return FindWorkMode(kind);
}

wxWindow* Application::GetMainWindow() const
{
    return m_mainWindow ? m_mainWindow : ApplicationShell::GetMainWindow();
}

void Application::SetCurrentWorkMode(WorkMode* workMode)
{
    if (workMode)
        m_currentWorkMode = workMode;
}

PageNavigator* Application::CreatePageNavigator(bool limited, wxWindow* parent)
{
    if (!m_guiStyle)
        return nullptr;
    if (limited)
        return new LimitedNavigator(m_guiStyle.get(), parent);
    return new UnlimitedNavigator(m_guiStyle.get(), parent);
}

// Every list shares the one preshrinking factory: its proxies already decode
// no more than a quarter of the display, so the thumbnail size needs no
// factory of its own.
ImageProxy* Application::GetImageProxy(const wxString& path, int) const
{
    return m_imageProxyFactory ? m_imageProxyFactory->GetProxy(path, path, wxBITMAP_TYPE_ANY) : nullptr;
}

void Application::DownloadPreviews(TemplateManager& manager, const TemplateObjectList& objects, const wxString& title)
{
    PreviewDownloadDialog dialog(manager, objects, nullptr, title);
    dialog.ShowModal();
}

void Application::SetDocument(BookDocument* document)
{
    if (m_mainWindow)
        m_mainWindow->SetDocument(document);
}

void Application::SetUsedImages(BookDocument* document)
{
    if (m_mainWindow)
        m_mainWindow->SetUsedImages(document);
}

void Application::ShowFirstPage(BookDocument* document)
{
    if (m_mainWindow)
        m_mainWindow->ShowFirstPage(document);
}

Book* Application::CreateNewProductDocument()
{
    return ::CreateNewProductDocument(*this, GetTopWindow());
}

bool Application::EnsureTemplatePackageByName(wxWindow* parent, const wxString& path, const wxString& phrase)
{
    return m_templates && ::EnsureTemplatePackageByName(*m_templates, parent, path, phrase);
}

bool Application::EnsureTemplatePackage(wxWindow* parent, TemplateObject& object, const wxString& phrase)
{
    return m_templates && ::EnsureTemplatePackage(*m_templates, parent, object, phrase);
}

bool Application::ChoosePageCount(const Book& book, const PriceModel& prices, const wxString& title,
                                  PageCountChoice& choice)
{
    if (!m_guiStyle)
        return false;
    ChangePriceDialog dialog(book, prices, m_guiStyle.get(), GetTopWindow(), title);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    choice.pageCount = dialog.GetPageCount();
    choice.printPageNumbers = dialog.IsPrintPageNumbers();
    return true;
}

void Application::UpdateTitle()
{
    if (m_mainWindow)
        m_mainWindow->UpdateTitle();
}

void Application::OnDocumentClosed(BookDocument* document)
{
    if (m_mainWindow)
        m_mainWindow->OnDocumentClosed(document);
}

void Application::EditPage(size_t pageNumber)
{
    if (m_mainWindow)
        m_mainWindow->EditPage(pageNumber);
}

// On X11 the toolkit probes the display's OpenGL support as it starts, which
// loads the GL driver (under a virtual display a whole software renderer):
// a large part of its start, for a program that never draws with GL. The
// probe is switched off for the toolkit's start unless the user set the
// switch; programs the designer starts later see the environment as it was.
bool Application::Initialize(int& argc, wxChar** argv)
{
    const bool userChoice = wxGetEnv(kToolkitGl, nullptr);
    if (!userChoice)
        wxSetEnv(kToolkitGl, "disable");
    const bool started = wxApp::Initialize(argc, argv);
    if (!userChoice)
        wxUnsetEnv(kToolkitGl);
    return started;
}

// Start-up. A step that fails ends it with false: the toolkit then ends the
// process without the main loop and without OnExit.
bool Application::OnInit()
{
    StartFontFolderSearch();
    SetAppName(kProgramName);
    SetAppDisplayName(kProgramName);
    const wxString programPath = AbsolutePath(GetProgramPath());
    wxSetWorkingDirectory(wxPathOnly(programPath));
    SetDataFolder(GetUserFolder());
    CreateUserFolder();
    DisableLogging();
    InitLocale();
    StartupStepDone("locale");
    if (!wxApp::OnInit())
        return false;
    if (!ListenForFiles())
        return false;
    StartupStepDone("command line");
    if (!CheckMemory())
        return false;
    InstallImageHandlers();
    InitNetwork();
    StartupStepDone("picture handlers, network");
    if (!InitResources()) {
        ShowStartupBox(wxString::FromUTF8(kNoLayouts), wxOK | wxICON_ERROR);
        return false;
    }
    ConnectWebServices();
    if (const Mandant* tenant = ResourceRegistry::GetTenant())
        SetAppDisplayName(tenant->GetDisplayName());
    StartupStepDone("resources");
    if (!RunDueOnlineChecks(programPath))
        return false;
    StartupStepDone("online checks");
    EnsureCurrentPrices();
    GetSpellChecker();
    StartupStepDone("prices, spell checker");
    wxSetWorkingDirectory(wxGetHomeDir());
    InitDocManager();
    InitWorkModes();
    StartupStepDone("documents, work modes");
    CreateMainWindow();
    StartupStepDone("main window");
    PostStartRequest(m_commandLineFile);
    return true;
}

wxString Application::GetProgramPath() const
{
    return wxStandardPaths::Get().GetExecutablePath();
}

void Application::SetDataFolder(const wxString& folder)
{
    const auto inFolder = [&folder](DataFile file) {
        return wxFileName(folder, ResourceRegistry::DataFileName(file)).GetFullPath();
    };
    m_prefsPath = inFolder(DataFile::PreferencesFile);
    m_priceListPath = inFolder(DataFile::PriceListCache);
    m_remoteIndexPath = inFolder(DataFile::RemoteTemplateIndex);
    m_localIndexPath = inFolder(DataFile::LocalTemplateIndex);
    m_templatesFolder = wxFileName::DirName(inFolder(DataFile::TemplatesFolder)).GetPath(wxPATH_GET_SEPARATOR);
}

// Listing the font folders first reads fontconfig's configuration and
// caches, a good part of start-up: a worker does it while the locale and the
// catalogs load, and the resources step then finds the folders listed (or
// waits for the worker to finish).
void Application::StartFontFolderSearch()
{
    try {
        m_fontFolderSearch = std::async(std::launch::async, [] { GetFontFolders(); });
    } catch (const std::system_error&) {
        // Without a worker the resources step lists them itself.
    }
}

// The system's language with the toolkit's catalogs, and the program's own
// catalog from the program folder. The interface is German whatever the
// system's language: the toolkit's German catalog gives its stock texts
// and the "Strg+" names the menus' accelerators are written with.
void Application::InitLocale()
{
    m_locale = std::make_unique<wxLocale>();
    // The toolkit's catalog comes below, in German: loading it for the
    // system's language first would only be undone.
    m_locale->Init(wxLANGUAGE_DEFAULT, 0);
    wxLocale::AddCatalogLookupPathPrefix(".");
    if (wxTranslations* translations = wxTranslations::Get()) {
        translations->SetLanguage(wxLANGUAGE_GERMAN);
        translations->AddStdCatalog();
    }
    m_locale->AddCatalog("lorvanta");
    // Setting the locale may have set a character set that cannot hold the
    // program's texts.
    UseUtf8Codeset();
}

void Application::OnInitCmdLine(wxCmdLineParser& parser)
{
    wxApp::OnInitCmdLine(parser);
    parser.SetLogo(wxString::Format("Lorvanta-Designer %s", GetVersionText()));
    parser.AddParam(kFileParameter, wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL);
}

// The working folder is the program's folder here, so a relative name is
// taken as one in the program's folder.
bool Application::OnCmdLineParsed(wxCmdLineParser& parser)
{
    if (parser.GetParamCount() > 0)
        m_commandLineFile = AbsolutePath(parser.GetParam(0));
    return wxApp::OnCmdLineParsed(parser);
}

// A file for a designer already running for this user goes to it, and this
// start ends (false); otherwise files from later starts come to this one.
bool Application::ListenForFiles()
{
    const wxString channel = InstanceChannel::GetDefaultPath();
    if (!m_commandLineFile.empty() && InstanceChannel::HandOver(channel, m_commandLineFile))
        return false;
    m_instanceChannel = std::make_unique<InstanceChannel>(channel);
    m_instanceChannel->Listen([this](const wxString& path) { MacOpenFile(path); });
    return true;
}

bool Application::CheckMemory()
{
    if (MemoryRule::Check(GetFreeMemory(), m_memoryFigure))
        return true;
    ShowStartupBox(wxString::Format(wxString::FromUTF8(kNoMemory), static_cast<unsigned long>(MemoryRule::kRequiredMB)),
                   wxOK | wxICON_ERROR);
    return false;
}

void Application::ShowStartupBox(const wxString& message, long style)
{
    wxMessageBox(message, kProgramName, style, nullptr);
}

// When the interval has passed, the price list, the template index and the
// update list are fetched (each inside its download dialog); otherwise only
// a missing price list or template index. An update to install hands over
// to the updater and ends start-up (false).
bool Application::RunDueOnlineChecks(const wxString& programPath)
{
    const wxString updateList = ::RunOnlineChecks(*m_prefsFile, *m_priceList, *m_templates, m_remoteIndexPath);
    if (updateList.empty())
        return true;
    const Mandant* tenant = ResourceRegistry::GetTenant();
    if (tenant && StartUpdater(updateList, programPath, tenant->GetUpdateURL()))
        return false;
    wxMessageBox(wxString::FromUTF8(kUpdaterFailed), GetAppDisplayName(), wxOK | wxICON_EXCLAMATION, nullptr);
    wxRemoveFile(updateList);
    return true;
}

void Application::InitDocManager()
{
    m_docManager = std::make_unique<wxDocManager>();
    m_docManager->SetMaxDocsOpen(1);
    new wxDocTemplate(m_docManager.get(), GetAppDisplayName(), "*.lv", "", "lv", "Book Document", "Single Page View",
                      CLASSINFO(BookDocument), CLASSINFO(DummyView));
    // Added oldest first, so the history shows the stored order.
    const wxArrayString& history = GetUserPrefs()->GetHistory();
    for (size_t i = history.size(); i-- > 0;)
        m_docManager->AddFileToHistory(history[i]);
}

void Application::CreateMainWindow()
{
    m_mainWindow = new MainWindow(m_guiStyle.get(), m_docManager.get(), GetAppDisplayName());
    // Closing the window deletes it; the application forgets it then.
    m_mainWindow->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == m_mainWindow)
            m_mainWindow = nullptr;
    });
    SetTopWindow(m_mainWindow);
    m_mainWindow->Show();
    m_mainWindow->Maximize();
}

void Application::PostStartRequest(const wxString& path)
{
    auto* request = new wxCommandEvent(StartRequestEvent);
    if (!path.empty())
        request->SetClientData(new wxString(path));
    wxQueueEvent(m_mainWindow, request);
}

void Application::MacOpenFile(const wxString& fileName)
{
    if (m_mainWindow)
        PostStartRequest(fileName);
    else
        m_commandLineFile = AbsolutePath(fileName);
}

// Shut-down, after the main window closed.
int Application::OnExit()
{
    m_instanceChannel.reset();
    if (m_docManager && m_docManager->GetFileHistory() && GetUserPrefs())
        GetUserPrefs()->SetHistory(*m_docManager->GetFileHistory());
    if (m_prefsFile)
        m_prefsFile->Save();
    // A frame still open would ask the document manager as it goes.
    delete m_mainWindow;
    m_mainWindow = nullptr;
    m_docManager.reset();
    ReleaseLargeImages();
    if (m_imageProxyFactory)
        m_imageProxyFactory->Purge();
    NotifyImageProxiesAtExit();
    CleanupNetwork();
    wxApp::OnExit();
    return 0;
}

// Proxies that nobody holds any longer go whenever the program falls idle.
// No further idle events are asked for: idle events come after every burst
// of events anyway, and asking for more would keep a processor busy for as
// long as the program is open.
void Application::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (m_imageProxyFactory)
        m_imageProxyFactory->Purge();
}

void Application::ShowImprint(wxWindow* parent)
{
    ImprintDialog dialog("imprint", true, m_guiStyle.get(), parent, "Impressum");
    dialog.ShowModal();
}

void Application::ShowTutorial(wxWindow* parent, const wxString& key)
{
    ImprintDialog dialog(key, false, m_guiStyle.get(), parent, ResourceRegistry::GetString("tutorial"));
    dialog.ShowModal();
}
