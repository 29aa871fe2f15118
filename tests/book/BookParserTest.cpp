// Reading book files: hand-written version 2 and version 1 files (in
// data/), one malformed file for each message of the reader, and save, load
// and save again giving the same bytes for every root kind.
#include "BookBytes.h"
#include "DemoProducts.h"
#include "TestPictures.h"

#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/elements/GraphicsElement.h"
#include "book/elements/ImageElement.h"
#include "book/persistence/BookParser.h"
#include "book/persistence/SimpleBookPackager.h"
#include "book/spreads/FacingPages.h"
#include "foundation/StatefulParser.h"
#include "foundation/XMLWriter.h"
#include "render/ImageHandlers.h"
#include "render/BuiltinObjects.h"
#include "render/ColorEffect.h"
#include "render/ColorTransformation.h"
#include "render/RotatedImageProxy.h"
#include "support/PictureFixtures.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"
#include "support/XmlLint.h"

#include <wx/filename.h>
#include <wx/mstream.h>

#include <string>

namespace {

// Every inline file starts with this XML declaration. Book2, the malformed cases and the
// unknown-format cases all put it in front, so the reader always sees a document declared as
// UTF-8.
const char* const kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// The DemoProductsTest base provides m_factory, which the reader is built on, and m_pictures,
// which the lastMod test purges between cases.
class BookParserTest : public DemoProductsTest
{
protected:
    void SetUp() override
    {
        // The base is set up first, so the factory exists before anything reads or makes a book.
        DemoProductsTest::SetUp();
        // Handlers are installed before any test writes or reads the pattern JPEGs made by
        // PictureFixtures.
        InstallImageHandlers();
        // The built-in objects are registered before Decorate and the reader look up rotations,
        // mirrors, shapes, gradients and colour transformations by key.
        RegisterBuiltinObjects();
    }

    // The book read from the bytes, null when refused; the messages go to errors.
    HeldBook Read(const std::string& bytes, wxArrayString* errors = nullptr)
    {
        // The BookParser is the handler that StatefulParser feeds, and it keeps both the book it
        // builds and the error messages.
        BookParser reader(*m_factory);
        StatefulParser parser(&reader);
        wxMemoryInputStream stream(bytes.data(), bytes.size());
        // Only the parse result decides whether TakeBook is called. On a refused file the returned
        // HeldBook is empty, whatever the reader built before it stopped.
        const bool parsed = parser.Parse(stream);
        HeldBook book(parsed ? reader.TakeBook() : nullptr);
        // Messages are copied whether or not the parse succeeded, in the reader's own order. The
        // tests rely on that order: the first message is the general one and the last is the
        // specific one.
        if (errors) {
            for (size_t i = 0; i < reader.GetErrors().GetCount(); ++i)
                errors->Add(reader.GetErrors().GetMessage(i));
        }
        return book;
    }

    std::string Write(Book& book)
    {
        // A packager is made for each write, so its error list holds only the errors of this book.
        SimpleBookPackager packager(false, "Lorvanta Designer", "2.12.3.0");
        const std::string bytes = WriteBookBytes(book, packager);
        // A packager error fails the running test, but the bytes are still returned so that the
        // caller's checks run too.
        EXPECT_FALSE(packager.GetErrors().HasErrors()) << packager.GetErrors().GetText();
        return bytes;
    }

