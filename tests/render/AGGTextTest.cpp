// Anti-aliased text, checked against FreeType read directly: extents from
// its hinted advances and metrics, and the ink of drawn text against
// FreeType's own rendering of the same glyphs.
#include "AGGTestSupport.h"
#include "FreeTypeReference.h"
#include "support/FontFixtures.h"

#include "render/AGGContext.h"
#include "render/AGGRenderer.h"
#include "render/FontEngine.h"
#include "render/FontFamily.h"
#include "render/GlyphCoverageCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The font file that SetUp registers under the family name "Text Test Sans", which every test here
// selects.
const std::string kSans = std::string(kDejaVuFolder) + "DejaVuSans.ttf";
const wxColour kBlack(0, 0, 0);

class AGGTextTest : public testing::Test
{
protected:
    // ASSERT_TRUE inside SetUp stops the test body from running if the font cannot be registered.
    void SetUp() override { ASSERT_TRUE(RegisterFontFile(kSans, 0, "Text Test Sans", false, false)); }
};

// The ink of a picture drawn in black on white: the sum of 255 − red, and
// the box of the pixels with any ink.
struct Ink
{
    // Each inked pixel adds 255 minus its red value, so a black pixel adds 255 and a grey of 200
    // adds 55.
    long sum = 0;
    // Left as the default empty rectangle when no pixel has any ink.
    wxRect box;
};

Ink InkOf(const wxImage& image)
{
    Ink ink;
    // Starting left and top past the far edges and right and bottom at −1 lets the first inked
    // pixel set all four bounds.
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            // Only the red channel is read, which measures ink for black or grey on white but not
            // for colours that keep red at 255.
            const int value = 255 - image.GetRed(x, y);
            if (!value)
                continue;
            ink.sum += value;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // right stays −1 only when nothing was inked, and in that case the box is left empty.
    if (right >= 0)
        ink.box = wxRect(left, top, right - left + 1, bottom - top + 1);
    return ink;
}

// FreeType's rendering of the text with the pen starting at x on the given
// baseline: ink sum and box (of the glyph bitmaps' inked pixels).
Ink FreeTypeInk(const FreeTypeFace& face, const std::u32string& text, double x, int baseline)
{
    Ink ink;
    // The ±2^20 starting bounds are replaced by the first inked pixel of any glyph.
    int left = 1 << 20, top = 1 << 20, right = -(1 << 20), bottom = -(1 << 20);
    for (char32_t c : text) {
        const FreeTypeFace::Bitmap bitmap = face.Render(c);
        for (int row = 0; row < bitmap.height; ++row) {
            for (int column = 0; column < bitmap.width; ++column) {
                const int value = bitmap.coverage[row * bitmap.width + column];
                if (!value)
                    continue;
                ink.sum += value;
                // The pen is truncated to whole pixels for each glyph while x itself keeps its
                // fraction; a row lies baseline − top + row, so a bitmap with top 23 on baseline
                // 40 starts at row 17.
                const int px = static_cast<int>(x) + bitmap.left + column;
                const int py = baseline - bitmap.top + row;
                left = std::min(left, px);
                right = std::max(right, px);
                top = std::min(top, py);
                bottom = std::max(bottom, py);
            }
        }
        // Advances are added unrounded, so fractional widths accumulate over the text as they do
        // in FreeType's own layout.
        x += face.Advance(c);
    }
    ink.box = wxRect(left, top, right - left + 1, bottom - top + 1);
    return ink;
}

}

// 18 pt is matched with a 24 px FreeType face (18 × 96 / 72); the width must be the rounded sum of
// advances and the height the ascender minus the (negative) descender.
TEST_F(AGGTextTest, ExtentsAreFreeTypeAdvancesAndLineHeight)
{
    wxImage image = Canvas(10, 10);
    AGGContext context(&image, wxRect(0, 0, 10, 10));
    context.SetFont("Text Test Sans", 18, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false);
    const FreeTypeFace reference(kSans, 0, 24);
    // The umlauts and ß are single code points, so the UTF-8 string gives 22 characters, and the
    // partial extents must give one width per character.
    const std::u32string text = U"Fröhliche Grüße, 2024!";
    int width = 0, height = 0;
    context.GetTextExtent(wxString::FromUTF8("Fröhliche Grüße, 2024!"), &width, &height);
    EXPECT_EQ(width, std::lround(reference.Advance(text)));
    EXPECT_EQ(height, std::lround(reference.Ascender() - reference.Descender()));

    wxArrayInt widths;
    context.GetPartialTextExtents(wxString::FromUTF8("Fröhliche Grüße, 2024!"), widths);
    ASSERT_EQ(widths.size(), text.size());
    // Advances are summed unrounded and only the running total is rounded, so widths[i] is the
    // extent up to and including character i, not a sum of rounded widths.
    double running = 0.0;
    for (size_t i = 0; i < text.size(); ++i) {
        running += reference.Advance(text[i]);
        EXPECT_EQ(widths[i], std::lround(running)) << i;
    }
    int onlyHeight = 0;
    // A null width pointer must be accepted, and the height alone must match the one measured with
    // the width.
    context.GetTextExtent("x", nullptr, &onlyHeight);
    EXPECT_EQ(onlyHeight, height);
}

