// Reading the layout file: element and attribute rules, defaults, skipped
// elements, dropped layouts and the unit scale.
#include "catalogue/LayoutFile.h"
#include "catalogue/PageLayoutMap.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <memory>
#include <string>
#include <vector>

namespace {
// Parses the XML text from memory and takes ownership of the raw map that ReadPageLayouts returns.
// The tests below expect null whenever a file yields no layout at all.
std::unique_ptr<PageLayoutMap> Read(const std::string& xml, long unitScale = 1)
{
    wxMemoryInputStream stream(xml.data(), xml.size());
    return std::unique_ptr<PageLayoutMap>(ReadPageLayouts(stream, unitScale));
}

// One content layout, "bild", with a single image frame for the content range. kContent wraps it
// so that OneLayout can add it when the body brings no content layouts of its own.
const std::string kPicture = "<ContentLayout name=\"bild\"><Frameset for=\"content\">"
                             "<Frame type=\"image\" width=\"80\" height=\"80\"/></Frameset></ContentLayout>";
const std::string kContent = "<ContentLayouts>" + kPicture + "</ContentLayouts>";
// The smallest background and cover the tests build on: a colour background with a six-digit value
// and a range, and a cover carrying only a name.
const char* const kBackgrounds = "<Backgrounds><Background name=\"weiss\" content=\"ffffff\" for=\"all\"/></Backgrounds>";
const char* const kCovers = "<Covers><Cover name=\"keine\"/></Covers>";

// A layout file with one layout named "L": attributes added to the usual
// geometry, then the body; the missing required parts are filled in.
std::string OneLayout(const std::string& attributes, const std::string& body = "")
{
    // Each required section is detected by its opening tag in the body. A body that brings its own
    // section gets no default, so a test can make that section empty or faulty. For example, a
    // test that passes its own ContentLayouts does not get "bild" from kContent.
    std::string full = body;
    if (body.find("<Pages>") == std::string::npos)
        full += "<Pages><Page/></Pages>";
    if (body.find("<ContentLayouts>") == std::string::npos)
        full += kContent;
    if (body.find("<Backgrounds>") == std::string::npos)
        full += kBackgrounds;
    if (body.find("<Covers>") == std::string::npos)
        full += kCovers;
    // Fixed geometry: dpi 300, layout 200×100 and page 100×100. The unit-scale test expects these
    // doubled, to 600 and 400×200.
    return "<PageLayouts><PageLayout name=\"L\" dpi=\"300\" width=\"200\" height=\"100\" pageWidth=\"100\" "
           "pageHeight=\"100\" " +
           attributes + ">" + full + "</PageLayout></PageLayouts>";
}

// The only layout of a file, or null.
std::unique_ptr<PageLayoutMap> ReadOne(const std::string& attributes, const std::string& body = "",
                                       long unitScale = 1)
{
    return Read(OneLayout(attributes, body), unitScale);
}

// Returns the single layout, or a static empty layout when the map is null or holds any other
// count. This lets a failing test go on reporting mismatches instead of dereferencing null.
// EXPECT_TRUE records a null map as a failure.
const PageLayout& Only(const std::unique_ptr<PageLayoutMap>& map)
{
    static const PageLayout none(ProductType::Book, "", wxSize(), wxSize(), wxSize(), 0, 0, 0, 0, 0, 0, 0, false);
    EXPECT_TRUE(map);
    if (!map || map->GetCount() != 1)
        return none;
    return *map->GetAt(0);
}

// Collects the keys in the map's own order, as UTF-8, so the fixture test can check both the names
// and their order with one vector.
std::vector<std::string> Names(const PageLayoutMap& map)
{
    std::vector<std::string> names;
    for (const wxString& key : map.GetKeys())
        names.push_back(key.utf8_string());
    return names;
}
}

