#include "render/BarcodePainter.h"
#include "render/EAN.h"
#include "render/ImageHandlers.h"

#include "MockRenderContext.h"

#include "support/PictureFixtures.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/font.h>
#include <wx/image.h>

using ::testing::_;
using ::testing::NiceMock;

TEST(EANTest, ComputesTheCheckDigit)
{
    const struct {
        const char* text;
        int check;
        const char* spaced;
    } cases[] = {
        {"400638133393", 1, "4 006381 333931"},
        {"", 0, "0 000000 000000"},
        {"978316148410", 0, "9 783161 484100"},
        {"590123412345", 7, "5 901234 123457"},
        {"40063813339x", 0, "4 006381 333900"},
    };
    for (const auto& c : cases) {
        EAN ean(c.text);
        EXPECT_EQ(ean.CheckDigit(), c.check) << c.text;
        ean.ComputeCheckDigit();
        EXPECT_TRUE(ean.IsValid());
        EXPECT_EQ(ean.GetText(true), c.spaced);
        wxString plain(c.spaced);
        plain.Replace(" ", "");
        EXPECT_EQ(ean.GetText(false), plain);
    }
}

TEST(EANTest, ReadsThirteenCharactersAndTakesOthersAsZero)
{
    EXPECT_EQ(EAN("40063813339x").GetText(false), "4006381333900");
    EXPECT_EQ(EAN("4006381333931").IsValid(), true);
    EXPECT_EQ(EAN("4006381333932").IsValid(), false);
    EXPECT_EQ(EAN("400638133393199").GetText(false), "4006381333931");
    EXPECT_EQ(EAN("12").GetText(false), "1200000000000");
    // Letters beyond Latin-1 and digits of other scripts are not digits.
    EXPECT_EQ(EAN(wxString::FromUTF8("1\xd9\xa3" "3")).GetText(false), "1030000000000");
    EXPECT_TRUE(EAN("").IsValid());
}

// The module patterns of the standard's own example 4 006381 333931 (first
// digit 4: number sets A B A A B B on the left).
TEST(EANTest, PatternFollowsTheNumberSets)
{
    EAN ean("4006381333931");
    const wxString pattern = ean.GetPattern();
    ASSERT_EQ(pattern.length(), 95u);
    EXPECT_TRUE(pattern.StartsWith("# #"));
    EXPECT_TRUE(pattern.EndsWith("# #"));
    EXPECT_EQ(pattern.Mid(45, 5), " # # ");
    // Digit by digit: 0 A, 0 B, 6 A, 3 A, 8 B, 1 B.
    const char* const left[] = {"   ## #", " #  ###", " # ####", " #### #", "   #  #", " ##  ##"};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(pattern.Mid(3 + 7 * k, 7), left[k]) << "digit " << k + 1;
    // Right half in set C: 3 3 3 9 3 1.
    const char* const right[] = {"#    # ", "#    # ", "#    # ", "### #  ", "#    # ", "##  ## "};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(pattern.Mid(50 + 7 * k, 7), right[k]) << "digit " << k + 7;
}

namespace {

const int kTextHeight = 12;

// A drawing context that fills rectangles into a white picture in black and
// records the texts; text lines are kTextHeight high.
class PictureContext : public NiceMock<MockRenderContext>
{
public:
    explicit PictureContext(const wxSize& size) : m_picture(size.x, size.y, false)
    {
        m_picture.SetRGB(wxRect(size), 255, 255, 255);
        ON_CALL(*this, GetTextExtent(_, _, _)).WillByDefault([](const wxString& text, int* width, int* height) {
            if (width)
                *width = int(text.length()) * 7;
            if (height)
                *height = kTextHeight;
        });
        ON_CALL(*this, DrawRectangle(_)).WillByDefault([this](const wxRect& rect) {
            m_rects.push_back(rect);
            m_picture.SetRGB(rect.Intersect(wxRect(m_picture.GetSize())), 0, 0, 0);
        });
        ON_CALL(*this, DrawText(_, _)).WillByDefault([this](const wxPoint& at, const wxString& text) {
            m_texts.emplace_back(at, text);
        });
    }

