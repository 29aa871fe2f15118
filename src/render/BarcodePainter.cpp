/*
 * Draws the bars as filled rectangles, one per dark module, then writes the text below them one
 * character at a time. The bar height comes from the text height measured before the font is
 * switched.
 */
#include "render/BarcodePainter.h"

#include "render/Barcode.h"
#include "render/RenderContext.h"

#include <cmath>

namespace {
const int kJoinBevel = 120;
const int kCapButt = 132;
}

bool BarcodePainter::Draw(RenderContext& ctx, const wxFont& font, const wxRect& rect) const
{
    const wxString text = m_barcode->GetText(true);
    const wxString pattern = m_barcode->GetPattern();
    // The module width stays fractional, and each bar's left edge is rounded from its own index,
    // so rounding errors do not add up across the pattern.
    const double module = double(rect.width) / double(pattern.length());
    const int barWidth = int(std::lround(module));
    int textHeight = 0;
    ctx.GetTextExtent(text, nullptr, &textHeight);
    const int barHeight = rect.height - textHeight;

    ctx.SetFillColour(*wxBLACK);
    ctx.SetPen(wxColour(), 1, kJoinBevel, kCapButt);
    for (size_t i = 0; i < pattern.length(); ++i) {
        if (pattern[i] != ' ')
            ctx.DrawRectangle(wxRect(rect.x + int(std::lround(double(i) * module)), rect.y, barWidth, barHeight));
    }

    ctx.SetWxFont(font);
    const int length = int(text.length());
    // Character i starts at i/length of the width in integer pixels; for example, 13 characters
    // over 130 pixels are 10 pixels apart.
    for (int i = 0; i < length; ++i)
        ctx.DrawText(wxPoint(rect.x + rect.width * i / length, rect.y + barHeight), text.Mid(i, 1));
    return true;
}
