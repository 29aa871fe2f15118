/*
 * Reads the installed update entry from disk and compares it file by file with an offered entry to
 * decide whether an update is due.
 */
#include "catalogue/UpdateCheck.h"

#include "catalogue/Mandant.h"
#include "catalogue/ResourceRegistry.h"
#include "catalogue/UpdateDataList.h"
#include "catalogue/UpdateList.h"
#include "foundation/FileUtils.h"
#include "foundation/Version.h"

#include <wx/filefn.h>
#include <wx/wfstream.h>

namespace {
// A linear search: true when any file of the entry matches by size, target and digest text.
bool ListsFile(const UpdateData& entry, const UpdateFile& file)
{
    for (const UpdateFile* listed : entry.GetFiles()) {
        if (listed->Matches(file))
            return true;
    }
    return false;
}
}

UpdateData* ReadUpdateEntry(const wxString& path)
{
    const Mandant* tenant = ResourceRegistry::GetTenant();
    if (!tenant || !wxFileExists(path))
        return nullptr;
    wxFileInputStream stream(path);
    UpdateDataList* list = ReadUpdateList(stream, tenant->GetId());
    return DetachUpdate(list, FindUpdate(list, tenant->GetId(), GetPlatformId()));
}

bool IsUpdateDue(const UpdateData* installed, const UpdateData* offered, const wxString& programFolder)
{
    if (!offered)
        return false;
    if (!installed)
        return true;
    for (const UpdateFile* file : offered->GetFiles()) {
        // Only presence on disk is tested; the size and digest compared come from the installed
        // list, not from the file itself.
        const bool present = wxFileExists(ResolvePath(programFolder, file->GetTarget()));
        if (!present || !ListsFile(*installed, *file))
            return true;
    }
    return false;
}
