#include "platform/PlatformFactories.h"

#include "platform/CDWriter.h"
#include "platform/SpellChecker.h"

#include <gtest/gtest.h>
#include <wx/string.h>

TEST(PlatformFactoriesTest, RecognisesPictureFileNames)
{
    struct Case
    {
        const char* name;
        bool picture;
    };
    const Case cases[] = {
        {"Photo.JPEG", true},   {"scan.tiff", true},     {"a.gif", false},      {"urlaub.jpg", true},
        {"URLAUB.JPG", true},   {"bild.jpe", true},      {"bild.png", true},    {"bild.Tif", true},
        {"bild.jpg.txt", false}, {"jpg", false},         {"bild.pn", false},    {"bild.bmp", false},
        {".png", true},         {"ordner.tiff.bak", true}, {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsImageFile(c.name), c.picture) << c.name;
}

TEST(PlatformFactoriesTest, SpellCheckerIsOneObjectForTheProcess)
{
    InitPlatform();
    SpellChecker* checker = GetSpellChecker();
    ASSERT_NE(checker, nullptr);
    EXPECT_EQ(GetSpellChecker(), checker);
    EXPECT_TRUE(checker->IsKindOf(wxCLASSINFO(SpellChecker)));
    EXPECT_EQ(wxString(checker->GetClassInfo()->GetClassName()), "HunspellSpellChecker");
    // Not creatable by class name.
    EXPECT_EQ(wxCreateDynamicObject("HunspellSpellChecker"), nullptr);
    EXPECT_TRUE(checker->IsCorrect(wxString::FromUTF8("Fotobücher")));
}

TEST(PlatformFactoriesTest, DiscWriterIsAlwaysOffered)
{
    EXPECT_TRUE(IsCDWriterAvailable());
    // No drive on this address: the writer still exists and says so.
    setenv("LORVANTA_BURN_DRIVE", "/dev/lorvanta-no-such-drive", 1);
    std::unique_ptr<CDWriter> writer = CreateCDWriter();
    ASSERT_NE(writer, nullptr);
    EXPECT_EQ(writer->GetMediaState(), CDWriter::kNoBurner);
}
