// The font registry with Debian's DejaVu fonts as the tenant's fonts: which
// definitions are registered, aliases, variants, the default font and the
// resolution conversions (the virtual display runs at 96 dpi). The checks
// that need the installed faces not yet enumerated run in a fresh process.
#include "FreeTypeReference.h"
#include "support/FontFixtures.h"
#include "support/FreshProcess.h"
#include "support/TempDir.h"

#include "render/AGGContext.h"
#include "render/FontDefinitionList.h"
#include "render/FontEngine.h"
#include "render/FontInfo.h"
#include "render/FontRegistry.h"
#include "render/SystemFontInfo.h"

#include <gtest/gtest.h>

#include <wx/fontenum.h>
#include <wx/image.h>

#include <iostream>
#include <memory>

namespace {

// Folder of the DejaVu files; the bare file names of the suite's definitions are looked up here,
// and the folder added after it is its parent.
const wxString kDejaVu = "/usr/share/fonts/truetype/dejavu";

// One row of a font definition: the face it registers, its bold and italic flags, and the file
// that holds the variant.
struct Definition
{
    const char* face;
    bool bold;
    bool italic;
    const char* file;
};

std::unique_ptr<FontDefinitionList> Definitions(std::initializer_list<Definition> definitions)
{
    // DeleteContents(true) makes the list delete the appended definitions along with itself, so
    // callers only hold the unique_ptr.
    auto list = std::make_unique<FontDefinitionList>();
    list->DeleteContents(true);
    for (const Definition& d : definitions)
        list->Append(new FontDefinition(d.face, d.bold, d.italic, d.file, 0));
    return list;
}

// The aliases of the tests; the mappings live as long as the process.
FontMappingMap& Mappings()
{
    static FontMappingMap mappings;
    static FontMapping alias150("DejaVu Serif", 150);
    // Chain 1 reaches a registered face after three hops, and the test expects it to resolve.
    static FontMapping chain1("Chain 2", 100), chain2("Chain 3", 100), chain3("DejaVu Sans", 100);
    // The Long chain needs four hops to reach a registered face, and the test expects it to find
    // no font.
    static FontMapping long1("Long 2", 100), long2("Long 3", 100), long3("Long 4", 100), long4("DejaVu Sans", 100);
    static FontMapping shadowed("DejaVu Serif", 100);
    mappings["Alias 150"] = &alias150;
    mappings["Chain 1"] = &chain1;
    mappings["Chain 2"] = &chain2;
    mappings["Chain 3"] = &chain3;
    mappings["Long 1"] = &long1;
    mappings["Long 2"] = &long2;
    mappings["Long 3"] = &long3;
    mappings["Long 4"] = &long4;
    // An alias named like a registered face, which the registered face must override.
    mappings["DejaVu Sans"] = &shadowed;
    return mappings;
}

class FontRegistryGuiTest : public testing::Test
{
protected:
    // Runs once for the whole suite, so every test below sees this one registration. The folders
    // are set before RegisterFonts so the bare file names can be found. The definition list is
    // static, so it stays alive after set-up.
    static void SetUpTestSuite()
    {
        wxArrayString folders;
        folders.Add(kDejaVu);
        folders.Add("/usr/share/fonts/truetype");
        SetFontFolders(folders);
        static std::unique_ptr<FontDefinitionList> definitions = Definitions({
            {"DejaVu Sans", false, false, "DejaVuSans.ttf"},
            {"DejaVu Sans", true, false, "DejaVuSans-Bold.ttf"},
            {"DejaVu Serif", false, false, "DejaVuSerif.ttf"},
            {"DejaVu Serif", true, false, "DejaVuSerif-Bold.ttf"},
            {"DejaVu Serif", false, true, "DejaVuSerif-Italic.ttf"},
            {"DejaVu Sans Mono", true, false, "DejaVuSansMono-Bold.ttf"},
            {"DejaVu Sans Mono", false, true, "DejaVuSansMono-Oblique.ttf"},
            // An installed face drawn from another face's file.
            {"DejaVu Math TeX Gyre", false, false, "DejaVuSerif.ttf"},
            // Skipped although their faces are installed and the files lie
            // in a font folder: a path instead of a bare file name, a file
            // that does not exist. Skipped as well: a face not installed.
            {"DejaVu Sans Mono", false, false, "../dejavu/DejaVuSansMono.ttf"},
            {"DejaVu Serif", true, true, "dejavu/DejaVuSerif-BoldItalic.ttf"},
            {"DejaVu Sans", false, true, "missing.ttf"},
            {"Never Installed Face", false, false, "DejaVuSans.ttf"},
        });
        RegisterFonts(*definitions, Mappings());
    }
};

// Renders a font as "face size weight style", e.g. "DejaVu Serif 15 400 90", or "none" for no
// font.
wxString Describe(const wxFont* font)
{
    if (!font)
        return "none";
    return wxString::Format("%s %d %d %d", font->GetFaceName(), font->GetPointSize(), int(font->GetWeight()),
                            int(font->GetStyle()));
}

wxString Find(int size, int style, int weight, const wxString& face)
{
    return Describe(FindRegisteredFont(size, wxFONTFAMILY_DEFAULT, style, weight, false, face));
}

}

