// The font engine and its families, checked against FreeType read directly:
// sizes, advances and metrics of Debian's DejaVu fonts.
#include "support/FontFixtures.h"
#include "FreeTypeReference.h"
#include "support/TempDir.h"

#include "foundation/ScopedLocale.h"
#include "render/FontEngine.h"
#include "render/FontFamily.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <cmath>
#include <string>

namespace {

// Paths of the DejaVu fonts used below; every test checks the engine against these same files read
// directly.
const std::string kSans = std::string(kDejaVuFolder) + "DejaVuSans.ttf";
const std::string kSansBold = std::string(kDejaVuFolder) + "DejaVuSans-Bold.ttf";
const std::string kSerif = std::string(kDejaVuFolder) + "DejaVuSerif.ttf";
const std::string kSerifBold = std::string(kDejaVuFolder) + "DejaVuSerif-Bold.ttf";
const std::string kMono = std::string(kDejaVuFolder) + "DejaVuSansMono.ttf";
const std::string kSansOblique = std::string(kDejaVuFolder) + "DejaVuSans-Oblique.ttf";

// A missing glyph counts as a zero advance, so a lacking character lowers the sum without failing
// here.
double EngineAdvance(unsigned code)
{
    const FontEngine::Glyph* glyph = GetFontEngine()->GetGlyph(code);
    return glyph ? glyph->advance_x : 0.0;
}

const std::u32string kProbe = U"Hamburgefonstiv";

// Total advance of the text, used as a single number that tells fonts apart.
double EngineAdvance(const std::u32string& text)
{
    double sum = 0.0;
    for (char32_t c : text)
        sum += EngineAdvance(c);
    return sum;
}

// The advances in the engine's current font are those of file at pixelSize
// (and differ from other's, so the check tells the two apart).
void ExpectFontOf(const std::string& file, const std::string& other, unsigned pixelSize)
{
    const FreeTypeFace expected(file, 0, pixelSize);
    const FreeTypeFace wrong(other, 0, pixelSize);
    // Both reference faces must open; otherwise the comparison below means nothing.
    ASSERT_TRUE(expected.IsOk() && wrong.IsOk());
    // If the two fonts gave equal sums, the check could not tell which one the engine had loaded,
    // so the test stops.
    ASSERT_NE(expected.Advance(kProbe), wrong.Advance(kProbe));
    // Exact equality: the engine must use the same hinted advances as the reference face.
    EXPECT_EQ(EngineAdvance(kProbe), expected.Advance(kProbe)) << file;
}

}

// Points become pixels as points × 96 / 72, so 12 pt is 16 px, 9 pt is 12 px, 36 pt is 48 px, and
// 10 pt (13.33) is 13 px.
TEST(FontEngineTest, PointSizesBecomePixelsAt96DotsPerInch)
{
    ASSERT_TRUE(RegisterFontFile(kSans, 0, "Engine Size Sans", false, false));
    const struct
    {
        int points;
        unsigned pixels;
    } cases[] = {{12, 16}, {9, 12}, {10, 13}, {36, 48}};
    for (const auto& c : cases) {
        ASSERT_TRUE(SelectEngineFont("Engine Size Sans", c.points, false, false));
        const FreeTypeFace reference(kSans, 0, c.pixels);
        EXPECT_EQ(EngineAdvance('M'), reference.Advance('M')) << c.points;
        EXPECT_DOUBLE_EQ(GetFontEngine()->GetAscender(), reference.Ascender()) << c.points;
        EXPECT_DOUBLE_EQ(GetFontEngine()->GetDescender(), reference.Descender()) << c.points;
        // The line height is checked as the ascender minus the descender, both taken from the
        // reference.
        EXPECT_DOUBLE_EQ(GetFontEngine()->GetLineHeight(), reference.Ascender() - reference.Descender());
    }
}

TEST(FontEngineTest, GlyphAdvancesAreFreeTypesHintedAdvances)
{
    // Besides ASCII, the text has umlauts, the sharp s, the euro sign, a dash and typographic
    // quotes, so advances are compared beyond one byte.
    const std::u32string text = U"Hamburgefonstiv 0123 ÄÖÜäöüß€ – „Zitat“";
    for (const std::string& file : {kSans, kSerifBold, kMono}) {
        const wxString face = "Advance " + wxString::FromUTF8(file.c_str());
        ASSERT_TRUE(RegisterFontFile(file, 0, face, false, false));
        // 15 points is 20 pixels at 96 dots per inch, the size used for the reference below.
        ASSERT_TRUE(SelectEngineFont(face, 15, false, false));
        const FreeTypeFace reference(file, 0, 20);
        for (char32_t c : text)
            EXPECT_EQ(EngineAdvance(c), reference.Advance(c)) << file << " U+" << std::hex << unsigned(c);
    }
}

