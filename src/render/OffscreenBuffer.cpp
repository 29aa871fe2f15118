#include "render/OffscreenBuffer.h"

#include "render/AGGContext.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/image.h>

OffscreenBuffer::OffscreenBuffer() = default;

OffscreenBuffer::~OffscreenBuffer()
{
    Release();
}

AGGContext* OffscreenBuffer::GetContext(const wxRect& rect, const wxColour& background)
{
    if (m_image && rect == m_rect)
        return m_context.get();
    Release();
    // A rectangle without area gets an empty picture that nothing draws into.
    const bool hasArea = rect.width > 0 && rect.height > 0;
    m_image = hasArea ? std::make_unique<wxImage>(rect.width, rect.height, true) : std::make_unique<wxImage>();
    Fill(rect, background);
    return MakeContext(rect);
}

AGGContext* OffscreenBuffer::Prepare(const wxRect& rect, const wxColour& background)
{
    if (!m_image || rect.GetSize() != m_rect.GetSize())
        return GetContext(rect, background);
    m_context.reset();
    Fill(rect, background);
    return MakeContext(rect);
}

AGGContext* OffscreenBuffer::MakeContext(const wxRect& rect)
{
    m_context = std::make_unique<AGGContext>(m_image.get(), wxRect(0, 0, rect.width, rect.height));
    m_context->Translate(-rect.x, -rect.y);
    m_rect = rect;
    return m_context.get();
}

void OffscreenBuffer::Fill(const wxRect& rect, const wxColour& background)
{
    if (background.IsOk() && rect.width > 0 && rect.height > 0)
        m_image->SetRGB(wxRect(0, 0, rect.width, rect.height), background.Red(), background.Green(),
                        background.Blue());
}

void OffscreenBuffer::Release()
{
    m_context.reset();
    m_image.reset();
}

void OffscreenBuffer::DrawTo(wxDC& dc)
{
    if (!m_image || !m_image->IsOk())
        return;
    // Through the DC's graphics context the picture becomes a drawable
    // surface in one pass; a DC without one takes the toolkit bitmap.
    if (wxGraphicsContext* context = dc.GetGraphicsContext()) {
        context->DrawBitmap(context->CreateBitmapFromImage(*m_image), m_rect.x, m_rect.y, m_rect.width,
                            m_rect.height);
        return;
    }
    dc.DrawBitmap(wxBitmap(*m_image, -1, 1.0), m_rect.x, m_rect.y, false);
}
