// Turns decomposed accented Latin letters (a letter followed by a combining
// accent) into their precomposed Latin-1 letters.
#pragma once

#include <wx/string.h>

// Each letter from U+0040 to U+007F followed by a combining grave, acute,
// circumflex, tilde, diaeresis, ring above or cedilla becomes the Latin-1
// letter that combines both, when there is one; everything else stays as it is.
wxString ComposeAccents(const wxString& text);
