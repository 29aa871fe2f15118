// Reads the camera orientation from a TIFF structure: the body of a JPEG's
// EXIF block, or a whole TIFF file. The data comes from outside, so every
// offset and count is checked against what can be read, and the chain of
// directories is followed with a record of the directories seen, so that a
// chain that loops ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

class wxInputStream;

class ExifReader
{
public:
    // Fills buffer with count bytes from offset (counted from the start of
    // the TIFF header); false when they cannot all be read.
    using ReadAt = std::function<bool(uint64_t offset, unsigned char* buffer, size_t count)>;

    explicit ExifReader(ReadAt readAt);
    // Over bytes in memory, which must outlive the reader.
    static ExifReader ForMemory(const unsigned char* data, size_t size);
    // Over a seekable stream whose TIFF header starts at start.
    static ExifReader ForStream(wxInputStream& stream, int64_t start);

    // The orientation of a JPEG APP1 block ("Exif\0" and a pad byte, then
    // the TIFF structure); 0 when the block is no EXIF block or tells none.
    static int ReadJpegOrientation(const unsigned char* block, size_t size);
    // The orientation of a picture file, from its headers alone: the first
    // EXIF block that tells one before a JPEG file's picture data, or the
    // main directory of a TIFF file; 0 for other formats, a broken header
    // or none told. The stream is read from its start, so that knowing the
    // orientation never needs the picture decoded.
    static int ReadFileOrientation(wxInputStream& stream);

    // The orientation tag (1 to 8) of the directory at index in the chain
    // (0 is the main picture, the page of a multi-page TIFF after it); 0 when
    // the tag is missing or invalid or the structure is broken.
    int ReadOrientation(int index = 0);

private:
    bool ReadHeader(uint32_t* firstDirectory);
    bool FindDirectory(int index, uint32_t* offset);
    bool ReadEntryCount(uint32_t offset, uint16_t* count);
    uint16_t Get16(const unsigned char* bytes) const;
    uint32_t Get32(const unsigned char* bytes) const;

    ReadAt m_readAt;
    bool m_bigEndian = false;
};
