// One wrapped line of a text: its characters, measured extent, and whether
// it ends a paragraph (a newline or the end of the text) rather than being
// broken by the wrapping.
#pragma once

#include <wx/string.h>

struct TextLine
{
    wxString text;
    int width = 0;
    int height = 0;
    bool paragraphEnd = false;
};