// Every attribute is given here. The type "Kalender" maps to Calendar, drawBarcode "no" turns the
// barcode off, and a page attribute left out reads as 0, which puts the second page at (100, 0).
TEST(LayoutParserTest, ReadsEveryAttributeOfALayout)
{
    std::unique_ptr<PageLayoutMap> map = ReadOne(
        "displayName=\"Kalender A3\" type=\"Kalender\" outerWidth=\"120\" outerHeight=\"130\" margin=\"5\" snap=\"6\" "
        "maxScaling=\"3\" minPages=\"12\" maxPages=\"14\" pageIncrement=\"2\" drawBarcode=\"no\"",
        "<Pages><Page positionX=\"0\" positionY=\"7\"/><Page positionX=\"100\"/></Pages>");
    const PageLayout& layout = Only(map);
    EXPECT_EQ(layout.GetName(), "L");
    EXPECT_EQ(layout.GetDisplayName(), "Kalender A3");
    EXPECT_EQ(layout.GetProductType(), ProductType::Calendar);
    EXPECT_EQ(layout.GetDpi(), 300u);
    EXPECT_EQ(layout.GetSize(), wxSize(200, 100));
    EXPECT_EQ(layout.GetPageSize(), wxSize(100, 100));
    EXPECT_EQ(layout.GetOuterSize(), wxSize(120, 130));
    EXPECT_EQ(layout.GetMargin(), 5u);
    EXPECT_EQ(layout.GetSnap(), 6u);
    EXPECT_EQ(layout.GetMaxScaling(), 3u);
    EXPECT_EQ(layout.GetMinPages(), 12u);
    EXPECT_EQ(layout.GetMaxPages(), 14u);
    EXPECT_EQ(layout.GetPageIncrement(), 2u);
    EXPECT_FALSE(layout.DrawsBarcode());
    ASSERT_EQ(layout.GetPages().size(), 2u);
    EXPECT_EQ(layout.GetPages()[0]->GetPosition(), wxPoint(0, 7));
    EXPECT_EQ(layout.GetPages()[1]->GetPosition(), wxPoint(100, 0));
}

// Expected defaults: the display name falls back to the layout name, and the outer size falls back
// to the page size 100×100 unless both outerWidth and outerHeight are given. The other defaults
// are maxScaling 2, minPages 1, maxPages 1000, page increment 1, barcode on and no default
// variant. Type keywords are case-sensitive, so "kalender" is not matched.
TEST(LayoutParserTest, AbsentAttributesTakeTheirDefaults)
{
    const std::unique_ptr<PageLayoutMap> map = ReadOne("type=\"kalender\" outerWidth=\"120\"");
    const PageLayout& layout = Only(map);
    EXPECT_EQ(layout.GetDisplayName(), "L");
    EXPECT_EQ(layout.GetProductType(), ProductType::Book) << "an unknown keyword leaves the default";
    EXPECT_EQ(layout.GetOuterSize(), wxSize(100, 100)) << "one outer value alone is not used";
    EXPECT_EQ(layout.GetMargin(), 0u);
    EXPECT_EQ(layout.GetMaxScaling(), 2u);
    EXPECT_EQ(layout.GetMinPages(), 1u);
    EXPECT_EQ(layout.GetMaxPages(), 1000u);
    EXPECT_EQ(layout.GetPageIncrement(), 1u);
    EXPECT_TRUE(layout.DrawsBarcode());
    EXPECT_EQ(layout.GetDefaultVariant(), nullptr);
}

