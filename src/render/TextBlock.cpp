/*
 * Lays out and draws a block of text in a RenderContext, turned by quarter turns and scaled to the
 * drawn rectangle. Setters clean the text or change the font and line height, and mark the cached
 * layout stale. DrawScaled lays the text out at a reference width and keeps those lines while
 * nothing changes. It draws them with a font and positions scaled from the reference size to the
 * rectangle. ScaledFont finds that font by measuring a sample sentence, and DrawLine places each
 * character so a line fills its scaled width and, when justified, the box width.
 */
#include "render/TextBlock.h"

#include "foundation/Numbers.h"
#include "render/FontRegistry.h"
#include "render/LineBuilder.h"
#include "render/LineList.h"
#include "render/RenderContext.h"

#include <wx/arrstr.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>

namespace {

const char* const kSampleText = "The quick brown fox jumps over the lazy dog";

// Sets the font on the context as a side effect, then measures the sample sentence; ScaledFont
// compares sizes by this width.
int SampleWidth(RenderContext& context, const wxFont& font)
{
    context.SetWxFont(font);
    int width = 0;
    context.GetTextExtent(kSampleText, &width, nullptr);
    return width;
}

}

// Delegates with the toolkit's default GUI font.
TextBlock::TextBlock() : TextBlock(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT)) {}

// Black of its own, not a copy of the toolkit's shared colour, whose count
// other threads must not touch.
TextBlock::TextBlock(const wxFont& font) : m_font(font), m_colour(0, 0, 0) {}

TextBlock::~TextBlock() = default;

void TextBlock::SetText(const wxString& text)
{
    m_text.clear();
    m_text.reserve(text.length());
    for (wxUniChar c : text) {
        // Keeps newlines, printable ASCII and code points from 160 up, turns tabs into spaces, and
        // drops every other control character, including 127 to 159.
        if (c == '\n' || (c >= 32 && c <= 126) || c >= 160)
            m_text += c;
        else if (c == '\t')
            m_text += ' ';
    }
    m_stale = true;
}

void TextBlock::SetFont(const wxFont& font)
{
    m_font = font;
    m_stale = true;
}

void TextBlock::SetLineHeight(int percent)
{
    m_lineHeight = percent;
    m_stale = true;
}

wxSize TextBlock::GetExtent(const wxString& text, RenderContext& context, const wxFont& font,
                            const wxSize& size) const
{
    std::unique_ptr<LineList> lines(Layout(text, context, font, IsTurned() ? size.y : size.x));
    const wxSize extent = lines->GetExtent();
    // Turned blocks are laid out along the rect's height and report their extent with width and
    // height swapped.
    return IsTurned() ? wxSize(extent.y, extent.x) : extent;
}

LineList* TextBlock::Layout(const wxString& text, RenderContext& context, const wxFont& font, int width) const
{
    // WrapText measures with the context's current font, so the font is set first.
    context.SetWxFont(font);
    return WrapText(text, context, width, m_lineHeight);
}

wxString TextBlock::GetWrappedText(RenderContext& context, const wxSize& size)
{
    std::unique_ptr<LineList> lines(Layout(m_text, context, m_font, IsTurned() ? size.y : size.x));
    wxArrayString texts;
    for (const TextLine* line : *lines)
        texts.Add(line->text);
    return wxJoin(texts, '\n', 0);
}

void TextBlock::Draw(RenderContext& context, const wxRect& rect)
{
    DrawScaled(context, rect, rect.GetSize());
}

wxFont TextBlock::ScaledFont(RenderContext& context, double scale)
{
    // target is the sample width the scaled font must not exceed.
    const long long target = static_cast<long long>(scale * SampleWidth(context, m_font));
    wxFont font = m_font;
    int size = static_cast<int>(m_font.GetPointSize() * scale) + 1;
    int fitting = 0;
    int tooLarge = 0;
    // The search has three phases. Until a size fits, it shrinks in proportion to the overshoot,
    // by at least one point. Once a size fits but none is too large, it grows the same way up to
    // kMaxFontPointSize. With both known, it bisects until they are adjacent. Example: base 10,
    // sample width 400 and scale 0.5 give target 200 and a first size of 6; if 6 measures 240 the
    // next size is 5, and if 5 measures 200 it fits and the search ends at 5.
    while (size > 0) {
        font.SetPointSize(size);
        const long long width = SampleWidth(context, font);
        if (width <= target)
            fitting = size;
        else
            tooLarge = size;
        long long next = 0;
        if (!fitting) {
            // width exceeds target here, so the divisor is positive.
            next = std::min(size * target / width, size - 1LL);
        } else if (!tooLarge) {
            // A font that measures nothing gives no next size.
            if (width == 0 || size >= kMaxFontPointSize)
                break;
            next = std::min<long long>(std::max(size * target / width, size + 1LL), kMaxFontPointSize);
        } else {
            if (tooLarge - fitting == 1)
                break;
            next = fitting + (tooLarge - fitting) / 2;
        }
        size = static_cast<int>(next);
    }
    // If the size fell to 0 without any size fitting, the font gets size 1.
    font.SetPointSize(fitting ? fitting : 1);
    return font;
}

