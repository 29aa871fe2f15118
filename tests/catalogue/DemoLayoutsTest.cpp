// The demo tenant's layout file as the build packs it into
// program/resource.db, and the digest that documents record of it.
#include "catalogue/LayoutFile.h"
#include "catalogue/PageLayoutMap.h"
#include "catalogue/ResourceStore.h"
#include "support/FreshProcess.h"
#include "support/Md5sum.h"
#include "support/RunTool.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/ZipFixture.h"

#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/mstream.h>

#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {
// The layout names are used by the price list, the templates and the skin
// bitmaps: they must stay as they are.
const char* const kLayoutNames[] = {
    "A4-hoch",      "quadrat-30",     "wand-a3",        "tisch-a5",       "postkarte-a6",   "postkarte-quadrat",
    "grusskarte-a6", "klappkarte-a6", "flipchart-a5",   "flipchart-a4",   "leinwand-30x20", "leinwand-60x40",
};

// The document root a product type and a cover type make, as the book
// factory chooses it.
std::string RootKind(ProductType product, CoverType cover)
{
    // Book and Foldingcard share the cover rules: Layflat gives LayflatRoot; None, Hard and Soft
    // all give HardcoverRoot; any other cover type falls through to SoftcoverRoot. For example,
    // Book with CoverType::Soft returns "HardcoverRoot".
    switch (product) {
    case ProductType::Book:
    case ProductType::Foldingcard:
        if (cover == CoverType::Layflat)
            return "LayflatRoot";
        if (cover == CoverType::None || cover == CoverType::Hard || cover == CoverType::Soft)
            return "HardcoverRoot";
        return "SoftcoverRoot";
    // Calendars split only on Duplex, and every other cover, None included, gives CalendarRoot.
    case ProductType::Calendar: return cover == CoverType::Duplex ? "FacingCalendarRoot" : "CalendarRoot";
    // Greeting cards get their own label, so the root set below can tell them apart from the
    // product types that reach the default branch.
    case ProductType::Greetingcard: return "PostcardRoot (Grusskarte)";
    default: return "PostcardRoot";
    }
}

// Resolved through BinaryPath in the build tree and converted to UTF-8 so it can be passed to
// unzip as a command-line argument.
std::string ArchivePath()
{
    return BinaryPath("program/resource.db").utf8_string();
}

// The member's bytes as unzip gives them.
std::string LayoutFileBytes()
{
    std::string bytes;
    // unzip -p writes the member to standard output, which RunTool captures into bytes. A non-zero
    // exit is only recorded as a failure, so callers still get whatever was captured and must
    // check it themselves, as DigestIsTheMd5OfTheMemberAsStored does.
    EXPECT_EQ(RunTool({"unzip", "-p", ArchivePath(), "layout.xml"}, {}, &bytes), 0);
    return bytes;
}

// md5sum's digest of bytes.
std::string Md5sumOf(const std::string& bytes)
{
    // Writes the bytes to a file so the external md5sum tool hashes exactly the bytes StreamDigest
    // sees, giving an independent reference digest.
    TempDir folder;
    const wxString path = folder.Path("bytes");
    wxFile file(path, wxFile::write);
    file.Write(bytes.data(), bytes.size());
    // Closed before hashing so all written bytes are in the file when Md5sum reads it.
    file.Close();
    return Md5sum(path.utf8_string());
}

std::unique_ptr<PageLayoutMap> ReadBytes(const std::string& bytes)
{
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    // Takes ownership of the raw map ReadPageLayouts returns. A null result means the bytes did
    // not parse, which DigestChangesWhenALayoutChanges asserts against.
    return std::unique_ptr<PageLayoutMap>(ReadPageLayouts(stream, 1));
}

wxString DigestOf(const std::string& bytes)
{
    // Each call builds a fresh stream over the bytes, so repeated calls start from the first byte
    // and must yield the same digest.
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    return StreamDigest(stream);
}

class DemoLayoutsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Layouts come from the packed archive through ResourceStore, not from the source tree, so
        // these tests check what the build ships.
        ResourceStore store(BinaryPath("program/resource.db"), BinaryPath("program/no-origin.db"));
        std::unique_ptr<wxInputStream> stream(store.OpenStream("layout.xml"));
        // An ASSERT failure in SetUp stops the test before its body runs, so the tests use
        // m_layouts without null checks.
        ASSERT_TRUE(stream) << "the build packs layout.xml into program/resource.db";
        m_layouts.reset(ReadPageLayouts(*stream, 1));
        ASSERT_TRUE(m_layouts);
    }

    std::unique_ptr<PageLayoutMap> m_layouts;
};

