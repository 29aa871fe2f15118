// The JPEG reading step over arbitrary bytes. The first two bytes choose the
// minimum size (so the reduced scales are reached); limits keep each run
// small, as the real reader's limits keep it bounded.
#include "render/JpegReader.h"

#include <wx/init.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    wxInitialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    JpegReader reader;
    reader.SetMinimumSize(wxSize(data[0] * 8, data[1] * 8));
    reader.SetPixelLimit(uint64_t(4) << 20);
    reader.SetMemoryLimit(size_t(64) << 20);
    if (reader.Read(data + 2, size - 2)) {
        const wxImage& picture = reader.GetImage();
        if (!picture.IsOk() || uint64_t(picture.GetWidth()) * picture.GetHeight() > (uint64_t(4) << 20))
            __builtin_trap();
    }
    return 0;
}
