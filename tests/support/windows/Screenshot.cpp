#include "Screenshot.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/graphics.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "ToolkitFunction.h"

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

namespace {
// GTK's own drawing of a widget and its children into a Cairo context, and
// its layout of a top-level window's children, as the running toolkit has
// them (the build has the toolkit's library, not its headers).
using DrawWidget = void (*)(WXWidget widget, cairo_t* context);
using CheckResize = void (*)(WXWidget container);

wxImage ImageOf(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    wxImage image(width, height);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x)
            image.SetRGB(x, y, (row[x] >> 16) & 0xff, (row[x] >> 8) & 0xff, row[x] & 0xff);
    }
    return image;
}
}

wxImage DrawWindowPicture(wxWindow* window)
{
    static const auto draw = ToolkitFunction<DrawWidget>("gtk_widget_draw");
    static const auto layOut = ToolkitFunction<CheckResize>("gtk_container_check_resize");
    if (!window || !window->IsShownOnScreen() || !draw || !layOut)
        return wxImage();
    // Children whose size changed since the last frame are placed first:
    // the toolkit draws nothing it has not placed.
    layOut(window->GetHandle());
    const wxSize size = window->GetSize();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y);
    cairo_t* context = cairo_create(surface);
    draw(window->GetHandle(), context);
    cairo_destroy(context);
    const wxImage image = ImageOf(surface);
    cairo_surface_destroy(surface);
    return image;
}
