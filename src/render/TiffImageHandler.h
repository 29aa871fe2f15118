// The toolkit's TIFF handler, made to deliver pixels as stored with the
// orientation reported in the picture option "Orientation", as the JPEG
// reading step does. The toolkit's reader (libtiff's RGBA interface) mirrors
// the rows and columns that the orientation tag asks for but never swaps the
// axes; those mirrors are taken back here, so that the orientation is applied
// once, by whoever turns the picture for display.
#pragma once

#include <wx/imagtiff.h>

class TiffImageHandler : public wxTIFFHandler
{
public:
    bool LoadFile(wxImage* image, wxInputStream& stream, bool verbose = true, int index = -1) override;
};
