#include "app/Application.h"

#include "book/BookFactory.h"
#include "book/elements/ImageElement.h"
#include "catalogue/BICCheck.h"
#include "catalogue/DataFile.h"
#include "catalogue/LayoutFile.h"
#include "catalogue/PageLayoutMap.h"
#include "catalogue/ResourceRegistry.h"
#include "catalogue/TemplateManager.h"
#include "catalogue/UserPrefsFile.h"
#include "catalogue/WebRequest.h"
#include "dialogs/DownloadDialog.h"
#include "editor/ColourChooser.h"
#include "order/CustomColourChooser.h"
#include "order/EnsureTemplatePackage.h"
#include "render/PreshrinkImageProxyFactory.h"

#include <wx/filename.h>
#include <wx/gdicmn.h>

namespace {
// Lengths in the layout file are used as they stand.
constexpr long kUnitScale = 1;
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
    return true;
}

// The main window's side of the notices comes with the main window.
void Application::SetDocument(BookDocument*)
{
}

void Application::SetUsedImages(BookDocument*)
{
}

void Application::ShowFirstPage(BookDocument*)
{
}

Book* Application::CreateNewProductDocument()
{
    // No work mode has a new-product wizard yet.
    return nullptr;
}

bool Application::EnsureTemplatePackageByName(wxWindow* parent, const wxString& path, const wxString& phrase)
{
    return m_templates && ::EnsureTemplatePackageByName(*m_templates, parent, path, phrase);
}

void Application::UpdateTitle()
{
}

void Application::OnDocumentClosed(BookDocument*)
{
}

void Application::EditPage(size_t)
{
}
