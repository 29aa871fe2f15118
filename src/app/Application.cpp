#include "app/Application.h"

#include "catalogue/BICCheck.h"
#include "catalogue/ResourceRegistry.h"
#include "catalogue/UserPrefsFile.h"
#include "catalogue/WebRequest.h"
#include "dialogs/DownloadDialog.h"

Application::Application()
{
    ApplicationServices::Install(this);
}

Application::~Application()
{
    if (ApplicationServices::Get() == this)
        ApplicationServices::Install(nullptr);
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

void Application::ConnectWebServices()
{
    SetWebRequestRunner(DownloadWithDialog);
    SetBICServiceURL(ResourceRegistry::GetString("url-biccheck"));
}
