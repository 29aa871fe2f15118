/*
 * Checks reading the orientation from EXIF data: TIFF structures built byte by byte in both byte
 * orders, the directory chain searched by index, JPEG APP1 blocks that need the EXIF signature,
 * and a scan of a whole file's header blocks. Broken, cut, looping or out-of-range data must all
 * give 0, meaning no orientation. One test compares the results with files tagged by the exiftool
 * and convert command-line tools, so it needs both installed.
 */
#include "render/ExifReader.h"
#include "render/ImageHandlers.h"

#include "support/PictureFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// Writes TIFF structures byte by byte in either byte order.
class TiffBuilder
{
public:
    // Each header holds a byte-order mark, the number 42 and the offset 8, so the first directory
    // follows it directly.
    explicit TiffBuilder(bool bigEndian) : m_bigEndian(bigEndian)
    {
        m_bytes += bigEndian ? "MM" : "II";
        Put16(42);
        Put32(8);
    }

    void Put16(unsigned value) { PutBytes(value, 2); }
    void Put32(unsigned value) { PutBytes(value, 4); }
    // One directory entry: tag, type, count and a short value.
    void PutEntry(unsigned tag, unsigned type, unsigned count, unsigned value)
    {
        Put16(tag);
        Put16(type);
        Put32(count);
        // A short value fills the first two bytes of the entry's four-byte value field, and the
        // rest is padded with 0.
        Put16(value);
        Put16(0);
    }
    // A directory with one orientation entry, then the next directory's offset.
    void PutOrientationDirectory(unsigned orientation, unsigned next)
    {
        // Count 1, a 12-byte entry and a 4-byte next offset make each directory 18 bytes long.
        Put16(1);
        PutEntry(0x0112, 3, 1, orientation);
        Put32(next);
    }
    size_t Size() const { return m_bytes.size(); }
    const std::string& Bytes() const { return m_bytes; }

private:
    void PutBytes(unsigned value, int count)
    {
        for (int i = 0; i < count; ++i) {
            // For example, 0x0112 written in two bytes comes out as 0x01, 0x12 in big-endian order
            // and 0x12, 0x01 in little-endian order.
            const int shift = m_bigEndian ? 8 * (count - 1 - i) : 8 * i;
            m_bytes += static_cast<char>((value >> shift) & 0xFF);
        }
    }

    bool m_bigEndian;
    std::string m_bytes;
};

int Orientation(const std::string& bytes, int index = 0)
{
    // The index counts directories along the chain, with 0 being the first.
    return ExifReader::ForMemory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()).ReadOrientation(index);
}

// The first APP1 block of a JPEG file (after its marker and length).
std::string FirstApp1Block(const std::string& jpeg)
{
    // The 2-byte start marker is skipped. Each block is then 0xFF, a marker byte and a big-endian
    // length that counts its own two bytes, which is why the body is length − 2 long.
    size_t at = 2;
    // The walk stops at the first byte that is not 0xFF, or when no 4-byte block head is left.
    while (at + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[at]) == 0xFF) {
        const unsigned char marker = jpeg[at + 1];
        const size_t length = size_t(static_cast<unsigned char>(jpeg[at + 2])) << 8 | static_cast<unsigned char>(jpeg[at + 3]);
        if (marker == 0xE1)
            return jpeg.substr(at + 4, length - 2);
        at += 2 + length;
    }
    // No APP1 block, or a broken walk, gives empty text.
    return std::string();
}

}

TEST(ExifReaderTest, ReadsTheOrientationInBothByteOrders)
{
    for (bool bigEndian : {false, true}) {
        for (unsigned orientation = 1; orientation <= 8; ++orientation) {
            TiffBuilder tiff(bigEndian);
            tiff.PutOrientationDirectory(orientation, 0);
            EXPECT_EQ(Orientation(tiff.Bytes()), int(orientation)) << bigEndian;
        }
    }
}