TEST_F(FontRegistryGuiTest, OffersOnlyTheRegisteredFaces)
{
    const wxArrayString& faces = GetFontFaceNames();
    // The four registered faces, in name order; the face that is not installed is left out.
    ASSERT_EQ(faces.size(), 4u);
    EXPECT_EQ(faces[0], "DejaVu Math TeX Gyre");
    EXPECT_EQ(faces[1], "DejaVu Sans");
    EXPECT_EQ(faces[2], "DejaVu Sans Mono");
    EXPECT_EQ(faces[3], "DejaVu Serif");
    EXPECT_EQ(FindFontInfo("Never Installed Face"), nullptr);

    // The variants with a path or a missing file are not registered.
    FontInfo* serif = FindFontInfo("DejaVu Serif");
    ASSERT_NE(serif, nullptr);
    EXPECT_TRUE(serif->HasRegular() && serif->HasBold() && serif->HasItalic());
    EXPECT_FALSE(serif->HasBoldItalic());
    FontInfo* mono = FindFontInfo("DejaVu Sans Mono");
    ASSERT_NE(mono, nullptr);
    EXPECT_TRUE(mono->HasBold() && mono->HasItalic());
    // The only regular row for the mono face named its file by a path, so the face has no regular
    // variant.
    EXPECT_FALSE(mono->HasRegular());
    FontInfo* sans = FindFontInfo("DejaVu Sans");
    ASSERT_NE(sans, nullptr);
    EXPECT_TRUE(sans->HasRegular() && sans->HasBold());
    EXPECT_FALSE(sans->HasItalic());
    // MapFontFace returns a name it does not know unchanged.
    EXPECT_EQ(MapFontFace("DejaVu Serif"), "DejaVu Serif");
    EXPECT_EQ(MapFontFace("Something Else"), "Something Else");
}

TEST_F(FontRegistryGuiTest, FindsFontsThroughAliasesAndVariants)
{
    // The alias scales by 150 percent: a request for 10 points gives 15 points of DejaVu Serif.
    EXPECT_EQ(Find(10, 90, 400, "Alias 150"), "DejaVu Serif 15 400 90");
    EXPECT_EQ(Find(10, 90, 400, "Chain 1"), "DejaVu Sans 10 400 90");
    EXPECT_EQ(Find(10, 90, 400, "Long 1"), "none");
    // A registered face wins over an alias of the same name.
    EXPECT_EQ(Find(11, 90, 400, "DejaVu Sans"), "DejaVu Sans 11 400 90");
    // The math face has only a regular variant, so a bold request comes back at weight 400.
    EXPECT_EQ(Find(12, 90, 700, "DejaVu Math TeX Gyre"), "DejaVu Math TeX Gyre 12 400 90");
    // Neither face has bold-italic. A bold-italic request falls back to the italic variant at
    // weight 400 with style 93.
    EXPECT_EQ(Find(12, 93, 700, "DejaVu Sans Mono"), "DejaVu Sans Mono 12 400 93");
    EXPECT_EQ(Find(12, 93, 700, "DejaVu Serif"), "DejaVu Serif 12 400 93");
    // Sizes of zero or below are raised to 1 point.
    EXPECT_EQ(Find(0, 90, 400, "DejaVu Serif"), "DejaVu Serif 1 400 90");
    EXPECT_EQ(Find(-4, 90, 400, "DejaVu Serif"), "DejaVu Serif 1 400 90");
    EXPECT_EQ(Find(12, 90, 400, "Unknown Face"), "none");
}

