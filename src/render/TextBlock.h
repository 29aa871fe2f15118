// A text with its font, colour, alignment, rotation in quarter turns and line
// height, wrapped into lines once for a reference size and drawn into a
// rectangle of any drawing context. Drawn larger or smaller than the
// reference, it keeps its line breaks: the font size is searched whose sample
// sentence has the scaled width, and the rest of each line's scaled width is
// spread over its characters.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <memory>

class LineList;
struct TextLine;
class RenderContext;

class TextBlock
{
public:
    enum HorizontalAlignment { kLeft, kRight, kCentre, kJustified };
    enum VerticalAlignment { kTop, kBottom, kMiddle };

    // The toolkit's default GUI font in black, left and top aligned, upright,
    // 100 % line height, no text. GUI thread (it reads the system settings).
    TextBlock();
    // The same in the given font; safe on any thread for a font nothing else
    // shares.
    explicit TextBlock(const wxFont& font);
    ~TextBlock();
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    // Keeps newlines, turns tabs into spaces, keeps characters 32 to 126 and
    // from 160 up and drops all others.
    void SetText(const wxString& text);
    const wxString& GetText() const { return m_text; }
    void SetFont(const wxFont& font);
    const wxFont& GetFont() const { return m_font; }
    void SetLineHeight(int percent);
    int GetLineHeight() const { return m_lineHeight; }
    void SetColour(const wxColour& colour) { m_colour = colour; }
    const wxColour& GetColour() const { return m_colour; }
    void SetHorizontalAlignment(int alignment) { m_horizontalAlignment = alignment; }
    int GetHorizontalAlignment() const { return m_horizontalAlignment; }
    void SetVerticalAlignment(int alignment) { m_verticalAlignment = alignment; }
    int GetVerticalAlignment() const { return m_verticalAlignment; }
    // Quarter turns 0..3: upright, reading downward, upside down, reading upward.
    void SetRotation(int quarterTurns) { m_rotation = quarterTurns; }
    int GetRotation() const { return m_rotation; }

    // The size text needs in font when wrapped like this block (rotation and
    // line height) within size; the block itself is not touched.
    wxSize GetExtent(const wxString& text, RenderContext& context, const wxFont& font, const wxSize& size) const;
    // text wrapped at width in font with this block's line height; the caller
    // owns the list.
    LineList* Layout(const wxString& text, RenderContext& context, const wxFont& font, int width) const;
    // The block's text wrapped within size, lines joined by "\n".
    wxString GetWrappedText(RenderContext& context, const wxSize& size);

    void Draw(RenderContext& context, const wxRect& rect);
    // Draws the text laid out for reference into rect.
    void DrawScaled(RenderContext& context, const wxRect& rect, const wxSize& reference);

private:
    bool IsTurned() const { return m_rotation == 1 || m_rotation == 3; }
    // The block's font at the size whose sample sentence is at most scale
    // times as wide as in the block's font.
    wxFont ScaledFont(RenderContext& context, double scale);
    void SetUpFrame(RenderContext& context, const wxRect& rect);
    void DrawLine(RenderContext& context, const TextLine& line, int x, int y, int scaledWidth, int justifyWidth);

    wxString m_text;
    wxFont m_font;
    wxColour m_colour;
    int m_horizontalAlignment = kLeft;
    int m_verticalAlignment = kTop;
    int m_rotation = 0;
    int m_lineHeight = 100;
    std::unique_ptr<LineList> m_lines;
    bool m_stale = false;
    long m_layoutWidth = 0;
};
