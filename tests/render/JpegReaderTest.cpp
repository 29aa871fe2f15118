/*
 * Checks JpegReader: the choice of reduced decoding scale, pixel equality with djpeg at that
 * scale, the original size and Exif orientation, CMYK conversion to RGB, refusal of broken data
 * and the pixel limit. Test files come from the fixture's MakeJpeg or from cjpeg, exiftool and
 * convert, which run through PictureFixtures::Run. Each read gets a fresh reader, except the
 * pixel-limit test, which reuses one reader and changes its settings between reads.
 */
#include "render/JpegReader.h"

#include "TestImageProxy.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class JpegReaderTest : public PictureFileFixture
{
protected:
    // Hands the string's bytes to the reader unchanged; an empty string passes size 0.
    bool Read(JpegReader& reader, const std::string& bytes)
    {
        return reader.Read(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    }
};

// Gives the mean absolute difference per RGB byte, truncated to an int. It walks only a's size, so
// b must be at least as large; the caller asserts equal sizes first.
int MeanDifference(const wxImage& a, const wxImage& b)
{
    const size_t count = size_t(a.GetWidth()) * a.GetHeight() * 3;
    long total = 0;
    for (size_t i = 0; i < count; ++i)
        total += std::abs(int(a.GetData()[i]) - int(b.GetData()[i]));
    return static_cast<int>(total / long(count));
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    // The size check runs first, so std::equal never reads past a smaller b. Alpha is not
    // compared.
    return a.GetSize() == b.GetSize() && std::equal(a.GetData(), a.GetData() + size_t(a.GetWidth()) * a.GetHeight() * 3, b.GetData());
}

}

TEST_F(JpegReaderTest, ReductionStopsAtTheFirstStepBelowTheMinimum)
{
    struct Case {
        wxSize file;
        wxSize minimum;
        unsigned numerator;
    };
    // The expected values follow one rule: going 8/8, 7/8 and so on, the first step whose size
    // falls below the minimum in either direction is chosen, or 1 if none does. For example, 800 ×
    // 600 against 800 × 600 fits at 8/8 but drops to 700 × 525 at 7/8, so the answer is 7. A file
    // already below the minimum stays at 8, and so does a minimum of zero in both directions.
    const Case cases[] = {
        // At 2/8, 1000 × 750 is still at least 640 × 640: down to 1/8.
        {{4000, 3000}, {640, 640}, 1},
        // 6/8 gives 750 × 600, below 640 in height.
        {{1000, 800}, {640, 640}, 6},
        {{800, 600}, {800, 600}, 7},
        {{100, 100}, {1000, 1000}, 8},
        {{4000, 3000}, {640, 0}, 1},
        {{4000, 3000}, {0, 0}, 8},
        {{6000, 4000}, {480, 480}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JpegReader::ChooseNumerator(c.file, 8, c.minimum), c.numerator)
            << c.file.x << "x" << c.file.y << " min " << c.minimum.x << "x" << c.minimum.y;
    }
}

TEST_F(JpegReaderTest, ReducedDecodingMatchesDjpegAtTheSameScale)
{
    // Baseline 4:2:0 from the toolkit, progressive and greyscale from cjpeg.
    const wxString baseline = MakeJpeg("baseline.jpg", wxSize(1001, 667));
    const wxString ppm = m_dir.Path("source.ppm");
    ASSERT_TRUE(PictureFixtures::Pattern(wxSize(640, 480), 3).SaveFile(ppm, wxBITMAP_TYPE_PNM));
    const wxString progressive = m_dir.Path("progressive.jpg");
    ASSERT_EQ(PictureFixtures::Run({"cjpeg", "-progressive", "-quality", "80", "-outfile", progressive, ppm}), 0);
    const wxString grey = m_dir.Path("grey.jpg");
    ASSERT_EQ(PictureFixtures::Run({"cjpeg", "-grayscale", "-outfile", grey, ppm}), 0);

    struct Case {
        wxString path;
        wxSize minimum;
        unsigned scale;
    };
    // The same rule gives each scale: 1001 × 667 at 3/8 is about 375 × 250, still over 200 × 200,
    // and at 2/8 about 250 × 166, below it, so 2.
    const Case cases[] = {
        {baseline, {0, 0}, 8},
        {baseline, {200, 200}, 2},
        {baseline, {100, 100}, 1},
        {baseline, {400, 300}, 3},
        {progressive, {300, 200}, 3},
        {progressive, {1, 1}, 1},
        {grey, {500, 200}, 6},
    };
    for (const Case& c : cases) {
        JpegReader reader;
        reader.SetMinimumSize(c.minimum);
        ASSERT_TRUE(Read(reader, PictureFixtures::ReadBytes(c.path))) << c.path;
        const wxImage expected = PictureFixtures::DecodeWithDjpeg(c.path, c.scale);
        ASSERT_TRUE(expected.IsOk()) << c.path;
        EXPECT_TRUE(SamePixels(reader.GetImage(), expected)) << c.path << " at " << c.scale << "/8";
    }
}

