#include "Screenshot.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/graphics.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <cairo.h>

namespace {
// The screen's drawing surface is shared and lives on, and the drawing
// library keeps a copy of what it last read from it: without being told that
// other programs drew on the screen since, a second screenshot shows the
// first one's pixels.
void ForgetLastReading(wxScreenDC& screen)
{
    wxGraphicsContext* context = screen.GetGraphicsContext();
    if (!context)
        return;
    if (auto* cairo = static_cast<cairo_t*>(context->GetNativeContext()))
        cairo_surface_mark_dirty(cairo_get_target(cairo));
}
}

wxImage TakeScreenshot(wxWindow* window)
{
    if (!window || !window->IsShownOnScreen())
        return wxImage();
    // The pending paints first, then whatever they queued.
    window->Refresh();
    window->Update();
    wxYield();
    const wxRect area = window->GetScreenRect();
    wxBitmap bitmap(area.GetSize(), 24);
    wxMemoryDC memory(bitmap);
    wxScreenDC screen;
    ForgetLastReading(screen);
    memory.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
    memory.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

bool SaveScreenshot(wxWindow* window, const wxString& path)
{
    const wxImage image = TakeScreenshot(window);
    return image.IsOk() && image.SaveFile(path, wxBITMAP_TYPE_PNG);
}
