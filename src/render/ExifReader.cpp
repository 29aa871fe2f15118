/*
 * Reads the EXIF orientation, 1 to 8 or 0 when it is absent or unreadable, from TIFF files and
 * from JPEG APP1 blocks. All TIFF parsing goes through a ReadAt function that reads bytes at an
 * offset from the TIFF header, built over memory or over a stream, so the directory walk is the
 * same for both. ReadOrientation first lets ReadHeader set the byte order that Get16 and Get32
 * use, then FindDirectory follows the chain of directories, and the chosen directory's 12-byte
 * entries are scanned for the orientation tag.
 */
#include "render/ExifReader.h"

#include <wx/stream.h>

#include <cstring>
#include <set>
#include <vector>

namespace {

const uint16_t kOrientationTag = 0x0112;
const uint16_t kTypeShort = 3;
const size_t kEntrySize = 12;
// More pages than any real file has; a longer chain is taken as broken.
const int kMaxDirectories = 4096;
// More header blocks than a real JPEG file has before its picture data.
const int kMaxJpegSegments = 1024;
const unsigned char kJpegApp1 = 0xE1;
const unsigned char kJpegStartOfScan = 0xDA;
const unsigned char kJpegEndOfImage = 0xD9;

bool ReadBytes(wxInputStream& stream, unsigned char* buffer, size_t count)
{
    stream.Read(buffer, count);
    // A short read counts as failure.
    return stream.LastRead() == count;
}

// Markers without a length: the restart markers and TEM.
bool IsStandaloneMarker(unsigned char marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// Walks the header blocks of a JPEG stream that stands after its SOI marker.
int ReadJpegStreamOrientation(wxInputStream& stream)
{
    unsigned char bytes[2];
    // The cap ends a file whose blocks never reach the picture data.
    for (int segment = 0; segment < kMaxJpegSegments; ++segment) {
        if (!ReadBytes(stream, bytes, 2) || bytes[0] != 0xFF)
            return 0;
        unsigned char marker = bytes[1];
        // Fill bytes may stand before a marker.
        while (marker == 0xFF) {
            if (!ReadBytes(stream, &marker, 1))
                return 0;
        }
        // Start of scan or end of image means no more header blocks, so no orientation.
        if (marker == kJpegStartOfScan || marker == kJpegEndOfImage)
            return 0;
        if (IsStandaloneMarker(marker))
            continue;
        if (!ReadBytes(stream, bytes, 2))
            return 0;
        // The length counts its own two bytes: 2 is an empty block, below 2 is broken.
        const size_t length = size_t(bytes[0]) << 8 | bytes[1];
        if (length < 2)
            return 0;
        if (marker != kJpegApp1) {
            // Any block other than APP1 is skipped unread.
            if (stream.SeekI(static_cast<wxFileOffset>(length - 2), wxFromCurrent) == wxInvalidOffset)
                return 0;
            continue;
        }
        std::vector<unsigned char> block(length - 2);
        if (!ReadBytes(stream, block.data(), block.size()))
            return 0;
        // An APP1 block that is not EXIF or has no orientation gives 0, and the walk goes on to
        // the next block.
        if (const int orientation = ExifReader::ReadJpegOrientation(block.data(), block.size()))
            return orientation;
    }
    return 0;
}

}

ExifReader::ExifReader(ReadAt readAt) : m_readAt(std::move(readAt))
{
}

ExifReader ExifReader::ForMemory(const unsigned char* data, size_t size)
{
    return ExifReader([data, size](uint64_t offset, unsigned char* buffer, size_t count) {
        // offset is checked first so that size − offset cannot wrap: with size 10 and offset 8,
        // count 2 is read and count 3 fails.
        if (offset > size || count > size - offset)
            return false;
        if (count > 0)
            std::memcpy(buffer, data + offset, count);
        return true;
    });
}

ExifReader ExifReader::ForStream(wxInputStream& stream, int64_t start)
{
    return ExifReader([&stream, start](uint64_t offset, unsigned char* buffer, size_t count) {
        // The bound keeps start + offset within the signed file offset.
        if (offset > static_cast<uint64_t>(INT64_MAX - start))
            return false;
        // Reset clears a failed or finished read's state, and each call seeks from start, so reads
        // may come in any order.
        stream.Reset();
        if (stream.SeekI(start + static_cast<wxFileOffset>(offset)) == wxInvalidOffset)
            return false;
        stream.Read(buffer, count);
        return stream.LastRead() == count;
    });
}

int ExifReader::ReadJpegOrientation(const unsigned char* block, size_t size)
{
    static const unsigned char kSignature[] = {'E', 'x', 'i', 'f', 0};
    // The signature and one pad byte make six bytes, after which the TIFF header starts and all
    // offsets count from there.
    const size_t headerSize = sizeof(kSignature) + 1;
    if (!block || size < headerSize || std::memcmp(block, kSignature, sizeof(kSignature)) != 0)
        return 0;
    return ForMemory(block + headerSize, size - headerSize).ReadOrientation(0);
}

int ExifReader::ReadFileOrientation(wxInputStream& stream)
{
    unsigned char magic[4];
    stream.Reset();
    if (stream.SeekI(0) == wxInvalidOffset || !ReadBytes(stream, magic, sizeof(magic)))
        return 0;
    // A TIFF file starts with its header in either byte order, so offsets count from byte 0.
    const bool tiff = (std::memcmp(magic, "II*\0", 4) == 0 || std::memcmp(magic, "MM\0*", 4) == 0);
    if (tiff)
        return ForStream(stream, 0).ReadOrientation(0);
    // A JPEG must start with the FF D8 marker; the block walk begins just after it.
    if (magic[0] != 0xFF || magic[1] != 0xD8 || stream.SeekI(2) == wxInvalidOffset)
        return 0;
    return ReadJpegStreamOrientation(stream);
}

int ExifReader::ReadOrientation(int index)
{
    uint32_t offset = 0;
    uint16_t count = 0;
    // A directory with no entries has no orientation.
    if (!FindDirectory(index, &offset) || !ReadEntryCount(offset, &count) || count == 0)
        return 0;
    // At most 65535 entries, so at most 786420 bytes.
    std::vector<unsigned char> entries(count * kEntrySize);
    // Entries start two bytes past the directory's offset, after the entry count.
    if (!m_readAt(uint64_t(offset) + 2, entries.data(), entries.size()))
        return 0;
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* entry = &entries[i * kEntrySize];
        if (Get16(entry) != kOrientationTag)
            continue;
        // A wrong type or a count of 0 makes the orientation unreadable, and the search stops
        // there.
        if (Get16(entry + 2) != kTypeShort || Get32(entry + 4) < 1)
            return 0;
        // The value sits at the start of the entry's value field, read in the file's byte order.
        const int orientation = Get16(entry + 8);
        return orientation >= 1 && orientation <= 8 ? orientation : 0;
    }
    return 0;
}

