/*
 * Loads the toolkit's handlers when no PNG handler exists yet, then puts the program's JPEG and
 * TIFF handlers in place of the toolkit's.
 */
#include "render/ImageHandlers.h"

#include "render/JpegImageHandler.h"
#include "render/TiffImageHandler.h"

#include <wx/image.h>

namespace {

template <class Handler>
void ReplaceHandler(wxBitmapType type)
{
    wxImageHandler* current = wxImage::FindHandler(type);
    // A handler of this class already installed is kept, so a second call changes nothing.
    if (dynamic_cast<Handler*>(current))
        return;
    if (current)
        wxImage::RemoveHandler(current->GetName());
    wxImage::InsertHandler(new Handler);
}

}

void InstallImageHandlers()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxInitAllImageHandlers();
    ReplaceHandler<JpegImageHandler>(wxBITMAP_TYPE_JPEG);
    ReplaceHandler<TiffImageHandler>(wxBITMAP_TYPE_TIFF);
}
