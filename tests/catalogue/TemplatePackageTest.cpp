/*
 * Exercises the template catalogue model: packages built through the small factory helpers below
 * own books, backgrounds, images, layouts and graphics, and the tests check how a package sorts,
 * owns, visits, sums, finds and removes them. RecordingVisitor turns each callback into a string
 * so a whole visit can be compared at once. The finder classes go through the same Accept path and
 * append matches to a list passed to their constructor. ObjectHashFinder instead keeps one result,
 * read back with GetResult after Accept.
 */
#include "TemplateIndexHelpers.h"

#include "catalogue/BackgroundPackageFinder.h"
#include "catalogue/LocalPackageFinder.h"
#include "catalogue/MatchingBookFinder.h"
#include "catalogue/MatchingLayoutFinder.h"
#include "catalogue/ObjectHashFinder.h"
#include "catalogue/TemplateBackground.h"
#include "catalogue/TemplateBook.h"
#include "catalogue/TemplateGraphic.h"
#include "catalogue/TemplateImage.h"
#include "catalogue/TemplateLayout.h"
#include "catalogue/TemplatePackage.h"
#include "catalogue/TemplatePackageList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
// 5000000000 is above 4294967295, so TotalSize must add in 64 bits to get the expected sum.
const std::uint64_t kFiveGigabytes = 5000000000ULL;

// The display name and URL are derived from the name. Remote defaults to true, so a package counts
// as local only when false is passed.
std::unique_ptr<TemplatePackage> Package(const wxString& name, bool remote = true)
{
    return std::make_unique<TemplatePackage>(name, name + " (Anzeige)", "", remote, "http://127.0.0.1/t/" + name);
}

// The default layout and cover are the pair MatchingBooksNeedLayoutAndCover searches for. The page
// count is fixed at 24.
std::unique_ptr<TemplateBook> Book(const wxString& name, const wxString& layout = "A4-hoch",
                                   const wxString& cover = "hard")
{
    return std::make_unique<TemplateBook>(name, name, "", 0, "", layout, cover, 24, "");
}

std::unique_ptr<TemplateBackground> Background(const wxString& name, const wxString& layout = "A4-hoch")
{
    return std::make_unique<TemplateBackground>(name, name, "", 0, "", layout);
}

// Size and hash default to 0 and empty; only the TotalSize and ObjectHashFinder tests pass real
// values.
std::unique_ptr<TemplateImage> Image(const wxString& name, std::uint64_t size = 0, const wxString& hash = "")
{
    return std::make_unique<TemplateImage>(name, name, "", size, hash);
}

std::unique_ptr<TemplateLayout> Layout(const wxString& name, const wxString& layout = "A4-hoch")
{
    return std::make_unique<TemplateLayout>(name, name, "", 0, "", layout);
}

std::unique_ptr<TemplateGraphic> Graphic(const wxString& name, std::uint64_t size = 0, const wxString& hash = "")
{
    return std::make_unique<TemplateGraphic>(name, name, "", size, hash);
}

// Writes every call as "begin:<package>", "<kind>:<object>", "end:<package>".
class RecordingVisitor : public TemplateVisitor
{
public:
    void BeginPackage(TemplatePackage& package) override { Add("begin", package.GetName()); }
    void EndPackage(TemplatePackage& package) override { Add("end", package.GetName()); }
    void VisitBackground(TemplateBackground& background) override { Add("background", background.GetName()); }
    void VisitBook(TemplateBook& book) override { Add("book", book.GetName()); }
    void VisitImage(TemplateImage& image) override { Add("image", image.GetName()); }
    void VisitLayout(TemplateLayout& layout) override { Add("layout", layout.GetName()); }
    void VisitGraphic(TemplateGraphic& graphic) override { Add("graphic", graphic.GetName()); }

    // Public so a test can compare the full sequence right after Accept.
    std::vector<std::string> calls;

private:
    // Names are converted to UTF-8 so they compare against the byte literals in the tests.
    void Add(const std::string& what, const wxString& name) { calls.push_back(what + ":" + name.utf8_string()); }
};

