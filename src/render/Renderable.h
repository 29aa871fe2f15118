// Anything that draws itself into a RenderContext within a device rectangle
// (the bounds) at a scale from its logical units to device pixels. The render
// mode is defined by the document model; the contexts do not interpret it.
#pragma once

#include <wx/gdicmn.h>

class RenderContext;

class Renderable
{
public:
    virtual ~Renderable() = default;

    // Stores the rectangle and resets the scale to 1.
    virtual void SetBounds(const wxRect& rect);
    virtual void Render(RenderContext& context, int mode) = 0;

    // Places an object of the logical size centred into device: the bounds
    // become the fitted rectangle and the scale its factor. When the bounds
    // already have device's size only their position moves.
    void FitLogicalSize(const wxRect& device, const wxSize& logical);

    double GetScale() const { return m_scale; }
    const wxRect& GetBounds() const { return m_bounds; }

protected:
    double m_scale = 1.0;
    wxRect m_bounds;
};
