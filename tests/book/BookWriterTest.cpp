// The book file as the writer produces it for the demo products: a
// well-formed file of version 2 with folders and options always present,
// the pages in the order of each root kind, the background element after a
// page's other elements, and the customer record without card data.
#include "BookBytes.h"
#include "DemoProducts.h"
#include "TestPictures.h"

#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/elements/ImageElement.h"
#include "book/persistence/SimpleBookPackager.h"
#include "book/spreads/FacingPages.h"
#include "support/PictureFixtures.h"
#include "support/TempDir.h"
#include "support/XmlLint.h"
#include "foundation/XMLWriter.h"
#include "render/BuiltinObjects.h"
#include "render/ImageHandlers.h"

#include <wx/filename.h>
#include <wx/mstream.h>

#include <iterator>
#include <regex>
#include <string>

namespace {

// Fixture that installs the image handlers and registers the built-in objects after the demo
// products are set up, so written books can refer to pictures and objects.
class BookWriterTest : public DemoProductsTest
{
protected:
    void SetUp() override
    {
        DemoProductsTest::SetUp();
        InstallImageHandlers();
        RegisterBuiltinObjects();
    }

    // The file's bytes, written with a simple packager.
    std::string Write(Book& book, BookPackager& packager)
    {
        // WriteBookBytes reports success through this flag; EXPECT is used because a fatal
        // assertion cannot return from a non-void helper.
        bool written = false;
        const std::string bytes = WriteBookBytes(book, packager, &written);
        EXPECT_TRUE(written);
        return bytes;
    }

    std::string Write(Book& book)
    {
        // The false flag keeps full picture paths in the file, as the packager test at the end
        // shows.
        SimpleBookPackager packager(false, "Lorvanta Designer", "2.12.3.0");
        return Write(book, packager);
    }

    // The containers below Pages in file order: P page, C cover, S spine,
    // B the cover spread's background.
    static std::string ContainerOrder(const std::string& bytes)
    {
        // Example: "<Page><BackgroundElement/></Page><Cover></Cover><BackgroundElement/>" gives
        // "PC" followed by "B", because the page's own background sits at depth 1 and is skipped.
        std::string order;
        // The trailing character class keeps longer names such as Pages from matching as Page.
        static const std::regex tag("<(/?)(Page|Cover|Spine|BackgroundElement)[ >/]");
        // Depth counts open containers, so a BackgroundElement is recorded only when it stands
        // outside every Page, Cover and Spine.
        int depth = 0;
        for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), tag); it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[2];
            if ((*it)[1] == "/") {
                --depth;
            } else if (name == "BackgroundElement") {
                if (depth == 0)
                    order += 'B';
            } else {
                order += name[0];
                ++depth;
            }
        }
        return order;
    }

    static std::string XPath(const std::string& bytes, const std::string& expression)
    {
        // A non-zero status means xmllint could not read the bytes or the expression, so the whole
        // file is printed to help diagnose the failure.
        const XmlLintResult result = EvaluateXPath(bytes, expression);
        EXPECT_EQ(result.status, 0) << bytes;
        return result.output;
    }
};

}