// A package with one object of each kind, added in an order unlike the visit order.
std::unique_ptr<TemplatePackage> PackageWithEveryKind()
{
    // Only the graphic (1779) and the image (3674) have a size, so this package totals 5453.
    auto package = Package("urlaub");
    package->AddLayout(Layout("collage.xml"));
    package->AddGraphic(Graphic("sonne.svg", 1779));
    package->AddImage(Image("muschel.png", 3674));
    package->AddBackground(Background("sand.jpg"));
    package->AddBook(Book("urlaub.lv"));
    return package;
}
}

TEST(TemplatePackageTest, KeepsEachListSortedByCodePoint)
{
    auto package = Package("p");
    package->AddImage(Image("b"));
    package->AddImage(Image("a"));
    package->AddImage(Image("C"));
    package->AddBook(Book("zz"));
    package->AddBook(Book("Zz"));
    package->AddBook(Book(L"\u00e4"));
    package->AddBook(Book("z"));
    // "C" is 0x43, which is below "a" at 0x61, so it comes first even though it was added last.
    EXPECT_EQ(Names(package->GetImages()), (std::vector<std::string>{"C", "a", "b"}));
    // Upper case before lower case, and "ä" (U+00E4) after every ASCII letter.
    EXPECT_EQ(Names(package->GetBooks()), (std::vector<std::string>{"Zz", "z", "zz", "\xc3\xa4"}));
}

TEST(TemplatePackageTest, AddedObjectsBelongToThePackage)
{
    auto package = Package("p");
    // Add hands ownership to the package and returns a raw pointer to the stored object.
    TemplateImage* image = package->AddImage(Image("a.png"));
    EXPECT_EQ(image->GetPackage(), package.get());
    EXPECT_EQ(image, package->GetImages().GetFirst()->GetData());
    // An object that was never added has no owning package.
    EXPECT_EQ(Image("frei.png")->GetPackage(), nullptr);
}

TEST(TemplatePackageTest, VisitsBooksBackgroundsImagesGraphicsLayoutsBetweenBeginAndEnd)
{
    auto package = PackageWithEveryKind();
    RecordingVisitor visitor;
    package->Accept(visitor);
    // The expected order is fixed by kind, not by when each object was added.
    EXPECT_EQ(visitor.calls, (std::vector<std::string>{"begin:urlaub", "book:urlaub.lv", "background:sand.jpg",
                                                       "image:muschel.png", "graphic:sonne.svg",
                                                       "layout:collage.xml", "end:urlaub"}));
}

TEST(TemplatePackageTest, AllObjectsFollowsVisitOrderWithoutOwningThem)
{
    auto package = PackageWithEveryKind();
    // The caller owns only the returned list. The objects stay owned by the package, so dropping
    // the list must leave them alive, and the recount of 5 checks this.
    std::unique_ptr<TemplateObjectList> objects = package->AllObjects();
    EXPECT_EQ(Names(*objects),
              (std::vector<std::string>{"urlaub.lv", "sand.jpg", "muschel.png", "sonne.svg", "collage.xml"}));
    objects.reset();
    // The objects outlive the list.
    EXPECT_EQ(package->AllObjects()->GetCount(), 5u);
}

TEST(TemplatePackageTest, TotalSizeAddsEveryObject)
{
    // An empty package sums to zero.
    EXPECT_EQ(Package("leer")->TotalSize(), 0u);
    auto package = PackageWithEveryKind();
    package->AddImage(Image("gross.tif", kFiveGigabytes));
    // 1779 + 3674 + 5000000000 = 5000005453. The book, background and layout have size 0 and add
    // nothing.
    EXPECT_EQ(package->TotalSize(), 1779u + 3674u + kFiveGigabytes);
}

TEST(TemplatePackageTest, FindObjectAnswersTheLastOneVisited)
{
    auto package = Package("p");
    package->AddBook(Book("gleich"));
    TemplateLayout* layout = package->AddLayout(Layout("gleich"));
    TemplateImage* image = package->AddImage(Image("bild.png"));
    // A book and a layout share the name "gleich". Layouts are visited after books, so the layout
    // wins, which shows the search keeps replacing its answer on each match.
    EXPECT_EQ(package->FindObject("gleich"), layout);
    EXPECT_EQ(package->FindObject("bild.png"), image);
    // Lookup is case-sensitive, and an empty name matches nothing.
    EXPECT_EQ(package->FindObject("Bild.png"), nullptr);
    EXPECT_EQ(package->FindObject(""), nullptr);
}

