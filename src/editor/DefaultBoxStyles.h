// The look the editor gives new text and picture boxes: the style of the
// text box and of the picture box the user last confirmed in a dialog. The
// values are kept as thirteen named options of the user preferences; text
// that is no number reads as 0, a colour that is not six hexadecimal digits
// as no colour.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

class ImageElement;
class TextElement;
class UserPrefs;

class DefaultBoxStyles
{
public:
    // Nothing known: empty face name, sizes 0, black text and border
    // colours, no background colour.
    DefaultBoxStyles();

    // The defaults are known: a face name and a font size above 0.
    bool IsKnown() const { return m_fontSize > 0 && !m_faceName.empty(); }

    void Load(const UserPrefs& prefs);
    void Save(UserPrefs& prefs) const;

    // Font, text colour and line height; on a box that is not on the spine
    // also background colour, opacity and border.
    void ApplyText(TextElement& element) const;
    void RememberText(const TextElement& element);
    // Opacity and border.
    void ApplyImage(ImageElement& element) const;
    void RememberImage(const ImageElement& element);

    const wxString& GetFaceName() const { return m_faceName; }
    int GetFontSize() const { return m_fontSize; }
    int GetFontStyle() const { return m_fontStyle; }
    int GetFontWeight() const { return m_fontWeight; }
    const wxColour& GetTextColour() const { return m_textColour; }
    int GetLineSpacing() const { return m_lineSpacing; }
    const wxColour& GetBackgroundColour() const { return m_backgroundColour; }
    int GetOpacity() const { return m_opacity; }
    int GetBorderWidth() const { return m_borderWidth; }
    const wxColour& GetBorderColour() const { return m_borderColour; }
    int GetImageOpacity() const { return m_imageOpacity; }
    int GetImageBorderWidth() const { return m_imageBorderWidth; }
    const wxColour& GetImageBorderColour() const { return m_imageBorderColour; }

private:
    wxString m_faceName;
    int m_fontSize = 0;
    int m_fontStyle = 0;
    int m_fontWeight = 0;
    wxColour m_textColour;
    int m_lineSpacing = 0;
    wxColour m_backgroundColour;
    int m_opacity = 0;
    int m_borderWidth = 0;
    wxColour m_borderColour;
    int m_imageOpacity = 0;
    int m_imageBorderWidth = 0;
    wxColour m_imageBorderColour;
};
