// Wraps a text into lines at a width, measuring with a drawing context's
// current font. Paragraphs end at newlines; words are separated by spaces and
// hyphens (a hyphen stays at the end of its line and no space follows it). A
// word wider than the width stands alone on its line and overflows; a width
// of 0 or less never wraps.
#pragma once

#include <wx/string.h>

class LineList;
class RenderContext;

// A new list of the wrapped lines (owned by the caller); the spacing between
// lines makes them lineHeightPercent of the font's height apart.
LineList* WrapText(const wxString& text, RenderContext& context, int width, int lineHeightPercent);

class LineBuilder
{
public:
    LineBuilder(LineList* lines, RenderContext& context, int width, int fontHeight)
        : m_lines(lines), m_context(&context), m_width(width), m_fontHeight(fontHeight)
    {
    }

    // Places a word and the delimiter that ended it (' ', '-', or 0 at the
    // end of the paragraph).
    void AddWord(const wxString& word, wxUniChar delimiter);
    void EndParagraph();

private:
    // Breaks the line when adding piece would make it wider than the width;
    // true when it broke.
    bool TryBreak(const wxString& piece);
    void AddLine(const wxString& text, bool paragraphEnd);

    LineList* m_lines;
    RenderContext* m_context;
    int m_width;
    int m_fontHeight;
    wxString m_line;
    bool m_started = false;
    bool m_broken = false;
};
