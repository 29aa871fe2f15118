// Colour conversions used by every file of the program (six lower-case
// hexadecimal digits, the empty text for no colour), and colour rating and
// mixing for the editor's dialogs.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

// "rrggbb" in lower case; the empty text for an invalid colour.
wxString ColourToHex(const wxColour& colour);
// The same digits into hex, without making a text; answers how many were
// written: 6, or 0 for an invalid colour.
size_t ColourToHex(const wxColour& colour, wchar_t (&hex)[6]);
size_t ColourToHex(const wxColour& colour, char (&hex)[6]);
// The text read as a hexadecimal number as wcstoul reads it (0 when nothing
// can be read or it overflows), red in bits 16-23; the null colour for the
// empty text.
wxColour HexToColour(const wxString& text);
// Exactly six hexadecimal digits.
bool IsHexColour(const wxString& text);
// Perceived brightness 0 to 255; 0 for an invalid colour.
int ColourBrightness(const wxColour& colour);
// percent of other mixed into colour, each channel rounded.
wxColour BlendColours(const wxColour& colour, int percent, const wxColour& other);
