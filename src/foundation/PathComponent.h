// Checks for names that a server or a file hands us and that we turn into
// file paths: such a name must stay one path component, so that it can never
// reach outside the folder it is placed in.
#pragma once

#include <wx/string.h>

// True when name is usable as one file or folder name: not empty, not "." or
// "..", and free of "/", "\\" and control characters (C0, DEL and C1).
bool IsSinglePathComponent(const wxString& name);