    // Picture boxes with every setting, a clip-art box and a coloured
    // background on each page that can take them.
    void Decorate(Book& book, const wxString& picture)
    {
        BookRoot& root = book.GetRoot();
        // This folder holds XML's special characters and the CDATA end marker "]]>", so the round
        // trip shows that the writer escapes them. Folder 2 is left empty on purpose.
        book.SetFolder(0, "/home/u/<Bilder> & \"Urlaub\" ]]>");
        book.SetFolder(2, "");
        book.SetFolder(3, "/tmp");
        // The options are copied, changed and then set back with SetOptions. The "a&b<c>" value
        // again needs escaping.
        BookOptions options = root.GetOptions();
        options.Set("pageNumbers", "true");
        options.Set("package", "a&b<c>");
        root.SetOptions(options);
        // One index runs over the inner pages and then the cover pages. With 4 inner and 2 cover
        // pages, i 0 to 3 gives GetPage(i), and i 4 and 5 give GetCoverPage(0) and
        // GetCoverPage(1).
        for (unsigned i = 0; i < root.GetPageCount() + root.GetCoverPageCount(); ++i) {
            BookPage* page = i < root.GetPageCount() ? root.GetPage(i) : root.GetCoverPage(i - root.GetPageCount());
            // Missing and locked pages are skipped, since locked pages (such as the desk
            // calendar's printed ones) cannot take boxes.
            if (!page || !page->IsEditable())
                continue;
            page->SetBackgroundColour(wxColour(0x12, 0xab, 0xef));
            auto* image = new ImageElement(root, -10, 20, 300, 200);
            image->SetAngle(15);
            image->SetBorderWidth(3);
            image->SetBorderColour(wxColour(1, 2, 3));
            image->SetOpacity(70);
            ImageHolder& holder = image->GetImageHolder();
            // The same path is passed as both the file name and the original file name. The image
            // proxy is wrapped in a RotatedImageProxy, as ImageHolder takes it.
            holder.SetProxy(new RotatedImageProxy(book.CreateImageProxy(picture, picture)));
            holder.SetRotation(FindImageRotation("right"));
            holder.SetMirror(FindImageMirror("h"));
            auto* effect = new ColorEffect();
            effect->AddTransformation(CreateColorTransformation("grayscale"));
            effect->AddTransformation(CreateColorTransformationWithValue("brightness", 1.5));
            holder.SetColorEffect(effect);
            holder.SetShape(FindShape("ellipse"));
            holder.SetGradient(FindGradient("lt"));
            holder.SetCropOffset(wxPoint(5, 6));
            // The crop size has a height of 0; only its width is checked by the report.
            holder.SetCropSize(wxSize(40, 0));
            page->AddElement(image);
            // Besides the fully set picture box, each page gets one picture box with no picture
            // and one clip-art box, so every element kind the writer handles appears.
            page->AddElement(new ImageElement(root, 0, 0, 100, 100));
            page->AddElement(new GraphicsElement(root, 1, 2, 30, 40));
        }
    }

    // A temporary folder holding the pattern JPEGs and the written file.
    TempDir m_folder;
};

// The version 2 Book wraps a Pages element for layout "A4-hoch", variant "Standard" and cover
// "heft". The "before" text goes between the Book start tag and Pages, where the tests put an
// Options block.
std::string Book2(const std::string& pages, const std::string& before = "")
{
    return std::string(kHead) + "<Book xmlns=\"http://www.lorvanta.de/schema/lorvanta/book\" version=\"2\">" + before +
           "<Pages pageLayout=\"A4-hoch\" variant=\"Standard\" cover=\"heft\">" + pages + "</Pages></Book>";
}

}

TEST_F(BookParserTest, ReadsAHandWrittenVersion2File)
{
    // The hand-written data file is read from the source tree. An empty string means it was not
    // found, and the test stops there.
    const std::string file = PictureFixtures::ReadBytes(SourcePath("tests/book/data/version2.lv"));
    ASSERT_FALSE(file.empty());
    wxArrayString errors;
    HeldBook book = Read(file, &errors);
    // On refusal, the reader's last, most specific message is shown.
    ASSERT_TRUE(book) << errors[errors.GetCount() - 1];
    const BookRoot& root = book->GetRoot();
    EXPECT_EQ(root.GetPageLayout().GetName(), "quadrat-30");
    EXPECT_TRUE(root.GetCoverSpread()->HasCommonBackground());
    EXPECT_EQ(root.GetCoverPageCount(), 2u);
    EXPECT_EQ(root.GetPageCount(), 2u);
    EXPECT_EQ(book->GetFolderCount(), 2u);
    EXPECT_EQ(book->GetFolder(0), "/home/u/a&b");
    // The file's creation time in seconds is kept as it is.
    EXPECT_EQ(book->GetCreationTime(), 1700000000);
    EXPECT_EQ(root.GetOptions().Get("pageNumbers"), "true");
    const BookPage& first = *root.GetPage(0);
    EXPECT_EQ(first.GetBackgroundColour(), wxColour(0, 0, 255));
    ASSERT_EQ(first.GetElementCount(), 1u);
    const Element& element = *first.GetElement(0);
    EXPECT_EQ(element.GetRect(), wxRect(-5, 7, 100, 50));
    EXPECT_EQ(element.GetAngle(), 90);
    EXPECT_EQ(element.GetOpacity(), 40);
    // A picture box whose element names no file reads as an empty box.
    EXPECT_TRUE(static_cast<const ImageElement&>(element).IsEmpty());
    // A colour that does not parse leaves the background as it was.
    EXPECT_EQ(root.GetPage(1)->GetBackgroundColour(), *wxWHITE);
}

