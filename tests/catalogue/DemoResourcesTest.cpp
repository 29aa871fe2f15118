// The demo tenant's archive as the build packs it into program/resource.db.
#include "catalogue/Country.h"
#include "catalogue/CountryMap.h"
#include "catalogue/ExportMethod.h"
#include "catalogue/ExportOptions.h"
#include "catalogue/Mandant.h"
#include "catalogue/ResourceParser.h"
#include "catalogue/ResourceStore.h"
#include "catalogue/ResourceTables.h"
#include "catalogue/ShapeDefinitionMap.h"
#include "foundation/StatefulParser.h"
#include "foundation/XMLAttributes.h"
#include "support/RunTool.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/XmlLint.h"
#include "support/ZipFixture.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/mstream.h>

#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {
// Texts, colours and skin bitmaps that the program looks up by fixed name.
const char* const kFixedStrings[] = {
    "barcode", "style", "welcomeHeadline", "newBookHeadline", "newCalendarHeadline", "newCanvasHeadline",
    "newPostcardHeadline", "shipment", "homepage", "url-homepage", "cooperation", "url-cooperation",
    "tutorial", "url-tutorial", "url-price", "url-price-label", "imprint", "help", "help-auto", "cart-help",
    "agree", "orderinfo", "paymentinfo-Nachnahme", "paymentinfo-Bankeinzug", "paymentinfo-Rechnung",
    "paymentinfo-Kreditkarte", "paymentinfo-Vorauskasse", "export-start", "ftp-info", "ftp-success",
    "cdr-info", "cdr-success", "local-info", "local-success",
};

// Each colour named here must resolve, and the archive may define no colour beyond these, because
// the test compares the table size with this list's length.
const char* const kFixedColours[] = {
    "background", "text", "headline", "warning", "linkBackground", "linkText", "buttonBackground", "buttonText",
    "buttonActiveBackground", "buttonActiveText", "buttonDisabledBackground", "buttonDisabledText",
    "dialogOuterBorder", "dialogTitleBackground", "dialogTitleText", "dialogInnerBorder", "dialogBackground",
    "dialogText", "leftBackground", "leftText", "rightBackground", "rightText", "tabBackground", "tabText",
    "tabActiveBackground", "tabActiveText", "menuBackground", "menuText", "border",
};

// Builds the full list of skin bitmap names the program asks for, by adding generated variants to
// a fixed base list.
std::vector<std::string> FixedBitmaps()
{
    std::vector<std::string> names = {
        "APPICON", "dummy", "head", "welcome", "dialog-bg1", "dialog-top", "dialog-bottom", "dialog-left",
        "heading-product", "heading-layout", "heading-template", "heading-cover", "heading-copycount",
        "heading-pagecount", "template-none", "empty-book", "empty-calendar", "empty-card", "empty-chart",
        "canvas-bg", "fm-folder", "fm-folder-up", "fm-check", "fm-wait", "chooser-aleft", "chooser-aright",
        "chooser-left", "chooser-right", "button-cancel", "button-dis-color", "button-first", "button-previous",
        "button-next", "button-last", "button-tocover", "button-tofront", "button-toback", "button-tocontent",
    };
    // Each digit adds an active and a plain chooser picture, so "1" gives "chooser-a1" and
    // "chooser-1".
    for (const char* i : {"1", "2", "3", "4"}) {
        names.push_back(std::string("chooser-a") + i);
        names.push_back(std::string("chooser-") + i);
    }
    // Normal and active pictures of the pieces, editor tools and start-page products.
    const char* const paired[] = {
        "left-large", "middle-large", "right-large", "left-menu", "middle-menu", "right-menu", "align", "back",
        "color", "copy", "delete", "erase", "front", "grid", "img-bw", "img-left", "img-normal", "img-remove",
        "img-right", "img-sepia", "mirror-h", "mirror-v", "newimage", "newtext", "nocolor", "pages",
        "properties", "props", "redo", "text-bold", "text-bolditalic", "text-center", "text-italic",
        "text-justify", "text-left", "text-normal", "text-right", "undo", "Lorvanta", "Kalender", "Karte",
        "Flipchart", "Leinwand", "Postkarte", "Grusskarte", "Klappkarte",
    };
    // Every word yields two names; "undo", for example, gives "button-undo" and "button-act-undo".
    for (const char* word : paired) {
        names.push_back(std::string("button-") + word);
        names.push_back(std::string("button-act-") + word);
    }
    return names;
}

