// The application object. It holds the user preferences, which start-up
// loads before the online checks, the template manager, and the picture and
// book factories made once the resources are loaded; all stay until the
// program ends. It is the document model's application shell, and installs
// the program's colour chooser for the editor while it lives; the shell
// grows it into the whole start-up and shut-down.
#pragma once

#include "book/ApplicationShell.h"

#include <wx/app.h>

#include <memory>

class PreshrinkImageProxyFactory;
class TemplateManager;
class UserPrefs;
class UserPrefsFile;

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

    // Start-up step: the template manager over the local and the remote
    // template index and the templates folder in the user's data folder,
    // both indexes read.
    void LoadTemplates(const wxString& dataFolder);
    // Null until LoadTemplates ran.
    TemplateManager* GetTemplateManager() const { return m_templates.get(); }

    // Start-up step after the resources are loaded: web-service requests run
    // inside the download dialog, and the BIC check asks the address of the
    // tenant's resource text "url-biccheck" when there is one.
    static void ConnectWebServices();
    // Start-up step after the resources are loaded: the picture factory
    // (preshrinking to a quarter of the display width), the book factory over
    // the archive's layouts, and the resource bitmap "dummy" as the picture
    // of empty picture boxes. False when the archive holds no valid layout.
    bool InitResources();

    const BookFactory* GetBookFactory() const override { return m_bookFactory.get(); }
    wxString GetDisplayName() const override { return GetAppDisplayName(); }
    bool IsSimpleSave() const override { return m_simpleSave; }
    Book* CreateNewProductDocument() override;
    // False before LoadTemplates ran.
    bool EnsureTemplatePackageByName(wxWindow* parent, const wxString& path, const wxString& phrase) override;
    void SetDocument(BookDocument* document) override;
    void SetUsedImages(BookDocument* document) override;
    void ShowFirstPage(BookDocument* document) override;
    void UpdateTitle() override;
    void OnDocumentClosed(BookDocument* document) override;
    // Null until start-up registers the work modes.
    WorkMode* GetWorkMode(int) const override { return nullptr; }

private:
    std::unique_ptr<UserPrefsFile> m_prefsFile;
    std::unique_ptr<TemplateManager> m_templates;
    std::unique_ptr<PreshrinkImageProxyFactory> m_imageProxyFactory;
    std::unique_ptr<BookFactory> m_bookFactory;
    bool m_simpleSave = false;
};
