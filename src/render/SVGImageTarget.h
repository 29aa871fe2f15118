// What the SVG shapes and graphics hand to the SVG renderer from a toolkit
// picture: packed colours, and the alpha channel a mask is painted into.
#pragma once

#include <wx/colour.h>

class AGGPathRenderer;
class wxImage;

// Red in bits 0-7, green 8-15, blue 16-23, alpha 24-31; 0 (transparent)
// for a colour that is not set.
unsigned PackRGBA(const wxColour& colour, unsigned char alpha);
// Masks the picture with the graphic drawn into rect: everything outside its
// painted areas becomes transparent. A picture without alpha channel gets the
// graphic's coverage as its alpha; one with its own alpha keeps it, times the
// coverage.
void MaskWithGraphic(wxImage& image, const AGGPathRenderer& graphic, const wxRect& rect);