// Of the four frame sets only "content-left" is kept. The unknown range "nirgends", the element
// spelled "FrameSet" and the set without "for" are all skipped, so the mask is just content-left:
// 6 = last 2 | left 4. The ContentLayout without a name is dropped, and since the body has its own
// list, "bild" is absent, which leaves one content layout.
TEST(LayoutParserTest, FramesAndFrameSetsFollowTheirRules)
{
    const std::unique_ptr<PageLayoutMap> map = ReadOne(
        "", "<ContentLayouts><ContentLayout name=\"zwei\" displayName=\"Zwei\" groupName=\"Gruppe\">"
            "<Frameset for=\"content-left\"><Frame type=\"image\" positionX=\"-5\" positionY=\"6\" width=\"7\" "
            "height=\"8\" angle=\"90\"/><Frame width=\"1\" height=\"2\"/><Frame type=\"text\" width=\"0\" "
            "height=\"9\"/><Frame type=\"bild\" width=\"3\" height=\"4\"/></Frameset>"
            "<Frameset for=\"nirgends\"><Frame type=\"image\" width=\"1\" height=\"1\"/></Frameset>"
            "<FrameSet for=\"right\"><Frame type=\"image\" width=\"1\" height=\"1\"/></FrameSet>"
            "<Frameset><Frame type=\"image\" width=\"1\" height=\"1\"/></Frameset>"
            "</ContentLayout><ContentLayout displayName=\"ohne Namen\"/></ContentLayouts>");
    const PageLayout& layout = Only(map);
    ASSERT_EQ(layout.GetContentLayouts().GetCount(), 1u);
    const ContentLayout* content = layout.FindContentLayout("zwei");
    ASSERT_TRUE(content);
    EXPECT_EQ(content->GetDisplayName(), "Zwei");
    EXPECT_EQ(content->GetGroupName(), "Gruppe");
    EXPECT_EQ(content->GetMask(), 6) << "skipped frame sets add nothing to the mask";
    ASSERT_EQ(content->GetFrameSets().size(), 1u);
    const FrameList& frames = content->GetFrameSets()[0]->GetFrames();
    ASSERT_EQ(frames.size(), 3u) << "the frame of width 0 is skipped";
    EXPECT_EQ(frames[0]->type, FrameType::Image);
    EXPECT_EQ(frames[0]->position, wxPoint(-5, 6));
    EXPECT_EQ(frames[0]->size, wxSize(7, 8));
    EXPECT_EQ(frames[0]->angle, 90);
    EXPECT_EQ(frames[1]->type, FrameType::Text) << "a frame without type is a text frame";
    EXPECT_EQ(frames[2]->type, FrameType::Text) << "an unknown type leaves the default";
}

// Of six backgrounds, two are kept. "ohne-bereich" lacks a range, "kurz" has a three-digit colour,
// "leer" is an image with empty content and the last one has no name. The range "content" gives
// mask 15, an image path is made absolute against the current working folder, and insertion order
// is kept.
TEST(LayoutParserTest, BackgroundsNeedNameContentAndRange)
{
    const std::unique_ptr<PageLayoutMap> map = ReadOne(
        "", "<Backgrounds><Background name=\"rot\" displayName=\"Rot\" content=\"FF0000\" for=\"content\"/>"
            "<Background name=\"papier\" type=\"image\" content=\"backgrounds/papier.jpg\" for=\"all\"/>"
            "<Background name=\"ohne-bereich\" content=\"ffffff\"/>"
            "<Background name=\"kurz\" content=\"fff\" for=\"all\"/>"
            "<Background name=\"leer\" type=\"image\" content=\"\" for=\"all\"/>"
            "<Background content=\"ffffff\" for=\"all\"/></Backgrounds>");
    const PageLayout& layout = Only(map);
    const BackgroundMap& backgrounds = layout.GetBackgrounds();
    ASSERT_EQ(backgrounds.GetCount(), 2u);
    EXPECT_EQ(backgrounds.GetAt(0)->GetDisplayName(), "Rot");
    EXPECT_EQ(backgrounds.GetAt(0)->GetColour(), wxColour(255, 0, 0));
    EXPECT_EQ(backgrounds.GetAt(0)->GetMask(), 15);
    EXPECT_EQ(backgrounds.GetAt(1)->GetType(), BackgroundType::Image);
    EXPECT_EQ(backgrounds.GetAt(1)->GetValue(), wxFileName::GetCwd() + "/backgrounds/papier.jpg");
}

