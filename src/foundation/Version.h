// The program's version texts and the names of the platforms that the update
// list distinguishes.
#pragma once

#include <wx/string.h>

// "2.12.3.0": written into the order XML and the book files, compared by the update check.
const wxString& GetProgramVersion();
// Program version, build number, platform name and toolkit version,
// e.g. "2.12.3.0.2165-linux64/3.2.2"; shown by the shell and the imprint dialog.
wxString GetVersionText();
// This build's index in the platform table.
int GetPlatformId();
// The table's name for an id, empty for an id outside the table.
wxString GetPlatformName(int id);
// True for an exact, case-sensitive table name; stores its id when id is not null
// and leaves *id alone otherwise.
bool ParsePlatformName(const wxString& name, int* id);
