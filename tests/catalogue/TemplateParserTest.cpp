/*
 * Checks how reading a template index turns XML into a TemplateMap of packages keyed by name, and
 * what the reader keeps, defaults, skips or refuses. Most tests put package fragments inside a
 * fixed root with ReadPackages and pass the text to the helper reader. Others read fixture files
 * located through SourcePath. Keys and AllFileNames flatten a map into strings in map order so a
 * whole result can be compared at once. One test drives StatefulParser with a TemplateParser
 * delegate directly, to tell a parse failure apart from a well-formed document with the wrong
 * root.
 */
#include "TemplateIndexHelpers.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>

#include <set>
#include <string>
#include <vector>

namespace {
// The UTF-8 declaration lets fragments hold non-ASCII text. kTail closes the root, and the
// truncation test searches for it to find where the root ends.
const std::string kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<Packages xmlns=\"http://www.lorvanta.de/schema/lorvanta/template\">";
const std::string kTail = "</Packages>";

// An index with the given packages inside the root.
std::unique_ptr<TemplateMap> ReadPackages(const std::string& packages)
{
    return ReadTemplateIndexText(kHead + packages + kTail);
}

std::vector<std::string> Keys(const TemplateMap& map)
{
    std::vector<std::string> keys;
    // Keys come out in map order, which replacement keeps unchanged, as
    // SecondPackageOfTheSameNameReplacesTheFirstInItsPlace shows.
    for (const wxString& key : map.GetKeys())
        keys.push_back(key.utf8_string());
    return keys;
}

// Every package name and object and preview name of a map, as "package/name".
std::vector<std::string> AllFileNames(const TemplateMap& map)
{
    std::vector<std::string> names;
    for (size_t i = 0; i < map.GetCount(); ++i) {
        TemplatePackage* package = map.GetAt(i);
        // A trailing "/" marks the package entry itself. Its objects follow in AllObjects order,
        // each directly followed by its preview when the preview name is not empty.
        names.push_back(package->GetName().utf8_string() + "/");
        std::unique_ptr<TemplateObjectList> objects = package->AllObjects();
        for (auto node = objects->GetFirst(); node; node = node->GetNext()) {
            const TemplateObject* object = node->GetData();
            names.push_back(package->GetName().utf8_string() + "/" + object->GetName().utf8_string());
            if (!object->GetPreviewImage().empty())
                names.push_back(package->GetName().utf8_string() + "/" + object->GetPreviewImage().utf8_string());
        }
    }
    return names;
}

// A name the file system takes as one entry of the folder it is put in.
bool StaysInItsFolder(const wxString& name)
{
    // These three name the folder itself or its parent rather than an entry inside it.
    if (name.empty() || name == "." || name == "..")
        return false;
    for (wxUniChar c : name) {
        const wxUint32 code = c.GetValue();
        // Rejects separators of either platform, control characters below 32, and 127 through 159.
        // A name like "..punkte.png" still passes, because only the whole name ".." is refused.
        if (code == '/' || code == '\\' || code < 32 || (code >= 127 && code < 160))
            return false;
    }
    return true;
}
}

TEST(TemplateParserTest, ReadsEveryFieldOfAnIndex)
{
    std::unique_ptr<TemplateMap> map = ReadTemplateIndexFile(SourcePath("tests/catalogue/data/lorvanta-templates.xml"));
    ASSERT_TRUE(map);
    // The map owns its packages, so dropping the returned pointer frees them.
    EXPECT_TRUE(map->OwnsValues());
    ASSERT_EQ(Keys(*map), std::vector<std::string>{"urlaub"});
    EXPECT_EQ(Describe(*map),
              "Package [urlaub] [Urlaub am Meer] [@BASE@/templates/urlaub] [1700000000] [remote] "
              "[Sand, Muscheln und Sonne f\xc3\xbcr Ihr Urlaubsbuch.]\n"
              "  TemplateBook [urlaub.lv] [Urlaubsbuch] [urlaub.png] [8679] [e28cdf8606e4f8a7766ca5df6ff8c89b] "
              "[Ein Fotobuch mit 24 Seiten im Meeresblau] [urlaub]\n"
              "  Book [A4-hoch] [hard] [24] [@BASE@/web/urlaub.html]\n"
              "  TemplateBackground [sand.jpg] [Sand] [sand-vorschau.jpg] [3206] [df025bd23bcb0099cb5588635e5420ba] "
              "[Feiner Sandstrand] [urlaub]\n"
              "  Background [A4-hoch]\n"
              "  TemplateImage [muschel.png] [Muschel] [] [3674] [591851f27b33e0d4e2ce85886ae6fcd1] "
              "[Eine Jakobsmuschel zum Aufkleben] [urlaub]\n"
              "  TemplateGraphic [sonne.svg] [Sonne] [] [1779] [37f3769ec24e1d2b4ec9ab470c14b93b] "
              "[Die Sonne als Clip-Art] [urlaub]\n"
              "  TemplateLayout [collage.xml] [Urlaubscollage] [] [724] [e8a6965b9144330117407e8abd64b05f] "
              "[Vier Bilder und eine Zeile Text] [urlaub]\n"
              "  Layout [A4-hoch]\n");
}

