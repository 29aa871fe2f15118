// Reading the update list "update.xml" and finding the entry of one tenant
// and platform in it.
#pragma once

class UpdateData;
class UpdateDataList;
class wxInputStream;

// The entries read from the stream, stamped with the running tenant's id; the
// caller owns the list (which deletes its entries). Null when the stream is
// not usable, the XML is not well-formed or its root is not "Updates".
UpdateDataList* ReadUpdateList(wxInputStream& stream);
// As above with the tenant id given.
UpdateDataList* ReadUpdateList(wxInputStream& stream, int tenantId);

// The first entry for the tenant and platform; null for none or a null list.
// The entry stays in the list.
UpdateData* FindUpdate(UpdateDataList* list, int tenantId, int platformId);
// Takes the entry out of the list without deleting it and deletes the list
// with all its other entries; the caller owns the entry. Null stays null.
UpdateData* DetachUpdate(UpdateDataList* list, UpdateData* entry);
