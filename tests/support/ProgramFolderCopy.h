// A copy of the build's program folder (program/ and the fonts beside it in
// Resources/) for a run of the real program: files are hard-linked where the
// folders share a file system, so that the executable there is one the
// program takes for its own, and the tenant's archive names the web-service
// stand-in at serviceBase ("http://127.0.0.1:<port>") in place of the demo's
// base address.
#pragma once

#include <wx/string.h>

// folder receives program/ and Resources/; false when anything failed.
bool CopyProgramFolder(const wxString& folder, const wxString& serviceBase);