TEST(FontEngineTest, UnregisteredFaceKeepsTheCurrentFont)
{
    ASSERT_TRUE(RegisterFontFile(kSerif, 0, "Kept Serif", false, false));
    ASSERT_TRUE(SelectEngineFont("Kept Serif", 12, false, false));
    // A failed selection must leave the serif at 16 px, not take on the requested size or bold
    // style.
    EXPECT_FALSE(SelectEngineFont("Never Registered", 30, true, false));
    ExpectFontOf(kSerif, kSans, 16);
}

TEST(FontEngineTest, MissingStylesFallBackToTheRegularStyleOnly)
{
    ASSERT_TRUE(RegisterFontFile(kSans, 0, "Only Regular", false, false));
    // Only the regular file exists, so a bold request is served by it and matches the regular
    // advances.
    ASSERT_TRUE(SelectEngineFont("Only Regular", 12, true, false));
    ExpectFontOf(kSans, kSansBold, 16);

    // Bold-italic falls back to regular, not to bold or italic.
    ASSERT_TRUE(RegisterFontFile(kSerif, 0, "Three Styles", false, false));
    ASSERT_TRUE(RegisterFontFile(kSansBold, 0, "Three Styles", true, false));
    ASSERT_TRUE(RegisterFontFile(kSansOblique, 0, "Three Styles", false, true));
    ASSERT_TRUE(SelectEngineFont("Three Styles", 12, true, true));
    // Bold-italic matches the serif regular, not the sans bold or oblique.
    ExpectFontOf(kSerif, kSansBold, 16);
    ASSERT_TRUE(SelectEngineFont("Three Styles", 12, true, false));
    // An existing bold variant is used as it is.
    ExpectFontOf(kSansBold, kSerif, 16);
}

TEST(FontEngineTest, StyleWithoutRegularFallbackIsNotSelectable)
{
    ASSERT_TRUE(RegisterFontFile(kSansBold, 0, "Only Bold", true, false));
    ASSERT_TRUE(SelectEngineFont("Only Bold", 12, true, false));
    // Italic has no variant of its own and no regular to fall back on, so it cannot be selected.
    EXPECT_FALSE(SelectEngineFont("Only Bold", 12, false, true));
}

TEST(FontEngineTest, RegisteringAVariantAgainKeepsTheSecondFile)
{
    ASSERT_TRUE(RegisterFontFile(kSans, 0, "Registered Twice", false, false));
    // The second file replaces the first for the same family and style.
    ASSERT_TRUE(RegisterFontFile(kSerif, 0, "Registered Twice", false, false));
    ASSERT_TRUE(SelectEngineFont("Registered Twice", 12, false, false));
    ExpectFontOf(kSerif, kSans, 16);
    EXPECT_NE(GetFontFamilyNames().Index("Registered Twice"), wxNOT_FOUND);
}