// The spine attribute creates an implicit spine at page count 0 that is 12 wide and as high as the
// cover page (120). Frames placed directly in the cover, like the text frame at 270°, belong to it
// with the cover mask. The image frame after the first Spine element ends up in neither spine. A
// Spine's own height of 999 is replaced by the page height, and the Spine at 80 pages, which has
// no width, is dropped. Without outerWidth and outerHeight the outer size equals the page size,
// 120×120.
TEST(LayoutParserTest, CoverSpinesAndTheirFrames)
{
    const std::unique_ptr<PageLayoutMap> map = ReadOne(
        "", "<Covers><Cover name=\"hard\" displayName=\"Fest\" type=\"hard\" width=\"250\" height=\"120\" "
            "pageWidth=\"120\" pageHeight=\"120\" spine=\"12\" wrap=\"3\" margin=\"4\" snap=\"5\" paddingInside=\"6\" "
            "paddingOutside=\"7\" paddingTop=\"8\" paddingBottom=\"9\" coverInside=\"10\" coverOutside=\"11\" "
            "coverTop=\"12\" coverBottom=\"13\" background=\"true\">"
            "<Frame type=\"text\" width=\"10\" height=\"100\" angle=\"270\"/>"
            "<Spine pages=\"48\" width=\"20\" height=\"999\"><Frame width=\"18\" height=\"100\"/>"
            "<Frame width=\"18\" height=\"50\"/></Spine>"
            "<Frame type=\"image\" width=\"10\" height=\"10\"/>"
            "<Spine pages=\"80\"/>"
            "</Cover>"
            "<Cover name=\"heft\" type=\"pages\" pageWidth=\"100\" pageHeight=\"100\" outerWidth=\"104\" outerHeight=\"104\">"
            "<Frame width=\"10\" height=\"10\"/></Cover></Covers>");
    const PageLayout& layout = Only(map);
    const Cover* hard = layout.FindCover("hard");
    ASSERT_TRUE(hard);
    EXPECT_EQ(hard->GetDisplayName(), "Fest");
    EXPECT_EQ(hard->GetType(), CoverType::Hard);
    EXPECT_EQ(hard->GetSize(), wxSize(250, 120));
    EXPECT_EQ(hard->GetOuterSize(), wxSize(120, 120));
    EXPECT_EQ(hard->GetWrap(), 3u);
    EXPECT_EQ(hard->GetMargin(), 4u);
    EXPECT_EQ(hard->GetSnap(), 5u);
    EXPECT_TRUE(hard->HasBackground());
    const Paddings& inner = hard->GetInnerPaddings();
    const Paddings& cover = hard->GetCoverPaddings();
    EXPECT_EQ(std::vector<unsigned long>({inner.inside, inner.outside, inner.top, inner.bottom,
                                          cover.inside, cover.outside, cover.top, cover.bottom}),
              std::vector<unsigned long>({6, 7, 8, 9, 10, 11, 12, 13}));
    const SpineVariantList& spines = hard->GetSpineVariants();
    ASSERT_EQ(spines.size(), 2u) << "the spine without width is skipped";
    EXPECT_EQ(spines[0]->GetPages(), 0u);
    EXPECT_EQ(spines[0]->GetSize(), wxSize(12, 120));
    ASSERT_EQ(spines[0]->GetFrames().GetFrames().size(), 1u)
        << "frames directly in the cover go to the implicit spine until a Spine element ends";
    EXPECT_EQ(spines[0]->GetFrames().GetFrames()[0]->angle, 270);
    EXPECT_EQ(spines[0]->GetFrames().GetMask(), PageRange::Cover);
    EXPECT_EQ(spines[1]->GetPages(), 48u);
    EXPECT_EQ(spines[1]->GetSize(), wxSize(20, 120)) << "a spine is as high as the cover page";
    EXPECT_EQ(spines[1]->GetFrames().GetFrames().size(), 2u);

    const Cover* heft = layout.FindCover("heft");
    ASSERT_TRUE(heft);
    EXPECT_TRUE(heft->GetSpineVariants().empty()) << "without a spine attribute, direct frames are skipped";
    EXPECT_EQ(heft->GetOuterSize(), wxSize(104, 104));
    EXPECT_FALSE(heft->HasBackground());
}

