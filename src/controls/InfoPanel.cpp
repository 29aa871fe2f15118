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

wxSize InfoPanel::GetMinSize() const
{
    const wxSize minimum = BitmapPanel::GetMinSize();
    const wxSize maximum = BitmapPanel::GetMaxSize();
    MemoryDC dc;
    DCContext context(&dc);
    // Wrapped at the maximum width; one that is not positive (unset) wraps nothing.
    wxSize text = m_textBlock.GetExtent(m_textBlock.GetText(), context, GetFont(), maximum);
    if (m_minLineCount > 0) {
        const int lineHeight = m_textBlock.GetExtent(kLineSample, context, GetFont(), maximum).y;
        text.y = std::max(text.y, lineHeight * m_minLineCount);
    }
    wxSize size(std::max(text.x + 2 * m_margin, minimum.x), std::max(text.y + 2 * m_margin, minimum.y));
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
    m_textBlock.SetFont(GetFont());
    m_textBlock.SetColour(GetForegroundColour());
    DCContext context(&dc);
    m_textBlock.Draw(context, textRect);
}
