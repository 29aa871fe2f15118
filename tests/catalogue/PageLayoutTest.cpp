// The layout records: keywords, page ranges, frame sets, covers and spines,
// backgrounds, options, layout validity and the summaries they write.
#include "catalogue/LayoutFile.h"
#include "catalogue/PageLayout.h"
#include "catalogue/PageLayoutMap.h"
#include "foundation/XMLWriter.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/mstream.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {
// The set takes each raw frame. Callers hand the set to a ContentLayout, whose list the tests read
// through .get().
FrameSet* MakeFrameSet(int mask, const std::vector<FrameType>& types)
{
    FrameSet* frameSet = new FrameSet(mask);
    for (FrameType type : types)
        frameSet->AddFrame(new Frame(type, wxPoint(0, 0), wxSize(10, 10), 0));
    return frameSet;
}

ContentLayout* MakeContentLayout(const wxString& name, int mask = PageRange::Content)
{
    ContentLayout* layout = new ContentLayout(name);
    layout->AddFrameSet(MakeFrameSet(mask, {FrameType::Image}));
    return layout;
}

// Each spine is pages + 5 wide and 100 high, so the spine at 48 pages is 53 wide, as the written
// cover shows.
Cover* MakeCover(const wxString& name, CoverType type, const std::vector<unsigned long>& spinePages = {})
{
    Cover* cover = new Cover(name, type, wxSize(200, 100), wxSize(100, 100), wxSize(100, 100));
    for (unsigned long pages : spinePages)
        cover->AddSpineVariant(new SpineVariant(pages, wxSize(static_cast<int>(pages) + 5, 100)));
    return cover;
}

// Values are named v0, v1 and so on. For choice options, the count decides validity.
UserOption* MakeOption(OptionSelection selection, int values)
{
    UserOption* option = new UserOption("Material");
    option->SetSelection(selection);
    for (int i = 0; i < values; ++i)
        option->AddValue(new UserOptionValue(wxString::Format("v%d", i)));
    return option;
}

// The written summary shows name A4, size 200×150, page 100×150, outer 110×160, margin 5, dpi 300
// and maxScaling 2.
std::unique_ptr<PageLayout> MakeLayout()
{
    return std::make_unique<PageLayout>(ProductType::Book, "A4", wxSize(200, 150), wxSize(100, 150),
                                        wxSize(110, 160), 5, 6, 300, 2, 24, 96, 4, true);
}

// A layout with one of everything a valid layout needs.
std::unique_ptr<PageLayout> MakeCompleteLayout()
{
    std::unique_ptr<PageLayout> layout = MakeLayout();
    layout->AddPage(new Page(wxPoint(0, 0)));
    layout->AddBackground(new Background("weiss", BackgroundType::Colour, PageRange::All, "ffffff"));
    layout->AddContentLayout(MakeContentLayout("1-bild"));
    // The hard cover gets a spine at 0 pages, which a hard cover needs to be valid.
    layout->AddCover(MakeCover("hard", CoverType::Hard, {0}));
    return layout;
}

template <class Object>
std::string Written(Object& object)
{
    // The writer lives in its own scope and is destroyed before the buffer is read, so whatever it
    // writes when it ends is part of the bytes.
    wxMemoryOutputStream stream;
    {
        XMLWriter writer(&stream);
        EXPECT_TRUE(object.WriteXML(writer));
    }
    const size_t size = stream.GetOutputStreamBuffer()->GetBufferSize();
    std::string bytes(size, '\0');
    stream.CopyTo(&bytes[0], size);
    return bytes;
}
}