TEST(TemplateParserTest, ReadsBookAttributesAndDefaultsOptionalNumbersToZero)
{
    std::unique_ptr<TemplateMap> map = ReadPackages(
        "<Package name=\"p\" displayName=\"P\" baseURL=\"u\">"
        "<Book name=\"voll.lv\" displayName=\"Voll\" previewImage=\"voll.png\" size=\"123456\" hash=\"h\" "
        "layout=\"A4-hoch\" cover=\"hard\" pageCount=\"48\" detailURL=\"http://x/voll.html\"/>"
        "<Book name=\"ohne-zahlen.lv\" displayName=\"\" previewImage=\"\" hash=\"\" layout=\"\" cover=\"\" "
        "detailURL=\"\"/>"
        "<Book name=\"ohne-detail.lv\" displayName=\"D\" previewImage=\"\" size=\"1\" hash=\"h\" layout=\"A4-hoch\" "
        "cover=\"hard\" pageCount=\"24\"/>"
        "</Package>");
    ASSERT_TRUE(map);
    // "ohne-detail.lv" has no detailURL and is dropped, so that attribute is required, though an
    // empty value counts as present. "ohne-zahlen.lv" lacks size and pageCount, and both read as
    // 0. Books sort by name, so it comes before "voll.lv". The package has no lastMod and no
    // Description, which gives 0 and an empty description.
    EXPECT_EQ(Describe(*map->Get("p")),
              "Package [p] [P] [u] [0] [remote] []\n"
              "  TemplateBook [ohne-zahlen.lv] [] [] [0] [] [] [p]\n"
              "  Book [] [] [0] []\n"
              "  TemplateBook [voll.lv] [Voll] [voll.png] [123456] [h] [] [p]\n"
              "  Book [A4-hoch] [hard] [48] [http://x/voll.html]\n");
}

TEST(TemplateParserTest, SkipsIncompleteElementsWithEverythingInside)
{
    // Each object lacks one attribute its kind requires; the last one of each pair is complete.
    std::unique_ptr<TemplateMap> map = ReadPackages(
        "<Package name=\"ohne-adresse\" displayName=\"X\"><Image name=\"i.png\" displayName=\"\" "
        "previewImage=\"\" hash=\"\"/></Package>"
        "<Package name=\"p\" displayName=\"P\" baseURL=\"u\">"
        "<Background name=\"a.jpg\" displayName=\"\" previewImage=\"\" hash=\"\"/>"
        "<Background name=\"b.jpg\" displayName=\"\" previewImage=\"\" hash=\"\" layout=\"A4-hoch\"/>"
        "<Layout name=\"a.xml\" displayName=\"\" previewImage=\"\" size=\"1\"  layout=\"A4-hoch\"/>"
        "<Layout name=\"b.xml\" displayName=\"\" previewImage=\"\" hash=\"\" layout=\"A4-hoch\"/>"
        "<Image name=\"a.png\" previewImage=\"\" hash=\"\"/>"
        "<Image name=\"b.png\" displayName=\"\" previewImage=\"\" hash=\"\"/>"
        "<Graphic displayName=\"\" previewImage=\"\" hash=\"\"/>"
        "<Graphic name=\"b.svg\" displayName=\"\" previewImage=\"\" hash=\"\"/>"
        "<Book name=\"a.lv\" displayName=\"\" previewImage=\"\" hash=\"\" cover=\"\" detailURL=\"\"/>"
        "<Book name=\"b.lv\" displayName=\"\" previewImage=\"\" hash=\"\" layout=\"\" cover=\"\" detailURL=\"\"/>"
        "<Video name=\"film.mp4\" displayName=\"\" previewImage=\"\" hash=\"\"/>"
        "<Package name=\"innen\" displayName=\"I\" baseURL=\"u\"/>"
        "</Package>"
        "<Description>auf oberster Ebene</Description>"
        "<Image name=\"frei.png\" displayName=\"\" previewImage=\"\" hash=\"\"/>");
    ASSERT_TRUE(map);
    ASSERT_EQ(Keys(*map), std::vector<std::string>{"p"});
    EXPECT_EQ(AllFileNames(*map), (std::vector<std::string>{"p/", "p/b.lv", "p/b.jpg", "p/b.png", "p/b.svg",
                                                            "p/b.xml"}));
    // The top-level Description comes after p has closed and does not attach to it.
    EXPECT_EQ(map->Get("p")->GetDescription(), "");
}

