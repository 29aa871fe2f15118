// The base of the calendar renderers: a decorator that draws a calendar's
// month page (or the spread holding it) together with the month itself, which
// is no part of the document. The product layout names the renderer; the
// registry keeps one prototype of each (CalendarRenderers.h) and views draw
// through clones.
//
// A renderer belongs to no document: it reads the product (layout, start
// year and month, page index) through the root of the area it decorates.
// Drawing happens on the GUI thread only.
#pragma once

#include "book/decorators/RenderableDecorator.h"

#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/font.h>
#include <wx/string.h>

class PageLayout;

class CalendarDecorator : public RenderableDecorator
{
public:
    // Fit flag 1, nothing decorated.
    CalendarDecorator() = default;

    // A new renderer of the same kind and parameters, fit flag 1.
    virtual CalendarDecorator* Clone() const = 0;

    // 1: the outer area is fitted centred into the rectangle a view gives;
    // 0: it keeps to the top-left corner and takes the whole width (see
    // FitAbovePage). Renderers that lay out like plain decorators ignore it.
    int GetFitFlag() const { return m_fit; }
    void SetFitFlag(int fit) { m_fit = fit; }

    // The page layout's outer size, and its margin and snap margin on all four
    // sides; empty without a decorated area.
    wxSize GetSize() const override;
    Quadruple GetMargins() const override;
    Quadruple GetSnapMargins() const override;

    // The decorated area's phases: the overlay and the whole background for
    // its rectangle grown by the layout margin (taken in layout units), the
    // trimmed background for its own rectangle. False without one.
    bool RenderOverlay(RenderContext& context, const wxRect& rect, int mode) override;
    bool RenderBackground(RenderContext& context, const wxRect& rect, int mode) override;
    bool RenderBackgroundClipped(RenderContext& context, const wxRect& rect, int mode) override;

    // The list and table layout: the outer area into rect as the fit flag
    // says, and the decorated page at its top (see FitAbovePage).
    void SetBounds(const wxRect& rect) override;

    // White over the renderer's rectangle, the visible phases (background,
    // then content: the page and the month), and a black outline. The
    // decorated area's overlay is not drawn.
    void Render(RenderContext& context, int mode) override;

    // The renderers' texts. A font of the tenant at pointSize (at least 1),
    // upright and not underlined.
    static wxFont CalendarFont(const wxString& face, int pointSize, int weight);
    // One text in font and colour, laid out for reference (in layout units)
    // and drawn into rect with the given alignments (TextBlock's).
    static void DrawText(RenderContext& context, const wxString& text, const wxFont& font, const wxColour& colour,
                         int horizontal, int vertical, const wxRect& rect, const wxSize& reference);

protected:
    // The decorated area's product layout; null without a decorated area.
    const PageLayout* GetPageLayout() const;
    // One centimetre in device pixels at the renderer's scale.
    int GetCentimetre() const;
    // The page index of area as its root counts it; 0 for a spread.
    static unsigned GetPageIndex(const PrintableArea& area);
    // The first day of the month a page of index pageIndex shows.
    wxDateTime GetMonthShown(unsigned pageIndex) const;

    // Lays the renderer out into rect as the list and table renderers do:
    // the outer area fitted (fit true) or kept top-left, and the decorated
    // page at its top, 1.2 cm below its upper edge.
    void FitAbovePage(const wxRect& rect, bool fit);
    // The start of their content phase: the page's own content, then white
    // above and below the page within rect. Answers the page; null, and
    // nothing drawn, without one.
    PrintableArea* RenderPageAndMonthArea(RenderContext& context, const wxRect& rect, int mode);

private:
    int m_fit = 1;

    wxDECLARE_ABSTRACT_CLASS(CalendarDecorator);
};
