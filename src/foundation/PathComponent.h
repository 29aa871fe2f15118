// Checks for names that a server or a file hands us and that we turn into
// file paths: such a name must stay one path component, so that it can never
// reach outside the folder it is placed in.
#pragma once

#include <wx/string.h>

#include <cstddef>

// True when name is usable as one file or folder name: not empty, not "." or
// "..", and free of "/", "\\" and control characters (C0, DEL and C1).
bool IsSinglePathComponent(const wchar_t* name, size_t length);
inline bool IsSinglePathComponent(const wxString& name)
{
    return IsSinglePathComponent(name.wc_str(), name.length());
}
