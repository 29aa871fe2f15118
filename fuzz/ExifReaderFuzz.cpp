// The EXIF reader over arbitrary bytes. The first byte chooses the directory
// asked for; the rest is read both as a TIFF structure and as a JPEG block.
#include "render/ExifReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int orientation = ExifReader::ForMemory(data + 1, size - 1).ReadOrientation(data[0] % 8);
    const int fromBlock = ExifReader::ReadJpegOrientation(data + 1, size - 1);
    if (orientation < 0 || orientation > 8 || fromBlock < 0 || fromBlock > 8)
        __builtin_trap();
    return 0;
}