// What resource.xml of an archive gives, read directly.
ResourceTables ReadDescription(ResourceStore& store)
{
    // The parse is done independently of the store's own lookups, so tests can inspect the raw
    // tables, including the entry names behind each key.
    std::unique_ptr<wxInputStream> stream(store.OpenStream("resource.xml"));
    ResourceTables description;
    // With no resource.xml entry, every table stays unset; callers assert on the table pointers
    // before using them.
    if (!stream)
        return description;
    ResourceParser reader;
    StatefulParser parser(&reader);
    // A parse failure is only recorded as a non-fatal expectation, and whatever the reader
    // gathered up to that point is still taken over.
    EXPECT_TRUE(parser.Parse(*stream));
    description.TakeFrom(reader);
    return description;
}

// Reads a whole archive entry into memory as raw bytes, with no text decoding.
std::string EntryText(ResourceStore& store, const wxString& name)
{
    std::unique_ptr<wxInputStream> stream(store.OpenStream(name));
    // A missing entry gives an empty string, so callers cannot tell it apart from an entry that is
    // present but empty.
    if (!stream)
        return std::string();
    wxMemoryOutputStream bytes;
    stream->Read(bytes);
    std::string text(bytes.GetLength(), '\0');
    bytes.CopyTo(text.data(), text.size());
    return text;
}

// The demo's resource.xml with one element (and everything in it) cut out.
std::string Without(const std::string& xml, const std::string& element)
{
    // Only the first occurrence is cut, and the match is on the tag's opening text alone;
    // RemoveAll repeats the call to remove every occurrence.
    const size_t start = xml.find("<" + element);
    if (start == std::string::npos)
        return xml;
    const size_t selfClosing = xml.find("/>", start);
    const size_t opened = xml.find(">", start);
    size_t end = 0;
    // A "/>" that comes before the first ">" means the element closes itself and has no content to
    // skip.
    if (selfClosing != std::string::npos && selfClosing < opened) {
        end = selfClosing + 2;
    } else {
        const std::string closing = "</" + element + ">";
        end = xml.find(closing, start) + closing.size();
    }
    return xml.substr(0, start) + xml.substr(end);
}

std::string RemoveAll(std::string xml, const std::string& element)
{
    // Loops until a pass changes nothing; with two Method elements, the first pass cuts one, the
    // second cuts the other, and the third returns its input unchanged.
    for (std::string shorter = Without(xml, element); shorter != xml; shorter = Without(xml, element))
        xml = shorter;
    return xml;
}

// Collects the layout and cover names of a layout file.
class LayoutNames : public ParserDelegate
{
public:
    // Records the name attribute of every PageLayout and Cover element, ignores all other
    // elements, and returns state + 1 for every element, whatever its name.
    int StartElement(int state, const wxString& name, const wxArrayString& attributes, ParserDelegate**) override
    {
        wxString value;
        if ((name == "PageLayout" || name == "Cover") && FindAttribute(attributes, "name", &value))
            names.insert(value.utf8_string());
        return state + 1;
    }
    // A set, so a name used by both a layout and a cover is checked only once.
    std::set<std::string> names;
};

class DemoResourcesTest : public testing::Test
{
protected:
    // Every test opens the archive the build produced, paired with an origin database path.
    DemoResourcesTest()
        : m_archive(BinaryPath("program/resource.db")), m_store(m_archive, BinaryPath("program/no-origin.db"))
    {
    }

    wxString m_archive;
    ResourceStore m_store;
};
}

// Checks the archive at the container level only: that unzip can test and list it, and what its
// entry names look like.
TEST_F(DemoResourcesTest, ArchiveIsAValidZip)
{
    ASSERT_TRUE(wxFileExists(m_archive)) << "the build packs program/resource.db";
    std::string listing;
    // unzip -t reads every entry and verifies it; the tool's output is attached to the failure
    // message.
    EXPECT_EQ(RunTool({"unzip", "-t", m_archive.utf8_string()}, {}, &listing), 0) << listing;
    EXPECT_NE(listing.find("No errors detected"), std::string::npos) << listing;
    listing.clear();
    // -Z1 lists one entry name per line, which makes the byte check and the newline-ended search
    // below possible.
    EXPECT_EQ(RunTool({"unzip", "-Z1", m_archive.utf8_string()}, {}, &listing), 0);
    for (unsigned char c : listing)
        EXPECT_LT(c, 0x80) << "entry names are ASCII";
    EXPECT_NE(listing.find("resource.xml\n"), std::string::npos);
}