TEST(ExifReaderTest, InvalidTagsGiveNoOrientation)
{
    struct Case {
        const char* name;
        // Only type 3 with count 1 and a value from 1 to 8 under tag 0x0112 is accepted.
        unsigned tag, type, count, value;
    };
    const Case cases[] = {
        {"value 0", 0x0112, 3, 1, 0},
        {"value 9", 0x0112, 3, 1, 9},
        {"type LONG", 0x0112, 4, 1, 6},
        {"count 0", 0x0112, 3, 0, 6},
        {"other tag", 0x0110, 3, 1, 6},
    };
    for (const Case& c : cases) {
        TiffBuilder tiff(false);
        tiff.Put16(1);
        tiff.PutEntry(c.tag, c.type, c.count, c.value);
        tiff.Put32(0);
        EXPECT_EQ(Orientation(tiff.Bytes()), 0) << c.name;
    }
}

TEST(ExifReaderTest, BrokenStructuresGiveNoOrientation)
{
    TiffBuilder good(false);
    good.PutOrientationDirectory(6, 0);
    const std::string bytes = good.Bytes();

    std::string farDirectory = bytes;
    // The first directory's offset, stored little-endian in bytes 4 to 7, now points far past the
    // data.
    farDirectory[4] = '\x00';
    farDirectory[7] = '\x7F';
    std::string tooManyEntries = bytes;
    // The entry count becomes 0xFFFF, far more entries than the data holds.
    tooManyEntries[8] = tooManyEntries[9] = '\xFF';
    std::string inHeader = bytes;
    // An offset of 4 points into the header itself.
    inHeader[4] = 4;
    std::string wrongMagic = bytes;
    wrongMagic[2] = 43;
    std::string noEntries = bytes;
    noEntries[8] = 0;

    const std::string cases[] = {
        "",
        "II*",
        bytes.substr(0, 8),
        bytes.substr(0, bytes.size() - 10),
        farDirectory,
        tooManyEntries,
        inHeader,
        wrongMagic,
        noEntries,
        "XX" + bytes.substr(2),
    };
    for (const std::string& c : cases)
        EXPECT_EQ(Orientation(c), 0) << c.size();
    // The unchanged data still reads 6, so each case above fails only through its change.
    EXPECT_EQ(Orientation(bytes), 6);
}

TEST(ExifReaderTest, FollowsTheDirectoryChainAndEndsLoops)
{
    // Directories of 18 bytes: the first at 8, the second at 26.
    TiffBuilder chain(true);
    chain.PutOrientationDirectory(6, 26);
    chain.PutOrientationDirectory(3, 8);
    EXPECT_EQ(Orientation(chain.Bytes(), 0), 6);
    EXPECT_EQ(Orientation(chain.Bytes(), 1), 3);
    // The second points back at the first: a third directory is never found.
    EXPECT_EQ(Orientation(chain.Bytes(), 2), 0);
    // Large and negative indexes give 0 rather than reading outside the data.
    EXPECT_EQ(Orientation(chain.Bytes(), 4000), 0);
    EXPECT_EQ(Orientation(chain.Bytes(), -1), 0);

    TiffBuilder selfLoop(false);
    selfLoop.PutOrientationDirectory(5, 8);
    EXPECT_EQ(Orientation(selfLoop.Bytes(), 0), 5);
    // A directory that names itself as the next one counts only once.
    EXPECT_EQ(Orientation(selfLoop.Bytes(), 1), 0);

    TiffBuilder pastTheEnd(false);
    // A next offset near the top of the 32-bit range must not wrap round to a valid position.
    pastTheEnd.PutOrientationDirectory(5, 0xFFFFFFF0u);
    EXPECT_EQ(Orientation(pastTheEnd.Bytes(), 1), 0);
}

TEST(ExifReaderTest, JpegBlocksNeedTheExifSignature)
{
    TiffBuilder tiff(false);
    tiff.PutOrientationDirectory(8, 0);
    // The APP1 body starts with the six-byte EXIF signature, and the TIFF data follows it.
    const std::string exif = std::string("Exif\0\0", 6) + tiff.Bytes();
    const auto read = [](const std::string& block) {
        return ExifReader::ReadJpegOrientation(reinterpret_cast<const unsigned char*>(block.data()), block.size());
    };
    EXPECT_EQ(read(exif), 8);
    // An XMP block holding the same TIFF bytes is still refused, since the signature is missing.
    EXPECT_EQ(read("http://ns.adobe.com/xap/1.0/" + tiff.Bytes()), 0);
    EXPECT_EQ(read(std::string("Exif", 4)), 0);
    EXPECT_EQ(read(std::string("Exif\0\0", 6)), 0);
    EXPECT_EQ(ExifReader::ReadJpegOrientation(nullptr, 0), 0);
}

