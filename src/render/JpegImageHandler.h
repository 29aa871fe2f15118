// The toolkit's JPEG handler with the program's own reading step: the picture
// options "MinWidth" and "MinHeight" ask for reduced decoding, and a read
// reports "OriginalWidth" and "OriginalHeight" (the file's own size, when the
// picture was reduced) and "Orientation" (the EXIF camera orientation, 1 to
// 8, when the file has one). The pixels stay as stored. Writing JPEG files
// is the toolkit's.
//
// Stateless: several threads may read through the one installed handler.
#pragma once

#include <wx/imagjpeg.h>

// The picture options of the program's reading step.
inline constexpr char kImageOptionMinWidth[] = "MinWidth";
inline constexpr char kImageOptionMinHeight[] = "MinHeight";
inline constexpr char kImageOptionOrientation[] = "Orientation";

class JpegImageHandler : public wxJPEGHandler
{
public:
    bool LoadFile(wxImage* image, wxInputStream& stream, bool verbose = true, int index = -1) override;
};
