#include "render/LineBuilder.h"

#include "foundation/Numbers.h"
#include "render/LineList.h"
#include "render/RenderContext.h"

#include <wx/tokenzr.h>

LineList* WrapText(const wxString& text, RenderContext& context, int width, int lineHeightPercent)
{
    int fontHeight = 0;
    context.GetTextExtent(" -", nullptr, &fontHeight);
    LineList* lines = new LineList;
    lines->SetSpacing(static_cast<int>(MulDivRound(fontHeight, lineHeightPercent, 100)) - fontHeight);
    LineBuilder builder(lines, context, width, fontHeight);
    wxStringTokenizer paragraphs(text, "\n", wxTOKEN_RET_EMPTY_ALL);
    while (paragraphs.HasMoreTokens()) {
        wxStringTokenizer words(paragraphs.GetNextToken(), " -", wxTOKEN_RET_EMPTY_ALL);
        while (words.HasMoreTokens()) {
            const wxString word = words.GetNextToken();
            builder.AddWord(word, words.GetLastDelimiter());
        }
        builder.EndParagraph();
    }
    return lines;
}

void LineBuilder::AddWord(const wxString& word, wxUniChar delimiter)
{
    // The space before a word needs no measure of its own: when the word
    // does not fit, the line breaks before it and the space goes with the
    // break. Only a space that no word follows is measured alone.
    if (!m_started)
        m_started = true;
    else if (!m_broken && (!word.empty() || !TryBreak(" ")))
        m_line += ' ';
    if (!word.empty()) {
        TryBreak(word);
        m_line += word;
        m_broken = false;
    }
    if (delimiter != 0 && delimiter != ' ') {
        // A hyphen ends the word; the next word follows it without a space.
        m_line += delimiter;
        m_started = false;
        m_broken = false;
    }
}

void LineBuilder::EndParagraph()
{
    AddLine(m_line, true);
    m_line.clear();
    m_started = false;
    m_broken = false;
}

bool LineBuilder::TryBreak(const wxString& piece)
{
    // Without a width nothing wraps, and an empty line takes any piece: no
    // measure is needed for either.
    if (m_width <= 0 || m_line.empty())
        return false;
    int width = 0;
    m_context->GetTextExtent(m_line + piece, &width, nullptr);
    if (width <= m_width)
        return false;
    m_line.Trim(true);
    AddLine(m_line, false);
    m_line.clear();
    m_broken = true;
    return true;
}

void LineBuilder::AddLine(const wxString& text, bool paragraphEnd)
{
    TextLine* line = new TextLine;
    line->text = text;
    line->paragraphEnd = paragraphEnd;
    if (text.empty())
        line->height = m_fontHeight;
    else
        m_context->GetTextExtent(text, &line->width, &line->height);
    m_lines->Append(line);
}
