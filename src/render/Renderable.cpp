/*
 * Sets a renderable's device bounds and its scale from logical units to device pixels, fitting a
 * logical size centred where needed.
 */
#include "render/Renderable.h"

#include "render/RectHelpers.h"

void Renderable::SetBounds(const wxRect& rect)
{
    m_bounds = rect;
    m_scale = 1.0;
}

void Renderable::FitLogicalSize(const wxRect& device, const wxSize& logical)
{
    // When the size is unchanged the current scale stays and only the position is copied.
    if (m_bounds.GetSize() == device.GetSize()) {
        m_bounds.SetPosition(device.GetPosition());
        return;
    }
    wxRect fitted;
    m_scale = FitRect(wxRect(logical), device, &fitted, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);
    m_bounds = fitted;
}