TEST_F(JpegReaderTest, ReportsTheOriginalSizeAndTheExifOrientation)
{
    const wxString path = MakeJpeg("photo.jpg", wxSize(320, 240));
    JpegReader plain;
    ASSERT_TRUE(Read(plain, PictureFixtures::ReadBytes(path)));
    // A file with no orientation tag reports 0, outside the tag's range of 1 to 8.
    EXPECT_EQ(plain.GetOrientation(), 0);

    for (int orientation = 1; orientation <= 8; ++orientation) {
        const wxString tagged = m_dir.Path(wxString::Format("tagged%d.jpg", orientation));
        // With -n, exiftool writes the number itself as the tag value.
        ASSERT_EQ(PictureFixtures::Run({"exiftool", "-q", "-n", wxString::Format("-Orientation=%d", orientation), "-o", tagged, path}), 0);
        JpegReader reader;
        reader.SetMinimumSize(wxSize(100, 100));
        ASSERT_TRUE(Read(reader, PictureFixtures::ReadBytes(tagged)));
        EXPECT_EQ(reader.GetOrientation(), orientation);
        EXPECT_EQ(reader.GetOriginalSize(), wxSize(320, 240));
        // 3/8: the pixels stay as stored, whatever the orientation.
        EXPECT_EQ(reader.GetImage().GetSize(), wxSize(120, 90));
    }
}

TEST_F(JpegReaderTest, CmykFilesAreConvertedToRgb)
{
    const wxString png = m_dir.Path("source.png");
    ASSERT_TRUE(PictureFixtures::SavePng(PictureFixtures::Pattern(wxSize(120, 80)), png));
    const wxString cmyk = m_dir.Path("cmyk.jpg");
    ASSERT_EQ(PictureFixtures::Run({"convert", png, "-colorspace", "CMYK", "-quality", "95", cmyk}), 0);
    // Checked first, so a failure here points at the conversion tool rather than at the reader.
    ASSERT_EQ(PictureFixtures::Output({"identify", "-format", "%[colorspace]", cmyk}), "CMYK");

    JpegReader reader;
    ASSERT_TRUE(Read(reader, PictureFixtures::ReadBytes(cmyk)));
    wxImage source;
    ASSERT_TRUE(source.LoadFile(png));
    ASSERT_EQ(reader.GetImage().GetSize(), source.GetSize());
    // CMYK conversion loses some accuracy, so a mean error under 8 of 255 per channel counts as a
    // match.
    EXPECT_LT(MeanDifference(reader.GetImage(), source), 8);
}

TEST_F(JpegReaderTest, BrokenDataGivesNoPicture)
{
    const std::string good = PictureFixtures::ReadBytes(MakeJpeg("good.jpg", wxSize(200, 150)));
    std::string twelveBit = good;
    // The precision byte follows the first start-of-frame marker's length.
    const size_t frame = twelveBit.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    // After the FF C0 marker come two length bytes, then the precision at +4, the height at +5 and
    // +6 and the width at +7 and +8. A precision of 12 is expected to be refused.
    twelveBit[frame + 4] = 12;
    // The bytes are cut right after the width, so both dimensions read 65535 and no component or
    // scan data follows.
    std::string hugeFrame = good.substr(0, frame + 9);
    hugeFrame[frame + 5] = hugeFrame[frame + 6] = hugeFrame[frame + 7] = hugeFrame[frame + 8] = '\xFF';

    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"header only", good.substr(0, 2)},
        {"cut in the middle of the picture data", good.substr(0, good.size() / 2)},
        {"cut before the end marker", good.substr(0, good.size() - 200)},
        {"text", "this is not a picture"},
        {"twelve-bit precision", twelveBit},
        {"65535 × 65535 frame without data", hugeFrame},
    };
    for (const Case& c : cases) {
        JpegReader reader;
        EXPECT_FALSE(Read(reader, c.bytes)) << c.name;
        EXPECT_FALSE(reader.GetImage().IsOk()) << c.name;
    }
    // The unedited bytes still read, so each failure above comes from its own edit.
    JpegReader reader;
    ASSERT_TRUE(Read(reader, good));
}

TEST_F(JpegReaderTest, PicturesBeyondThePixelLimitAreRefused)
{
    const std::string bytes = PictureFixtures::ReadBytes(MakeJpeg("photo.jpg", wxSize(200, 100)));
    JpegReader reader;
    // 200 × 100 is 20000 pixels: the limit admits a picture equal to it and refuses one a pixel
    // over it.
    reader.SetPixelLimit(20000);
    EXPECT_TRUE(Read(reader, bytes));
    reader.SetPixelLimit(19999);
    EXPECT_FALSE(Read(reader, bytes));
    // A reduced read needs fewer pixels.
    reader.SetMinimumSize(wxSize(10, 10));
    // At 1/8 the picture is about 25 × 13, still at least 10 × 10, so the reduced read fits far
    // under the limit.
    EXPECT_TRUE(Read(reader, bytes));
}
