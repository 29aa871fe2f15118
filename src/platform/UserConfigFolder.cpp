#include "platform/UserConfigFolder.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <cstdlib>

namespace {
wxString ConfigHome()
{
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome && *configHome)
        return wxString::FromUTF8(configHome);
    return wxGetHomeDir() + "/.config";
}
}

wxString GetUserConfigFolder()
{
    const wxString folder = ConfigHome() + "/lorvanta/";
    if (!wxFileName::DirExists(folder)) {
        wxLogNull quiet; // a folder that cannot be made shows when its files are written
        wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
    }
    return folder;
}
