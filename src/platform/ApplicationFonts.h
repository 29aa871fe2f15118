// Fonts that come with the application rather than with the system: their
// folder is made known to fontconfig and to the toolkit's font map, so that
// their faces count as installed faces (the toolkit enumerates them and can
// draw them).
#pragma once

#include <wx/string.h>

// Adds every font file directly inside folder to the application's fonts,
// unless fontconfig scans the folder already or it was added before. Call it
// before the toolkit's faces are enumerated for the program's font list.
// Files that are no fonts are skipped silently. False when the folder does
// not exist.
bool AddApplicationFontFolder(const wxString& folder);
