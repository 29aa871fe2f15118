// The demo tenant's served template tree, as the build makes it.
#include "TemplateIndexHelpers.h"

#include "catalogue/TemplateManager.h"
#include "support/Md5sum.h"
#include "support/RunTool.h"
#include "support/ServerProcess.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <iterator>
#include <string>
#include <vector>

namespace {
// Maps a path under the served template folder to its location in the build tree.
wxString ServedPath(const wxString& relative)
{
    return BinaryPath("demo-web/templates/" + relative);
}

std::unique_ptr<TemplateMap> ServedIndex()
{
    return ReadTemplateIndexFile(ServedPath("index.xml"));
}
}

// Packages must appear in this exact order. Each base URL still holds the @BASE@ placeholder,
// because the index is served without substitution.
TEST(DemoTemplatesTest, ServedIndexListsThePackagesOfTheDemo)
{
    std::unique_ptr<TemplateMap> map = ServedIndex();
    ASSERT_TRUE(map);
    const char* names[] = {"urlaub", "natur-hintergruende", "familienkalender", "karten", "kaputt"};
    ASSERT_EQ(map->GetCount(), std::size(names));
    for (size_t i = 0; i < std::size(names); ++i) {
        TemplatePackage* package = map->GetAt(i);
        EXPECT_EQ(package->GetName(), names[i]);
        EXPECT_EQ(package->GetBaseURL(), wxString("@BASE@/templates/") + names[i]);
        EXPECT_EQ(package->GetLastMod(), 1700000000);
    }
    // A background is picked by the format names it fits: an A4 portrait set selects the first
    // background and a square set selects the second.
    StringSet a4;
    a4.insert("A4-hoch");
    StringSet square;
    square.insert("quadrat-30");
    TemplatePackage* nature = map->Get("natur-hintergruende");
    EXPECT_EQ(nature->MatchingBackgrounds(a4)->GetFirst()->GetData()->GetName(), "wald.jpg");
    EXPECT_EQ(nature->MatchingBackgrounds(square)->GetFirst()->GetData()->GetName(), "wiese.jpg");
    TemplatePackage* holiday = map->Get("urlaub");
    EXPECT_EQ(Names(holiday->GetBooks()), (std::vector<std::string>{"urlaub.lv"}));
    EXPECT_EQ(Names(map->Get("familienkalender")->GetBooks()), (std::vector<std::string>{"familie.lv"}));
    EXPECT_EQ(Names(map->Get("karten")->GetBooks()), (std::vector<std::string>{"gruss.lv"}));
    EXPECT_EQ(holiday->GetBackgrounds().GetCount(), 1u);
    EXPECT_EQ(holiday->GetImages().GetCount(), 1u);
    EXPECT_EQ(holiday->GetGraphics().GetCount(), 1u);
    EXPECT_EQ(holiday->GetLayouts().GetCount(), 1u);
}

// Every object's size must match its served file, but the digest must match only outside the
// "kaputt" package, which is built with deliberately wrong digests.
TEST(DemoTemplatesTest, ServedFilesHaveTheAnnouncedSizeAndDigestExceptTheBrokenPackage)
{
    std::unique_ptr<TemplateMap> map = ServedIndex();
    ASSERT_TRUE(map);
    for (size_t i = 0; i < map->GetCount(); ++i) {
        TemplatePackage* package = map->GetAt(i);
        std::unique_ptr<TemplateObjectList> objects = package->AllObjects();
        for (auto node = objects->GetFirst(); node; node = node->GetNext()) {
            const TemplateObject* object = node->GetData();
            const wxString path = ServedPath(package->GetName() + "/" + object->GetName());
            SCOPED_TRACE(path.utf8_string());
            ASSERT_TRUE(wxFileExists(path));
            EXPECT_EQ(wxFileName::GetSize(path), wxULongLong(object->GetSize()));
            // The digest is compared as text against the output of the md5sum helper.
            const bool matches = object->GetHash() == wxString(Md5sum(path.utf8_string()));
            EXPECT_EQ(matches, package->GetName() != "kaputt");
            if (!object->GetPreviewImage().empty()) {
                EXPECT_TRUE(wxFileExists(ServedPath(package->GetName() + "/" + object->GetPreviewImage())));
            }
        }
    }
}

TEST(DemoTemplatesTest, LocalIndexFixtureRecordsTheServedHolidayPackage)
{
    std::unique_ptr<TemplateMap> served = ServedIndex();
    std::unique_ptr<TemplateMap> local =
        ReadTemplateIndexFile(SourcePath("tests/catalogue/data/lorvanta-templates.xml"));
    ASSERT_TRUE(served && local);
    ASSERT_TRUE(local->Get("urlaub"));
    // The local fixture must describe the holiday package exactly as the served index does, field
    // by field, through Describe.
    EXPECT_EQ(Describe(*local->Get("urlaub")), Describe(*served->Get("urlaub")));
}

