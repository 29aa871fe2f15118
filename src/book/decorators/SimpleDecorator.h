// A decorator that forwards every operation to what it decorates and takes
// over its geometry: the base of the concrete decorators (legend bands,
// selection, page backs). Without a decorated area the sizes are empty, the
// margins zero, the phases answer false and nothing is drawn.
#pragma once

#include "book/decorators/RenderableDecorator.h"

class SimpleDecorator : public RenderableDecorator
{
public:
    explicit SimpleDecorator(BookRoot& root) : RenderableDecorator(root) {}

    wxSize GetSize() const override;
    Quadruple GetMargins() const override;
    Quadruple GetSnapMargins() const override;

    bool RenderContent(RenderContext& context, const wxRect& rect, int mode) override;
    bool RenderOverlay(RenderContext& context, const wxRect& rect, int mode) override;
    bool RenderBackground(RenderContext& context, const wxRect& rect, int mode) override;
    bool RenderBackgroundClipped(RenderContext& context, const wxRect& rect, int mode) override;

    // Lays the decorated area out into rect and copies its device rectangle
    // and scale.
    void SetBounds(const wxRect& rect) override;
    void Render(RenderContext& context, int mode) override;

    wxDECLARE_ABSTRACT_CLASS(SimpleDecorator);
};
