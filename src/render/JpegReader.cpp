/*
 * Decodes a JPEG held in memory with libjpeg into an RGB wxImage. It picks a reduced DCT scale
 * from the maximum and minimum sizes, converts CMYK row by row, and reads the original size, EXIF
 * orientation and density on the way. Read clears the results and runs Decode on a Decoder in its
 * own frame, then hands the pixel buffer to the image. Library errors, truncated data and too many
 * scans long-jump back to Decode's setjmp; the pixel and memory limits also end the read with
 * false.
 */
#include "render/JpegReader.h"

#include "render/ExifReader.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// A progressive file has about ten scans; thousands only waste time.
const int kMaxScans = 500;
// Rows per jpeg_read_scanlines call for RGB output; CMYK output goes one row at a time through the
// conversion buffer.
const unsigned kRowBatch = 16;

// The library passes callbacks only its own error struct. With manager first, that pointer casts
// back to the whole struct to reach jump.
struct ErrorManager {
    jpeg_error_mgr manager;
    jmp_buf jump;
};

[[noreturn]] void OnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Warnings are passed over, except the end of the data: the library would
// fill the rest of a truncated file with grey and call it a picture.
void OnMessage(j_common_ptr info, int level)
{
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        OnError(info);
    if (level < 0)
        info->err->num_warnings++;
}

// Messages are never printed.
void Silent(j_common_ptr)
{
}

void OnProgress(j_common_ptr info)
{
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans)
        OnError(info);
}

bool IsCmyk(J_COLOR_SPACE space)
{
    return space == JCS_CMYK || space == JCS_YCCK;
}

// The rounded product of two 0..255 values: 128 and 128 give (16384 + 127) / 255 = 64.
unsigned char Multiply(unsigned a, unsigned b)
{
    return static_cast<unsigned char>((a * b + 127) / 255);
}

// Without colour management: each channel is the paper left by its ink and
// by black. Adobe's files store every ink inverted (255 = no ink).
void ConvertCmykRow(const unsigned char* cmyk, unsigned char* rgb, unsigned width, bool inverted)
{
    for (unsigned x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        // Not inverted, no ink and no black give 255 * 255, which Multiply turns back into 255,
        // full brightness.
        const unsigned black = inverted ? cmyk[3] : 255u - cmyk[3];
        for (int channel = 0; channel < 3; ++channel)
            rgb[channel] = Multiply(inverted ? cmyk[channel] : 255u - cmyk[channel], black);
    }
}

int ReadOrientation(const jpeg_decompress_struct& info)
{
    // Only the APP1 markers that Decode saved are walked. The first valid orientation wins; 0
    // means none.
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        if (marker->marker != JPEG_APP0 + 1)
            continue;
        const int orientation = ExifReader::ReadJpegOrientation(marker->data, marker->data_length);
        if (orientation > 0)
            return orientation;
    }
    return 0;
}

bool ExceedsMaximum(const wxSize& size, unsigned denominator, const wxSize& maximum)
{
    // Each side at scale 8/denominator. A maximum of 0 or below puts no limit on that side.
    const auto scaled = [denominator](int side) { return int64_t(side) * 8 / denominator; };
    return (maximum.x > 0 && scaled(size.x) > maximum.x) || (maximum.y > 0 && scaled(size.y) > maximum.y);
}

}

// Everything the decoding touches lives here, in the caller's frame, so
// that a long jump out of the library leaves nothing undefined behind.
struct JpegReader::Decoder {
    jpeg_decompress_struct info;
    ErrorManager errors;
    jpeg_progress_mgr progress;
    bool created = false;
    unsigned char* pixels = nullptr;
    unsigned char* row = nullptr;

    ~Decoder()
    {
        if (created)
            jpeg_destroy_decompress(&info);
        std::free(pixels);
        std::free(row);
    }
};

unsigned JpegReader::ChooseNumerator(const wxSize& size, unsigned denominator, const wxSize& minimum)
{
    unsigned numerator = 8;
    // Without a positive minimum, the numerator stays at 8.
    if (minimum.x <= 0 && minimum.y <= 0)
        return numerator;
    const int64_t minWidth = std::max(minimum.x, 0);
    const int64_t minHeight = std::max(minimum.y, 0);
    while (numerator > 1 && int64_t(size.x) * numerator / denominator >= minWidth && int64_t(size.y) * numerator / denominator >= minHeight)
        --numerator;
    return numerator;
}

