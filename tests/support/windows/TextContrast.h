// How well a text stands out from what it is drawn on, measured on a picture
// of the screen as a person sees it: the colour most of the area shows is
// the background, the colour of the text is that of its strongest strokes,
// and the two are compared by their relative luminance as WCAG 2 defines it
// (a ratio from 1, invisible, to 21, black on white).
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>

class wxImage;

// WCAG 2: the sRGB channels linearised, weighted 0.2126, 0.7152, 0.0722.
double RelativeLuminance(const wxColour& colour);
// (lighter + 0.05) / (darker + 0.05).
double ContrastRatio(const wxColour& a, const wxColour& b);

struct TextContrast
{
    wxColour text;
    wxColour background;
    double ratio = 1.0;
};

// The contrast of the text drawn in area of picture. An area that shows one
// colour only holds no visible text: its ratio is 1.
TextContrast MeasureTextContrast(const wxImage& picture, const wxRect& area);
// The contrast of a text that a window painted into withText, against the
// same painting without it: the pixels that differ are the text's, and the
// colour most of them show without it is its background. A text that
// changes no pixel cannot be seen: its ratio is 1.
TextContrast MeasurePaintedTextContrast(const wxImage& withText, const wxImage& withoutText);
