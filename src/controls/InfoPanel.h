// A bitmap panel that writes a wrapped text over its bitmap, in the panel's
// font and foreground colour, a margin away from its edges. Its minimum
// height fits the text wrapped at the panel's maximum width, and at least
// the minimum number of lines.
#pragma once

#include "controls/BitmapPanel.h"
#include "render/TextBlock.h"

class InfoPanel : public BitmapPanel
{
public:
    InfoPanel(const GuiStyle* style, wxWindow* parent, wxWindowID id = wxID_ANY,
              const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              const wxString& name = wxPanelNameStr);

    // Neither repaints nor lays out: the caller does both afterwards.
    void SetText(const wxString& text);
    // The text's alignment is the block's; it starts left and top aligned.
    TextBlock& GetTextBlock() { return m_textBlock; }

    void Draw(wxDC& dc, const wxRect& rect) override;
    wxSize GetMinSize() const override;

    // Set by the pages after construction.
    int m_margin = 0;
    int m_minLineCount = 0;

private:
    // What a measure of the text depends on, and its result.
    struct TextMeasure
    {
        wxString text;
        wxFont font;
        wxSize maximum;
        int minLineCount = 0;
        int lineHeight = 0;
        int rotation = 0;
        wxSize extent;

        bool Fits(const TextMeasure& other) const;
    };

    // The text wrapped at the maximum width, at least the minimum number of
    // lines high. Layouts ask the minimum size many times over; the text is
    // measured again only when what the measure depends on changed.
    wxSize TextExtent(const wxSize& maximum) const;

    // Kept mutable so the minimum size can measure through it.
    mutable TextBlock m_textBlock;
    mutable TextMeasure m_lastMeasure;
    mutable bool m_measured = false;

    wxDECLARE_CLASS(InfoPanel);
};
