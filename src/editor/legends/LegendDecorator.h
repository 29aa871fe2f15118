// The outermost decorator of a view: it leaves a label band above (and for
// stacked pages also below) the unit, fills the band with the view's
// background colour and writes its strategy's texts into it. It also turns
// the unit by 180 degrees when the navigation says so, and maps pointer
// positions back through that turn for the editing view.
#pragma once

#include "book/decorators/SimpleDecorator.h"

#include <wx/string.h>

#include <memory>
#include <vector>

class LegendStrategy;

// A text of a label band and where it stands, in device pixels.
struct LegendText
{
    wxString text;
    wxRect rect;
};

class LegendDecorator : public SimpleDecorator
{
public:
    // Takes the strategy over; the root is that of its navigation's book.
    explicit LegendDecorator(LegendStrategy* strategy);
    ~LegendDecorator() override;

    // The position on the unit before its turn; unchanged when not turned.
    virtual wxPoint MapPoint(const wxPoint& point) const;

    bool IsRotated() const;
    LegendStrategy& GetStrategy() const { return *m_strategy; }
    // Device pixels; 0 until the first layout.
    int GetBandHeight() const { return m_bandHeight; }

    // The hint of the editing view about where text boxes belong.
    static const wxString& GetTextBoxHint();
    // The texts the last Render wrote into the bands.
    const std::vector<LegendText>& GetDrawnTexts() const { return m_drawn; }

protected:
    // Gives the unit rect less bandCount bands, the first above it, and
    // grows the decorator's own rectangle around the unit by as much.
    void FitBetweenBands(const wxRect& rect, int bandCount);
    // Draws the unit, turned when the navigation says so; false without one.
    bool RenderUnit(RenderContext& context, int mode);
    // Forgets the texts drawn before; the bands are drawn anew.
    void StartBands() { m_drawn.clear(); }
    // Fills a band with the background colour, then leaves black text in
    // the default font ready.
    void FillBand(RenderContext& context, const wxRect& band) const;
    // Width of a text in the context's font; 0 for an empty text.
    static int TextWidth(RenderContext& context, const wxString& text);
    // Writes text with its top left corner at point and keeps where it
    // stands; an empty text writes nothing.
    void DrawBandText(RenderContext& context, const wxString& text, const wxPoint& point);
    // In the editing view only, the text-box hint centred in band, where it
    // stands clear of the texts written at the band's ends: leftWidth and
    // rightWidth pixels wide.
    void DrawTextBoxHint(RenderContext& context, int mode, const wxRect& band, int leftWidth, int rightWidth);

private:
    std::unique_ptr<LegendStrategy> m_strategy;
    std::vector<LegendText> m_drawn;
    int m_bandHeight = 0;
    wxPoint m_rotationCentre;

    wxDECLARE_ABSTRACT_CLASS(LegendDecorator);
};
