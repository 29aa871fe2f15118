/*
 * Reads and writes the default text and picture box styles as named user preferences, and copies
 * them to and from elements. Load corrects every stored value as it reads it: a number outside int
 * becomes 0, a malformed colour becomes invalid, and an invalid border colour resets both that
 * colour and its opacity. ApplyText and RememberText handle background, opacity and border only
 * for boxes whose owner is not a Spine. The picture methods handle only opacity and border.
 */
#include "editor/DefaultBoxStyles.h"

#include "book/containers/Spine.h"
#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "catalogue/UserPrefs.h"
#include "render/ColourFunctions.h"

#include <wx/font.h>

#include <climits>

namespace {

// Preference names; Load and Save must use the same ones, or saved defaults are not found on the
// next Load.
const char* const kFaceName = "defaultFontName";
const char* const kFontSize = "defaultFontSize";
const char* const kFontStyle = "defaultFontStyle";
const char* const kFontWeight = "defaultFontWeight";
const char* const kTextColour = "defaultColor";
const char* const kLineSpacing = "defaultLineSpacing";
const char* const kBackgroundColour = "defaultBackgroundColor";
const char* const kOpacity = "defaultBackgroundOpacity";
const char* const kBorderWidth = "defaultBorderWidth";
const char* const kBorderColour = "defaultBorderColor";
const char* const kImageOpacity = "imageBackgroundOpacity";
const char* const kImageBorderWidth = "imageBorderWidth";
const char* const kImageBorderColour = "imageBorderColor";

// Font sizes beyond this overflow the text layout's fixed-point units.
const int kMaxFontSize = 10000;

// Shared fallback for the text and border colours, used by the constructor and by Load.
const wxColour kBlack(0, 0, 0);

// A 32-bit number; 0 for anything else.
int ReadInt(const UserPrefs& prefs, const char* name)
{
    // The value is held as long, which can be wider than int; for example 5000000000 with a 64-bit
    // long reads as 0 rather than as a truncated number.
    const long value = prefs.GetOptionInt(name);
    return value < INT_MIN || value > INT_MAX ? 0 : static_cast<int>(value);
}

// Six hexadecimal digits; no colour for anything else.
wxColour ReadColour(const UserPrefs& prefs, const char* name)
{
    // HexToColour runs only on text that IsHexColour accepted; an empty or malformed option gives
    // an invalid colour.
    const wxString text = prefs.GetOption(name);
    return IsHexColour(text) ? HexToColour(text) : wxColour();
}

// The toolkit's font style, normal for a value it does not know.
int FontStyleOf(int style)
{
    // The stored style is any int from the preferences, so everything other than italic or slant
    // maps to normal.
    return style == wxFONTSTYLE_ITALIC || style == wxFONTSTYLE_SLANT ? style : wxFONTSTYLE_NORMAL;
}

// The toolkit's font weight (1 to 1000), normal for anything else.
int FontWeightOf(int weight)
{
    return weight >= wxFONTWEIGHT_THIN && weight <= wxFONTWEIGHT_MAX ? weight : wxFONTWEIGHT_NORMAL;
}

bool IsOnSpine(const TextElement& element)
{
    // dynamic_cast answers null for any owner that is not a Spine, including a null owner, so such
    // a box counts as not on the spine.
    return dynamic_cast<Spine*>(element.GetOwner()) != nullptr;
}

}

DefaultBoxStyles::DefaultBoxStyles()
    : m_textColour(kBlack), m_borderColour(kBlack), m_imageBorderColour(kBlack)
{
}

