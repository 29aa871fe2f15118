// Decodes JPEG data with libjpeg-turbo into an RGB picture, optionally at a
// reduced scale: the library decodes directly at M/8 of the stored size, so a
// photo shown small never needs its full size in memory. The camera
// orientation is read from the EXIF block and reported, not applied.
//
// The data comes from outside: a truncated or corrupt file, a colour space or
// precision that cannot be converted, a picture beyond the pixel limit or
// decoding work beyond the memory or scan limits all end in a failed read,
// never in a crash. CMYK and YCCK files (Adobe's inverted form included) are
// converted to RGB, greyscale files expanded to RGB.
#pragma once

#include "render/PictureLimits.h"

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <cstddef>
#include <cstdint>

class JpegReader
{
public:
    // The reduction rule, with the library's scale as numerator / 8: while
    // the size at the current numerator (integer division) is still at
    // least the minimum in both directions, the numerator is lowered by one,
    // down to 1. So the result is the first step whose width or height
    // falls below the minimum, or 1/8. Sides of 0 or less are not set.
    void SetMinimumSize(const wxSize& size) { m_minimum = size; }
    // Before that, the denominator is doubled (up to 1/8) while the size
    // exceeds a set maximum side.
    void SetMaximumSize(const wxSize& size) { m_maximum = size; }
    // The most pixels a decoded picture may have.
    void SetPixelLimit(uint64_t pixels) { m_pixelLimit = pixels; }
    // The most working memory the library may take (progressive files keep
    // all coefficients).
    void SetMemoryLimit(size_t bytes) { m_memoryLimit = bytes; }

    // Decodes data; false when no complete picture could be read.
    bool Read(const unsigned char* data, size_t size);

    // After a successful read: the picture, the file's own size, the EXIF
    // orientation 1 to 8 (0 when none), and the density with its unit
    // (wxImageResolution; none when the file tells none).
    const wxImage& GetImage() const { return m_image; }
    const wxSize& GetOriginalSize() const { return m_originalSize; }
    int GetOrientation() const { return m_orientation; }
    const wxSize& GetResolution() const { return m_resolution; }
    int GetResolutionUnit() const { return m_resolutionUnit; }

    // The scale numerator (of denominator) that the reduction rule picks
    // for a file of size.
    static unsigned ChooseNumerator(const wxSize& size, unsigned denominator, const wxSize& minimum);

private:
    struct Decoder;
    bool Decode(Decoder& decoder, const unsigned char* data, size_t size);
    void ChooseScale(Decoder& decoder) const;

    wxSize m_minimum;
    wxSize m_maximum;
    uint64_t m_pixelLimit = kMaxPicturePixels;
    size_t m_memoryLimit = size_t(1) << 30;

    wxImage m_image;
    wxSize m_originalSize;
    int m_orientation = 0;
    wxSize m_resolution;
    int m_resolutionUnit = wxIMAGE_RESOLUTION_NONE;
};