TEST_F(BookWriterTest, WritesEveryRootKindsPagesInItsOrderIntoAWellFormedFile)
{
    const struct {
        const char* layout;
        const char* cover;
        unsigned pages;
        bool commonBackground;
        const char* order;
    } cases[] = {
        // A softcover's cover is its first spread of pages; a calendar
        // writes its cover spread first.
        {"A4-hoch", "heft", 4, false, "PPPP"},
        {"wand-a3", "Spiralbindung", 2, false, "CPP"},
        // Bound covers come last, the spine and the spread's common background after them.
        {"quadrat-30", "soft", 4, true, "PPPPCCSB"},
        {"postkarte-a6", "keine", 0, false, "CC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.cover);
        HeldBook book = Make(c.layout, c.cover, c.pages);
        ASSERT_TRUE(book);
        FacingPages* coverSpread = book->GetRoot().GetCoverSpread();
        // Only the bound-cover case sets a common background, which adds the trailing B at depth
        // 0.
        if (c.commonBackground) {
            HeldPicture picture(Picture(wxSize(40, 20)));
            coverSpread->SetCommonBackground(true);
            coverSpread->SetBackgroundImage(picture.get());
        }
        const std::string bytes = Write(*book);
        EXPECT_EQ(ContainerOrder(bytes), c.order);
        EXPECT_EQ(XPath(bytes, "string(/*/@version)"), "2");
        // Layout and cover belong on the Pages element, checked below, and never on the document
        // root.
        EXPECT_EQ(XPath(bytes, "count(/*/@pageLayout | /*/@cover)"), "0");
        EXPECT_EQ(XPath(bytes, "string(/*/@creatorPlatform)"), "linux64");
        EXPECT_EQ(XPath(bytes, "namespace-uri(/*)"), "http://www.lorvanta.de/schema/lorvanta/book");
        // Folders and options are written even when empty, before the pages.
        EXPECT_EQ(XPath(bytes, "concat(local-name(/*/*[1]), ',', local-name(/*/*[2]), ',', local-name(/*/*[3]), ',',"
                               " local-name(/*/*[4]))"),
                  "Folders,CustomerData,Options,Pages");
        // The fourth child is Pages, by the order checked just above.
        EXPECT_EQ(XPath(bytes, "string(/*/*[4]/@pageLayout)"), c.layout);
        EXPECT_EQ(XPath(bytes, "string(/*/*[4]/@cover)"), c.cover);
    }
}

TEST_F(BookWriterTest, BackgroundFollowsTheElementsAndFoldersKeepTheirText)
{
    HeldBook book = Make("quadrat-30", "soft", 4);
    ASSERT_TRUE(book);
    BookPage* page = book->GetRoot().GetPage(0);
    HeldPicture background(Picture(wxSize(30, 40)));
    page->SetBackgroundImage(background.get());
    page->AddElement(new ImageElement(book->GetRoot(), 10, 20, 300, 200));
    // Ampersand, angle brackets and a CDATA terminator must come back as the same text after
    // escaping.
    book->SetFolder(0, "/home/u/Bilder & <Urlaub> ]]>");
    // Setting index 2 leaves index 1 empty, which is why the middle value below reads as nothing
    // between the bars.
    book->SetFolder(2, "/tmp");
    const std::string bytes = Write(*book);
    const std::string firstPage = "/*/*[4]/*[local-name()='Page'][1]";
    // The background was set before the image was added, yet it is written after it.
    EXPECT_EQ(XPath(bytes, "concat(local-name(" + firstPage + "/*[1]), ',', local-name(" + firstPage + "/*[2]))"),
              "ImageElement,BackgroundElement");
    // A frame without picture has an empty file name.
    EXPECT_EQ(XPath(bytes, "count(" + firstPage + "/*[1]/@file[. = ''])"), "1");
    EXPECT_EQ(XPath(bytes, "concat(/*/*[1]/*[1], '|', /*/*[1]/*[2], '|', /*/*[1]/*[3])"),
              "/home/u/Bilder & <Urlaub> ]]>||/tmp");
}

TEST_F(BookWriterTest, PageBackgroundsAreWrittenAsColourValuesInLowerCaseHex)
{
    HeldBook book = Make("quadrat-30", "soft", 4);
    ASSERT_TRUE(book);
    const struct {
        wxColour colour;
        const char* written;
    } cases[] = {
        {wxColour(0x12, 0xab, 0xff), "color:12abff"},
        {wxColour(0, 0, 0), "color:000000"},
        {wxColour(0xfe, 0x01, 0x80), "color:fe0180"},
    };
    // The first three pages take one colour each; the ASSERT stops the test if a page refuses the
    // colour.
    for (size_t i = 0; i < std::size(cases); ++i)
        ASSERT_TRUE(book->GetRoot().GetPage(i)->SetBackgroundColour(cases[i].colour));
    const std::string bytes = Write(*book);
    // Each channel is written as two lowercase hex digits with a leading zero, so 0 becomes 00 and
    // 0x01 becomes 01.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(XPath(bytes, "string(/*/*[4]/*[local-name()='Page'][" + std::to_string(i + 1) + "]/@background)"),
                  cases[i].written);
}

