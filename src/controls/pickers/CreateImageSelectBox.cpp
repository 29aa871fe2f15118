/*
 * Makes the picture browser as a DefaultImageSelectBox named "ImageSelectBox", handed back through
 * its ImageSelectBox base.
 */
#include "controls/pickers/CreateImageSelectBox.h"

#include "controls/pickers/DefaultImageSelectBox.h"

ImageSelectBox* CreateImageSelectBox(const GuiStyle* style, wxWindow* parent, wxWindowID id,
                                     const wxPoint& position, const wxSize& size)
{
    return new DefaultImageSelectBox(style, parent, id, position, size, wxS("ImageSelectBox"));
}