// Names and keywords round-trip by index: the name at index i parses back to the enum value i.
// Parsing is case-sensitive, leaves the target unchanged on failure, and accepts a null target, in
// which case it only reports whether the keyword is known. Indices outside the tables give empty
// names.
TEST(LayoutKeywordsTest, ProductTypesAndCoverTypesRoundTripAndRejectOthers)
{
    const char* const products[] = {"Lorvanta",   "Kalender",  "Postkarte", "Grusskarte",
                                    "Klappkarte", "Flipchart", "Leinwand"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(ProductTypeName(i), products[i]);
        ProductType type = ProductType::Canvas;
        EXPECT_TRUE(ParseProductType(products[i], &type));
        EXPECT_EQ(static_cast<int>(type), i);
    }
    const char* const covers[] = {"none", "page", "pages", "hard", "facing", "vertical", "soft", "layflat", "duplex"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(CoverTypeName(i), covers[i]);
        CoverType type = CoverType::Duplex;
        EXPECT_TRUE(ParseCoverType(covers[i], &type));
        EXPECT_EQ(static_cast<int>(type), i);
    }
    EXPECT_EQ(ProductTypeName(7), "");
    EXPECT_EQ(ProductTypeName(-1), "");
    EXPECT_EQ(CoverTypeName(9), "");
    ProductType product = ProductType::Flipchart;
    EXPECT_FALSE(ParseProductType("kalender", &product));
    EXPECT_FALSE(ParseProductType("", &product));
    EXPECT_EQ(product, ProductType::Flipchart) << "a failed parse leaves the value";
    EXPECT_TRUE(ParseProductType("Leinwand", nullptr));
    CoverType cover = CoverType::Soft;
    EXPECT_FALSE(ParseCoverType("Hard", &cover));
    EXPECT_EQ(cover, CoverType::Soft);
}

// These keyword sets match exactly, with no case folding or trimming, and a failed parse keeps the
// previous value.
TEST(LayoutKeywordsTest, SmallKeywordSetsParseExactly)
{
    FrameType frame = FrameType::Image;
    EXPECT_TRUE(ParseFrameType("text", &frame));
    EXPECT_EQ(frame, FrameType::Text);
    EXPECT_FALSE(ParseFrameType("Image", &frame));
    EXPECT_EQ(frame, FrameType::Text);
    BackgroundType background = BackgroundType::Colour;
    EXPECT_TRUE(ParseBackgroundType("image", &background));
    EXPECT_EQ(background, BackgroundType::Image);
    EXPECT_FALSE(ParseBackgroundType("colour", &background));
    OptionSelection selection = OptionSelection::Single;
    EXPECT_TRUE(ParseOptionSelection("custom", &selection));
    EXPECT_EQ(selection, OptionSelection::Custom);
    EXPECT_TRUE(ParseOptionSelection("multiple", &selection));
    EXPECT_EQ(selection, OptionSelection::Multiple);
    EXPECT_FALSE(ParseOptionSelection("single ", &selection));
    EXPECT_EQ(selection, OptionSelection::Multiple);
}

// The keyword table of page positions with its bits worked out by hand.
TEST(LayoutKeywordsTest, PageRangeKeywordsGiveTheirBits)
{
    // Combined keywords are ORs of the basic bits: content-left 6 = last 2 | left 4, content-right
    // 9 = first 1 | right 8, cover 48 = front 16 | back 32. Likewise all-left 22 = front | left |
    // last, all-right 41 = back | right | first, and all 63.
    const struct {
        const char* keyword;
        int mask;
    } cases[] = {
        {"first", 1},         {"last", 2},   {"left", 4},  {"right", 8},  {"content-left", 6},
        {"content-right", 9}, {"content", 15}, {"front", 16}, {"back", 32}, {"cover", 48},
        {"all-left", 22},     {"all-right", 41}, {"all", 63},
    };
    for (const auto& c : cases) {
        int mask = -1;
        EXPECT_TRUE(ParsePageRange(c.keyword, &mask)) << c.keyword;
        EXPECT_EQ(mask, c.mask) << c.keyword;
    }
    // Each wrong keyword fails and leaves the mask at 5. A null target is accepted for a known
    // keyword.
    int mask = 5;
    for (const char* wrong : {"All", "inner", "", "content-left "})
        EXPECT_FALSE(ParsePageRange(wrong, &mask)) << wrong;
    EXPECT_EQ(mask, 5);
    EXPECT_TRUE(ParsePageRange("all", nullptr));
}

// A request is allowed when all its bits lie inside the mask, and the empty request 0 is allowed
// even by mask 0. Content 15 allows left|right 12 but not left|front 20, because front 16 lies
// outside.
TEST(RangeRestrictedTest, AllowsOnlyRequestsInsideTheMask)
{
    const RangeRestricted none(0);
    EXPECT_TRUE(none.Allows(0));
    EXPECT_FALSE(none.Allows(PageRange::First));
    const RangeRestricted content(PageRange::Content);
    EXPECT_TRUE(content.Allows(0));
    EXPECT_TRUE(content.Allows(PageRange::Left | PageRange::Right));
    EXPECT_FALSE(content.Allows(PageRange::Left | PageRange::Front));
}

