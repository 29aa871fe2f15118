/*
 * Asks fontconfig for its font directories and returns those that exist, without repeats.
 */
#include "platform/FontDirectories.h"

#include <wx/filefn.h>

#include <fontconfig/fontconfig.h>

wxArrayString ListFontDirectories()
{
    wxArrayString folders;
    if (!FcInit())
        return folders;
    // This takes a reference on the current configuration; FcConfigDestroy below releases it.
    FcConfig* config = FcConfigReference(nullptr);
    if (!config)
        return folders;
    if (FcStrList* list = FcConfigGetFontDirs(config)) {
        while (FcChar8* dir = FcStrListNext(list)) {
            const wxString folder = wxString::FromUTF8(reinterpret_cast<const char*>(dir));
            // Folders that do not exist, and repeats, are dropped.
            if (wxDirExists(folder) && folders.Index(folder) == wxNOT_FOUND)
                folders.Add(folder);
        }
        FcStrListDone(list);
    }
    FcConfigDestroy(config);
    return folders;
}