void DefaultBoxStyles::Load(const UserPrefs& prefs)
{
    m_faceName = prefs.GetOption(kFaceName);
    m_fontSize = ReadInt(prefs, kFontSize);
    // An oversized font size falls back to 0, which IsKnown treats as unknown.
    if (m_fontSize > kMaxFontSize)
        m_fontSize = 0;
    m_fontStyle = ReadInt(prefs, kFontStyle);
    m_fontWeight = ReadInt(prefs, kFontWeight);
    m_textColour = ReadColour(prefs, kTextColour);
    m_lineSpacing = ReadInt(prefs, kLineSpacing);
    m_backgroundColour = ReadColour(prefs, kBackgroundColour);
    m_opacity = ReadInt(prefs, kOpacity);
    m_borderWidth = ReadInt(prefs, kBorderWidth);
    m_borderColour = ReadColour(prefs, kBorderColour);
    // A missing or malformed border colour also forces opacity to 100, overriding the value read
    // just before; the border width read earlier stays.
    if (!m_borderColour.IsOk()) {
        m_opacity = 100;
        m_borderColour = kBlack;
    }
    m_imageOpacity = ReadInt(prefs, kImageOpacity);
    m_imageBorderWidth = ReadInt(prefs, kImageBorderWidth);
    m_imageBorderColour = ReadColour(prefs, kImageBorderColour);
    // The same fallback for picture boxes: a bad image border colour also forces the image opacity
    // to 100.
    if (!m_imageBorderColour.IsOk()) {
        m_imageOpacity = 100;
        m_imageBorderColour = kBlack;
    }
}

void DefaultBoxStyles::Save(UserPrefs& prefs) const
{
    prefs.SetOption(kFaceName, m_faceName);
    prefs.SetOptionInt(kFontSize, m_fontSize);
    prefs.SetOptionInt(kFontStyle, m_fontStyle);
    prefs.SetOptionInt(kFontWeight, m_fontWeight);
    // Colours are written as hex text, which ReadColour checks again on the next Load.
    prefs.SetOption(kTextColour, ColourToHex(m_textColour));
    prefs.SetOptionInt(kLineSpacing, m_lineSpacing);
    prefs.SetOption(kBackgroundColour, ColourToHex(m_backgroundColour));
    prefs.SetOptionInt(kOpacity, m_opacity);
    prefs.SetOptionInt(kBorderWidth, m_borderWidth);
    prefs.SetOption(kBorderColour, ColourToHex(m_borderColour));
    prefs.SetOptionInt(kImageOpacity, m_imageOpacity);
    prefs.SetOptionInt(kImageBorderWidth, m_imageBorderWidth);
    prefs.SetOption(kImageBorderColour, ColourToHex(m_imageBorderColour));
}

void DefaultBoxStyles::ApplyText(TextElement& element) const
{
    // Style and weight go through the correcting helpers, so values read from the preferences
    // reach the toolkit only within its known ranges.
    element.SetFontByName(m_faceName, m_fontSize, FontStyleOf(m_fontStyle), FontWeightOf(m_fontWeight));
    // A text without colour could not be drawn: it keeps its own.
    if (m_textColour.IsOk())
        element.GetTextBlock().SetColour(m_textColour);
    // The line height is set even when it is 0, for example after a missing option; only the
    // colour is guarded.
    element.GetTextBlock().SetLineHeight(m_lineSpacing);
    // A spine box keeps its own background, opacity and border.
    if (IsOnSpine(element))
        return;
    element.SetBackgroundColour(m_backgroundColour);
    element.SetOpacity(m_opacity);
    element.SetBorderColour(m_borderColour);
    element.SetBorderWidth(m_borderWidth);
}

void DefaultBoxStyles::RememberText(const TextElement& element)
{
    const wxFont& font = element.GetFont();
    m_faceName = font.GetFaceName();
    // Nothing is stored here; the caller must call Save to keep these values across runs.
    m_fontSize = font.GetPointSize();
    m_fontStyle = font.GetStyle();
    m_fontWeight = font.GetWeight();
    m_textColour = element.GetTextBlock().GetColour();
    m_lineSpacing = element.GetTextBlock().GetLineHeight();
    // For a spine box, the previous background, opacity and border defaults stay as they were.
    if (IsOnSpine(element))
        return;
    m_backgroundColour = element.GetBackgroundColour();
    m_opacity = element.GetOpacity();
    m_borderColour = element.GetBorderColour();
    m_borderWidth = element.GetBorderWidth();
}

void DefaultBoxStyles::ApplyImage(ImageElement& element) const
{
    // Picture boxes get only opacity and border; their background is left alone.
    element.SetOpacity(m_imageOpacity);
    element.SetBorderColour(m_imageBorderColour);
    element.SetBorderWidth(m_imageBorderWidth);
}

void DefaultBoxStyles::RememberImage(const ImageElement& element)
{
    m_imageOpacity = element.GetOpacity();
    m_imageBorderColour = element.GetBorderColour();
    m_imageBorderWidth = element.GetBorderWidth();
}