TEST_F(AGGTextTest, DrawnInkMatchesFreeTypesRendering)
{
    // 24 pt is 32 px; the top of the line box at y = 10 puts the baseline at
    // 10 + the ascender.
    const FreeTypeFace reference(kSans, 0, 32);
    const std::u32string text = U"Hamburg";
    wxImage image = Canvas(200, 60);
    AGGContext context(&image, wxRect(0, 0, 200, 60));
    context.SetFont("Text Test Sans", 24, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false);
    context.SetFillColour(kBlack);
    context.DrawText(wxPoint(7, 10), "Hamburg");

    // The baseline is fractional here; flooring it puts FreeType's bitmap rows on the pixel row
    // that holds the baseline.
    const double baseline = 10 + reference.Ascender();
    const Ink drawn = InkOf(image);
    // The pen starts at 7, the same x that DrawText was given.
    const Ink expected = FreeTypeInk(reference, text, 7, static_cast<int>(std::floor(baseline)));
    // Both cover the glyphs' area exactly; the baseline here lies between
    // pixel rows, so only the totals and the box (within a pixel) agree.
    EXPECT_NEAR(drawn.sum, expected.sum, expected.sum * 0.02);
    // Each edge of the box may differ by one pixel, because the anti-aliased drawing spreads the
    // fractional baseline over neighbouring rows.
    EXPECT_NEAR(drawn.box.x, expected.box.x, 1);
    EXPECT_NEAR(drawn.box.GetRight(), expected.box.GetRight(), 1);
    EXPECT_NEAR(drawn.box.y, expected.box.y, 1);
    EXPECT_NEAR(drawn.box.GetBottom(), expected.box.GetBottom(), 1);
}

// With opacity 10 set, a fully covered pixel must still take the fill colour exactly, not a blend
// with the white canvas.
TEST_F(AGGTextTest, TextIsDrawnOpaqueWhateverTheOpacity)
{
    wxImage image = Canvas(80, 80);
    AGGContext context(&image, wxRect(0, 0, 80, 80));
    context.SetFont("Text Test Sans", 36, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false);
    context.SetFillColour(wxColour(20, 40, 60));
    context.SetOpacity(10);
    // A full block covers whole pixels in its middle.
    context.DrawText(wxPoint(10, 10), wxString(wxUniChar(0x2588)));
    // At 36 pt (48 px) the block drawn from (10, 10) covers (25, 40) fully, so the pixel there has
    // no anti-aliased edge.
    EXPECT_EQ(PixelAt(image, 25, 40), wxColour(20, 40, 60));
}

TEST_F(AGGTextTest, CharactersTheFontLacksNeitherDrawNorAdvance)
{
    // U+4E00 sits between two letters that the font has; the test relies on DejaVu Sans lacking a
    // glyph for it.
    const wxString lacking = wxString("A") + wxUniChar(0x4E00) + "B";
    wxImage with = Canvas(100, 40);
    wxImage without = Canvas(100, 40);
    AGGContext first(&with, wxRect(0, 0, 100, 40));
    AGGContext second(&without, wxRect(0, 0, 100, 40));
    // Both contexts get the same font and colour, so the text is the only difference between the
    // two pictures.
    for (AGGContext* context : {&first, &second}) {
        context->SetFont("Text Test Sans", 18, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false);
        context->SetFillColour(kBlack);
    }
    first.DrawText(wxPoint(5, 5), lacking);
    second.DrawText(wxPoint(5, 5), "AB");
    // Identical pixels mean the lacking character draws no ink and does not move B.
    EXPECT_TRUE(SamePixels(with, without));

    wxArrayInt widths;
    first.GetPartialTextExtents(lacking, widths);
    ASSERT_EQ(widths.size(), 3u);
    // The extent after the lacking character equals the extent after A, so the character adds zero
    // width, while B still adds width.
    EXPECT_EQ(widths[0], widths[1]);
    EXPECT_GT(widths[2], widths[1]);
}