bool JpegReader::Read(const unsigned char* data, size_t size)
{
    // Cleared first, so a failed read leaves none of an earlier read's results.
    m_image = wxImage();
    m_originalSize = wxSize();
    m_orientation = 0;
    m_resolution = wxSize();
    m_resolutionUnit = wxIMAGE_RESOLUTION_NONE;
    Decoder decoder;
    if (!data || size == 0 || !Decode(decoder, data, size))
        return false;
    // The image takes over the malloc'd buffer (static data false), so pixels is nulled to keep
    // the Decoder from freeing it.
    m_image = wxImage(static_cast<int>(decoder.info.output_width), static_cast<int>(decoder.info.output_height), decoder.pixels, false);
    decoder.pixels = nullptr;
    return m_image.IsOk();
}

void JpegReader::ChooseScale(Decoder& decoder) const
{
    const wxSize size(static_cast<int>(decoder.info.image_width), static_cast<int>(decoder.info.image_height));
    // Halves the output until both sides fit, down to an eighth at 64. A 6000-wide file with a
    // maximum of 2000 stops at 32, giving 1500.
    unsigned denominator = 8;
    while (denominator < 64 && ExceedsMaximum(size, denominator, m_maximum))
        denominator *= 2;
    decoder.info.scale_num = ChooseNumerator(size, denominator, m_minimum);
    decoder.info.scale_denom = denominator;
}

// No object with a destructor may live in this function's frame: the
// library leaves it with a long jump on every error.
bool JpegReader::Decode(Decoder& decoder, const unsigned char* data, size_t size)
{
    jpeg_decompress_struct& info = decoder.info;
    // The hooks and setjmp come before any call that can fail, so every library error lands at the
    // return false below.
    info.err = jpeg_std_error(&decoder.errors.manager);
    decoder.errors.manager.error_exit = OnError;
    decoder.errors.manager.emit_message = OnMessage;
    decoder.errors.manager.output_message = Silent;
    if (setjmp(decoder.errors.jump))
        return false;
    jpeg_create_decompress(&info);
    // From here on, the Decoder's destructor destroys the library state, however Decode ends.
    decoder.created = true;
    info.mem->max_memory_to_use = static_cast<long>(std::min<size_t>(m_memoryLimit, LONG_MAX));
    decoder.progress.progress_monitor = OnProgress;
    info.progress = &decoder.progress;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    // Keeps APP1 markers at full length for ReadOrientation.
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;

    m_originalSize = wxSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
    m_orientation = ReadOrientation(info);
    // In JFIF, unit 1 is per inch and 2 per centimetre; 0 gives only an aspect ratio and is not
    // reported.
    if (info.density_unit == 1 || info.density_unit == 2) {
        m_resolutionUnit = info.density_unit == 1 ? wxIMAGE_RESOLUTION_INCHES : wxIMAGE_RESOLUTION_CM;
        m_resolution = wxSize(info.X_density, info.Y_density);
    }
    const bool cmyk = IsCmyk(info.jpeg_color_space);
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    ChooseScale(decoder);
    jpeg_calc_output_dimensions(&info);
    const size_t width = info.output_width;
    const size_t height = info.output_height;
    // Checked on the scaled size before allocating, so the buffers below stay within the pixel
    // limit.
    if (width == 0 || height == 0 || uint64_t(width) * height > m_pixelLimit)
        return false;
    decoder.pixels = static_cast<unsigned char*>(std::malloc(width * height * 3));
    decoder.row = cmyk ? static_cast<unsigned char*>(std::malloc(width * 4)) : nullptr;
    if (!decoder.pixels || (cmyk && !decoder.row))
        return false;

    jpeg_start_decompress(&info);
    // The buffers were sized before the decompression started; other dimensions now would overrun
    // them, so the read fails.
    if (info.output_width != width || info.output_height != height)
        return false;
    JSAMPROW rows[kRowBatch];
    while (info.output_scanline < height) {
        const size_t line = info.output_scanline;
        unsigned count = 1;
        if (cmyk) {
            rows[0] = decoder.row;
        } else {
            count = static_cast<unsigned>(std::min<size_t>(kRowBatch, height - line));
            for (unsigned i = 0; i < count; ++i)
                rows[i] = decoder.pixels + (line + i) * width * 3;
        }
        const JDIMENSION read = jpeg_read_scanlines(&info, rows, count);
        // Zero rows means no progress; the read fails instead of looping forever.
        if (read == 0)
            return false;
        if (cmyk)
            ConvertCmykRow(decoder.row, decoder.pixels + line * width * 3, static_cast<unsigned>(width), info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&info);
    return true;
}
