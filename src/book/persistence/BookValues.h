// The text forms of the book file's values that the writer and the reader
// share: container backgrounds, text alignments and colour effects.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

class ColorEffect;

class BookValues
{
public:
    // "color:" and the six hexadecimal digits; "color:" alone for an invalid colour.
    static wxString FormatBackground(const wxColour& colour);
    // The same into text, answering its length; the writer's form, without
    // a text of its own.
    static size_t FormatBackground(const wxColour& colour, wchar_t (&text)[12]);
    // The colour of a "color:" value of exactly six hexadecimal digits; an
    // invalid colour for anything else.
    static wxColour ParseColourBackground(const wxString& value);
    // "left", "right", "center", "justify" for 0 to 3; empty otherwise.
    static wxString FormatAlignment(int alignment);
    // The code of those words; 0 for any other text.
    static int ParseAlignment(const wxString& text);
    // The transformations in order, each named, with "(" its value × 1,000,000
    // ")" when the value is not 0, joined by ","; empty without an effect.
    static wxString FormatEffect(const ColorEffect* effect);
    // A new effect of the registered transformations named in the text; null
    // when none is known. The caller owns it.
    static ColorEffect* ParseEffect(const wxString& text);
};
