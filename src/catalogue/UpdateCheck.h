// The decision whether the program is to be updated: the update list of the
// installed version (the data file "update.xml" of the program folder)
// against the list the tenant's update server offers.
#pragma once

#include <wx/string.h>

class UpdateData;

// The entry for the running tenant and this platform in the update list
// file, owned by the caller; null when the file is missing or unreadable or
// holds no such entry.
UpdateData* ReadUpdateEntry(const wxString& path);

// True when a file of the offered entry is not up to date in the folder: it
// is missing there, or the installed entry does not list a file equal to it
// (same size, target and digest text). Without an installed entry any
// offered entry is due; without an offered entry nothing is.
bool IsUpdateDue(const UpdateData* installed, const UpdateData* offered, const wxString& programFolder);
