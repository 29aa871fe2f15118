#include "render/TiffImageHandler.h"

#include "render/ExifReader.h"
#include "render/JpegImageHandler.h"

#include <wx/stream.h>

namespace {

enum Mirror { kNone, kColumns, kRows, kBoth };

// What the toolkit's reader did to the stored pixels, by orientation 1 to 8:
// 2 and 6 mirror the columns, 3 and 7 both, 4 and 8 the rows.
const Mirror kMirrorByOrientation[] = {kNone, kNone, kColumns, kBoth, kRows, kNone, kColumns, kBoth, kRows};

// The options the toolkit's reader sets, carried over to the mirrored picture.
const char* const kCarriedOptions[] = {"ResolutionX", "ResolutionY", "ResolutionUnit", "BitsPerSample", "SamplesPerPixel",
    "Compression", "Photometric", "ImageDescriptor"};

wxImage Unmirror(const wxImage& image, Mirror mirror)
{
    switch (mirror) {
    case kColumns:
        return image.Mirror(true);
    case kRows:
        return image.Mirror(false);
    case kBoth:
        return image.Rotate180();
    case kNone:
        break;
    }
    return image;
}

}

bool TiffImageHandler::LoadFile(wxImage* image, wxInputStream& stream, bool verbose, int index)
{
    const wxFileOffset start = stream.TellI();
    if (!wxTIFFHandler::LoadFile(image, stream, verbose, index))
        return false;
    if (start == wxInvalidOffset || !stream.IsSeekable())
        return true;
    const int orientation = ExifReader::ForStream(stream, start).ReadOrientation(index < 0 ? 0 : index);
    if (orientation <= 0)
        return true;
    wxImage stored = Unmirror(*image, kMirrorByOrientation[orientation]);
    for (const char* name : kCarriedOptions) {
        if (image->HasOption(name))
            stored.SetOption(name, image->GetOption(name));
    }
    stored.SetOption(kImageOptionOrientation, orientation);
    *image = stored;
    return true;
}
