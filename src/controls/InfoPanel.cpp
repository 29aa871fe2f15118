/*
 * Writes a wrapped text over the bitmap panel and sizes the panel to that text. GetMinSize asks
 * TextExtent for the text wrapped at the panel's maximum size, adds the margin on each side and
 * keeps the result between the base panel's minimum and maximum. TextExtent keeps its last measure
 * in mutable members and reuses it while nothing it depends on has changed. Draw paints the base
 * bitmap first, then hands the panel's current font and colour to the text block and draws it
 * inside the margin.
 */
#include "controls/InfoPanel.h"

#include "render/DCContext.h"
#include "render/MemoryDC.h"

#include <algorithm>

wxIMPLEMENT_CLASS(InfoPanel, BitmapPanel);

namespace {
// One line with ascenders and descenders: the height of a line of text.
const char* const kLineSample = "dtqg";
}

InfoPanel::InfoPanel(const GuiStyle* style, wxWindow* parent, wxWindowID id, const wxPoint& position,
                     const wxSize& size, const wxString& name)
    : BitmapPanel(style, parent, id, position, size, name)
{
}

void InfoPanel::SetText(const wxString& text)
{
    m_textBlock.SetText(text);
}

bool InfoPanel::TextMeasure::Fits(const TextMeasure& other) const
{
    // The fractional point size is compared on its own as well, so a font that differs only there
    // is measured again.
    return text == other.text && maximum == other.maximum && minLineCount == other.minLineCount &&
           lineHeight == other.lineHeight && rotation == other.rotation && font == other.font &&
           font.GetFractionalPointSize() == other.font.GetFractionalPointSize();
}

wxSize InfoPanel::TextExtent(const wxSize& maximum) const
{
    // The extent is left empty here and filled in only after a real measure.
    TextMeasure measure{m_textBlock.GetText(), GetFont(), maximum, m_minLineCount, m_textBlock.GetLineHeight(),
                        m_textBlock.GetRotation(), wxSize()};
    if (m_measured && measure.Fits(m_lastMeasure))
        return m_lastMeasure.extent;
    // A memory DC gives a context to measure text with outside any paint.
    MemoryDC dc;
    DCContext context(&dc);
    // Wrapped at the maximum width; one that is not positive (unset) wraps nothing.
    measure.extent = m_textBlock.GetExtent(measure.text, context, measure.font, maximum);
    if (m_minLineCount > 0) {
        // The sample's height stands for one line; with a minimum of 3 lines and a 14-pixel sample
        // the text is at least 42 high.
        const int lineHeight = m_textBlock.GetExtent(kLineSample, context, measure.font, maximum).y;
        measure.extent.y = std::max(measure.extent.y, lineHeight * m_minLineCount);
    }
    m_lastMeasure = measure;
    m_measured = true;
    return measure.extent;
}

wxSize InfoPanel::GetMinSize() const
{
    const wxSize minimum = BitmapPanel::GetMinSize();
    const wxSize maximum = BitmapPanel::GetMaxSize();
    const wxSize text = TextExtent(maximum);
    // The margin is added on both sides: text 200 by 40 with margin 10 gives 220 by 60, raised to
    // the base minimum if that is larger.
    wxSize size(std::max(text.x + 2 * m_margin, minimum.x), std::max(text.y + 2 * m_margin, minimum.y));
    // Only a positive maximum caps the size, and the cap can leave less room than the text and its
    // margins need.
    if (maximum.x > 0)
        size.x = std::min(size.x, maximum.x);
    if (maximum.y > 0)
        size.y = std::min(size.y, maximum.y);
    return size;
}

void InfoPanel::Draw(wxDC& dc, const wxRect& rect)
{
    BitmapPanel::Draw(dc, rect);
    wxRect textRect = rect;
    textRect.Deflate(m_margin);
    // Font and colour are taken at each paint, so changes made to the panel since the last paint
    // show.
    m_textBlock.SetFont(GetFont());
    m_textBlock.SetColour(GetForegroundColour());
    DCContext context(&dc);
    m_textBlock.Draw(context, textRect);
}