// A hardcover needs a spine at page count 0. spine="12" provides one, but a lone Spine at 24 pages
// does not, so the only layout is invalid, is dropped, and the read returns null. A Spine without
// pages counts from 0, which makes the soft cover valid.
TEST(LayoutParserTest, HardcoverValidityDependsOnASpineFromPageCountZero)
{
    EXPECT_TRUE(ReadOne("", "<Covers><Cover name=\"hard\" type=\"hard\" spine=\"12\"/></Covers>"));
    EXPECT_FALSE(ReadOne("", "<Covers><Cover name=\"hard\" type=\"hard\"><Spine pages=\"24\" width=\"12\"/></Cover>"
                             "</Covers>"));
    EXPECT_TRUE(ReadOne("", "<Covers><Cover name=\"soft\" type=\"soft\"><Spine pages=\"24\" width=\"12\"/>"
                            "<Spine width=\"8\"/></Cover></Covers>"));
}

// Heading and Value texts join character data with CDATA and decode entities, giving "Papier &
// <mehr>" and "matt & fein". A Value without a name is skipped, and a value's display name falls
// back to its name. An unknown selection leaves Single, and an option without a name is dropped.
// Options inside the cover stay with the cover, so the layout still has two.
TEST(LayoutParserTest, OptionsBelongToTheirCoverOrLayout)
{
    const std::unique_ptr<PageLayoutMap> map = ReadOne(
        "", "<UserOptions><Option name=\"Material\" displayName=\"Papier\">"
            "<Heading>Papier<![CDATA[ & <mehr>]]></Heading><Description>\n  Zwei Sorten\n</Description>"
            "<Value name=\"Matt\">matt &amp; fein</Value><Value name=\"Glanz\"/><Value>ohne Namen</Value>"
            "</Option><Option name=\"Sonder\" selection=\"unbekannt\"><Value name=\"x\"/></Option></UserOptions>"
            "<Covers><Cover name=\"hard\" type=\"hard\" spine=\"5\"><UserOptions>"
            "<Option name=\"Praegung\" selection=\"custom\"/><Option displayName=\"ohne Namen\"/>"
            "</UserOptions></Cover></Covers>");
    const PageLayout& layout = Only(map);
    ASSERT_EQ(layout.GetUserOptions().size(), 2u);
    const UserOption& material = *layout.GetUserOptions()[0];
    EXPECT_EQ(material.GetDisplayName(), "Papier");
    EXPECT_EQ(material.GetSelection(), OptionSelection::Single);
    EXPECT_EQ(material.GetHeading(), "Papier & <mehr>");
    EXPECT_EQ(material.GetDescription(), "\n  Zwei Sorten\n") << "texts are not trimmed";
    ASSERT_EQ(material.GetValues().size(), 2u);
    EXPECT_EQ(material.GetValues()[0]->GetName(), "Matt");
    EXPECT_EQ(material.GetValues()[0]->GetDisplayName(), "Matt");
    EXPECT_EQ(material.GetValues()[0]->GetText(), "matt & fein");
    EXPECT_EQ(material.GetValues()[1]->GetText(), "");
    EXPECT_EQ(layout.GetUserOptions()[1]->GetSelection(), OptionSelection::Single);
    const Cover* hard = layout.FindCover("hard");
    ASSERT_TRUE(hard);
    ASSERT_EQ(hard->GetUserOptions().size(), 1u);
    EXPECT_EQ(hard->GetUserOptions()[0]->GetSelection(), OptionSelection::Custom);
}

// The variant without a module is skipped, but an empty module is accepted. The second
// LayoutVariants element is read into the same map, so its "B" replaces the first "B" at the first
// position. B therefore stays the default, now with module cal8, and the count stays 2.
TEST(LayoutParserTest, VariantsNeedNameAndModuleAndTheFirstIsTheDefault)
{
    const std::unique_ptr<PageLayoutMap> map = ReadOne(
        "", "<LayoutVariants><LayoutVariant name=\"ohne-modul\"/><LayoutVariant name=\"B\" module=\"cal4\" "
            "displayName=\"Groß\"/><LayoutVariant name=\"A\" module=\"\"/></LayoutVariants>"
            "<LayoutVariants><LayoutVariant name=\"B\" module=\"cal8\"/></LayoutVariants>");
    const PageLayout& layout = Only(map);
    const LayoutVariantMap& variants = layout.GetVariants();
    ASSERT_EQ(variants.GetCount(), 2u);
    EXPECT_EQ(layout.GetDefaultVariant()->GetName(), "B");
    EXPECT_EQ(layout.GetDefaultVariant()->GetModule(), "cal8") << "a later variant of a name replaces it in place";
    EXPECT_EQ(layout.FindVariant("A")->GetModule(), "");
}

