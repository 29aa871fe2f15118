/*
 * Converts colours to and from six lowercase hex digits, checks hex text, measures brightness and
 * blends two colours by a percentage.
 */
#include "render/ColourFunctions.h"

#include <cerrno>
#include <cmath>
#include <cwchar>

#include <wx/wxcrt.h>

wxString ColourToHex(const wxColour& colour)
{
    // An invalid colour gives a length of 0, so the result is an empty string.
    wchar_t hex[6];
    return wxString(hex, ColourToHex(colour, hex));
}

namespace {

template <class Char>
size_t HexDigitsOf(const wxColour& colour, Char (&hex)[6])
{
    if (!colour.IsOk())
        return 0;
    // Written for every box of a saved book: no formatting machinery.
    static const char kDigits[] = "0123456789abcdef";
    const unsigned char channels[] = {colour.Red(), colour.Green(), colour.Blue()};
    for (int i = 0; i < 3; ++i) {
        // The high nibble comes first; for example, red 200 is 0xc8 and is written "c8".
        hex[2 * i] = static_cast<Char>(kDigits[channels[i] >> 4]);
        hex[2 * i + 1] = static_cast<Char>(kDigits[channels[i] & 0xF]);
    }
    return 6;
}

}

size_t ColourToHex(const wxColour& colour, wchar_t (&hex)[6])
{
    return HexDigitsOf(colour, hex);
}

size_t ColourToHex(const wxColour& colour, char (&hex)[6])
{
    return HexDigitsOf(colour, hex);
}

wxColour HexToColour(const wxString& text)
{
    if (text.empty())
        return wxNullColour;
    // The text's own characters: read for every box of a book being opened.
    const wchar_t* const chars = text.wc_str();
    wchar_t* end = nullptr;
    errno = 0;
    // wcstoul reads the leading hex digits; for example, "ff8000" gives 0xff8000, which is red
    // 255, green 128 and blue 0.
    unsigned long value = std::wcstoul(chars, &end, 16);
    // Text with no digits, or a value too large, becomes black; otherwise only the low 24 bits are
    // used.
    if (end == chars || errno == ERANGE)
        value = 0;
    return wxColour((value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff, wxALPHA_OPAQUE);
}

bool IsHexColour(const wxString& text)
{
    if (text.length() != 6)
        return false;
    // Exactly six characters, all of them hex digits.
    for (wxUniChar c : text) {
        if (!wxIsxdigit(c))
            return false;
    }
    return true;
}

int ColourBrightness(const wxColour& colour)
{
    if (!colour.IsOk())
        return 0;
    // These are the ITU-R BT.601 luma weights in thousandths; adding 500 rounds the result, so
    // white gives 255.
    return (299 * colour.Red() + 587 * colour.Green() + 114 * colour.Blue() + 500) / 1000;
}

namespace {

unsigned char BlendChannel(int channel, int percent, int otherChannel)
{
    // percent is the other colour's share; for example, 200 blended 25 percent with 100 gives
    // (15000 + 2500) / 100 = 175.
    const int numerator = channel * (100 - percent) + otherChannel * percent;
    return static_cast<unsigned char>(std::lround(numerator / 100.0));
}

}

wxColour BlendColours(const wxColour& colour, int percent, const wxColour& other)
{
    return wxColour(BlendChannel(colour.Red(), percent, other.Red()),
                    BlendChannel(colour.Green(), percent, other.Green()),
                    BlendChannel(colour.Blue(), percent, other.Blue()), wxALPHA_OPAQUE);
}