void TextBlock::SetUpFrame(RenderContext& context, const wxRect& rect)
{
    // Moves the origin to the rect corner the turned text begins at and rotates by m_rotation
    // quarter turns; any other value draws unturned from the top-left.
    switch (m_rotation) {
    case 1:
        context.Translate(rect.x + rect.width, rect.y);
        context.RotateAround(wxPoint(0, 0), -M_PI / 2);
        break;
    case 2:
        context.Translate(rect.x + rect.width, rect.y + rect.height);
        context.RotateAround(wxPoint(0, 0), M_PI);
        break;
    case 3:
        context.Translate(rect.x, rect.y + rect.height);
        context.RotateAround(wxPoint(0, 0), M_PI / 2);
        break;
    default:
        context.Translate(rect.x, rect.y);
        break;
    }
}

void TextBlock::DrawScaled(RenderContext& context, const wxRect& rect, const wxSize& reference)
{
    if (rect.width <= 0 || rect.height <= 0)
        return;
    // tw and th are the rect along and across the text lines; lw and lh are the reference size in
    // the same frame.
    const int tw = IsTurned() ? rect.height : rect.width;
    const int th = IsTurned() ? rect.width : rect.height;
    const int lw = IsTurned() ? reference.y : reference.x;
    const int lh = IsTurned() ? reference.x : reference.y;
    // Nothing sensible is laid out for no width.
    if (lw <= 0)
        return;

    // The layout is redone only when the text, font or line height changed or the reference width
    // differs.
    if (m_stale || !m_lines || m_layoutWidth != lw) {
        m_lines.reset(Layout(m_text, context, m_font, lw));
        m_layoutWidth = lw;
        m_stale = false;
    }

    // When rect and reference agree in width, the base font is used; otherwise a font scaled by tw
    // / lw, so a rect width of 100 against a reference of 200 asks for half the sample width.
    context.SetWxFont(tw == lw ? m_font : ScaledFont(context, static_cast<double>(tw) / lw));
    context.SetPen(wxNullColour, 1, wxJOIN_BEVEL, wxCAP_BUTT);
    context.SetFillColour(m_colour);

    const int height = static_cast<int>(MulDivRound(m_lines->GetExtentWithin(lh).y, tw, lw));
    context.PushMatrix();
    SetUpFrame(context, rect);
    int offset = 0;
    // The offset is th minus the scaled text height; it goes negative when the text is taller than
    // the rect, shifting the text up.
    if (m_verticalAlignment == kMiddle)
        offset = (th - height) / 2;
    else if (m_verticalAlignment == kBottom)
        offset = th - height;

    int y = 0;
    for (const TextLine* line : *m_lines) {
        const int scaledWidth = static_cast<int>(MulDivRound(line->width, tw, lw));
        int x = 0;
        if (m_horizontalAlignment == kRight)
            x += tw - scaledWidth;
        else if (m_horizontalAlignment == kCentre)
            x += (tw - scaledWidth) / 2;
        // Lines that end a paragraph stay unjustified; the rest are stretched to the full width
        // tw.
        const int justifyWidth = m_horizontalAlignment == kJustified && !line->paragraphEnd ? tw : 0;
        DrawLine(context, *line, x, static_cast<int>(MulDivRound(y, tw, lw)) + offset, scaledWidth, justifyWidth);
        // y advances in reference units, and drawing stops after the first line that passes lh.
        y += line->height + m_lines->GetSpacing();
        if (y > lh)
            break;
    }
    context.PopMatrix();
}

void TextBlock::DrawLine(RenderContext& context, const TextLine& line, int x, int y, int scaledWidth,
                         int justifyWidth)
{
    const wxString& text = line.text;
    const size_t count = text.length();
    if (count == 0)
        return;
    if (count == 1) {
        context.DrawText(wxPoint(x, y), text);
        return;
    }
    wxArrayInt widths;
    context.GetPartialTextExtents(text, widths);
    if (widths.size() < count)
        return;
    // rest is the scaled line width minus the characters' extent at the drawn font, spread evenly
    // over the characters as per.
    const double rest = scaledWidth - widths[count - 1];
    const double per = rest / count;
    // A line that is neither justified nor at least a pixel short is drawn in one piece.
    if (justifyWidth <= scaledWidth && rest < 1) {
        context.DrawText(wxPoint(x, y), text);
        return;
    }
    // Justified lines also widen the gaps: evenly over the words that follow
    // a space. A line without such a word only spreads its characters.
    double gap = 0.0;
    if (justifyWidth > scaledWidth) {
        int words = 0;
        for (size_t i = 1; i < count; ++i)
            words += text[i - 1] == ' ' && text[i] != ' ';
        gap = words ? static_cast<double>(justifyWidth - scaledWidth) / words : 0.0;
    }
    double extra = 0.0;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0 && text[i - 1] == ' ' && text[i] != ' ')
            extra += gap;
        const int before = i > 0 ? widths[i - 1] : 0;
        // Example: "ab cd" with an extent of 46, scaled width 50 and justified to 60 gives per 0.8
        // and gap 10, so 'c' (i = 3) lands at the width of "ab " plus round(2.4 + 10) = 12.
        context.DrawText(wxPoint(x + before + static_cast<int>(std::lround(i * per + extra)), y), wxString(text[i]));
    }
}