TEST(TemplateParserTest, ReadsLastModAsSignedNumberAndZeroWhenMissing)
{
    const struct {
        const char* attribute;
        std::int64_t lastMod;
    } cases[] = {
        {"", 0}, {" lastMod=\"0\"", 0}, {" lastMod=\"\"", 0}, {" lastMod=\"abc\"", 0},
        {" lastMod=\"1700000000\"", 1700000000}, {" lastMod=\"-1\"", -1},
        {" lastMod=\"4102444800\"", 4102444800LL},
    };
    // Missing, empty or non-numeric values read as 0, and -1 stays negative. 4102444800 is above
    // the signed 32-bit maximum of 2147483647, so the value must be held in 64 bits.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute);
        std::unique_ptr<TemplateMap> map =
            ReadPackages(std::string("<Package name=\"p\" displayName=\"P\" baseURL=\"u\"") + c.attribute + "/>");
        ASSERT_TRUE(map && map->Get("p"));
        EXPECT_EQ(map->Get("p")->GetLastMod(), c.lastMod);
    }
}

TEST(TemplateParserTest, PackageDescriptionAfterAnObjectGoesToThatObject)
{
    std::unique_ptr<TemplateMap> map = ReadPackages(
        "<Package name=\"p\" displayName=\"P\" baseURL=\"u\">"
        "<Description>Paket <![CDATA[mit <CDATA>]]> &amp; Text</Description>"
        "<Image name=\"a.png\" displayName=\"\" previewImage=\"\" hash=\"\"><Description>erste</Description></Image>"
        "<Image name=\"b.png\" displayName=\"\" previewImage=\"\" hash=\"\"/>"
        "<Description>nachgereicht</Description>"
        "</Package>"
        "<Package name=\"q\" displayName=\"Q\" baseURL=\"u\"><Description>eigene</Description></Package>");
    ASSERT_TRUE(map);
    TemplatePackage* p = map->Get("p");
    // CDATA and the &amp; entity are joined into one plain string with the surrounding text.
    EXPECT_EQ(p->GetDescription(), "Paket mit <CDATA> & Text");
    EXPECT_EQ(p->FindObject("a.png")->GetDescription(), "erste");
    // A Description that follows an object inside a package goes to the most recent object, here
    // b.png, and does not go to the package.
    EXPECT_EQ(p->FindObject("b.png")->GetDescription(), "nachgereicht");
    // The next package starts without a current object.
    EXPECT_EQ(map->Get("q")->GetDescription(), "eigene");
}

TEST(TemplateParserTest, SecondPackageOfTheSameNameReplacesTheFirstInItsPlace)
{
    std::unique_ptr<TemplateMap> map = ReadPackages(
        "<Package name=\"a\" displayName=\"erstes a\" baseURL=\"u\" lastMod=\"5\">"
        "<Image name=\"alt.png\" displayName=\"\" previewImage=\"\" hash=\"\"/></Package>"
        "<Package name=\"b\" displayName=\"B\" baseURL=\"u\"/>"
        "<Package name=\"a\" displayName=\"zweites a\" baseURL=\"u\" lastMod=\"3\">"
        "<Image name=\"neu.png\" displayName=\"\" previewImage=\"\" hash=\"\"/></Package>");
    ASSERT_TRUE(map);
    EXPECT_EQ(Keys(*map), (std::vector<std::string>{"a", "b"}));
    // The second "a" replaces the first even though its lastMod of 3 is lower than 5. Its objects
    // replace the old ones entirely, and "a" keeps its place before "b".
    EXPECT_EQ(map->Get("a")->GetDisplayName(), "zweites a");
    EXPECT_EQ(map->Get("a")->GetLastMod(), 3);
    EXPECT_EQ(AllFileNames(*map), (std::vector<std::string>{"a/", "a/neu.png", "b/"}));
}

