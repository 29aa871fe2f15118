// Where the tests find the source tree (fixtures, demo data, helper scripts)
// and the build tree (built data such as the resource archive).
//
// Both are found when first asked for, from the running program's place in
// the build tree, so that no compile line names a folder: a build of the same
// sources in another folder then finds everything in the compile cache.
#pragma once

#include <wx/string.h>

wxString SourcePath(const wxString& relative);
wxString BinaryPath(const wxString& relative);
