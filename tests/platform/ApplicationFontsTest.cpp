#include "platform/ApplicationFonts.h"

#include "support/FontFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <string>

namespace {

// Whether fontconfig's current configuration has a font of the family.
bool FontconfigKnows(const char* family)
{
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

}

TEST(ApplicationFontsTest, FontsOfTheFolderBecomeKnownToFontconfig)
{
    TempDir folder;
    ASSERT_TRUE(WriteRenamedFont(std::string(kDejaVuFolder) + "DejaVuSerif.ttf",
                                 folder.Path("Tenant.ttf").utf8_string(), "DejaVu Serif", "Lorvu Serifa"));
    ASSERT_FALSE(FontconfigKnows("Lorvu Serifa"));
    // Given with a detour through the parent folder; added once.
    const wxString detour = folder.GetPath() + "/../" + folder.GetPath().AfterLast('/');
    EXPECT_TRUE(AddApplicationFontFolder(detour));
    EXPECT_TRUE(AddApplicationFontFolder(folder.GetPath()));
    EXPECT_TRUE(FontconfigKnows("Lorvu Serifa"));
}

TEST(ApplicationFontsTest, MissingFoldersAreRefused)
{
    TempDir folder;
    EXPECT_FALSE(AddApplicationFontFolder(folder.Path("missing")));
    EXPECT_FALSE(AddApplicationFontFolder(""));
    // A folder fontconfig scans already is accepted as it is.
    EXPECT_TRUE(AddApplicationFontFolder(kDejaVuFolder));
}