TEST_F(DemoResourcesTest, EveryXmlSourceIsWellFormed)
{
    const wxString demo = SourcePath("data/demo");
    wxArrayString files;
    wxDir::GetAllFiles(demo, &files, "*.xml");
    wxDir::GetAllFiles(demo, &files, "*.svg");
    // The lower bound keeps the test from passing on an empty or misplaced source folder.
    ASSERT_GE(files.GetCount(), 9u);
    for (const wxString& file : files)
        EXPECT_EQ(CheckWellFormed(file.utf8_string()), 0) << file;
}

// The completeness check has to hold first, and only then are the tenant, export methods,
// countries, fonts and shapes read through the store's accessors.
TEST_F(DemoResourcesTest, ArchivePassesTheCompletenessCheck)
{
    ASSERT_TRUE(m_store.IsComplete());
    const Mandant* tenant = m_store.GetTenant();
    ASSERT_NE(tenant, nullptr);
    EXPECT_EQ(tenant->GetId(), 900);
    EXPECT_EQ(tenant->GetName(), "lorvanta-demo");
    EXPECT_EQ(tenant->GetDisplayName(), "Lorvanta Demo");
    EXPECT_EQ(tenant->GetOrigin(), "demo");
    // Every served address must be absolute and must already have the @BASE@ placeholder replaced
    // by packing.
    for (const wxString& address : {tenant->GetUpdateURL(), tenant->GetPriceURL(), tenant->GetCouponURL(),
                                    tenant->GetTemplateURL(), m_store.GetString("url-price")}) {
        EXPECT_TRUE(address.StartsWith("http://")) << address;
        EXPECT_EQ(address.Find("@BASE@"), wxNOT_FOUND) << "the build fills in the base address";
    }
    EXPECT_TRUE(tenant->GetPriceURL().EndsWith("/prices/lorvanta-prices.xml"));

    const ExportOptions* options = m_store.GetExportOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->GetMethodCount(), 3);
    EXPECT_EQ(options->GetMethod(ExportMethodKind::Ftp)->GetDisplayName(), "Hochladen");
    EXPECT_EQ(options->GetMethod(ExportMethodKind::Ftp)->GetParameter("proto-order-0"), "sftp");
    EXPECT_EQ(options->GetMethod(ExportMethodKind::Disc)->GetName(), "disc");
    EXPECT_EQ(options->GetMethod(ExportMethodKind::Folder)->GetName(), "ordner");

    const wxArrayString& countries = m_store.GetCountryNames();
    // Countries keep the order of the source file, so the first two names are checked by their
    // position.
    ASSERT_EQ(countries.GetCount(), 4u);
    EXPECT_EQ(countries[0], "Deutschland");
    EXPECT_EQ(countries[1], L"\u00d6sterreich");
    EXPECT_EQ(m_store.FindCountry("Deutschland")->GetPaymentMethods().size(), 6u);
    EXPECT_EQ(m_store.FindCountry("Luxemburg")->GetPostcodeLength(), 4);

    EXPECT_EQ(m_store.GetDefaultFontName(), "DejaVu Sans");
    EXPECT_EQ(m_store.GetDefaultFontSize(), 12);
    EXPECT_EQ(m_store.GetGuiFontSize(), 10);
    const wxArrayString& shapes = m_store.GetShapeNames();
    ASSERT_EQ(shapes.GetCount(), 3u);
    EXPECT_EQ(shapes[0], "welle");
}

