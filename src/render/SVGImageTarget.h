// What the SVG shapes and graphics hand to the SVG renderer from a toolkit
// picture: packed colours and the alpha channel made ready for a mask.
#pragma once

#include <wx/colour.h>

class wxImage;

// Red in bits 0-7, green 8-15, blue 16-23, alpha 24-31; 0 (transparent)
// for a colour that is not set.
unsigned PackRGBA(const wxColour& colour, unsigned char alpha);
// The image's alpha channel; when it has none it gets one, all 0.
unsigned char* PrepareMaskAlpha(wxImage& image);