// With unitScale 2, lengths, positions and dpi double, while page counts, maxScaling and angles
// keep their values. Traced: page x 10→20, dpi 300→600, margin 3→6, frame x −2→−4 and size
// 5×6→10×12. The implicit spine becomes 7→14 wide and 50→100 high, and the Spine at 40 pages
// becomes 9→18 wide.
TEST(LayoutParserTest, UnitScaleMultipliesLengthsOnly)
{
    const std::unique_ptr<PageLayoutMap> map = ReadOne(
        "margin=\"3\" maxScaling=\"4\" minPages=\"24\"",
        "<Pages><Page positionX=\"10\"/></Pages>"
        "<ContentLayouts><ContentLayout name=\"bild\"><Frameset for=\"content\"><Frame positionX=\"-2\" width=\"5\" "
        "height=\"6\" angle=\"45\"/></Frameset></ContentLayout></ContentLayouts>"
        "<Covers><Cover name=\"hard\" type=\"hard\" pageHeight=\"50\" spine=\"7\"><Spine pages=\"40\" width=\"9\"/>"
        "</Cover></Covers>",
        2);
    const PageLayout& layout = Only(map);
    EXPECT_EQ(layout.GetPages()[0]->GetPosition(), wxPoint(20, 0));
    EXPECT_EQ(layout.GetDpi(), 600u);
    EXPECT_EQ(layout.GetSize(), wxSize(400, 200));
    EXPECT_EQ(layout.GetMargin(), 6u);
    EXPECT_EQ(layout.GetMaxScaling(), 4u);
    EXPECT_EQ(layout.GetMinPages(), 24u);
    const Frame& frame = *layout.FindContentLayout("bild")->GetFrameSets()[0]->GetFrames()[0];
    EXPECT_EQ(frame.position, wxPoint(-4, 0));
    EXPECT_EQ(frame.size, wxSize(10, 12));
    EXPECT_EQ(frame.angle, 45);
    const SpineVariantList& spines = layout.FindCover("hard")->GetSpineVariants();
    EXPECT_EQ(spines[0]->GetSize(), wxSize(14, 100));
    EXPECT_EQ(spines[1]->GetPages(), 40u);
    EXPECT_EQ(spines[1]->GetSize(), wxSize(18, 100));
}

// Numbers too large for their field count as not given, instead of wrapping
// around into negative or tiny sizes.
TEST(LayoutParserTest, NumbersBeyondTheirFieldCountAsAbsent)
{
    // With a scale of 2^32 the default width of 200 would exceed the int of a wxSize. The tests
    // expect such overflowing values to read as absent, so the file yields no layout.
    EXPECT_FALSE(ReadOne("", "<Covers><Cover name=\"k\"/></Covers>", 4294967296L));
    // Traced per field: a margin of 2^64−1 fits an unsigned long and is kept. A page x of 2^31
    // exceeds int and reads as 0, while 2^31−1 fits. A frame x of −2^31−1 and an angle of 2^32−1
    // fall outside int and read as 0. The frame of width 2^31 loses its width and is skipped like
    // a zero-width frame, which leaves one frame.
    const std::unique_ptr<PageLayoutMap> map = ReadOne(
        "margin=\"18446744073709551615\"",
        "<Pages><Page positionX=\"2147483648\" positionY=\"2147483647\"/></Pages>"
        "<ContentLayouts><ContentLayout name=\"bild\"><Frameset for=\"content\"><Frame width=\"5\" height=\"6\" "
        "positionX=\"-2147483649\" angle=\"4294967295\"/><Frame width=\"2147483648\" height=\"6\"/></Frameset>"
        "</ContentLayout></ContentLayouts>");
    const PageLayout& layout = Only(map);
    EXPECT_EQ(layout.GetMargin(), 18446744073709551615UL);
    EXPECT_EQ(layout.GetPages()[0]->GetPosition(), wxPoint(0, 2147483647));
    const FrameList& frames = layout.FindContentLayout("bild")->GetFrameSets()[0]->GetFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]->position.x, 0);
    EXPECT_EQ(frames[0]->angle, 0);
    // With scale 2, a margin of 2^63 would become 2^64, which is beyond unsigned long, so it reads
    // as absent and takes the default 0.
    EXPECT_EQ(Only(ReadOne("margin=\"9223372036854775808\"", "", 2)).GetMargin(), 0u);
}