TEST_F(BookParserTest, ReadsAVersion1FileWithCustomBackgroundsAndCwd)
{
    const wxString picture = m_folder.Path("bg.jpg");
    ASSERT_TRUE(PictureFixtures::SavePatternJpeg(picture, wxSize(64, 48)));
    std::string file = PictureFixtures::ReadBytes(SourcePath("tests/book/data/version1.lv"));
    // The version 1 data file holds the nine-character marker "@PICTURE@". It is replaced with the
    // path of the JPEG just written, so the cover background points at a file that exists.
    const size_t placeholder = file.find("@PICTURE@");
    ASSERT_NE(placeholder, std::string::npos);
    file.replace(placeholder, 9, picture.utf8_string());
    wxArrayString errors;
    HeldBook book = Read(file, &errors);
    ASSERT_TRUE(book) << errors[errors.GetCount() - 1];
    EXPECT_EQ(book->GetFolder(0), "/home/u");
    EXPECT_EQ(book->GetFolder(1), "/tmp");
    const BookPage* cover = book->GetRoot().GetCoverPage(0);
    ASSERT_TRUE(cover);
    // A version 1 custom background becomes the cover page's picture background, carrying its
    // crop, rotation and mirror.
    const ImageHolder& holder = cover->GetBackgroundElement().GetImageHolder();
    ASSERT_TRUE(holder.GetProxy());
    EXPECT_EQ(holder.GetProxy()->GetFileName(), picture);
    EXPECT_EQ(holder.GetCropOffset(), wxPoint(1, 2));
    EXPECT_EQ(holder.GetCropSize().x, 30);
    EXPECT_EQ(holder.GetRotation(), FindImageRotation("right"));
    EXPECT_EQ(holder.GetMirror(), FindImageMirror("h"));
    EXPECT_EQ(book->GetRoot().GetPageCount(), 1u);
}

TEST_F(BookParserTest, EachMalformedFileEndsInItsMessage)
{
    // These are the namespace and version attributes of a version 2 Book. The cases add them to a
    // bare Book tag.
    const std::string v2 = " xmlns=\"http://www.lorvanta.de/schema/lorvanta/book\" version=\"2\"";
    const struct {
        std::string file;
        const char* message;
    } cases[] = {
        {std::string(kHead) + "<Book version=\"3\"/>", "Ungültige Versionsnummer"},
        {std::string(kHead) + "<Book" + v2 + "><Pages pageLayout=\"nix\" cover=\"heft\"/></Book>",
         "Unbekanntes Format oder Bindung"},
        {std::string(kHead) + "<Book" + v2 + "><Pages cover=\"heft\"/></Book>", "Unbekanntes Format oder Bindung"},
        {std::string(kHead) + "<Book cover=\"heft\"/>", "Unbekanntes Format oder Bindung"},
        {Book2("<Page spreadImage=\"false\"/>"), "Ungültige Seitendefinition"},
        {Book2("<Cover/>"), "Ungültige Coverdefinition"},
        {std::string(kHead) + "<Book pageLayout=\"A4-hoch\" cover=\"heft\"><Covers><Page/></Covers></Book>",
         "Ungültige Coverdefinition"},
        {Book2("<Spine/>"), "Ungültige Rückendefinition"},
        {Book2("<Page background=\"\"><BackgroundElement/></Page>"), "Ungültiges Hintergrundelement"},
        // The cover spread's background, without "file".
        {Book2("<BackgroundElement posX=\"0\"/>"), "Ungültiges Hintergrundelement"},
        {Book2("<Page background=\"\"><TextElement size=\"12\">x</TextElement></Page>"), "Ungültiges Textelement"},
        {Book2("<Page background=\"\" layout=\"x\"><TextElement font=\"Sans\"/></Page>"), "Ungültiges Textelement"},
        {Book2("<Page background=\"\"><ImageElement posX=\"1\"/></Page>"), "Ungültiges Bildelement"},
        {Book2("<Page background=\"\"><GraphicsElement/></Page>"), "Ungültiges Bildelement"},
        {Book2("", "<Options><Option name=\"x\"/></Options>"), "Ungültige Option"},
    };
    // Each file must be refused with at least two messages: first the general one, last the
    // message of the part that failed. The cases cover a wrong version, an unknown or missing
    // layout, malformed pages, covers, spine, backgrounds, text, picture and clip-art boxes, and
    // options.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        wxArrayString errors;
        EXPECT_FALSE(Read(c.file, &errors));
        ASSERT_GE(errors.GetCount(), 2u);
        // FromUTF8 is needed because the expected messages hold non-ASCII letters.
        EXPECT_EQ(errors[0], wxString::FromUTF8("Die Datei enthält kein gültiges Lorvanta"));
        EXPECT_EQ(errors[errors.GetCount() - 1], wxString::FromUTF8(c.message));
    }
}

