#include "platform/ApplicationFonts.h"

#include "platform/FontDirectories.h"

#include <wx/arrstr.h>
#include <wx/filefn.h>

#include <fontconfig/fontconfig.h>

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
    // The toolkit's own way (wxFont::AddPrivateFont) reaches its font map
    // only with the first file it is given, so the folder goes to the
    // configuration that the font map reads. A folder without fonts adds
    // nothing.
    FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8*>(path.fn_str().data()));
    return true;
}