TEST(LayoutParserTest, ElementsWithoutAttributesLackTheirRequiredOnes)
{
    // A PageLayout without attributes lacks its name and geometry and is dropped. Because it is
    // the only layout, the read gives null.
    EXPECT_FALSE(Read("<PageLayouts><PageLayout><Pages><Page/></Pages></PageLayout></PageLayouts>"));
    // Each attribute-less ContentLayout, Background, Cover and LayoutVariant is skipped, while the
    // named element beside it is kept. The layout therefore stays valid with one of each part and
    // no variants.
    const std::unique_ptr<PageLayoutMap> map = ReadOne(
        "", "<Pages><Page/></Pages><ContentLayouts><ContentLayout/>" + kPicture + "</ContentLayouts>" +
                "<Backgrounds><Background/></Backgrounds>" + kBackgrounds +
                "<Covers><Cover/><Cover name=\"keine\"/></Covers><LayoutVariants><LayoutVariant/></LayoutVariants>");
    const PageLayout& layout = Only(map);
    EXPECT_EQ(layout.GetContentLayouts().GetCount(), 1u);
    EXPECT_EQ(layout.GetBackgrounds().GetCount(), 1u);
    EXPECT_EQ(layout.GetCovers().GetCount(), 1u);
    EXPECT_EQ(layout.GetVariants().GetCount(), 0u);
}

TEST(LayoutParserTest, UnusableFilesGiveNoLayouts)
{
    const std::string valid = OneLayout("");
    ASSERT_TRUE(Read(valid));
    // Cutting off the last 10 characters breaks the closing tags, so the text no longer parses as
    // XML.
    EXPECT_FALSE(Read(valid.substr(0, valid.size() - 10))) << "broken XML";
    EXPECT_FALSE(Read("<Layouts>" + valid + "</Layouts>")) << "another root";
    EXPECT_FALSE(Read("<PageLayouts/>")) << "no layout";
    EXPECT_FALSE(Read("")) << "no document";
    // substr(13, size − 27) removes "<PageLayouts>" (13 characters) and "</PageLayouts>" (14
    // characters). This leaves the bare PageLayout element to nest inside Other.
    EXPECT_FALSE(Read("<PageLayouts><Other>" + valid.substr(13, valid.size() - 27) + "</Other></PageLayouts>"))
        << "a layout in an unknown element is skipped";
}

// Each layout of the fixture carries one fault and is dropped; the valid
// ones stay, and a later valid layout replaces the earlier in its place.
TEST(LayoutParserTest, InvalidLayoutsOfTheFixtureAreDropped)
{
    // The fixture is read from a file stream instead of memory, so the stream must open before
    // ReadPageLayouts runs.
    wxFileInputStream file(SourcePath("tests/catalogue/data/layouts-invalid.xml"));
    ASSERT_TRUE(file.IsOk());
    std::unique_ptr<PageLayoutMap> map(ReadPageLayouts(file, 1));
    ASSERT_TRUE(map);
    EXPECT_EQ(Names(*map), std::vector<std::string>({"gut", "zweiter"}));
    EXPECT_EQ(map->Get("gut")->GetDisplayName(), "Gut, zweite Fassung");
    EXPECT_EQ(map->Get("zweiter")->GetContentLayouts().GetCount(), 1u);
}