TEST_F(FontRegistryGuiTest, DefaultFontAndMadeFonts)
{
    EXPECT_FALSE(SetDefaultFont("Unknown Face", 12));
    ASSERT_TRUE(SetDefaultFont("DejaVu Serif", 14));
    EXPECT_FALSE(SetDefaultFont("Unknown Face", 20));
    EXPECT_EQ(GetDefaultFont().GetFaceName(), "DejaVu Serif");
    EXPECT_EQ(GetDefaultFont().GetPointSize(), 14);

    // An unknown face falls back to the default face but keeps the requested size.
    const wxFont unknown = MakeFont(20, wxFONTFAMILY_DEFAULT, 90, 700, false, "Unknown Face");
    EXPECT_EQ(unknown.GetFaceName(), "DejaVu Serif");
    EXPECT_EQ(unknown.GetPointSize(), 20);
    const wxFont known = MakeFont(9, wxFONTFAMILY_DEFAULT, 90, 700, false, "DejaVu Sans");
    EXPECT_EQ(known.GetFaceName(), "DejaVu Sans");
    EXPECT_EQ(known.GetWeight(), wxFONTWEIGHT_BOLD);

    // The default line height starts at 80. It is set back to 80 afterwards because every test
    // shares the process state.
    EXPECT_EQ(GetDefaultLineHeight(), 80);
    SetDefaultLineHeight(120);
    EXPECT_EQ(GetDefaultLineHeight(), 120);
    SetDefaultLineHeight(80);
    EXPECT_GT(DefaultFontTextExtent().x, 0);
}

TEST_F(FontRegistryGuiTest, RegisteredFontsDrawAntiAliasedInTheirStyle)
{
    wxImage image(10, 10);
    AGGContext context(&image, wxRect(0, 0, 10, 10));
    context.SetWxFont(MakeFont(12, wxFONTFAMILY_DEFAULT, 90, 700, false, "DejaVu Sans"));
    // 12 points at the 96 dpi display is 16 pixels (12 × 96 / 72), so the bold reference face is
    // opened at 16 pixels. The width must equal FreeType's rounded hinted advance.
    const FreeTypeFace bold(std::string(kDejaVuFolder) + "DejaVuSans-Bold.ttf", 0, 16);
    int width = 0;
    context.GetTextExtent("Hamburg", &width, nullptr);
    EXPECT_EQ(width, std::lround(bold.Advance(U"Hamburg")));
}

TEST_F(FontRegistryGuiTest, ResolutionsOfTheNinetySixDpiDisplay)
{
    EXPECT_EQ(GetScreenDPI(), 96);
    EXPECT_EQ(ScreenToDPI(96, 300), 300);
    EXPECT_EQ(DPIToScreen(300, 300), 96);
    EXPECT_EQ(GetEngineDPI(), 96);
    EXPECT_EQ(GetFontDPI(), 72);
    // 12 × 96 / 72 = 16 pixels at the default font resolution of 72.
    EXPECT_EQ(PointsToPixels(12), 16);
    const wxFont font = MakeFont(12, wxFONTFAMILY_DEFAULT, 90, 400, false, "DejaVu Sans");
    EXPECT_EQ(ScaleFontForScreen(font).GetPointSize(), 16);
    // With the font resolution equal to the screen's, points equal pixels; 72 is restored for the
    // other tests.
    SetFontDPI(96);
    EXPECT_EQ(PointsToPixels(12), 12);
    SetFontDPI(72);
    EXPECT_EQ(CachedBrush(*wxRED, 100).GetColour(), *wxRED);
    // Two requests with the same colour and value give the same brush.
    EXPECT_TRUE(CachedBrush(*wxRED, 100).IsSameAs(CachedBrush(*wxRED, 100)));
    EXPECT_EQ(CachedPen(*wxBLUE, 3, 100).GetWidth(), 3);
}