TEST_F(DemoResourcesTest, RemovingARequiredSectionMakesTheArchiveIncomplete)
{
    // The baseline text is the packed resource.xml; every case edits a copy of it in memory.
    const std::string xml = EntryText(m_store, "resource.xml");
    ASSERT_FALSE(xml.empty());
    struct Case {
        const char* removed;
        bool complete;
    };
    // Sections marked true are optional: cutting them still leaves the archive complete. The first
    // case removes nothing and serves as the unmodified baseline.
    const Case cases[] = {
        {"", true},
        {"ExportOptions", false},
        {"Method", false},
        {"Strings", false},
        {"Colors", false},
        {"Images", false},
        {"Countries", false},
        {"Mandant", false},
        {"Shapes", true},
        {"Graphics", true},
        {"Fonts", true},
        {"FontMappings", true},
    };
    TempDir folder;
    for (const Case& c : cases) {
        const std::string changed = *c.removed ? RemoveAll(xml, c.removed) : xml;
        // A removal that changed nothing would make a false case pass for the wrong reason, so
        // every named element must really occur in the demo.
        ASSERT_TRUE(*c.removed == '\0' || changed != xml) << c.removed;
        const wxString path = folder.Path("resource.xml");
        {
            wxFile file(path, wxFile::write);
            file.Write(changed.data(), changed.size());
        }
        // Cutting an element must leave valid XML; otherwise a failing completeness check could
        // come from a broken parse rather than from the missing section.
        ASSERT_EQ(CheckWellFormed(path.utf8_string()), 0) << c.removed;
        // Each case gets its own archive name, so no store ever reopens an earlier case's file.
        const wxString archive = folder.Path(wxString("resource-") + c.removed + ".db");
        ASSERT_TRUE(WriteZip(archive, {{"resource.xml", changed}}));
        ResourceStore store(archive, folder.Path("origin.db"));
        EXPECT_EQ(store.IsComplete(), c.complete) << "without " << c.removed;
    }
}

TEST_F(DemoResourcesTest, EveryFixedNameIsFound)
{
    ResourceTables description = ReadDescription(m_store);
    // All three tables must have been parsed before any of them is looked up.
    ASSERT_TRUE(description.strings && description.colours && description.images);
    for (const char* key : kFixedStrings)
        EXPECT_EQ(description.strings->count(key), 1u) << "text " << key;
    EXPECT_EQ(m_store.GetString("barcode"), "Lorvanta Demo");
    EXPECT_NE(m_store.GetString("agree").Find("${address}"), wxNOT_FOUND);
    // An empty style string is the expected value that selects the default style.
    EXPECT_EQ(m_store.GetString("style"), "") << "the default style";
    for (const char* name : kFixedColours)
        EXPECT_TRUE(m_store.GetColour(name).IsOk()) << "colour " << name;
    EXPECT_EQ(description.colours->size(), std::size(kFixedColours));
    for (const std::string& name : FixedBitmaps()) {
        // The raw table is used so that a name missing from it is told apart from a name whose
        // entry is missing from the archive.
        const StringMap::const_iterator image = description.images->find(name);
        ASSERT_NE(image, description.images->end()) << "bitmap " << name;
        std::unique_ptr<wxInputStream> stream(m_store.OpenStream(image->second));
        EXPECT_TRUE(stream) << name << " names the missing entry " << image->second;
    }
}

TEST_F(DemoResourcesTest, EveryNamedEntryIsInTheArchive)
{
    ResourceTables description = ReadDescription(m_store);
    ASSERT_TRUE(description.images && description.shapes && description.graphics);
    std::set<wxString> pictures;
    for (const auto& image : *description.images) {
        // Image entries must be PNG files under images/, and each must begin with the eight-byte
        // PNG signature.
        EXPECT_TRUE(image.second.StartsWith("images/") && image.second.EndsWith(".png")) << image.second;
        const std::string bytes = EntryText(m_store, image.second);
        EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n") << image.first;
        pictures.insert(image.second);
    }
    // Fewer distinct files than names means at least two names point to the same picture; the demo
    // is expected to include such a case.
    EXPECT_LT(pictures.size(), description.images->size()) << "two names share one picture";
    // Shapes and graphics are checked the same way; each definition's main drawing must contain an
    // svg element, and so must its interior drawing when one is named.
    for (ShapeDefinitionMap* map : {description.shapes.get(), description.graphics.get()}) {
        EXPECT_EQ(map->GetCount(), 3u);
        for (size_t i = 0; i < map->GetCount(); ++i) {
            const ShapeDefinition* definition = map->GetAt(i);
            EXPECT_NE(EntryText(m_store, definition->GetFile()).find("<svg"), std::string::npos)
                << definition->GetName();
            if (!definition->GetInterior().empty()) {
                EXPECT_NE(EntryText(m_store, definition->GetInterior()).find("<svg"), std::string::npos)
                    << definition->GetName();
            }
        }
    }
    EXPECT_TRUE(description.shapes->Get("rahmen-gold")->IsColored());
    EXPECT_FALSE(description.shapes->Get("rahmen-linie")->IsColored());
    EXPECT_FALSE(description.shapes->Get("welle")->IsOnTop());
}

