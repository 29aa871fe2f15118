/*
 * Tests ResourceStore against a small zipped archive built for each test, and the program-wide
 * ResourceRegistry against the program's own archive. The store decodes a named picture on first
 * request and caches the bitmap by name; every picture it cannot produce shares one blank 32 x 32
 * bitmap. The registry changes the working folder and reads its archive once per process. Each
 * registry check therefore runs in a fresh process, through helpers that return false instead of
 * asserting and print what they saw to stderr.
 */
#include "catalogue/DataFile.h"
#include "catalogue/Mandant.h"
#include "catalogue/ResourceRegistry.h"
#include "catalogue/ResourceStore.h"
#include "foundation/ObjectDirectory.h"
#include "render/AGGSVGBorderShape.h"
#include "render/EllipseShape.h"
#include "render/FontRegistry.h"
#include "support/FontFixtures.h"
#include "support/FreshProcess.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/ZipFixture.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <iostream>
#include <memory>
#include <string>

namespace {
// The names cover each bitmap path: a good picture, a second name for the same file, a file absent
// from the archive, a file whose bytes do not decode, and an empty path.
const char* const kDescription = R"(<Resources>
  <Images>
    <Image name="rot">images/rot.png</Image>
    <Image name="auch-rot">images/rot.png</Image>
    <Image name="fehlt">images/fehlt.png</Image>
    <Image name="kaputt">images/kaputt.png</Image>
    <Image name="leer"></Image>
  </Images>
</Resources>)";

// A 3 x 2 PNG filled with one colour, made by the toolkit's own encoder.
std::string PngBytes(const wxColour& colour)
{
    wxImage image(3, 2);
    image.SetRGB(wxRect(0, 0, 3, 2), colour.Red(), colour.Green(), colour.Blue());
    wxMemoryOutputStream stream;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
    // returning void.
    EXPECT_TRUE(image.SaveFile(stream, wxBITMAP_TYPE_PNG));
    std::string bytes(stream.GetLength(), '\0');
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

class ResourceStoreGuiTest : public testing::Test
{
protected:
    ResourceStoreGuiTest()
    {
        // m_folder and m_store are built before this body runs. The archive is therefore written
        // after the store is constructed, but before any test asks it for a picture. No origin.db
        // is written.
        WriteZip(m_folder.Path("resource.db"), {{"resource.xml", kDescription},
                                                {"images/rot.png", PngBytes(*wxRED)},
                                                {"images/kaputt.png", "\x89PNG\r\n\x1a\nnicht wirklich"}});
    }

    // Declared before m_store, so the folder exists when m_store's paths are taken from it.
    TempDir m_folder;
    ResourceStore m_store{m_folder.Path("resource.db"), m_folder.Path("origin.db")};
};

// The resource shapes reach the object directory, replacing a shape of the same name.
bool ShapesAreRegistered()
{
    // Static, so the pointer handed to ObjectDirectory stays valid after this function returns.
    static EllipseShape builtIn;
    ObjectDirectory::Register("shape", "welle", &builtIn);
    // Registering the built-in shape first lets the check see whether the resource shape replaced
    // it.
    ResourceRegistry::RegisterResourceShapes();
    wxObject* wave = ObjectDirectory::Find("shape", "welle", wxCLASSINFO(Shape));
    // rahmen-gold is expected to be registered as an AGGSVGBorderShape, and sonne must not be
    // registered at all.
    return wave && wave != &builtIn && ObjectDirectory::Find("shape", "rahmen-gold", wxCLASSINFO(AGGSVGBorderShape)) &&
           ObjectDirectory::Find("shape", "rahmen-linie", wxCLASSINFO(Shape)) &&
           !ObjectDirectory::Find("shape", "sonne", wxCLASSINFO(Shape));
}

// A program folder whose archive names a face that only its tenant's font
// folder holds, an alias of it and the default font.
const char* const kFontsDescription = R"(<Resources>
  <Fonts defaultName="Lorvu Testa" defaultSize="14" guiName="Lorvu Testa" guiSize="9">
    <Font bold="false" italic="false" filename="LorvuTesta.ttf" index="0">Lorvu Testa</Font>
    <Font bold="false" italic="false" filename="Fehlt.ttf" index="0">Lorvu Fehlt</Font>
  </Fonts>
  <FontMappings><FontMapping alias="Arial" font="Lorvu Testa" scale="150"/></FontMappings>
</Resources>)";