// Start-up reads the archive beside the program; here a copy in a fresh folder.
bool RegistryReadsTheLayoutFile(const wxString& archive, size_t layouts, const std::string& digest)
{
    // The archive is copied into a fresh folder, which becomes the working directory, so
    // LoadPageLayouts finds resource.db there. A failed copy or directory change returns false
    // rather than testing some other archive.
    TempDir folder;
    if (!wxCopyFile(archive, folder.Path("resource.db")) || !wxSetWorkingDirectory(folder.GetPath()))
        return false;
    std::unique_ptr<PageLayoutMap> map(LoadPageLayouts(1));
    // A null map counts as zero layouts, which ArchiveWithoutLayoutsGivesNoneAndNoDigest expects
    // along with an empty digest.
    const size_t count = map ? map->GetCount() : 0;
    // Both the count and LayoutTemplateHash must match; callers pass md5sum's digest of the stored
    // member.
    return count == layouts && LayoutTemplateHash() == digest;
}
}

TEST_F(DemoLayoutsTest, EveryLayoutOfTheFileIsReadAndValid)
{
    std::vector<std::string> names;
    for (const wxString& key : m_layouts->GetKeys())
        names.push_back(key.utf8_string());
    // Compared as vectors, so the keys must match kLayoutNames in both content and order.
    EXPECT_EQ(names, std::vector<std::string>(std::begin(kLayoutNames), std::end(kLayoutNames)));
    const std::string bytes = LayoutFileBytes();
    size_t written = 0;
    // Counts opening tags in the raw member. The trailing space keeps closing tags and longer
    // element names out of the count, so a layout the parser skips makes written exceed GetCount.
    for (size_t at = bytes.find("<PageLayout "); at != std::string::npos; at = bytes.find("<PageLayout ", at + 1))
        ++written;
    EXPECT_EQ(written, m_layouts->GetCount()) << "no layout of the demo is dropped";
    for (const wxString& key : m_layouts->GetKeys())
        EXPECT_TRUE(m_layouts->Get(key)->IsValid()) << key;
}