// The layout's mask is the union 4 | 8 = 12, so it allows 12. FindFrameSet, however, needs one set
// covering the whole request and returns the first such set. In the second layout, content 15
// covers last 2 before the Last set is reached.
TEST(ContentLayoutTest, MaskIsTheUnionButFrameSetsServeOnlyTheirOwn)
{
    ContentLayout layout("2-bilder");
    EXPECT_EQ(layout.GetMask(), 0);
    layout.AddFrameSet(MakeFrameSet(PageRange::Left, {FrameType::Image}));
    layout.AddFrameSet(MakeFrameSet(PageRange::Right, {FrameType::Image}));
    EXPECT_EQ(layout.GetMask(), 12);
    EXPECT_TRUE(layout.Allows(4));
    EXPECT_TRUE(layout.Allows(8));
    EXPECT_TRUE(layout.Allows(12));
    EXPECT_EQ(layout.FindFrameSet(4), layout.GetFrameSets()[0].get());
    EXPECT_EQ(layout.FindFrameSet(8), layout.GetFrameSets()[1].get());
    EXPECT_EQ(layout.FindFrameSet(12), nullptr) << "no single set serves both positions";

    ContentLayout firstWins("bild");
    firstWins.AddFrameSet(MakeFrameSet(PageRange::Content, {FrameType::Image}));
    firstWins.AddFrameSet(MakeFrameSet(PageRange::Last, {FrameType::Image}));
    EXPECT_EQ(firstWins.FindFrameSet(PageRange::Last), firstWins.GetFrameSets()[0].get());
    EXPECT_EQ(firstWins.FindFrameSet(PageRange::Front), nullptr);
}

