#include "render/RenderedImageProxy.h"

#include "render/AGGContext.h"
#include "render/OffscreenBuffer.h"
#include "render/Renderable.h"

#include <wx/image.h>

#include <algorithm>

RenderedImageProxy::RenderedImageProxy(const wxString& name, Renderable* renderable, const wxSize& size,
                                       int renderMode)
    : m_name(name),
      m_renderable(renderable),
      m_renderMode(renderMode),
      m_size(size),
      m_background(255, 255, 255),
      m_buffer(std::make_unique<OffscreenBuffer>())
{
}

RenderedImageProxy::~RenderedImageProxy()
{
    // The kept picture shares the buffer's pixels: both go under the lock.
    auto lock = Lock();
    DropCachedItems();
    m_buffer.reset();
}

void RenderedImageProxy::SetBackgroundColour(const wxColour& colour)
{
    auto lock = Lock();
    if (colour.IsOk())
        m_background = colour;
}

wxImage* RenderedImageProxy::LoadImage(const wxSize& size)
{
    auto lock = Lock();
    // An empty side gets one pixel rather than an invalid picture.
    const wxRect area(0, 0, std::max(size.x, 1), std::max(size.y, 1));
    AGGContext* ctx = m_buffer->GetContext(area, m_background);
    // A kept buffer still holds the last drawing.
    ctx->Clear(m_background);
    if (m_renderable)
        Render(*ctx, area);
    return new wxImage(*m_buffer->GetImage());
}

bool RenderedImageProxy::IsOk()
{
    return m_renderable != nullptr;
}

const wxString& RenderedImageProxy::GetFileName()
{
    return m_name;
}

wxSize RenderedImageProxy::GetSize()
{
    return m_size;
}

int RenderedImageProxy::GetOrientation()
{
    return 1;
}

void RenderedImageProxy::Release(unsigned flags)
{
    auto lock = Lock();
    ImageProxy::Release(flags);
    if (flags & kReleaseAll)
        m_buffer->Release();
}

void RenderedImageProxy::Render(RenderContext& ctx, const wxRect& rect)
{
    m_renderable->SetBounds(rect);
    m_renderable->Render(ctx, m_renderMode);
    // Drawing may move the bounds; setting them again resets the scale to 1.
    m_renderable->SetBounds(m_renderable->GetBounds());
}
