// A proxy whose picture is drawn, not read: a Renderable (a page, a
// background, a layout) drawn anti-aliased into an offscreen picture, so
// that previews are shown and cached like photos. The pickers' preview
// proxies derive from it and own their renderable.
#pragma once

#include "render/ImageProxy.h"

#include <wx/colour.h>

#include <memory>

class OffscreenBuffer;
class RenderContext;
class Renderable;

class RenderedImageProxy : public ImageProxy
{
public:
    // renderable is not deleted by this class; name is the proxy's key.
    RenderedImageProxy(const wxString& name, Renderable* renderable, const wxSize& size, int renderMode);
    ~RenderedImageProxy() override;

    // The colour behind the drawing, white at first; an invalid one is ignored.
    void SetBackgroundColour(const wxColour& colour);

    // Draws the renderable at size; the picture shares the buffer's pixels,
    // which the next drawing at the same size reuses.
    wxImage* LoadImage(const wxSize& size) override;
    // A renderable is set.
    bool IsOk() override;
    const wxString& GetFileName() override;
    wxSize GetSize() override;
    int GetOrientation() override;
    // With kReleaseAll the offscreen buffer goes too.
    void Release(unsigned flags) override;

    // Lays the renderable out in rect at scale 1 and draws it.
    virtual void Render(RenderContext& ctx, const wxRect& rect);

protected:
    Renderable* GetRenderable() const { return m_renderable; }

private:
    wxString m_name;
    Renderable* m_renderable;
    int m_renderMode;
    wxSize m_size;
    wxColour m_background;
    std::unique_ptr<OffscreenBuffer> m_buffer;
};