// A file that names no layout or cover it can be made of says so once,
// whether the pages refused it or the book ended without pages.
TEST_F(BookParserTest, AFileOfUnknownFormatSaysSoOnce)
{
    const std::string v2 = " xmlns=\"http://www.lorvanta.de/schema/lorvanta/book\" version=\"2\"";
    // The four ways of naming no usable format are: an unknown layout, Pages with no layout, a
    // book holding only Folders, and an unversioned book with a layout but no cover.
    const std::string files[] = {
        std::string(kHead) + "<Book" + v2 + "><Pages pageLayout=\"nix\" cover=\"heft\"/></Book>",
        std::string(kHead) + "<Book" + v2 + "><Pages cover=\"heft\"><Page background=\"\"/></Pages></Book>",
        std::string(kHead) + "<Book" + v2 + "><Folders/></Book>",
        std::string(kHead) + "<Book pageLayout=\"A4-hoch\"/>",
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        wxArrayString errors;
        EXPECT_FALSE(Read(file, &errors));
        // Exactly two messages are expected, which shows that the unknown-format message is not
        // added a second time.
        ASSERT_EQ(errors.GetCount(), 2u) << errors[errors.GetCount() - 1];
        EXPECT_EQ(errors[0], wxString::FromUTF8("Die Datei enthält kein gültiges Lorvanta"));
        EXPECT_EQ(errors[1], "Unbekanntes Format oder Bindung");
    }
}

// "lastMod": 0 (or none) keeps the picture file's own time, the unsigned
// form of -1 and "-1" itself are an invalid time, any other number is the
// time in seconds. An invalid time counts the picture as changed on the
// next check, where a kept one would let a change go unnoticed.
TEST_F(BookParserTest, LastModReadsAsTheFileFormatSays)
{
    const wxString picture = m_folder.Path("a.jpg");
    ASSERT_TRUE(PictureFixtures::SavePatternJpeg(picture, wxSize(64, 48)));
    // The picture file's own time is set to 1600000000 seconds, so a kept file time can be told
    // apart from the 1700000000 the file may give.
    const wxDateTime own(static_cast<time_t>(1600000000));
    ASSERT_TRUE(wxFileName(picture).SetTimes(&own, &own, nullptr));
    const struct {
        const char* attribute;
        long long seconds;  // -1: an invalid time
    } cases[] = {
        {"", 1600000000},
        {" lastMod=\"0\"", 1600000000},
        {" lastMod=\"1700000000\"", 1700000000},
        {" lastMod=\"4294967295\"", -1},
        {" lastMod=\"-1\"", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute);
        // Each case places one picture box, naming the JPEG, on a page. Only the lastMod attribute
        // changes from case to case.
        const std::string file = Book2("<Page background=\"\"><ImageElement posX=\"0\" posY=\"0\" sizeX=\"100\""
                                       " sizeY=\"100\" file=\"" + picture.utf8_string() + "\"" + c.attribute +
                                       "/></Page>");
        {
            wxArrayString errors;
            HeldBook book = Read(file, &errors);
            ASSERT_TRUE(book) << errors[errors.GetCount() - 1];
            // The parsed page is found at index 1 of the root's pages.
            const auto* box = dynamic_cast<ImageElement*>(book->GetRoot().GetPage(1)->GetElement(0));
            ASSERT_TRUE(box);
            const wxDateTime* time = box->GetImageHolder().GetProxy()->GetModificationTime();
            // An invalid time may come either as no time at all or as a wxDateTime that is not
            // valid.
            if (c.seconds < 0) {
                EXPECT_FALSE(time && time->IsValid());
            } else {
                ASSERT_TRUE(time && time->IsValid());
                EXPECT_EQ(time->GetTicks(), c.seconds);
            }
        }
        // The factory keeps one picture per file: each case reads a new one.
        m_pictures.Purge();
    }
}