namespace {

// Before any registration every installed face is offered as it is, and the
// default font is the first of them at 12 points.
bool OffersInstalledFacesBeforeRegistration()
{
    const wxFont font = GetDefaultFont();
    const wxArrayString& faces = GetFontFaceNames();
    const wxArrayString installed = wxFontEnumerator::GetFacenames();
    FontInfo* info = FindFontInfo("DejaVu Sans");
    // Printed so a failing child process shows what it saw.
    std::cerr << "faces " << faces.size() << ", default " << font.GetFaceName() << " " << font.GetPointSize() << "\n";
    // Before registration each face is a SystemFontInfo that names its own face for the bold
    // variant.
    return !faces.empty() && faces.size() <= installed.size() && faces.Index("DejaVu Sans") != wxNOT_FOUND &&
           dynamic_cast<SystemFontInfo*>(info) && info->GetBoldName() == "DejaVu Sans" &&
           font.GetFaceName() == faces[0] && font.GetPointSize() == 12;
}

// Fonts in a folder of their own become installed faces before the faces
// are enumerated, so their definitions register.
bool RegistersFontsFromTheirOwnFolder()
{
    TempDir folder;
    const std::string dejaVu = kDejaVuFolder;
    // Copies the DejaVu files under new face names; a failed write fails the check.
    if (!WriteRenamedFont(dejaVu + "DejaVuSans.ttf", folder.Path("LorvuTesta.ttf").utf8_string(), "DejaVu Sans",
                          "Lorvu Testa") ||
        !WriteRenamedFont(dejaVu + "DejaVuSans-Bold.ttf", folder.Path("LorvuxBold.ttf").utf8_string(),
                          "DejaVu Sans", "Lorvux bold"))
        return false;
    // The temporary folder is the only font folder. It is set before RegisterFonts, so its files
    // are installed before the faces are enumerated.
    SetFontFolders(wxArrayString{1, &folder.GetPath()});
    std::unique_ptr<FontDefinitionList> definitions = Definitions({
        {"Lorvu Testa", false, false, "LorvuTesta.ttf"},
        {"Lorvux", true, false, "LorvuxBold.ttf"},
    });
    RegisterFonts(*definitions, FontMappingMap());
    const wxArrayString& faces = GetFontFaceNames();
    FontInfo* bold = FindFontInfo("Lorvux");
    const wxFont font = MakeFont(12, wxFONTFAMILY_DEFAULT, 90, 400, false, "Lorvu Testa");
    std::cerr << "faces " << wxJoin(faces, ',') << ", font " << font.GetFaceName() << "\n";
    // The bold-only face "Lorvux" is installed as "Lorvux bold". MapFontFace maps that installed
    // name back to the registered face.
    return faces.size() == 2 && faces[0] == "Lorvu Testa" && faces[1] == "Lorvux" && bold &&
           bold->GetBoldName() == "Lorvux bold" && !bold->HasRegular() && MapFontFace("Lorvux bold") == "Lorvux" &&
           font.GetFaceName() == "Lorvu Testa" &&
           wxFontEnumerator::GetFacenames().Index("Lorvu Testa") != wxNOT_FOUND;
}

}

TEST(FontRegistryFreshGuiTest, OffersInstalledFacesBeforeAnyRegistration)
{
    EXPECT_IN_FRESH_PROCESS(OffersInstalledFacesBeforeRegistration());
}

TEST(FontRegistryFreshGuiTest, FontsInTheTenantsFolderBecomeInstalledFaces)
{
    EXPECT_IN_FRESH_PROCESS(RegistersFontsFromTheirOwnFolder());
}
