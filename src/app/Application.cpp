#include "app/Application.h"

#include "app/panels/LimitedNavigator.h"
#include "app/panels/UnlimitedNavigator.h"

#include "app/ImprintDialog.h"
#include "app/MainWindow.h"
#include "app/OnlineStartup.h"
#include "book/BookFactory.h"
#include "book/PageCountChoice.h"
#include "book/elements/ImageElement.h"
#include "catalogue/BICCheck.h"
#include "catalogue/DataFile.h"
#include "catalogue/LayoutFile.h"
#include "catalogue/PageLayoutMap.h"
#include "catalogue/PriceListFile.h"
#include "catalogue/PriceModel.h"
#include "catalogue/ResourceRegistry.h"
#include "catalogue/TemplateManager.h"
#include "catalogue/UserPrefsFile.h"
#include "catalogue/WebRequest.h"
#include "controls/GuiStyle.h"
#include "dialogs/ChangePriceDialog.h"
#include "dialogs/DownloadDialog.h"
#include "dialogs/ModalEditorDialogs.h"
#include "dialogs/PreviewDownloadDialog.h"
#include "editor/ColourChooser.h"
#include "order/CustomColourChooser.h"
#include "order/EnsureTemplatePackage.h"
#include "render/PreshrinkImageProxyFactory.h"
#include "workmodes/WorkMode.h"
#include "workmodes/WorkModes.h"

#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/msgdlg.h>

namespace {
// Lengths in the layout file are used as they stand.
constexpr long kUnitScale = 1;

const char* const kPriceQuestion = "Keine aktuellen Preise gefunden. Um fortfahren zu können, muss die aktuelle "
                                   "Preisliste heruntergeladen werden.\nPreise jetzt herunterladen?";
const char* const kPriceDownloadFailed =
    "Preise konnten nicht heruntergeladen werden.\nBitte überprüfen Sie Ihre Internetverbindung.";
const char* const kNoCurrentPrices = "Es konnten keine Preise für das gewählte Lorvanta ermittelt werden";

bool IsCurrent(const PriceModel* prices)
{
    return prices && !prices->IsExpired();
}
}

Application::Application()
{
    ApplicationShell::Set(this);
    SetColourChooser(&CustomColourChooser::ChooseColour);
}

// The book factory goes before the picture factory its books draw from.
Application::~Application()
{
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

void Application::LoadTemplates(const wxString& dataFolder)
{
    const auto inFolder = [&dataFolder](DataFile file) {
        return wxFileName(dataFolder, ResourceRegistry::DataFileName(file)).GetFullPath();
    };
    m_templates = std::make_unique<TemplateManager>(inFolder(DataFile::LocalTemplateIndex),
                                                    inFolder(DataFile::RemoteTemplateIndex),
                                                    inFolder(DataFile::TemplatesFolder));
    m_templates->Reload();
}

void Application::ConnectWebServices()
{
    SetWebRequestRunner(DownloadWithDialog);
    SetBICServiceURL(ResourceRegistry::GetString("url-biccheck"));
}

bool Application::InitResources()
{
    PageLayoutMap* layouts = LoadPageLayouts(kUnitScale);
    if (!layouts)
        return false;
    const int side = wxGetDisplaySize().GetWidth() / 4;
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
    return m_currentWorkMode ? m_currentWorkMode->RunNewProductWizard(GetTopWindow()) : nullptr;
}

bool Application::EnsureTemplatePackageByName(wxWindow* parent, const wxString& path, const wxString& phrase)
{
    return m_templates && ::EnsureTemplatePackageByName(*m_templates, parent, path, phrase);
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

void Application::ShowImprint(wxWindow* parent)
{
    ImprintDialog dialog("imprint", true, m_guiStyle.get(), parent, "Impressum");
    dialog.ShowModal();
}
