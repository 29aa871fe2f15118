/*
 * Parses an update list stream into entries, picks out the one entry a caller needs and detaches
 * it.
 */
#include "catalogue/UpdateList.h"

#include "catalogue/Mandant.h"
#include "catalogue/ResourceRegistry.h"
#include "catalogue/UpdateDataList.h"
#include "catalogue/UpdateParser.h"
#include "foundation/StatefulParser.h"

#include <wx/stream.h>

UpdateDataList* ReadUpdateList(wxInputStream& stream)
{
    const Mandant* tenant = ResourceRegistry::GetTenant();
    // Without a tenant, the id -1 makes the parser drop every entry, which gives an empty list
    // rather than null.
    return ReadUpdateList(stream, tenant ? tenant->GetId() : -1);
}

UpdateDataList* ReadUpdateList(wxInputStream& stream, int tenantId)
{
    if (!stream.IsOk())
        return nullptr;
    UpdateParser reader(tenantId);
    StatefulParser parser(&reader);
    // On failure the reader is destroyed here, together with any partial list it holds.
    if (!parser.Parse(stream))
        return nullptr;
    return reader.TakeList();
}

UpdateData* FindUpdate(UpdateDataList* list, int tenantId, int platformId)
{
    if (!list)
        return nullptr;
    for (UpdateData* entry : *list) {
        if (entry->GetTenantId() == tenantId && entry->GetPlatformId() == platformId)
            return entry;
    }
    return nullptr;
}

UpdateData* DetachUpdate(UpdateDataList* list, UpdateData* entry)
{
    if (list && entry) {
        // Ownership is switched off so that removing the node leaves the entry alive, then
        // switched on again so that deleting the list frees the rest.
        list->DeleteContents(false);
        list->DeleteObject(entry);
        list->DeleteContents(true);
    }
    delete list;
    return entry;
}