TEST(ExifReaderTest, AgreesWithExiftoolOnJpegAndTiffFiles)
{
    InstallImageHandlers();
    TempDir dir;
    const wxString jpeg = dir.Path("plain.jpg");
    ASSERT_TRUE(PictureFixtures::SaveJpeg(PictureFixtures::Pattern(wxSize(64, 48)), jpeg));
    const wxString tagged = dir.Path("tagged.jpg");
    // exiftool writes orientation 7 into a copy of the plain JPEG and exiftool reads it back, so a
    // tool error is seen before the reader is judged.
    ASSERT_EQ(PictureFixtures::Run({"exiftool", "-q", "-n", "-Orientation=7", "-Make=Lorvanta", "-o", tagged, jpeg}), 0);
    const std::string expected = PictureFixtures::Output({"exiftool", "-s3", "-n", "-Orientation", tagged});
    ASSERT_EQ(std::atoi(expected.c_str()), 7);
    const std::string block = FirstApp1Block(PictureFixtures::ReadBytes(tagged));
    EXPECT_EQ(ExifReader::ReadJpegOrientation(reinterpret_cast<const unsigned char*>(block.data()), block.size()), 7);

    const wxString tiff = dir.Path("tagged.tif");
    // convert writes a TIFF whose orientation exiftool reports as 8.
    ASSERT_EQ(PictureFixtures::Run({"convert", jpeg, "-orient", "LeftBottom", tiff}), 0);
    ASSERT_EQ(std::atoi(PictureFixtures::Output({"exiftool", "-s3", "-n", "-Orientation", tiff}).c_str()), 8);
    wxFileInputStream stream(tiff);
    ASSERT_TRUE(stream.IsOk());
    EXPECT_EQ(ExifReader::ForStream(stream, 0).ReadOrientation(0), 8);

    for (const auto& [path, orientation] : {std::pair(tagged, 7), std::pair(tiff, 8), std::pair(jpeg, 0)}) {
        wxFileInputStream file(path);
        // The file reader handles JPEG and TIFF alike, and a JPEG without EXIF data gives 0.
        EXPECT_EQ(ExifReader::ReadFileOrientation(file), orientation) << path;
    }
}

TEST(ExifReaderTest, FileOrientationComesFromTheHeadersAlone)
{
    TiffBuilder tiff(true);
    tiff.PutOrientationDirectory(6, 0);
    const std::string exif = std::string("Exif\0\0", 6) + tiff.Bytes();
    const auto segment = [](unsigned char marker, const std::string& body) {
        // The length counts its own two bytes, as in a JPEG block.
        const size_t length = body.size() + 2;
        return std::string{char(0xFF), char(marker), char(length >> 8), char(length & 0xFF)} + body;
    };
    const std::string start("\xFF\xD8", 2);
    const std::string scan = segment(0xDA, std::string(10, '\0'));
    const std::string jfif = segment(0xE0, std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14));
    const std::string xmp = segment(0xE1, "http://ns.adobe.com/xap/1.0/");
    const struct {
        const char* name;
        std::string bytes;
        int orientation;
    } cases[] = {
        {"after JFIF and XMP blocks", start + jfif + xmp + segment(0xE1, exif) + scan, 6},
        {"fill bytes and a restart marker", start + "\xFF\xFF\xFF\xD0" + segment(0xE1, exif) + scan, 6},
        {"after the picture data", start + jfif + scan + segment(0xE1, exif), 0},
        {"after the end", start + std::string("\xFF\xD9", 2) + segment(0xE1, exif), 0},
        {"cut inside the block", (start + segment(0xE1, exif)).substr(0, 20), 0},
        {"block length below 2", start + std::string("\xFF\xE1\0\1", 4) + exif, 0},
        {"no marker", start + "JFIF" + segment(0xE1, exif), 0},
        {"a whole TIFF", tiff.Bytes(), 6},
        {"PNG", std::string("\x89PNG\r\n\x1A\n", 8) + exif, 0},
        {"empty", std::string(), 0},
    };
    for (const auto& c : cases) {
        wxMemoryInputStream stream(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(ExifReader::ReadFileOrientation(stream), c.orientation) << c.name;
    }
}
