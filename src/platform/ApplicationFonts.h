// Fonts that come with the application rather than with the system: their
// folder is added to fontconfig's application fonts, so that their faces
// count as installed faces (the toolkit lists and draws them).
#pragma once

#include <wx/string.h>

// Adds the fonts in folder (and below it) to fontconfig's current
// configuration, unless fontconfig scans the folder already or it was added
// before. The toolkit's font map reads that configuration once, when it first
// lists or draws fonts: call this at start-up, before that happens. False
// when the folder does not exist.
bool AddApplicationFontFolder(const wxString& folder);