TEST(TemplatePackageTest, RemoveObjectDeletesTheFirstInBookBackgroundImageLayoutGraphicOrder)
{
    auto package = Package("p");
    package->AddGraphic(Graphic("gleich"));
    package->AddLayout(Layout("gleich"));
    package->AddImage(Image("bild.png"));
    // Removal checks layouts before graphics, which is the reverse of visit order. So the first
    // call deletes the layout and leaves the graphic.
    EXPECT_TRUE(package->RemoveObject("gleich"));
    EXPECT_TRUE(package->GetLayouts().IsEmpty());
    EXPECT_EQ(package->GetGraphics().GetCount(), 1u);
    EXPECT_TRUE(package->RemoveObject("gleich"));
    EXPECT_TRUE(package->GetGraphics().IsEmpty());
    // Once nothing is named "gleich", RemoveObject returns false, and the unrelated image is
    // untouched.
    EXPECT_FALSE(package->RemoveObject("gleich"));
    EXPECT_EQ(Names(*package->AllObjects()), std::vector<std::string>{"bild.png"});
}

TEST(TemplatePackageTest, MatchingBackgroundsKeepListOrder)
{
    auto package = Package("p");
    package->AddBackground(Background("wiese.jpg", "quadrat-30"));
    package->AddBackground(Background("wald.jpg", "A4-hoch"));
    package->AddBackground(Background("eis.jpg", "wand-a3"));
    package->AddLayout(Layout("collage.xml", "A4-hoch"));
    StringSet layouts;
    layouts.insert("A4-hoch");
    layouts.insert("quadrat-30");
    // The result follows the name-sorted background list, so "wald" comes before "wiese".
    // "eis.jpg" has a layout outside the set, and the layout object is not a background. An empty
    // set matches nothing.
    EXPECT_EQ(Names(*package->MatchingBackgrounds(layouts)), (std::vector<std::string>{"wald.jpg", "wiese.jpg"}));
    EXPECT_TRUE(package->MatchingBackgrounds(StringSet())->IsEmpty());
}