// A content layout is valid when it has at least one set and all sets have the same frame types in
// the same order. A single empty set counts as valid, while a difference in length or order does
// not.
TEST(ContentLayoutTest, ValidOnlyWithFrameSetsOfOneFrameSequence)
{
    using Types = std::vector<FrameType>;
    const FrameType I = FrameType::Image, T = FrameType::Text;
    const struct {
        std::vector<Types> sets;
        bool valid;
    } cases[] = {
        {{}, false},
        {{Types{}}, true},
        {{Types{I, T}, Types{I, T}, Types{I, T}}, true},
        {{Types{I, T}, Types{I}}, false},
        {{Types{I, T, T}, Types{T, I, T}}, false},
        {{Types{I, T, T}, Types{I, T, T}, Types{I, T, I}}, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        ContentLayout layout("x");
        for (const Types& types : cases[i].sets)
            layout.AddFrameSet(MakeFrameSet(PageRange::Content, types));
        EXPECT_EQ(layout.IsValid(), cases[i].valid) << "case " << i;
    }
}

// Hard and soft covers need a spine at page count 0. The layflat, page and none covers tested here
// are valid without one.
TEST(CoverTest, BoundCoversNeedASpineForEveryPageCount)
{
    const struct {
        CoverType type;
        std::vector<unsigned long> spines;
        bool valid;
    } cases[] = {
        {CoverType::Hard, {24, 48}, false}, {CoverType::Hard, {24, 48, 0}, true}, {CoverType::Soft, {}, false},
        {CoverType::Soft, {0}, true},       {CoverType::Layflat, {}, true},      {CoverType::Page, {24}, true},
        {CoverType::None, {}, true},
    };
    for (const auto& c : cases) {
        std::unique_ptr<Cover> cover(MakeCover("c", c.type, c.spines));
        EXPECT_EQ(cover->IsValid(), c.valid) << CoverTypeName(static_cast<int>(c.type)) << " " << c.spines.size();
    }
}

// The chosen spine has the largest threshold not above the page count, whatever the insertion
// order, and among equal thresholds the earlier one wins. With {48, 24}: 23 pages reach none, 30
// reach 24 (index 1) and 100 reach 48 (index 0).
TEST(CoverTest, FindsTheSpineWithTheLargestThresholdReached)
{
    std::unique_ptr<Cover> cover(MakeCover("hard", CoverType::Hard, {0, 40, 40}));
    const SpineVariantList& spines = cover->GetSpineVariants();
    EXPECT_EQ(cover->FindSpineVariant(0), spines[0].get());
    EXPECT_EQ(cover->FindSpineVariant(39), spines[0].get());
    EXPECT_EQ(cover->FindSpineVariant(40), spines[1].get());
    EXPECT_EQ(cover->FindSpineVariant(60), spines[1].get()) << "the first of equal thresholds";
    std::unique_ptr<Cover> late(MakeCover("late", CoverType::Hard, {48, 24}));
    EXPECT_EQ(late->FindSpineVariant(23), nullptr);
    EXPECT_EQ(late->FindSpineVariant(30), late->GetSpineVariants()[1].get());
    EXPECT_EQ(late->FindSpineVariant(100), late->GetSpineVariants()[0].get());
}

// A colour background parses its hex value and keeps no value string, and an empty value gives an
// invalid colour. An image background keeps a normalised absolute path, here
// "backgrounds/../backgrounds/p.jpg" resolved against the working folder, and reports black as its
// colour.
TEST(BackgroundTest, ColourAndPictureBackgroundsKeepWhatTheirTypeNeeds)
{
    const Background red("rot", BackgroundType::Colour, PageRange::All, "ff0000");
    EXPECT_EQ(red.GetColour(), wxColour(255, 0, 0));
    EXPECT_EQ(red.GetValue(), "");
    EXPECT_EQ(red.GetMask(), 63);
    const Background none("leer", BackgroundType::Colour, PageRange::All, "");
    EXPECT_FALSE(none.GetColour().IsOk());
    const Background paper("papier", BackgroundType::Image, PageRange::Content, "backgrounds/../backgrounds/p.jpg");
    const wxString expected = wxFileName::GetCwd() + "/backgrounds/p.jpg";
    EXPECT_EQ(paper.GetValue(), expected);
    EXPECT_EQ(paper.GetColour(), *wxBLACK);
}

// Custom entries are valid with no values, while single and multiple choices need at least one.
TEST(UserOptionTest, ChoicesNeedValuesAndFreeEntriesDoNot)
{
    const struct {
        OptionSelection selection;
        int values;
        bool valid;
    } cases[] = {
        {OptionSelection::Custom, 0, true},   {OptionSelection::Single, 0, false},
        {OptionSelection::Multiple, 0, false}, {OptionSelection::Single, 1, true},
        {OptionSelection::Multiple, 2, true},
    };
    for (const auto& c : cases) {
        std::unique_ptr<UserOption> option(MakeOption(c.selection, c.values));
        EXPECT_EQ(option->IsValid(), c.valid) << static_cast<int>(c.selection) << " " << c.values;
    }
}

// A layout needs a page, a background, a content layout and a cover, and each of its content
// layouts, covers and layout options must be valid. An invalid option on a cover does not make the
// layout invalid.
TEST(PageLayoutTest, ValidOnlyWithEveryRequiredPartAndValidMembers)
{
    EXPECT_TRUE(MakeCompleteLayout()->IsValid());
    EXPECT_FALSE(MakeLayout()->IsValid());

    std::unique_ptr<PageLayout> noPage = MakeLayout();
    noPage->AddBackground(new Background("weiss", BackgroundType::Colour, PageRange::All, "ffffff"));
    noPage->AddContentLayout(MakeContentLayout("1-bild"));
    noPage->AddCover(MakeCover("hard", CoverType::Hard, {0}));
    EXPECT_FALSE(noPage->IsValid());

    std::unique_ptr<PageLayout> badContent = MakeCompleteLayout();
    badContent->AddContentLayout(new ContentLayout("ohne-rahmen"));
    EXPECT_FALSE(badContent->IsValid());

    std::unique_ptr<PageLayout> badCover = MakeCompleteLayout();
    badCover->AddCover(MakeCover("soft", CoverType::Soft, {24}));
    EXPECT_FALSE(badCover->IsValid());

    std::unique_ptr<PageLayout> badOption = MakeCompleteLayout();
    badOption->AddUserOption(MakeOption(OptionSelection::Custom, 0));
    EXPECT_TRUE(badOption->IsValid());
    badOption->AddUserOption(MakeOption(OptionSelection::Single, 0));
    EXPECT_FALSE(badOption->IsValid());

    std::unique_ptr<PageLayout> coverOption = MakeCompleteLayout();
    coverOption->FindCover("hard")->AddUserOption(MakeOption(OptionSelection::Single, 0));
    EXPECT_TRUE(coverOption->IsValid()) << "a cover's options do not count";
}

// The first variant added stays the default. Adding a cover under an existing name replaces the
// old one at its index, so "hard" stays key 0 and the count stays 2 after "soft" was added.
TEST(PageLayoutTest, DefaultVariantIsTheFirstAndSameNamesKeepTheirPlace)
{
    std::unique_ptr<PageLayout> layout = MakeCompleteLayout();
    EXPECT_EQ(layout->GetDefaultVariant(), nullptr);
    layout->AddVariant(new LayoutVariant("B", "cal4"));
    layout->AddVariant(new LayoutVariant("A", "cal1"));
    EXPECT_EQ(layout->GetDefaultVariant()->GetName(), "B");
    EXPECT_EQ(layout->FindVariant("A")->GetModule(), "cal1");
    EXPECT_EQ(layout->FindVariant("C"), nullptr);

    layout->AddCover(MakeCover("soft", CoverType::Soft, {0}));
    Cover* replacement = MakeCover("hard", CoverType::Layflat);
    layout->AddCover(replacement);
    ASSERT_EQ(layout->GetCovers().GetCount(), 2u);
    EXPECT_EQ(layout->GetCovers().GetKey(0), "hard");
    EXPECT_EQ(layout->GetCovers().GetAt(0), replacement);
    EXPECT_EQ(layout->FindCover("hard")->GetType(), CoverType::Layflat);
}

TEST(PageLayoutTest, WritesASummaryOfGeometryAndPages)
{
    std::unique_ptr<PageLayout> layout = MakeCompleteLayout();
    layout->AddPage(new Page(wxPoint(100, 0)));
    // The attributes come in this fixed order. The pages follow as direct children, each ending
    // with a newline, and no other constructor values appear.
    EXPECT_EQ(Written(*layout),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<PageLayout name=\"A4\" width=\"200\" height=\"150\" dpi=\"300\" maxScaling=\"2\" pageWidth=\"100\" "
              "pageHeight=\"150\" outerWidth=\"110\" outerHeight=\"160\" margin=\"5\">"
              "<Page positionX=\"0\" positionY=\"0\"/>\n<Page positionX=\"100\" positionY=\"0\"/>\n</PageLayout>\n");
    // The summary lacks covers, backgrounds and content layouts, and its
    // pages stand outside "Pages": read back, it is no valid layout.
    const std::string written = Written(*layout);
    // Taking the text from "<PageLayout " on skips the XML declaration, so the element can be
    // wrapped in a PageLayouts root.
    const std::string file = "<PageLayouts>" + written.substr(written.find("<PageLayout ")) + "</PageLayouts>";
    wxMemoryInputStream stream(file.data(), file.size());
    EXPECT_EQ(std::unique_ptr<PageLayoutMap>(ReadPageLayouts(stream, 1)), nullptr);
}

TEST(CoverTest, WritesGeometryAndSpinesButNoOptions)
{
    std::unique_ptr<Cover> cover(MakeCover("hard & fest", CoverType::Hard, {0, 48}));
    cover->SetWrap(7);
    cover->SetMargin(3);
    cover->SetBackground(true);
    cover->AddUserOption(MakeOption(OptionSelection::Single, 1));
    cover->GetSpineVariants()[0]->GetFrames().AddFrame(new Frame(FrameType::Text, wxPoint(1, 2), wxSize(3, 4), 90));
    // The name is escaped ("&" becomes "&amp;"). Neither the cover's option nor the frame added to
    // the first spine appears, because spines are written with pages, width and height only.
    EXPECT_EQ(Written(*cover),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<Cover name=\"hard &amp; fest\" type=\"hard\" width=\"200\" height=\"100\" pageWidth=\"100\" "
              "pageHeight=\"100\" outerWidth=\"100\" outerHeight=\"100\" margin=\"3\" wrap=\"7\" background=\"true\">"
              "<Spine pages=\"0\" width=\"5\" height=\"100\"/>\n<Spine pages=\"48\" width=\"53\" height=\"100\"/>\n"
              "</Cover>\n");
}