// Every layout and cover of the layout file has its wizard buttons.
TEST_F(DemoResourcesTest, LayoutAndCoverButtonsExist)
{
    // Without a layout file there is nothing to check, so the test is skipped instead of failing.
    std::unique_ptr<wxInputStream> layouts(m_store.OpenStream("layout.xml"));
    if (!layouts)
        GTEST_SKIP() << "the archive holds no layout file yet";
    LayoutNames names;
    StatefulParser parser(&names);
    ASSERT_TRUE(parser.Parse(*layouts));
    ResourceTables description = ReadDescription(m_store);
    // Each layout or cover name needs both a normal and an active button picture in the image
    // table.
    for (const std::string& name : names.names) {
        for (const char* prefix : {"button-", "button-act-"})
            EXPECT_EQ(description.images->count(prefix + name), 1u) << prefix + name;
    }
}

// Tests and the run command pack their own archives with another base address.
TEST(DemoPackingTest, FillsInAnyBaseAddress)
{
    TempDir folder;
    // The base address deliberately contains a port, a query, an ampersand and double quotes, so
    // the test shows the packer writes it into XML attributes and reads it back unchanged.
    const std::string base = "http://127.0.0.5:1234/demo?a=1&b=\"2\"";
    const wxString archive = folder.Path("resource.db");
    ASSERT_EQ(RunTool({"python3", SourcePath("data/pack_resources.py").utf8_string(), "--source",
                       SourcePath("data/demo").utf8_string(), "--base", base, "--output", archive.utf8_string()}),
              0);
    ResourceStore store(archive, folder.Path("origin.db"));
    ASSERT_TRUE(store.IsComplete());
    // The expected values show that the base is joined to each path as plain text, with nothing
    // added between them.
    EXPECT_EQ(store.GetTenant()->GetCouponURL(), wxString::FromUTF8(base + "/coupon/check.php"));
    EXPECT_EQ(store.GetString("url-homepage"), wxString::FromUTF8(base + "/web/index.html"));
}

TEST(DemoPackingTest, MissingOrBrokenInputStopsTheBuild)
{
    struct Case {
        const char* label;
        std::vector<std::string> change;
    };
    // Each case spoils one input: a drawing that resource.xml names is removed, a drawing is left
    // unfinished, or the description itself is left unfinished.
    const Case cases[] = {
        {"named drawing missing", {"rm", "shapes/rahmen-gold-innen.svg"}},
        {"broken drawing", {"sh", "-c", "printf '<svg' > graphics/herz.svg"}},
        {"broken description", {"sh", "-c", "printf '<Resources>' > resource.xml"}},
    };
    for (const Case& c : cases) {
        // A fresh copy of the demo for each case keeps one case's damage from leaking into the
        // next.
        TempDir folder;
        const std::string source = folder.Path("demo").utf8_string();
        ASSERT_EQ(RunTool({"cp", "-r", SourcePath("data/demo").utf8_string(), source}), 0);
        // env -C runs the change inside the copied source folder, so the relative paths in each
        // case point at the copy.
        std::vector<std::string> change = {"env", "-C", source};
        change.insert(change.end(), c.change.begin(), c.change.end());
        ASSERT_EQ(RunTool(change), 0) << c.label;
        const wxString archive = folder.Path("resource.db");
        EXPECT_NE(RunTool({"python3", SourcePath("data/pack_resources.py").utf8_string(), "--source", source,
                           "--base", "http://127.0.0.1:1", "--output", archive.utf8_string()}),
                  0)
            << c.label;
        // On failure the packer must leave no archive behind, not even a partial one.
        EXPECT_FALSE(wxFileExists(archive)) << c.label;
    }
}