TEST(TemplatePackageTest, ClassInformationNamesEveryKind)
{
    auto package = PackageWithEveryKind();
    const struct {
        TemplateObject* object;
        const char* className;
    } cases[] = {
        {package->FindObject("urlaub.lv"), "TemplateBook"},
        {package->FindObject("sand.jpg"), "TemplateBackground"},
        {package->FindObject("muschel.png"), "TemplateImage"},
        {package->FindObject("collage.xml"), "TemplateLayout"},
        {package->FindObject("sonne.svg"), "TemplateGraphic"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        const wxClassInfo* info = c.object->GetClassInfo();
        EXPECT_EQ(info->GetClassName(), wxString(c.className));
        EXPECT_EQ(info->GetBaseClassName1(), wxString("TemplateObject"));
        // FindClass looks the class up by its name string, so NamedObject must be registered in
        // the wx class table for this to pass.
        EXPECT_TRUE(c.object->IsKindOf(wxClassInfo::FindClass("NamedObject")));
        // Only the book reports being a TemplateBook; the sibling kinds do not.
        EXPECT_EQ(c.object->IsKindOf(CLASSINFO(TemplateBook)), std::string(c.className) == "TemplateBook");
    }
    EXPECT_EQ(CLASSINFO(TemplateObject)->GetBaseClassName1(), wxString("NamedObject"));
    EXPECT_EQ(package->GetClassInfo()->GetClassName(), wxString("TemplatePackage"));
    // The package derives from NamedObject directly, not through TemplateObject.
    EXPECT_EQ(package->GetClassInfo()->GetBaseClassName1(), wxString("NamedObject"));
}

TEST(TemplateFinderTest, MatchingBooksNeedLayoutAndCover)
{
    auto package = Package("p");
    package->AddBook(Book("passt.lv", "A4-hoch", "hard"));
    package->AddBook(Book("andere-bindung.lv", "A4-hoch", "layflat"));
    package->AddBook(Book("anderes-format.lv", "quadrat-30", "hard"));
    package->AddBook(Book("gross.lv", "a4-hoch", "hard"));
    TemplateBookList books;
    MatchingBookFinder finder("A4-hoch", "hard", books);
    package->Accept(finder);
    EXPECT_EQ(Names(books), std::vector<std::string>{"passt.lv"});
}

TEST(TemplateFinderTest, MatchingLayoutsNeedTheirPageLayout)
{
    auto package = Package("p");
    package->AddLayout(Layout("b.xml", "A4-hoch"));
    package->AddLayout(Layout("a.xml", "A4-hoch"));
    package->AddLayout(Layout("c.xml", "quadrat-30"));
    TemplateLayoutList layouts;
    MatchingLayoutFinder finder("A4-hoch", layouts);
    package->Accept(finder);
    // b.xml was added first but comes out second, because the package keeps layouts sorted and
    // visits them in that order.
    EXPECT_EQ(Names(layouts), (std::vector<std::string>{"a.xml", "b.xml"}));
}

TEST(TemplateFinderTest, LocalPackagesAreThoseNotRemote)
{
    std::unique_ptr<TemplatePackage> packages[] = {Package("fern", true), Package("da", false),
                                                    Package("auch-da", false)};
    TemplatePackageList local;
    LocalPackageFinder finder(local);
    for (auto& package : packages)
        package->Accept(finder);
    // The result keeps call order ("da" before "auch-da") rather than name order.
    EXPECT_EQ(Names(local), (std::vector<std::string>{"da", "auch-da"}));
}

TEST(TemplateFinderTest, BackgroundPackagesGiveFirstFittingBackgroundOfPackagesWithoutBooks)
{
    auto withBook = Package("mit-buch");
    withBook->AddBackground(Background("passt.jpg", "A4-hoch"));
    withBook->AddBook(Book("buch.lv"));
    auto twoFitting = Package("zwei");
    twoFitting->AddBackground(Background("zweiter.jpg", "quadrat-30"));
    twoFitting->AddBackground(Background("erster.jpg", "A4-hoch"));
    twoFitting->AddBackground(Background("anders.jpg", "wand-a3"));
    auto noneFitting = Package("keiner");
    noneFitting->AddBackground(Background("eis.jpg", "wand-a3"));
    auto onlyImages = Package("bilder");
    onlyImages->AddImage(Image("bild.png"));

    StringSet layouts;
    layouts.insert("A4-hoch");
    layouts.insert("quadrat-30");
    TemplateBackgroundList result;
    BackgroundPackageFinder finder(layouts, result);
    // The package with a book is skipped even though its background fits. In "zwei", the sorted
    // backgrounds are anders, erster, zweiter. "anders" does not fit, "erster" is the first that
    // fits, and "zweiter" is not added. "keiner" has no fitting background, and "bilder" has no
    // backgrounds at all.
    for (TemplatePackage* package : {withBook.get(), twoFitting.get(), noneFitting.get(), onlyImages.get()})
        package->Accept(finder);
    EXPECT_EQ(Names(result), std::vector<std::string>{"erster.jpg"});
}

TEST(TemplateFinderTest, ObjectHashFinderMatchesSizeAndDigestLastOneWins)
{
    const wxString digest = "37f3769ec24e1d2b4ec9ab470c14b93b";
    auto package = Package("p");
    package->AddImage(Image("a.png", 1779, digest));
    // a.png also matches, but images are visited before graphics, so b.svg is the last match.
    // c.svg differs only in size, by one, and d.svg only in digest.
    TemplateGraphic* later = package->AddGraphic(Graphic("b.svg", 1779, digest));
    package->AddGraphic(Graphic("c.svg", 1780, digest));
    package->AddGraphic(Graphic("d.svg", 1779, "00000000000000000000000000000000"));

    ObjectHashFinder finder(1779, digest);
    package->Accept(finder);
    EXPECT_EQ(finder.GetResult(), later);

    ObjectHashFinder none(1, digest);
    package->Accept(none);
    // No object has size 1, so the result stays null.
    EXPECT_EQ(none.GetResult(), nullptr);
}