bool TenantFontsAreRegisteredFromTheirFolder()
{
    TempDir root;
    const wxString program = root.Path("program");
    const wxString fonts = root.Path("Resources/Fonts");
    // Any setup failure returns false before the registry is touched. The fonts folder sits beside
    // program, matching the ../Resources/Fonts path that the registry resolves from the working
    // folder. The copied face is renamed so that Lorvu Testa can only come from that folder.
    if (!wxFileName::Mkdir(program, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL) ||
        !wxFileName::Mkdir(fonts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL) ||
        !WriteZip(program + "/resource.db", {{"resource.xml", kFontsDescription}}) ||
        !WriteRenamedFont(std::string(kDejaVuFolder) + "DejaVuSans.ttf", (fonts + "/LorvuTesta.ttf").utf8_string(),
                          "DejaVu Sans", "Lorvu Testa") ||
        !wxSetWorkingDirectory(program))
        return false;
    ResourceRegistry::RegisterResourceFonts();
    const wxArrayString& faces = GetFontFaceNames();
    const wxFont defaultFont = GetDefaultFont();
    const wxFont alias = MakeFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Arial");
    std::cerr << "faces " << wxJoin(faces, ',') << ", default " << defaultFont.GetFaceName() << " "
              << defaultFont.GetPointSize() << ", alias " << alias.GetFaceName() << " " << alias.GetPointSize()
              << "\n";
    // Lorvu Fehlt has no file, so only one face is expected. The alias scales by 150 per cent,
    // turning the requested size 10 into 15, while the default font keeps its size 14.
    return faces.size() == 1 && faces[0] == "Lorvu Testa" && defaultFont.GetFaceName() == "Lorvu Testa" &&
           defaultFont.GetPointSize() == 14 && alias.GetFaceName() == "Lorvu Testa" && alias.GetPointSize() == 15;
}

// The demo tenant sets its calendars' faces in its DejaVu fonts, bold where
// the calendar asks for it; a face it does not know falls back to its default
// font.
bool DemoCalendarFacesAreDejaVu()
{
    // The demo archive in the build's program folder supplies the fonts and aliases.
    if (!wxSetWorkingDirectory(BinaryPath("program")))
        return false;
    ResourceRegistry::RegisterResourceFonts();
    // The last case names a face the demo does not know. It is expected to fall back to the
    // default face at normal weight, even though bold was asked for.
    const struct {
        const char* face;
        wxFontWeight weight;
        const char* expectedFace;
        wxFontWeight expectedWeight;
    } cases[] = {
        {"Verdana", wxFONTWEIGHT_NORMAL, "DejaVu Sans", wxFONTWEIGHT_NORMAL},
        {"Verdana", wxFONTWEIGHT_BOLD, "DejaVu Sans", wxFONTWEIGHT_BOLD},
        {"Georgia", wxFONTWEIGHT_BOLD, "DejaVu Serif", wxFONTWEIGHT_BOLD},
        {"Trebuchet MS", wxFONTWEIGHT_BOLD, "DejaVu Sans", wxFONTWEIGHT_BOLD},
        {"Trebuchet MS", wxFONTWEIGHT_NORMAL, "DejaVu Sans", wxFONTWEIGHT_NORMAL},
        {"montaukproreg", wxFONTWEIGHT_BOLD, "DejaVu Sans", wxFONTWEIGHT_NORMAL},
    };
    bool all = true;
    for (const auto& c : cases) {
        const wxFont font = MakeFont(20, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, c.weight, false, c.face);
        std::cerr << c.face << " " << int(c.weight) << ": " << font.GetFaceName() << " " << int(font.GetWeight())
                  << " " << font.GetPointSize() << "\n";
        // Every case also requires the requested size 20 to come through unchanged.
        all = all && font.GetFaceName() == c.expectedFace && font.GetWeight() == c.expectedWeight &&
              font.GetPointSize() == 20;
    }
    return all;
}