bool ExifReader::ReadHeader(uint32_t* firstDirectory)
{
    unsigned char header[8];
    if (!m_readAt(0, header, sizeof(header)))
        return false;
    if (header[0] == 'I' && header[1] == 'I')
        m_bigEndian = false;
    else if (header[0] == 'M' && header[1] == 'M')
        m_bigEndian = true;
    else
        return false;
    if (Get16(header + 2) != 42)
        return false;
    *firstDirectory = Get32(header + 4);
    // The first directory cannot lie inside the 8-byte header.
    return *firstDirectory >= sizeof(header);
}

bool ExifReader::FindDirectory(int index, uint32_t* offset)
{
    if (index < 0 || index >= kMaxDirectories || !ReadHeader(offset))
        return false;
    // Offsets already visited stop a chain that loops back on itself.
    std::set<uint32_t> seen{*offset};
    for (int i = 0; i < index; ++i) {
        uint16_t count = 0;
        unsigned char next[4];
        // The next directory's offset follows the entries: a directory at 8 with 3 entries has it
        // at 8 + 2 + 36 = 46.
        if (!ReadEntryCount(*offset, &count) || !m_readAt(uint64_t(*offset) + 2 + uint64_t(count) * kEntrySize, next, 4))
            return false;
        *offset = Get32(next);
        // An offset of 0 ends the chain, so asking for a page past the last one fails.
        if (*offset == 0 || !seen.insert(*offset).second)
            return false;
    }
    return true;
}

bool ExifReader::ReadEntryCount(uint32_t offset, uint16_t* count)
{
    unsigned char bytes[2];
    if (!m_readAt(offset, bytes, sizeof(bytes)))
        return false;
    *count = Get16(bytes);
    return true;
}

uint16_t ExifReader::Get16(const unsigned char* bytes) const
{
    // m_bigEndian is only meaningful after ReadHeader has read the byte-order mark.
    return m_bigEndian ? uint16_t(bytes[0] << 8 | bytes[1]) : uint16_t(bytes[1] << 8 | bytes[0]);
}

uint32_t ExifReader::Get32(const unsigned char* bytes) const
{
    if (m_bigEndian)
        return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
    return uint32_t(bytes[3]) << 24 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[1]) << 8 | bytes[0];
}
