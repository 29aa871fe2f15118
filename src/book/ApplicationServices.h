// What the document model and the editor ask of the application object
// above them. The application installs itself at start-up; tests install a
// stand-in. GUI thread.
#pragma once

class UserPrefs;

class ApplicationServices
{
public:
    virtual ~ApplicationServices() = default;

    // The user preferences; null before they are loaded.
    virtual UserPrefs* GetUserPrefs() const = 0;

    // The installed services; null when none is installed.
    static ApplicationServices* Get() { return s_installed; }
    // Installs services (null uninstalls); they are not owned.
    static void Install(ApplicationServices* services) { s_installed = services; }

private:
    static inline ApplicationServices* s_installed = nullptr;
};
