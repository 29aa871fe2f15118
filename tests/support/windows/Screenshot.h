// A picture of a shown window as it stands on the (virtual) screen, for a
// person to look at: the window's area is copied from the screen after its
// pending paints, and saved as PNG.
#pragma once

#include <wx/image.h>
#include <wx/string.h>

class wxWindow;

// The window's screen area, children and frame included; an empty image
// when the window is not shown.
wxImage TakeScreenshot(wxWindow* window);
// Saves TakeScreenshot as PNG at path; false when there was nothing to save.
bool SaveScreenshot(wxWindow* window, const wxString& path);
