/*
 * Reads a JPEG stream into memory whole and decodes it with JpegReader, using the size limits the
 * picture's options carried in. It then copies the reader's original size, orientation and
 * resolution into the result's options. A stream that cannot be read or decoded logs a message
 * when verbose and returns false.
 */
#include "render/JpegImageHandler.h"

#include "render/JpegReader.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stream.h>

#include <vector>

namespace {

// Larger than any photo file; a longer stream is not read into memory.
const size_t kMaxFileBytes = size_t(512) << 20;

// Appends chunks until a read returns nothing, which gives true. It gives false once the data
// passes kMaxFileBytes without reaching the end.
bool ReadWholeStream(wxInputStream& stream, std::vector<unsigned char>& data)
{
    // A known length only sizes the first allocation; the chunked loop still finds the end.
    const wxFileOffset length = stream.GetLength();
    if (length > 0 && static_cast<uint64_t>(length) <= kMaxFileBytes)
        data.reserve(static_cast<size_t>(length));
    const size_t chunk = 256 * 1024;
    while (data.size() <= kMaxFileBytes) {
        const size_t used = data.size();
        data.resize(used + chunk);
        stream.Read(data.data() + used, chunk);
        data.resize(used + stream.LastRead());
        if (stream.LastRead() == 0)
            return true;
    }
    return false;
}

}

bool JpegImageHandler::LoadFile(wxImage* image, wxInputStream& stream, bool verbose, int)
{
    // The options live in the picture's data, which the read replaces.
    JpegReader reader;
    reader.SetMinimumSize(wxSize(image->GetOptionInt(kImageOptionMinWidth), image->GetOptionInt(kImageOptionMinHeight)));
    reader.SetMaximumSize(wxSize(image->GetOptionInt(wxIMAGE_OPTION_MAX_WIDTH), image->GetOptionInt(wxIMAGE_OPTION_MAX_HEIGHT)));
    image->Destroy();

    std::vector<unsigned char> data;
    if (!ReadWholeStream(stream, data) || !reader.Read(data.data(), data.size())) {
        if (verbose)
            wxLogError(_("JPEG: Couldn't load - file is probably corrupted."));
        return false;
    }
    *image = reader.GetImage();
    // Original size options are set only for a reduced decode. For example, a 4000x3000 file
    // decoded at a quarter gives 1000x750 and reports 4000 and 3000.
    if (reader.GetImage().GetSize() != reader.GetOriginalSize()) {
        image->SetOption(wxIMAGE_OPTION_ORIGINAL_WIDTH, reader.GetOriginalSize().x);
        image->SetOption(wxIMAGE_OPTION_ORIGINAL_HEIGHT, reader.GetOriginalSize().y);
    }
    // Zero from the reader means the file had no orientation, and then no option is set.
    if (reader.GetOrientation() > 0)
        image->SetOption(kImageOptionOrientation, reader.GetOrientation());
    if (reader.GetResolutionUnit() != wxIMAGE_RESOLUTION_NONE) {
        image->SetOption(wxIMAGE_OPTION_RESOLUTIONUNIT, reader.GetResolutionUnit());
        image->SetOption(wxIMAGE_OPTION_RESOLUTIONX, reader.GetResolution().x);
        image->SetOption(wxIMAGE_OPTION_RESOLUTIONY, reader.GetResolution().y);
    }
    return true;
}
