// The picture browser of the picture tabs. This build browses the file
// system with the portable DefaultImageSelectBox.
#pragma once

#include <wx/defs.h>
#include <wx/gdicmn.h>

class GuiStyle;
class ImageSelectBox;
class wxWindow;

// A new browser named "ImageSelectBox", child of parent.
ImageSelectBox* CreateImageSelectBox(const GuiStyle* style, wxWindow* parent, wxWindowID id,
                                     const wxPoint& position = wxDefaultPosition,
                                     const wxSize& size = wxDefaultSize);