TEST_F(DemoLayoutsTest, ReachesEveryProductTypeAndDocumentRoot)
{
    std::set<int> products;
    std::set<std::string> roots;
    // Collects every layout's product type as an integer, plus the root RootKind picks for each of
    // its covers.
    for (size_t i = 0; i < m_layouts->GetCount(); ++i) {
        const PageLayout& layout = *m_layouts->GetAt(i);
        products.insert(static_cast<int>(layout.GetProductType()));
        for (size_t c = 0; c < layout.GetCovers().GetCount(); ++c)
            roots.insert(RootKind(layout.GetProductType(), layout.GetCovers().GetAt(c)->GetType()));
    }
    // Set equality: together the layouts must use exactly the product type values 0 through 6 and
    // produce all seven root kinds.
    EXPECT_EQ(products, std::set<int>({0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(roots, std::set<std::string>({"CalendarRoot", "FacingCalendarRoot", "HardcoverRoot", "LayflatRoot",
                                            "PostcardRoot", "PostcardRoot (Grusskarte)", "SoftcoverRoot"}));
}

TEST_F(DemoLayoutsTest, PhotoBookOffersBindingsSpinesAndOptions)
{
    const PageLayout* book = m_layouts->Get("A4-hoch");
    ASSERT_TRUE(book);
    EXPECT_EQ(book->GetPages().size(), 2u);
    // A4-hoch allows 24 to 96 pages in steps of 4, the range the price list must price page by
    // page.
    EXPECT_EQ(book->GetMinPages(), 24u);
    EXPECT_EQ(book->GetMaxPages(), 96u);
    EXPECT_EQ(book->GetPageIncrement(), 4u);
    const Cover* hard = book->FindCover("hard");
    ASSERT_TRUE(hard);
    // Spine width grows with page count: 24, 48 and 96 pages give 59, 94 and 142.
    EXPECT_EQ(hard->FindSpineVariant(24)->GetSize().GetWidth(), 59);
    EXPECT_EQ(hard->FindSpineVariant(48)->GetSize().GetWidth(), 94);
    EXPECT_EQ(hard->FindSpineVariant(96)->GetSize().GetWidth(), 142);
    // The spine turns its text to read upwards itself: its title box stands
    // upright along the spine, not turned across the cover.
    for (const std::unique_ptr<SpineVariant>& spine : hard->GetSpineVariants()) {
        ASSERT_EQ(spine->GetFrames().GetFrames().size(), 1u) << "every spine carries its title";
        const Frame& title = *spine->GetFrames().GetFrames()[0];
        EXPECT_EQ(title.angle, 0);
        EXPECT_GT(title.size.y, title.size.x);
        // The title box must end inside the spine, so its left offset plus its width may not
        // exceed the spine width.
        EXPECT_LE(title.position.x + title.size.x, spine->GetSize().GetWidth());
    }
    // The hard cover's own options: the first takes a custom value and the second allows several
    // selections. The layout adds Material, with two values.
    ASSERT_EQ(hard->GetUserOptions().size(), 2u);
    EXPECT_EQ(hard->GetUserOptions()[0]->GetSelection(), OptionSelection::Custom);
    EXPECT_EQ(hard->GetUserOptions()[1]->GetSelection(), OptionSelection::Multiple);
    ASSERT_EQ(book->GetUserOptions().size(), 1u);
    EXPECT_EQ(book->GetUserOptions()[0]->GetName(), "Material");
    EXPECT_EQ(book->GetUserOptions()[0]->GetValues().size(), 2u);
    // The two-picture content layout needs frame sets for both left and right pages.
    const ContentLayout* twoPictures = book->FindContentLayout("2-bilder");
    ASSERT_TRUE(twoPictures);
    EXPECT_TRUE(twoPictures->FindFrameSet(PageRange::Left));
    EXPECT_TRUE(twoPictures->FindFrameSet(PageRange::Right));
    EXPECT_EQ(m_layouts->Get("quadrat-30")->FindCover("hard")->GetName(), "hard") << "one binding name, two books";
    EXPECT_EQ(m_layouts->Get("wand-a3")->GetDefaultVariant()->GetModule(), "cal1");
    EXPECT_FALSE(m_layouts->Get("leinwand-30x20")->DrawsBarcode());
}

TEST_F(DemoLayoutsTest, EveryLayoutOffersBackgroundsWhosePicturesAreBuilt)
{
    std::set<std::string> pictures;
    for (size_t i = 0; i < m_layouts->GetCount(); ++i) {
        const PageLayout& layout = *m_layouts->GetAt(i);
        // Every layout needs a default variant and the three named backgrounds weiss, creme and
        // papier.
        EXPECT_TRUE(layout.GetDefaultVariant()) << layout.GetName();
        for (const char* name : {"weiss", "creme", "papier"})
            EXPECT_TRUE(layout.FindBackground(name)) << layout.GetName() << " " << name;
        for (size_t b = 0; b < layout.GetBackgrounds().GetCount(); ++b) {
            const Background& background = *layout.GetBackgrounds().GetAt(b);
            // Only image backgrounds count. GetFullName drops any folder from the value, so the
            // lookup below always searches program/backgrounds.
            if (background.GetType() == BackgroundType::Image)
                pictures.insert(wxFileName(background.GetValue()).GetFullName().utf8_string());
        }
    }
    EXPECT_EQ(pictures, std::set<std::string>({"leinen.jpg", "papier.jpg"}));
    for (const std::string& picture : pictures) {
        const std::string bytes = ReadFileBytes(BinaryPath("program/backgrounds/" + picture));
        // Checks each built picture's first three bytes against the expected signature; a shorter
        // file yields a shorter substring and fails.
        EXPECT_EQ(bytes.substr(0, 3), "\xff\xd8\xff") << picture << " is a JPEG file in the program folder";
    }
}

TEST(DemoLayoutHashTest, DigestIsTheMd5OfTheMemberAsStored)
{
    const std::string bytes = LayoutFileBytes();
    ASSERT_FALSE(bytes.empty());
    const std::string digest = Md5sumOf(bytes);
    // An MD5 digest in hex is 32 characters, so this also catches md5sum printing nothing or
    // something else.
    ASSERT_EQ(digest.size(), 32u);
    EXPECT_EQ(DigestOf(bytes), digest);
    EXPECT_EQ(DigestOf(bytes), digest) << "the same bytes give the same digest";
    // Start-up must load all 12 layouts of kLayoutNames and report the same digest md5sum gives
    // for the stored member.
    EXPECT_IN_FRESH_PROCESS(RegistryReadsTheLayoutFile(BinaryPath("program/resource.db"), 12, digest));
}

TEST(DemoLayoutHashTest, DigestChangesWhenALayoutChanges)
{
    const std::string bytes = LayoutFileBytes();
    std::string changed = bytes;
    const size_t at = changed.find("maxPages=\"96\"");
    ASSERT_NE(at, std::string::npos);
    // Replacing 96 with 92 keeps the length at 13 characters, so exactly one byte differs. 92
    // still lies on the 4-page steps from 24, and the next line confirms the edited file still
    // parses.
    changed.replace(at, 13, "maxPages=\"92\"");
    ASSERT_TRUE(ReadBytes(changed));
    // One changed byte must change StreamDigest, which must still agree with md5sum.
    EXPECT_NE(DigestOf(changed), DigestOf(bytes));
    EXPECT_EQ(DigestOf(changed), Md5sumOf(changed));

    TempDir folder;
    const wxString archive = folder.Path("resource.db");
    // A minimal archive holding a stub resource.xml and the edited layout.xml shows the start-up
    // digest follows the stored member.
    ASSERT_TRUE(WriteZip(archive, {{"resource.xml", "<Resources/>"}, {"layout.xml", changed}}));
    EXPECT_IN_FRESH_PROCESS(RegistryReadsTheLayoutFile(archive, 12, Md5sumOf(changed)));
}

TEST(DemoLayoutHashTest, ArchiveWithoutLayoutsGivesNoneAndNoDigest)
{
    TempDir folder;
    const wxString archive = folder.Path("resource.db");
    // With no layout.xml member, start-up must give zero layouts and an empty digest.
    ASSERT_TRUE(WriteZip(archive, {{"resource.xml", "<Resources/>"}}));
    EXPECT_IN_FRESH_PROCESS(RegistryReadsTheLayoutFile(archive, 0, ""));
}
