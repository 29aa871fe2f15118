// The application object. So far it holds the user preferences, which
// start-up loads before the online checks and which stay until the program
// ends, and offers them to the layers below as their application services;
// the shell grows it into the whole start-up and shut-down.
#pragma once

#include "book/ApplicationServices.h"

#include <wx/app.h>

#include <memory>

class UserPrefs;
class UserPrefsFile;

class Application : public wxApp, public ApplicationServices
{
public:
    Application();
    ~Application() override;

    // Start-up step: reads the preferences file (defaults when it is missing
    // or unreadable).
    void LoadUserPrefs(const wxString& path);
    // The one preferences object; never null once LoadUserPrefs ran.
    UserPrefs* GetUserPrefs() const override;
    UserPrefsFile* GetUserPrefsFile() const { return m_prefsFile.get(); }

    // Start-up step after the resources are loaded: web-service requests run
    // inside the download dialog, and the BIC check asks the address of the
    // tenant's resource text "url-biccheck" when there is one.
    static void ConnectWebServices();

private:
    std::unique_ptr<UserPrefsFile> m_prefsFile;
};
