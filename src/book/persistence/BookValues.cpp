/*
 * Converts the book file's values to and from text for the writer and the reader alike. On text it
 * does not know, each parser falls back to a default: an invalid colour, alignment 0 or a null
 * effect.
 */
#include "book/persistence/BookValues.h"

#include "render/BuiltinObjects.h"
#include "render/ColorEffect.h"
#include "render/ColorTransformation.h"
#include "render/ColourFunctions.h"

#include <wx/tokenzr.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Indexed by alignment code, so FormatAlignment and ParseAlignment agree on the codes 0 to 3.
const wchar_t* const kAlignments[] = {L"left", L"right", L"center", L"justify"};
const wxString kColourPrefix = wxS("color:");
const wchar_t kBackgroundPrefix[] = L"color:";

} // namespace

wxString BookValues::FormatBackground(const wxColour& colour)
{
    wchar_t text[12];
    return wxString(text, FormatBackground(colour, text));
}

size_t BookValues::FormatBackground(const wxColour& colour, wchar_t (&text)[12])
{
    // std::size counts the terminator, so the prefix length is 6, and the result is never longer
    // than 12 characters.
    constexpr size_t prefixLength = std::size(kBackgroundPrefix) - 1;
    wchar_t hex[6];
    const size_t digits = ColourToHex(colour, hex);
    // The prefix is copied first, and its end is where the hex digits go.
    std::copy_n(hex, digits, std::copy_n(kBackgroundPrefix, prefixLength, text));
    return prefixLength + digits;
}

wxColour BookValues::ParseColourBackground(const wxString& value)
{
    wxString hex;
    // StartsWith puts the text after the prefix into hex, and that text must then be a valid hex
    // colour.
    if (!value.StartsWith(kColourPrefix, &hex) || !IsHexColour(hex))
        return wxColour();
    return HexToColour(hex);
}

wxString BookValues::FormatAlignment(int alignment)
{
    return alignment >= 0 && alignment < 4 ? wxString(kAlignments[alignment]) : wxString();
}

int BookValues::ParseAlignment(const wxString& text)
{
    for (int i = 0; i < 4; ++i) {
        if (text == kAlignments[i])
            return i;
    }
    return 0;
}

wxString BookValues::FormatEffect(const ColorEffect* effect)
{
    wxString text;
    if (!effect)
        return text;
    for (size_t i = 0; ColorTransformation* transformation = effect->GetTransformation(i); ++i) {
        if (i > 0)
            text << wxS(',');
        text << transformation->GetName();
        if (transformation->GetValue() != 0)
            text << wxString::Format(wxS("(%i)"), static_cast<int>(std::lround(transformation->GetValue() * 1e6)));
    }
    return text;
}

ColorEffect* BookValues::ParseEffect(const wxString& text)
{
    // Most pictures have none: no tokenizer for them.
    if (text.empty())
        return nullptr;
    ColorEffect* effect = nullptr;
    // wxTOKEN_STRTOK drops empty pieces, so a text like ",," adds nothing.
    wxStringTokenizer pieces(text, wxS(","), wxTOKEN_STRTOK);
    while (pieces.HasMoreTokens()) {
        const wxString piece = pieces.GetNextToken();
        const int open = piece.Find(wxS('('));
        wxString name = piece;
        double value = 0;
        if (open != wxNOT_FOUND) {
            name = piece.Left(open);
            const wxString rest = piece.Mid(open + 1);
            const int close = rest.Find(wxS(')'));
            long number = 0;
            // A missing ")" or a non-number leaves the value at 0, while "a(250000)" gives 0.25.
            if (close != wxNOT_FOUND && rest.Left(close).ToLong(&number))
                value = number / 1e6;
        }
        ColorTransformation* transformation = CreateColorTransformationWithValue(name, value);
        // Unknown names are skipped, and the effect is made only at the first known one, so text
        // naming none answers null.
        if (!transformation)
            continue;
        if (!effect)
            effect = new ColorEffect();
        effect->AddTransformation(transformation);
    }
    return effect;
}