TEST(DemoTemplatesTest, TreeBuilderStopsOnUnusableInputAndKeepsTheOldTree)
{
    TempDir folder;
    const wxString source = folder.Path("quelle");
    const wxString output = folder.Path("ausgabe");
    ASSERT_TRUE(wxFileName::Mkdir(source + "/p", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(wxFileName::Mkdir(output, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(WriteText(source + "/p/da.png", "bild"));
    ASSERT_TRUE(WriteText(output + "/alt.txt", "alt"));
    // The package head is shared by all runs; each run adds a single Image element whose size and
    // hash placeholders the builder fills in.
    const std::string head = "<Packages xmlns=\"http://www.lorvanta.de/schema/lorvanta/template\">"
                             "<Package name=\"p\" displayName=\"P\" baseURL=\"@BASE@/templates/p\">";
    const std::string image = "<Image displayName=\"\" size=\"@SIZE@\" hash=\"@MD5@\" ";
    // The three bad objects are a file that does not exist, a preview path that leaves the package
    // folder, and a name that leaves the package folder.
    const std::vector<std::string> objects = {
        image + "name=\"fehlt.png\" previewImage=\"\"/>",
        image + "name=\"da.png\" previewImage=\"../da.png\"/>",
        image + "name=\"../p/da.png\" previewImage=\"\"/>",
    };
    const std::vector<std::string> command = {kTestPython, SourcePath("data/template_index.py").utf8_string(),
                                              "--source", source.utf8_string(), "--output", output.utf8_string()};
    for (const std::string& object : objects) {
        SCOPED_TRACE(object);
        ASSERT_TRUE(WriteText(source + "/index.xml", head + object + "</Package></Packages>"));
        // Each bad index must make the builder fail, leave the old output in place and leave no
        // ".new" staging folder next to it.
        EXPECT_NE(RunTool(command), 0);
        EXPECT_TRUE(wxFileExists(output + "/alt.txt"));
        EXPECT_FALSE(wxDirExists(output + ".new"));
    }
    ASSERT_TRUE(WriteText(source + "/index.xml", head + image + "name=\"da.png\" previewImage=\"\"/></Package></Packages>"));
    // A good run replaces the whole output folder, so the old file disappears; the 4-byte size is
    // the length of the text "bild".
    ASSERT_EQ(RunTool(command), 0);
    EXPECT_FALSE(wxFileExists(output + "/alt.txt"));
    std::unique_ptr<TemplateMap> map = ReadTemplateIndexFile(output + "/index.xml");
    ASSERT_TRUE(map && map->Get("p") && map->Get("p")->FindObject("da.png"));
    EXPECT_EQ(map->Get("p")->FindObject("da.png")->GetSize(), 4u);
    EXPECT_EQ(map->Get("p")->FindObject("da.png")->GetHash(), wxString(Md5sum((output + "/p/da.png").utf8_string())));
}

TEST(DemoTemplatesTest, ManagerMergesTheServedIndexWithTheLocalFixture)
{
    TempDir folder;
    // The served index is copied in as the cache, and the fixture as the list of installed
    // templates, under the file names the manager is given.
    ASSERT_TRUE(wxCopyFile(ServedPath("index.xml"), folder.Path("lorvanta-tcache.xml")));
    ASSERT_TRUE(wxCopyFile(SourcePath("tests/catalogue/data/lorvanta-templates.xml"),
                           folder.Path("lorvanta-templates.xml")));
    TemplateManager manager(folder.Path("lorvanta-templates.xml"), folder.Path("lorvanta-tcache.xml"),
                            folder.Path("Lorvanta-Vorlagen"));
    manager.Reload();
    const struct {
        const char* name;
        bool installed;
    } packages[] = {{"urlaub", true}, {"natur-hintergruende", false}, {"familienkalender", false}, {"karten", false},
                    {"kaputt", false}};
    for (const auto& expected : packages) {
        TemplatePackage* package = manager.FindPackage(expected.name);
        ASSERT_TRUE(package) << expected.name;
        EXPECT_EQ(!package->IsRemote(), expected.installed) << expected.name;
    }

    // The previews of the nature backgrounds are missing until they are fetched.
    const TemplateBackgroundList& nature = manager.FindPackage("natur-hintergruende")->GetBackgrounds();
    // Previews count as missing until a file exists at the manager's preview path; copying them
    // there empties the list.
    EXPECT_EQ(Names(*manager.MissingBackgroundPreviews(nature)), (std::vector<std::string>{"wald.jpg", "wiese.jpg"}));
    for (const TemplateBackground* background : nature) {
        ASSERT_TRUE(wxCopyFile(ServedPath("natur-hintergruende/" + background->GetPreviewImage()),
                               manager.PreviewFilePath(*background)));
    }
    EXPECT_TRUE(manager.MissingBackgroundPreviews(nature)->IsEmpty());
}