TEST(TemplateParserTest, EmptyRootGivesEmptyMapAndOtherRootsNone)
{
    // A bare root with no declaration or namespace still gives an empty map rather than none.
    std::unique_ptr<TemplateMap> empty = ReadTemplateIndexText("<Packages/>");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->IsEmpty());

    const char* otherRoots[] = {
        "<packages/>",
        "<Package name=\"p\" displayName=\"P\" baseURL=\"u\"/>",
        "<html><body><Packages/></body></html>",
    };
    for (const char* document : otherRoots) {
        SCOPED_TRACE(document);
        TemplateParser delegate;
        StatefulParser parser(&delegate);
        wxMemoryInputStream stream(document, strlen(document));
        // Each of these parses as well-formed, but the root is not "Packages", so TakeMap returns
        // null. The check is case-sensitive, and a Packages element nested inside another root
        // does not count.
        EXPECT_TRUE(parser.Parse(stream));
        EXPECT_FALSE(delegate.TakeMap());
    }
}

TEST(TemplateParserTest, RefusesDocumentsThatAreNotWellFormed)
{
    // Empty input, binary bytes, an unclosed element, a duplicated attribute, an undefined entity,
    // a reference to a character XML does not allow, two roots, and HTML with unclosed elements.
    const char* documents[] = {
        "",
        "\x89PNG\r\n\x1a\n\0\0\0\rIHDR",
        "<Packages><Package name=\"p\" displayName=\"P\" baseURL=\"u\"></Packages>",
        "<Packages><Package name=\"p\" displayName=\"P\" baseURL=\"u\" name=\"q\"/></Packages>",
        "<Packages><Package name=\"&undefiniert;\" displayName=\"P\" baseURL=\"u\"/></Packages>",
        "<Packages><Package name=\"&#1;\" displayName=\"P\" baseURL=\"u\"/></Packages>",
        "<Packages/><Packages/>",
        "<!DOCTYPE html><html><body>503 Service Unavailable</body>",
    };
    for (const char* document : documents) {
        SCOPED_TRACE(document);
        EXPECT_FALSE(ReadTemplateIndexText(document));
    }
}

TEST(TemplateParserTest, RefusesEveryTruncationOfAnIndex)
{
    const std::string bytes = ReadText(SourcePath("tests/catalogue/data/lorvanta-templates.xml"));
    const size_t rootEnd = bytes.rfind(kTail);
    ASSERT_NE(rootEnd, std::string::npos);
    // The full file must parse first, or the loop below would prove nothing.
    ASSERT_TRUE(ReadTemplateIndexText(bytes));
    // Every prefix up to one byte short of the closing root tag, including the empty one, must
    // fail. No partial read may yield a map.
    for (size_t length = 0; length < rootEnd + kTail.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_FALSE(ReadTemplateIndexText(bytes.substr(0, length)));
    }
}

TEST(TemplateParserTest, SkipsNamesThatLeaveTheirFolderAndKeepsEveryValidEntry)
{
    std::unique_ptr<TemplateMap> map = ReadTemplateIndexFile(SourcePath("tests/catalogue/data/malicious-index.xml"));
    ASSERT_TRUE(map);
    // Only "gut" and "natur" survive. The i == 0 check below relies on "gut" coming first in map
    // order.
    EXPECT_EQ(Keys(*map), (std::vector<std::string>{"gut", "natur"}));
    // Exactly the entries the fixture marks "gültig", with their previews.
    EXPECT_EQ(AllFileNames(*map),
              (std::vector<std::string>{"gut/", "gut/reise.lv", "gut/reise.png", "gut/strand.jpg",
                                        "gut/strand-vorschau.jpg", "gut/..punkte.png", "gut/muschel.png",
                                        "gut/muschel-vorschau.png", "gut/sonne.svg", "gut/collage.xml", "natur/",
                                        "natur/wald.jpg", "natur/wald-vorschau.jpg"}));
    for (size_t i = 0; i < map->GetCount(); ++i) {
        TemplatePackage* package = map->GetAt(i);
        EXPECT_TRUE(StaysInItsFolder(package->GetName())) << package->GetName();
        EXPECT_EQ(package->GetDescription(), wxString::FromUTF8(i == 0 ? "G\xc3\xbcltige und ung\xc3\xbcltige "
                                                                         "Eintr\xc3\xa4ge gemischt"
                                                                       : "g\xc3\xbcltig"));
        std::unique_ptr<TemplateObjectList> objects = package->AllObjects();
        for (auto node = objects->GetFirst(); node; node = node->GetNext()) {
            const TemplateObject* object = node->GetData();
            EXPECT_TRUE(StaysInItsFolder(object->GetName())) << object->GetName();
            // A preview name is optional, but when present it must also stay inside its folder.
            EXPECT_TRUE(object->GetPreviewImage().empty() || StaysInItsFolder(object->GetPreviewImage()));
            EXPECT_EQ(object->GetDescription(), wxString::FromUTF8("g\xc3\xbcltig")) << object->GetName();
        }
    }
}
