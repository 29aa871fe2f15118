// The outermost decorator of a view: it leaves a label band above (and for
// stacked pages also below) the unit, fills the band with the view's
// background colour and writes its strategy's texts into it. It also turns
// the unit by 180 degrees when the navigation says so, and maps pointer
// positions back through that turn for the editing view.
#pragma once

#include "book/decorators/SimpleDecorator.h"

#include <memory>

class LegendStrategy;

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

protected:
    // Gives the unit rect less bandCount bands, the first above it, and
    // grows the decorator's own rectangle around the unit by as much.
    void FitBetweenBands(const wxRect& rect, int bandCount);
    // Draws the unit, turned when the navigation says so; false without one.
    bool RenderUnit(RenderContext& context, int mode);
    // Fills a band with the background colour, then leaves black text in
    // the default font ready.
    void FillBand(RenderContext& context, const wxRect& band) const;
    // Width of a text in the context's font; 0 for an empty text.
    static int TextWidth(RenderContext& context, const wxString& text);
    // In the editing view only, the text-box hint centred in band when it
    // is narrower than room.
    static void DrawTextBoxHint(RenderContext& context, int mode, const wxRect& band, int room);

private:
    std::unique_ptr<LegendStrategy> m_strategy;
    int m_bandHeight = 0;
    wxPoint m_rotationCentre;

    wxDECLARE_ABSTRACT_CLASS(LegendDecorator);
};
