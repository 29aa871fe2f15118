// A stand-in for the unit a view shows, for the decorator tests: it fills
// its device rectangle with one colour and marks its top-left corner with a
// 10 × 10 square of another, so that a turn shows and its place can be
// probed.
#pragma once

#include "book/decorators/SimpleDecorator.h"
#include "render/RenderContext.h"

#include <wx/colour.h>

class MarkedUnit : public SimpleDecorator
{
public:
    static const wxColour& Fill()
    {
        static const wxColour colour(120, 200, 120);
        return colour;
    }
    static const wxColour& Mark()
    {
        static const wxColour colour(220, 40, 40);
        return colour;
    }

    explicit MarkedUnit(BookRoot& root) : SimpleDecorator(root) {}

    void SetBounds(const wxRect& rect) override { Renderable::SetBounds(rect); }
    // Laid out at a scale other than 1.
    void SetLayout(const wxRect& rect, double scale)
    {
        m_bounds = rect;
        m_scale = scale;
    }
    wxPoint GetFirstPageOffset() const override { return m_firstPageOffset; }
    void SetFirstPageOffset(const wxPoint& offset) { m_firstPageOffset = offset; }

    void Render(RenderContext& context, int) override
    {
        context.SetPen(wxColour(), 1, wxJOIN_BEVEL, wxCAP_BUTT);
        context.SetFillColour(Fill());
        context.DrawRectangle(m_bounds);
        context.SetFillColour(Mark());
        context.DrawRectangle(wxRect(m_bounds.GetTopLeft(), wxSize(10, 10)));
    }

private:
    wxPoint m_firstPageOffset;
};
