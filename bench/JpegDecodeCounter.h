// Counts the JPEG decodes of a benchmark: the program's JPEG reading step,
// installed in place of the registered one, counts every read.
#pragma once

#include "render/JpegImageHandler.h"

#include <wx/image.h>

#include <atomic>

namespace bench {

inline std::atomic<int> g_jpegDecodes{0};

class CountingJpegHandler : public JpegImageHandler
{
public:
    bool LoadFile(wxImage* image, wxInputStream& stream, bool verbose, int index) override
    {
        ++g_jpegDecodes;
        return JpegImageHandler::LoadFile(image, stream, verbose, index);
    }
};

// After the program's handlers are installed.
inline void CountJpegDecodes()
{
    if (wxImageHandler* installed = wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxImage::RemoveHandler(installed->GetName());
    wxImage::InsertHandler(new CountingJpegHandler);
}

}
