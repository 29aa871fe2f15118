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
// The shown window as the toolkit draws it, into a picture of its own: what
// the screen shows of it when nothing lies over it, whatever other windows
// of other tests on the shared display do meanwhile.
wxImage DrawWindowPicture(wxWindow* window);