// Per the transformation tests a negative angle turns clockwise on screen: local x runs down the
// picture and local y runs to the left.
TEST_F(AGGTextTest, TextFollowsTheMatrixAndTheClip)
{
    wxImage image = Canvas(100, 100);
    AGGContext context(&image, wxRect(0, 0, 100, 100));
    context.SetFont("Text Test Sans", 18, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false);
    context.SetFillColour(kBlack);
    // Turned clockwise: the text reads downward from (80, 5).
    context.Translate(80, 5);
    context.RotateAround(wxPoint(0, 0), -M_PI / 2);
    context.DrawText(wxPoint(0, 0), "Wolken");
    const Ink turned = InkOf(image);
    // The line box's top edge maps onto x = 80 and the glyphs lie to its left, so the ink is a
    // tall, narrow strip ending at or before that column.
    EXPECT_GT(turned.box.height, 2 * turned.box.width);
    EXPECT_LE(turned.box.GetRight(), 80);

    wxImage clipped = Canvas(100, 40);
    AGGContext other(&clipped, wxRect(0, 0, 100, 40));
    other.SetFont("Text Test Sans", 18, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false);
    other.SetFillColour(kBlack);
    // The text is much wider than 30 px, so the clip cuts it: some ink must remain, all of it left
    // of x = 30.
    other.SetClippingRect(wxRect(0, 0, 30, 40));
    other.DrawText(wxPoint(5, 5), "Wolkenkratzer");
    const Ink ink = InkOf(clipped);
    EXPECT_GT(ink.sum, 0);
    EXPECT_LT(ink.box.GetRight(), 30);
}

// Text drawn again where it was is blended from the coverage stored the
// first time: the same pixels in any colour, while another placement or
// another clip box is rasterised anew.
TEST_F(AGGTextTest, TextDrawnAgainAtOnePlacementReusesItsCoverage)
{
    const wxString text = "Wolkenkratzer";
    // The cache belongs to the shared font engine and may already hold entries from other tests,
    // so sizes are compared with the count taken before drawing.
    const GlyphCoverageCache& cache = GetFontEngine()->GetCoverageCache();
    auto draw = [&](const wxRealPoint& at, const wxColour& colour, const wxRect& clip) {
        wxImage image = Canvas(160, 40);
        AGGRenderer renderer(&image, wxRect(0, 0, 160, 40));
        EXPECT_TRUE(renderer.SelectFont("Text Test Sans", 18, false, false));
        renderer.SetFillColour(colour);
        if (!clip.IsEmpty())
            renderer.SetClipBox(clip.x, clip.y, clip.GetRight() + 1, clip.GetBottom() + 1);
        renderer.DrawText(text, at.x, at.y);
        return image;
    };
    const size_t before = cache.GetSize();
    const wxImage first = draw({5, 5}, kBlack, wxRect());
    const size_t stored = cache.GetSize();
    // Wolkenkratzer has 13 letters but only 10 distinct ones; the repeated k, e and r sit at other
    // positions, so 13 entries are stored.
    EXPECT_EQ(stored, before + text.length()) << "one entry per glyph placement";

    EXPECT_TRUE(SamePixels(draw({5, 5}, kBlack, wxRect()), first));
    // Red fill leaves the cache size unchanged, so the stored coverage is reused; blending the
    // same coverage gives the red picture's green channel the black picture's red values.
    const wxImage red = draw({5, 5}, wxColour(255, 0, 0), wxRect());
    EXPECT_EQ(cache.GetSize(), stored);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 160; ++x)
            ASSERT_EQ(red.GetGreen(x, y), first.GetRed(x, y)) << x << "," << y;
    }

    // A quarter-pixel shift is a new placement, so the glyphs are rasterised again and give
    // different pixels.
    const wxImage shifted = draw({5.25, 5}, kBlack, wxRect());
    EXPECT_FALSE(SamePixels(shifted, first));
    const Ink clipped = InkOf(draw({5, 5}, kBlack, wxRect(0, 0, 30, 40)));
    EXPECT_GT(clipped.sum, 0);
    EXPECT_LT(clipped.box.GetRight(), 30);
    // The shifted drawing and the clipped drawing each add 13 entries, so the clip box counts as
    // part of what separates one placement from another.
    EXPECT_EQ(cache.GetSize(), stored + 2 * text.length());
}

TEST_F(AGGTextTest, TextWithoutFillColourDrawsNothing)
{
    wxImage image = Canvas(100, 40);
    AGGContext context(&image, wxRect(0, 0, 100, 40));
    context.SetFont("Text Test Sans", 18, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false);
    // No fill colour is set before drawing, and the canvas must stay entirely white.
    context.DrawText(wxPoint(5, 5), "Text");
    EXPECT_EQ(CountPixelsNot(image, *wxWHITE), 0);
}