    // The text font is set after the bars are measured and drawn.
    void SetWxFont(const wxFont&) override { m_fontSetAfter = m_rects.size(); }

    wxImage m_picture;
    size_t m_fontSetAfter = 0;
    std::vector<wxRect> m_rects;
    std::vector<std::pair<wxPoint, wxString>> m_texts;
};

}

TEST(BarcodePainterTest, DrawsOneRectanglePerDarkModuleAndSpreadsTheText)
{
    EAN ean("400638133393");
    ean.ComputeCheckDigit();
    PictureContext ctx(wxSize(240, 100));
    EXPECT_CALL(ctx, SetFillColour(wxColour(0, 0, 0)));
    EXPECT_CALL(ctx, SetPen(wxColour(), 1, 120, 132));
    EXPECT_TRUE(BarcodePainter(&ean).Draw(ctx, wxFont(), wxRect(20, 10, 190, 80)));

    const wxString pattern = ean.GetPattern();
    ASSERT_EQ(ctx.m_rects.size(), size_t(pattern.Freq('#')));
    size_t next = 0;
    for (size_t i = 0; i < pattern.length(); ++i) {
        if (pattern[i] != '#')
            continue;
        EXPECT_EQ(ctx.m_rects[next++], wxRect(20 + 2 * int(i), 10, 2, 80 - kTextHeight)) << i;
    }
    EXPECT_EQ(ctx.m_fontSetAfter, ctx.m_rects.size());
    const wxString text = ean.GetText(true);
    ASSERT_EQ(ctx.m_texts.size(), text.length());
    for (size_t i = 0; i < text.length(); ++i) {
        EXPECT_EQ(ctx.m_texts[i].first, wxPoint(20 + 190 * int(i) / 15, 10 + 80 - kTextHeight));
        EXPECT_EQ(ctx.m_texts[i].second, text.Mid(i, 1));
    }
}

TEST(BarcodePainterTest, NarrowBarsArePlacedByRoundedModulePositions)
{
    EAN ean("400638133393");
    PictureContext ctx(wxSize(120, 60));
    BarcodePainter(&ean).Draw(ctx, wxFont(), wxRect(0, 0, 100, 40));
    // m = 100 / 95; bar width lround(1.0526) = 1; the first bars at modules 0 and 2.
    ASSERT_GE(ctx.m_rects.size(), 2u);
    EXPECT_EQ(ctx.m_rects[0], wxRect(0, 0, 1, 40 - kTextHeight));
    EXPECT_EQ(ctx.m_rects[1], wxRect(2, 0, 1, 40 - kTextHeight));
    // The last bar is module 94: lround(94 × 100 / 95) = 99.
    EXPECT_EQ(ctx.m_rects.back(), wxRect(99, 0, 1, 40 - kTextHeight));
}

// The bars as drawn decode with zbar to the same thirteen digits.
TEST(BarcodePainterTest, DrawnBarsDecodeWithZbar)
{
    const char* const numbers[] = {"400638133393", "978316148410", "590123412345", "000000000000", "123456789012"};
    InstallImageHandlers();
    TempDir dir;
    for (const char* number : numbers) {
        EAN ean(number);
        ean.ComputeCheckDigit();
        // A quiet zone of ten modules on both sides.
        PictureContext ctx(wxSize(3 * 115, 120));
        BarcodePainter(&ean).Draw(ctx, wxFont(), wxRect(30, 10, 3 * 95, 100));
        const wxString path = dir.Path(wxString(number) + ".png");
        ASSERT_TRUE(PictureFixtures::SavePng(ctx.m_picture, path));
        const std::string decoded = PictureFixtures::Output({"zbarimg", "-q", "--raw", path});
        EXPECT_EQ(decoded, ean.GetText(false).ToStdString() + "\n") << number;
    }
}