// The options "year", "month" and "copyCount" are unsigned numbers: a text
// that starts with none, "-1" among them, reads as 0, as an absent option.
TEST_F(BookParserTest, UnsignedOptionsReadMinusOneAsNoNumber)
{
    const struct {
        const char* value;
        unsigned read;
    } cases[] = {{"-1", 0}, {"2025", 2025}, {"7x", 7}, {"", 0}, {" 3", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const std::string value = std::string("\"") + c.value + "\"";
        HeldBook book = Read(Book2("", "<Options><Option name=\"year\" value=" + value +
                                           "/><Option name=\"month\" value=" + value +
                                           "/><Option name=\"copyCount\" value=" + value + "/></Options>"));
        // A book with options but no pages is still accepted here.
        ASSERT_TRUE(book);
        EXPECT_EQ(book->GetRoot().GetYear(), c.read);
        EXPECT_EQ(book->GetRoot().GetMonth(), c.read);
        EXPECT_EQ(book->GetRoot().GetCopyCount(), c.read);
    }
}

TEST_F(BookParserTest, BrokenXmlAndOddValuesNeverCrash)
{
    // The inputs are: an empty file, text that is not XML, a document cut off at 120 characters,
    // oversized and negative numbers, a mangled effect list, custom backgrounds with missing
    // parts, a year past the 32-bit unsigned range, and month 13.
    const std::string files[] = {
        "",
        "not xml",
        Book2("<Page background=\"color:1\">").substr(0, 120),
        Book2("<Page background=\"color:ffffff\"><ImageElement posX=\"12abc\" sizeX=\"99999999999\" sizeY=\"-1\""
              " file=\"\" effect=\",,(,)grayscale(12abc),brightness(5\" width=\"-1\"/></Page>"),
        Book2("<Page background=\"custom:,,,:\"/><Page background=\"custom:1,2\"/>"),
        Book2("", "<Options><Option name=\"year\" value=\"4294967296\"/><Option name=\"month\" value=\"13\"/></Options>"),
    };
    for (const std::string& file : files) {
        // No error list is passed, since only the absence of a crash is checked. Any book that is
        // read is also written, so the writer meets the odd values as well.
        HeldBook book = Read(file);
        if (book)
            Write(*book);
    }
}

TEST_F(BookParserTest, SaveLoadSaveGivesTheSameBytesForEveryRootKind)
{
    const wxString picture = m_folder.Path("a.jpg");
    ASSERT_TRUE(PictureFixtures::SavePatternJpeg(picture, wxSize(160, 120)));
    const struct {
        const char* layout;
        const char* cover;
        unsigned pages;
    } cases[] = {
        {"A4-hoch", "heft", 4},
        {"quadrat-30", "soft", 2},
        {"wand-a3", "Spiralbindung", 2},
        {"tisch-a5", "Spiralbindung", 2},
        {"postkarte-a6", "keine", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.cover);
        // The five cases cover a booklet, a softcover, wall and desk calendars, and a postcard
        // with no cover and no inner pages.
        HeldBook book = Make(c.layout, c.cover, c.pages);
        ASSERT_TRUE(book);
        Decorate(*book, picture);
        // Only products whose cover is a spread have a cover spread; the others skip this step.
        if (FacingPages* spread = book->GetRoot().GetCoverSpread())
            spread->SetCommonBackground(true);
        const std::string first = Write(*book);
        const std::string path = m_folder.Path("first.lv").utf8_string();
        ASSERT_TRUE(PictureFixtures::WriteBytes(path, first));
        // The first write is saved to disk and must pass the well-formedness check with a result
        // of 0.
        EXPECT_EQ(CheckWellFormed(path), 0);
        wxArrayString errors;
        HeldBook second = Read(first, &errors);
        ASSERT_TRUE(second) << errors[errors.GetCount() - 1] << first;
        const std::string secondBytes = Write(*second);
        HeldBook third = Read(secondBytes);
        ASSERT_TRUE(third);
        // The second and third writes are compared, so the bytes that must match come from books
        // that were themselves read from a file.
        EXPECT_EQ(Write(*third), secondBytes);
        // The escaped folder and option values must come back unchanged after reading.
        EXPECT_EQ(second->GetFolder(0), "/home/u/<Bilder> & \"Urlaub\" ]]>");
        EXPECT_EQ(second->GetRoot().GetOptions().Get("package"), "a&b<c>");
    }
}
