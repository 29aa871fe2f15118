#include "platform/UserFolder.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <sys/stat.h>

wxString GetUserFolder()
{
    wxString base;
    if (!wxGetEnv("XDG_CONFIG_HOME", &base) || !wxIsAbsolutePath(base))
        base = wxGetHomeDir() + "/.config";
    if (!base.EndsWith("/"))
        base += "/";
    return base + "lorvanta/";
}

bool CreateUserFolder()
{
    const wxString folder = GetUserFolder();
    wxLogNull quiet;
    if (!wxDirExists(folder) && !wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL))
        return false;
    // A folder made by an earlier run or by hand may be open to others.
    return chmod(folder.fn_str(), 0700) == 0;
}