TEST_F(BookWriterTest, TheCustomerRecordLeavesTheCardDataOut)
{
    HeldBook book = Make("postkarte-a6", "keine", 0);
    ASSERT_TRUE(book);
    CreditCard& card = book->GetCustomerData().GetCreditCard();
    card.SetCardNumber("4111111111111111");
    card.SetCVV2("123");
    const std::string bytes = Write(*book);
    EXPECT_EQ(bytes.find("4111111111111111"), std::string::npos);
    // The short code is searched only as an attribute value or element text, so a 123 inside some
    // unrelated number cannot fail the test.
    EXPECT_EQ(bytes.find("\"123\""), std::string::npos);
    EXPECT_EQ(bytes.find(">123<"), std::string::npos);
}

TEST_F(BookWriterTest, NamesOnlyPackagerStoresTheFileNameAlone)
{
    SimpleBookPackager names(true, "", "");
    SimpleBookPackager paths(false, "", "");
    // With names only, the packager keeps the last path component; without it, the path passes
    // through unchanged.
    EXPECT_EQ(names.AddFile("/home/u/Bilder/a.jpg", "/home/u/Bilder/a.jpg", false), "a.jpg");
    EXPECT_EQ(paths.AddFile("/home/u/Bilder/a.jpg", "/home/u/Bilder/a.jpg", false), "/home/u/Bilder/a.jpg");
    wxString path;
    // The temp file is created on disk, and the stored name is its file name alone, starting with
    // the packager's prefix.
    const wxString stored = names.CreateTempFile(path, false);
    EXPECT_TRUE(wxFileExists(path));
    EXPECT_EQ(stored, wxFileName(path).GetFullName());
    EXPECT_TRUE(wxFileName(path).GetFullName().StartsWith("lvi"));
}

// A picture whose file is gone: every box showing it gets its own "2002"
// message with the file name and keeps naming the file, whether its folder
// is read whole (many pictures in it) or each file is looked at on its own.
TEST_F(BookWriterTest, AMissingPictureIsReportedForEachBoxShowingIt)
{
    // One other picture and twelve others cover both ways of looking up the pictures' folder named
    // in the comment above.
    for (const int others : {1, 12}) {
        SCOPED_TRACE(others);
        TempDir folder;
        HeldBook book = Make("A4-hoch", "heft", 4);
        ASSERT_TRUE(book);
        BookRoot& root = book->GetRoot();
        const auto place = [&](const wxString& path, int at) {
            // Boxes sit on a grid five wide with 100-unit steps and are spread over the four
            // pages; for example at=7 gives x=210, y=120, page 3.
            auto* box = new ImageElement(root, 10 + 100 * (at % 5), 20 + 100 * (at / 5), 90, 60);
            box->GetImageHolder().SetProxy(new RotatedImageProxy(book->CreateImageProxy(path, path)));
            root.GetPage(unsigned(at % 4))->AddElement(box);
        };
        for (int i = 0; i < others; ++i) {
            const wxString path = folder.Path(wxString::Format("IMG_%d.jpg", i));
            ASSERT_TRUE(PictureFixtures::SavePatternJpeg(path, wxSize(16, 12), i + 1));
            place(path, i);
        }
        const wxString gone = folder.Path(wxString::FromUTF8("Strand äöü.jpg"));
        ASSERT_TRUE(PictureFixtures::SavePatternJpeg(gone, wxSize(16, 12), 99));
        // Three boxes share the same picture path.
        for (int i = 0; i < 3; ++i)
            place(gone, others + i);
        // The file is removed only after the proxies exist, so writing meets a path whose file is
        // gone.
        ASSERT_TRUE(wxRemoveFile(gone));

        SimpleBookPackager packager(false, "Lorvanta Designer", "2.12.3.0");
        bool written = false;
        const std::string bytes = WriteBookBytes(*book, packager, &written);
        const ErrorList& errors = packager.GetErrors();
        // One error per box showing the missing file, not one per file.
        ASSERT_EQ(errors.GetCount(), 3u) << errors.GetText();
        for (size_t i = 0; i < errors.GetCount(); ++i)
            EXPECT_EQ(errors.GetMessage(i), wxString::Format(wxS("2002 Fehler beim Exportieren von %s."), gone));
        const std::string file = gone.utf8_string();
        EXPECT_EQ(XPath(bytes, "count(//*[local-name()='ImageElement'][@file='" + file + "'])"), "3");
        // Every box, including the three with the missing picture, still names a file.
        EXPECT_EQ(XPath(bytes, "count(//*[local-name()='ImageElement'][@file != ''])"), std::to_string(others + 3));
    }
}
