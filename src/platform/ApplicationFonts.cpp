#include "platform/ApplicationFonts.h"

#include "platform/FontDirectories.h"

#include <wx/dir.h>
#include <wx/font.h>
#include <wx/log.h>

#include <cstdlib>
#include <mutex>

namespace {

// The folder's absolute path with links resolved, as fontconfig lists its
// own folders; empty when the folder does not exist.
wxString CanonicalFolder(const wxString& folder)
{
    char* real = realpath(folder.fn_str(), nullptr);
    if (!real)
        return wxString();
    const wxString path(real, *wxConvFileName);
    free(real);
    return path;
}

}

bool AddApplicationFontFolder(const wxString& folder)
{
    static std::mutex mutex;
    static wxArrayString added;

    const wxString path = CanonicalFolder(folder);
    if (path.empty() || !wxDirExists(path))
        return false;
    std::lock_guard<std::mutex> lock(mutex);
    if (added.Index(path) != wxNOT_FOUND || ListFontDirectories().Index(path) != wxNOT_FOUND)
        return true;
    added.Add(path);

    wxArrayString files;
    wxDir::GetAllFiles(path, &files, wxEmptyString, wxDIR_FILES);
    files.Sort();
    // The toolkit adds each file to its fontconfig configuration and hands
    // that to its font map; a file that is no font only fails quietly.
    wxLogNull quiet;
    for (const wxString& file : files)
        wxFont::AddPrivateFont(file);
    return true;
}