bool RegistryReadsTheArchiveBesideIt()
{
    TempDir folder;
    if (!wxCopyFile(BinaryPath("program/resource.db"), folder.Path("resource.db")))
        return false;
    // origin.db holds a tab-separated id and origin, which the registry is expected to report as
    // the tenant's id 4711 and origin shopA.
    wxFile(folder.Path("origin.db"), wxFile::write).Write("4711\tshopA\n");
    if (!wxSetWorkingDirectory(folder.GetPath()))
        return false;
    const Mandant* tenant = ResourceRegistry::GetTenant();
    // An unknown name yields the blank bitmap, so head must differ from it.
    return ResourceRegistry::IsComplete() && tenant && tenant->GetId() == 4711 && tenant->GetOrigin() == "shopA" &&
           ResourceRegistry::GetString("barcode") == "Lorvanta Demo" &&
           ResourceRegistry::GetBitmap("head") != ResourceRegistry::GetBitmap("no-such-picture") &&
           ResourceRegistry::GetBitmap("head")->GetWidth() == 220 && ResourceRegistry::GetAppIcon(0) &&
           ResourceRegistry::GetCountryNames().GetCount() == 4 && ResourceRegistry::GetShapeNames().GetCount() == 3 &&
           ShapesAreRegistered();
}
}

TEST_F(ResourceStoreGuiTest, DecodesBitmapsOnceAndCachesThemByName)
{
    wxBitmap* red = m_store.GetBitmap("rot");
    ASSERT_TRUE(red->IsOk());
    EXPECT_EQ(red->GetWidth(), 3);
    EXPECT_EQ(red->GetHeight(), 2);
    const wxImage pixels = red->ConvertToImage();
    EXPECT_EQ(pixels.GetRed(1, 1), 255);
    EXPECT_EQ(pixels.GetGreen(1, 1), 0);
    // A second request returns the same pointer, so the picture is decoded only once.
    EXPECT_EQ(m_store.GetBitmap("rot"), red);
    wxBitmap* alsoRed = m_store.GetBitmap("auch-rot");
    EXPECT_NE(alsoRed, red) << "two names of one picture are two bitmaps";
    EXPECT_EQ(alsoRed->GetWidth(), 3);
}

TEST_F(ResourceStoreGuiTest, MissingPicturesShareTheBlankBitmap)
{
    // An unknown name gives the blank bitmap, which is 32 x 32 and black at its centre.
    wxBitmap* blank = m_store.GetBitmap("unbekannt");
    ASSERT_TRUE(blank->IsOk());
    EXPECT_EQ(blank->GetWidth(), 32);
    EXPECT_EQ(blank->GetHeight(), 32);
    const wxImage pixels = blank->ConvertToImage();
    EXPECT_EQ(pixels.GetRed(16, 16) + pixels.GetGreen(16, 16) + pixels.GetBlue(16, 16), 0);
    // A missing file, undecodable bytes, an empty path and an unknown name all map to that one
    // bitmap, on every request.
    for (const char* name : {"fehlt", "kaputt", "leer", "unbekannt"}) {
        EXPECT_EQ(m_store.GetBitmap(name), blank) << name;
        EXPECT_EQ(m_store.GetBitmap(name), blank) << name << ", asked again";
    }
    EXPECT_NE(m_store.GetBitmap("rot"), blank);
}

TEST_F(ResourceStoreGuiTest, AppIconIsMadeOnceFromItsBitmap)
{
    wxIcon* icon = m_store.GetAppIcon(0);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(m_store.GetAppIcon(0), icon);
    EXPECT_EQ(icon->GetWidth(), 32) << "no APPICON picture: made from the blank bitmap";
    // Only index 0 gives an icon; 1 and -1 give nullptr.
    EXPECT_EQ(m_store.GetAppIcon(1), nullptr);
    EXPECT_EQ(m_store.GetAppIcon(-1), nullptr);
}

