#include "Screenshot.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/utils.h>
#include <wx/window.h>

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
    memory.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
    memory.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

bool SaveScreenshot(wxWindow* window, const wxString& path)
{
    const wxImage image = TakeScreenshot(window);
    return image.IsOk() && image.SaveFile(path, wxBITMAP_TYPE_PNG);
}