TEST(FontEngineTest, FilesThatAreNoFontsAreNotRegistered)
{
    TempDir folder;
    const std::string notAFont = folder.Path("broken.ttf").utf8_string();
    FILE* file = std::fopen(notAFont.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("not a font at all", file);
    std::fclose(file);

    EXPECT_FALSE(RegisterFontFile(notAFont, 0, "Broken Font", false, false));
    EXPECT_FALSE(RegisterFontFile(folder.Path("missing.ttf"), 0, "Broken Font", false, false));
    // The single-face file has no face at index 1, and a negative index is rejected too.
    EXPECT_FALSE(RegisterFontFile(kSans, 1, "Broken Font", false, false));
    EXPECT_FALSE(RegisterFontFile(kSans, -1, "Broken Font", false, false));
    EXPECT_FALSE(SelectEngineFont("Broken Font", 12, false, false));
    // Failed registrations leave no family name behind.
    EXPECT_EQ(GetFontFamilyNames().Index("Broken Font"), wxNOT_FOUND);
}

TEST(FontEngineTest, FontsHeldInMemoryAreSelectableByTheirFace)
{
    // Static, so the bytes live until the program ends, however long the engine keeps using them.
    static const std::string bytes = ReadFileBytes(kSerifBold);
    ASSERT_FALSE(bytes.empty());
    ASSERT_TRUE(RegisterFontData(bytes.data(), bytes.size(), 0, "Memory Face", true, true));
    ASSERT_TRUE(RegisterFontFile(kSans, 0, "Other Face", false, false));
    ASSERT_TRUE(SelectEngineFont("Other Face", 12, false, false));
    ASSERT_TRUE(SelectEngineFont("Memory Face", 12, true, true));
    ExpectFontOf(kSerifBold, kSans, 16);
    // The face stays open in the engine under its registration key.
    ASSERT_TRUE(SelectEngineFont("Other Face", 12, false, false));
    // The face is also reachable by its key, family name plus style marks, without going through
    // the family.
    ASSERT_TRUE(GetFontEngine()->LoadFont("Memory Face*bold*italic", 0, 16, nullptr, 0));
    ExpectFontOf(kSerifBold, kSans, 16);
    // Registering without data fails.
    EXPECT_FALSE(RegisterFontData(nullptr, 0, 0, "Memory Face", false, false));
}

TEST(FontEngineTest, FontsHeldInMemoryAreOpenedAgainAfterTheirFaceWasClosed)
{
    static const std::string bytes = ReadFileBytes(kSerif);
    ASSERT_TRUE(RegisterFontData(bytes.data(), bytes.size(), 0, "Evicted Face", false, false));
    // Every registration opens a face under a key of its own; beyond the
    // engine's limit the oldest faces are closed.
    for (unsigned i = 0; i <= FontEngine::kMaxFaces; ++i)
        ASSERT_TRUE(RegisterFontData(bytes.data(), bytes.size(), 0, wxString::Format("Filler %u", i), false, false));
    // The first face was closed, so loading by its key alone fails.
    EXPECT_FALSE(GetFontEngine()->LoadFont("Evicted Face", 0, 16, nullptr, 0));
    // Selecting the family opens the face again from the registered bytes.
    ASSERT_TRUE(SelectEngineFont("Evicted Face", 12, false, false));
    ExpectFontOf(kSerif, kSans, 16);
}

TEST(FontEngineTest, StylesInOneCollectionFileStayApart)
{
    TempDir folder;
    const std::string collection = folder.Path("DejaVuSansFamily.ttc").utf8_string();
    ASSERT_TRUE(WriteFontCollection({kSans, kSansBold}, collection));
    // Index 1 of the collection is the bold face, so the two registrations below name different
    // faces of one file.
    ASSERT_STREQ(FreeTypeFace(collection, 1, 16).StyleName(), "Bold");

    ASSERT_TRUE(RegisterFontFile(collection, 0, "Collected", false, false));
    ASSERT_TRUE(RegisterFontFile(collection, 1, "Collected", true, false));
    ASSERT_TRUE(SelectEngineFont("Collected", 12, false, false));
    ExpectFontOf(kSans, kSansBold, 16);
    ASSERT_TRUE(SelectEngineFont("Collected", 12, true, false));
    ExpectFontOf(kSansBold, kSans, 16);
    // Switching back to regular checks that the faces did not end up sharing one opened face.
    ASSERT_TRUE(SelectEngineFont("Collected", 12, false, false));
    ExpectFontOf(kSans, kSansBold, 16);
}

TEST(FontEngineTest, CharactersTheFontLacksHaveNoGlyph)
{
    ASSERT_TRUE(RegisterFontFile(kSans, 0, "Lacking Sans", false, false));
    ASSERT_TRUE(SelectEngineFont("Lacking Sans", 12, false, false));
    const FreeTypeFace reference(kSans, 0, 16);
    // Code points without a glyph in DejaVu Sans, confirmed against the reference just below;
    // 0xFFFE is the one after the replacement character.
    for (unsigned code : {0x4E00u, 0xE000u, 0xFFFDu + 1}) {
        ASSERT_FALSE(reference.HasGlyph(code));
        EXPECT_EQ(GetFontEngine()->GetGlyph(code), nullptr) << std::hex << code;
    }
    EXPECT_NE(GetFontEngine()->GetGlyph('A'), nullptr);
}

TEST(FontEngineTest, CharactersBeyondSixteenBitsKeepTheirOwnGlyphs)
{
    const FreeTypeFace reference(kSans, 0, 16);
    // A character beyond 16 bits that the font has, whose lower 16 bits
    // name a character it lacks.
    unsigned code = 0x10000;
    // Searches the range above 16 bits for a code point the font has whose lower 16 bits name one
    // it lacks; the first match is used.
    while (code < 0x20000 && !(reference.HasGlyph(code) && !reference.HasGlyph(code & 0xFFFF)))
        ++code;
    ASSERT_LT(code, 0x20000u);

    ASSERT_TRUE(RegisterFontFile(kSans, 0, "Wide Sans", false, false));
    ASSERT_TRUE(SelectEngineFont("Wide Sans", 12, false, false));
    // Checked both before and after the wide glyph is loaded, so a glyph filed under the lower 16
    // bits would show up here.
    EXPECT_EQ(GetFontEngine()->GetGlyph(code & 0xFFFF), nullptr);
    const FontEngine::Glyph* glyph = GetFontEngine()->GetGlyph(code);
    ASSERT_NE(glyph, nullptr) << std::hex << code;
    EXPECT_EQ(glyph->advance_x, reference.Advance(code));
    EXPECT_EQ(GetFontEngine()->GetGlyph(code & 0xFFFF), nullptr);
}

TEST(FontEngineTest, NoGlyphsWithoutACurrentFace)
{
    // A fresh engine with no face loaded.
    FontEngine engine;
    EXPECT_FALSE(engine.HasFont());
    EXPECT_EQ(engine.GetGlyph('A'), nullptr);
    // No face means a line height of zero.
    EXPECT_EQ(engine.GetLineHeight(), 0.0);
    // A load that fails still leaves the engine with no face.
    EXPECT_FALSE(engine.LoadFont("/nowhere/font.ttf", 0, 16, nullptr, 0));
    EXPECT_EQ(engine.GetGlyph('A'), nullptr);
}

// AGG's glyph cache holds 100 faces and sizes and drops its oldest with an
// overlapping copy (the address sanitizer stops there); the engine starts
// afresh before, and every size keeps drawing with its own glyphs.
TEST(FontEngineTest, ManySizesOnOneThreadKeepTheirGlyphs)
{
    FontEngine engine;
    auto expectSize = [&engine](unsigned pixels) {
        ASSERT_TRUE(engine.LoadFont(kSans, 0, pixels, nullptr, 0));
        const FontEngine::Glyph* glyph = engine.GetGlyph('M');
        ASSERT_NE(glyph, nullptr) << pixels;
        EXPECT_EQ(glyph->advance_x, FreeTypeFace(kSans, 0, pixels).Advance('M')) << pixels;
    };
    // 150 sizes, more than the 100 the cache holds, so older entries must be dropped along the
    // way.
    for (unsigned pixels = 1; pixels <= 150; ++pixels)
        expectSize(pixels);
    // Sizes from early, late and the middle of the run, loaded again after they were dropped, must
    // still give their own advances.
    for (unsigned pixels : {16u, 149u, 3u})
        expectSize(pixels);
}

// Font paths are file names, not texts of the locale: a folder named with
// umlauts works in the "C" locale too.
TEST(FontEngineTest, FontsInFoldersWithUmlautsLoadInTheCLocale)
{
    TempDir folder;
    // The folder name is given as UTF-8 bytes, so it does not depend on the locale.
    const wxString fonts = folder.Path(wxString::FromUTF8("Schriftarten \xc3\xa4\xc3\xb6\xc3\xbc"));
    ASSERT_TRUE(wxFileName::Mkdir(fonts));
    const wxString copy = fonts + "/DejaVuSans.ttf";
    ASSERT_TRUE(wxCopyFile(kSans, copy));

    // From here the C locale is set, so the path must not be turned into bytes through the locale.
    ScopedLocale plain(LC_ALL, "C");
    ASSERT_TRUE(RegisterFontFile(copy, 0, "Umlaut Folder Sans", false, false));
    ASSERT_TRUE(SelectEngineFont("Umlaut Folder Sans", 12, false, false));
    // The copy in that folder is DejaVu Sans, checked against the serif so the two stay apart.
    ExpectFontOf(kSans, kSerif, 16);
}