TEST(DemoBitmapsGuiTest, EveryDemoPictureDecodes)
{
    TempDir folder;
    // Opens the real demo archive with an origin file that does not exist.
    ResourceStore store(BinaryPath("program/resource.db"), folder.Path("origin.db"));
    ASSERT_TRUE(store.IsComplete());
    const wxBitmap* blank = store.GetBitmap("no-such-picture");
    std::unique_ptr<wxInputStream> stream(store.OpenStream("resource.xml"));
    ASSERT_TRUE(stream);
    wxMemoryOutputStream bytes;
    stream->Read(bytes);
    std::string xml(bytes.GetLength(), '\0');
    bytes.CopyTo(xml.data(), xml.size());
    size_t decoded = 0;
    // Scans resource.xml as raw text for each Image element instead of parsing it. The string
    // <Image name=" is 13 characters long, so start points at the first character of the name.
    for (size_t at = xml.find("<Image name=\""); at != std::string::npos; at = xml.find("<Image name=\"", at + 1)) {
        const size_t start = at + 13;
        const std::string name = xml.substr(start, xml.find('"', start) - start);
        const wxBitmap* bitmap = store.GetBitmap(wxString::FromUTF8(name));
        EXPECT_NE(bitmap, blank) << name;
        EXPECT_TRUE(bitmap->IsOk()) << name;
        ++decoded;
    }
    // More than 150 pictures must be found, so a scan that matched nothing cannot pass.
    EXPECT_GT(decoded, 150u);
    EXPECT_EQ(store.GetAppIcon(0)->GetWidth(), 256);
    EXPECT_EQ(store.GetBitmap("dialog-top")->GetHeight(), 12);
}

TEST(ResourceRegistryGuiTest, DataFileNames)
{
    // Each DataFile kind maps to a fixed name. FontsFolder climbs one level, which the tenant font
    // test's folder layout mirrors.
    EXPECT_EQ(ResourceRegistry::DataFileName(DataFile::ResourceDatabase), "resource.db");
    EXPECT_EQ(ResourceRegistry::DataFileName(DataFile::ResourceDescription), "resource.xml");
    EXPECT_EQ(ResourceRegistry::DataFileName(DataFile::LayoutDescription), "layout.xml");
    EXPECT_EQ(ResourceRegistry::DataFileName(DataFile::PreferencesFile), "lorvanta.xml");
    EXPECT_EQ(ResourceRegistry::DataFileName(DataFile::PriceListCache), "lorvanta-cache7.xml");
    EXPECT_EQ(ResourceRegistry::DataFileName(DataFile::UpdateList), "update.xml");
    EXPECT_EQ(ResourceRegistry::DataFileName(DataFile::FontsFolder), "../Resources/Fonts");
    EXPECT_EQ(ResourceRegistry::DataFileName(DataFile::OriginFile), "origin.db");
    EXPECT_EQ(ResourceRegistry::DataFileName(DataFile::RemoteTemplateIndex), "lorvanta-tcache.xml");
    EXPECT_EQ(ResourceRegistry::DataFileName(DataFile::LocalTemplateIndex), "lorvanta-templates.xml");
    EXPECT_EQ(ResourceRegistry::DataFileName(DataFile::TemplatesFolder), "Lorvanta-Vorlagen");
}

// The program-wide registry opens resource.db and origin.db in the current
// folder on first use, once per process.
TEST(ResourceRegistryGuiTest, ReadsTheArchiveInTheCurrentFolder)
{
    // The helper changes the working folder, which would otherwise carry over into later tests in
    // this process.
    EXPECT_IN_FRESH_PROCESS(RegistryReadsTheArchiveBesideIt());
}

// Start-up registers the tenant's fonts, found in ../Resources/Fonts of the
// program folder, with their aliases and the default font; a definition
// whose file is missing is left out.
TEST(ResourceRegistryGuiTest, RegistersTheTenantsFontsBesideTheProgramFolder)
{
    // A false result from the helper fails this test; the helper's stderr line shows the faces and
    // sizes it saw.
    EXPECT_IN_FRESH_PROCESS(TenantFontsAreRegisteredFromTheirFolder());
}

TEST(ResourceRegistryGuiTest, DemoTenantSetsCalendarFacesInDejaVu)
{
    EXPECT_IN_FRESH_PROCESS(DemoCalendarFacesAreDejaVu());
}
