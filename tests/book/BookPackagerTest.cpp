// Where the pictures of a saved book go: copied once into the image folder
// under unique names, unused copies removed after a successful save while
// document files stay, names XML cannot carry made storable; and the
// order-package variant exporting crops through a small order packager.
#include "BookBytes.h"
#include "BookPictures.h"
#include "DemoProducts.h"

#include "book/persistence/SubdirBookPackager.h"
#include "foundation/FileExistenceCache.h"
#include "foundation/XMLWriter.h"
#include "render/BuiltinObjects.h"
#include "render/ImageHandlers.h"
#include "support/PictureFixtures.h"
#include "support/TempDir.h"

#include <wx/filename.h>
#include <wx/mstream.h>

#include <string>

#include <unistd.h>

namespace {

// Behaves as the order packager: "image%u.img" numbered from 0, empty for
// an empty file name, crops exported.
class NumberingPackager : public BookPackager
{
public:
    NumberingPackager() : BookPackager("Lorvanta Designer", "2.12.3.0") {}
    bool IsForTransfer() const override { return true; }
    bool ExportsCroppedImages() const override { return true; }
    bool ExportsTextAsImages() const override { return false; }
    wxString AddFile(const wxString& fileName, const wxString&, bool) override
    {
        if (fileName.empty())
            return wxString();
        files.Add(fileName);
        return wxString::Format("image%u.img", static_cast<unsigned>(files.GetCount() - 1));
    }
    wxArrayString files;
};

class BookPackagerTest : public DemoProductsTest
{
protected:
    void SetUp() override
    {
        DemoProductsTest::SetUp();
        InstallImageHandlers();
        RegisterBuiltinObjects();
    }

    std::string Write(Book& book, BookPackager& packager) { return WriteBookBytes(book, packager); }

    wxString Picture(const wxString& folder, const wxString& name, const wxSize& size = wxSize(64, 48))
    {
        return MakePicture(folder, name, size);
    }

    TempDir m_folder;
};

}

TEST_F(BookPackagerTest, CopiesEachPictureOnceUnderAUniqueNameAndTidiesUp)
{
    const wxString images = m_folder.Path("images");
    wxFileName::Mkdir(images, 0700);
    const wxString a = Picture(m_folder.Path("one"), "IMG_7.jpg");
    const wxString b = Picture(m_folder.Path("two"), "IMG_7.jpg");
    const wxString inside = Picture(images, "already.jpg");
    const wxString stale = Picture(images, "stale.jpg");
    // Names beyond ASCII are matched in the clean-up as well.
    const wxString insideWide = Picture(images, wxString::FromUTF8("Gr\xc3\xbc\xc3\x9f" "e.jpg"));
    const wxString staleWide = Picture(images, wxString::FromUTF8("\xc3\x84lter.jpg"));
    ASSERT_TRUE(PictureFixtures::WriteBytes(wxFileName(images, "backup.lv").GetFullPath(), "x"));
    const wxString notes = wxFileName(images, "Notizen.txt").GetFullPath();
    ASSERT_TRUE(PictureFixtures::WriteBytes(notes, "x"));
    // The stale pictures are copies an earlier save stored; the notes are the user's.
    StoredPictures record;
    record.Start(images, {L"stale.jpg", wxFileName(staleWide).GetFullName().ToStdWstring()});

    HeldBook book = Make("A4-hoch", "heft", 4);
    ASSERT_TRUE(book);
    for (int i = 0; i < 3; ++i)
        PlacePicture(*book, a);
    ImageElement& second = PlacePicture(*book, b);
    PlacePicture(*book, inside);
    PlacePicture(*book, insideWide);
    SubdirBookPackager packager(images, "", "");
    packager.SetStoredPictures(&record);
    const std::string bytes = Write(*book, packager);
    EXPECT_FALSE(packager.GetErrors().HasErrors());
    const wxString copyA = wxFileName(images, "IMG_7.jpg").GetFullPath();
    const wxString copyB = wxFileName(images, "IMG_7-2.jpg").GetFullPath();
    size_t count = 0;
    for (size_t at = bytes.find("file=\"" + copyA.utf8_string() + "\""); at != std::string::npos;
         at = bytes.find("file=\"" + copyA.utf8_string() + "\"", at + 1))
        ++count;
    EXPECT_EQ(count, 3u);
    EXPECT_NE(bytes.find("origFile=\"" + b.utf8_string() + "\""), std::string::npos);
    // The document shows the copy once the save has succeeded.
    EXPECT_EQ(second.GetImageHolder().GetProxy()->GetFileName(), b);
    packager.GetStoredCopies().Show(book->GetImageProxyFactory());
    EXPECT_EQ(second.GetImageHolder().GetProxy()->GetFileName(), copyB);
    EXPECT_EQ(second.GetImageHolder().GetProxy()->GetOriginalFileName(), b);
    EXPECT_NE(bytes.find("file=\"" + inside.utf8_string() + "\""), std::string::npos);
    EXPECT_EQ(wxFileName(copyA).GetModificationTime(), wxFileName(a).GetModificationTime());

    packager.Commit();
    EXPECT_TRUE(wxFileExists(copyA));
    EXPECT_TRUE(wxFileExists(copyB));
    EXPECT_TRUE(wxFileExists(inside));
    EXPECT_TRUE(wxFileExists(wxFileName(images, "backup.lv").GetFullPath()));
    EXPECT_FALSE(wxFileExists(stale));
    EXPECT_TRUE(wxFileExists(insideWide));
    EXPECT_FALSE(wxFileExists(staleWide));
    EXPECT_TRUE(wxFileExists(notes));
    // The copies are the document's now; the pictures placed from the folder
    // itself are not.
    EXPECT_EQ(record.GetNamed(), StoredPictures::Names({L"IMG_7.jpg", L"IMG_7-2.jpg"}));
    EXPECT_TRUE(record.GetLeftOvers().empty());
}

TEST_F(BookPackagerTest, ANameWithControlCharactersIsStoredUnderAStorableName)
{
    const wxString images = m_folder.Path("images");
    wxFileName::Mkdir(images, 0700);
    const wxString odd = Picture(m_folder.Path("src"), wxString::FromUTF8("a\x01" "b\x1f.jpg"));
    HeldBook book = Make("A4-hoch", "heft", 4);
    ASSERT_TRUE(book);
    PlacePicture(*book, odd);
    SubdirBookPackager packager(images, "", "");
    const std::string bytes = Write(*book, packager);
    const wxString stored = wxFileName(images, "a_b_.jpg").GetFullPath();
    EXPECT_TRUE(wxFileExists(stored));
    EXPECT_NE(bytes.find("file=\"" + stored.utf8_string() + "\""), std::string::npos);
    packager.Commit();
    EXPECT_TRUE(wxFileExists(stored));
}

TEST_F(BookPackagerTest, AFailedCopyIsReported)
{
    HeldBook book = Make("A4-hoch", "heft", 4);
    ASSERT_TRUE(book);
    SubdirBookPackager packager(m_folder.Path("missing/folder"), "", "");
    packager.AddFile(m_folder.Path("nothing.jpg"), m_folder.Path("nothing.jpg"), false);
    ASSERT_EQ(packager.GetErrors().GetCount(), 1u);
    EXPECT_EQ(packager.GetErrors().GetMessage(0), "Bild kann nicht kopiert werden.");
}

TEST_F(BookPackagerTest, OrderPackageExportsCropsAtTheComputedSizesWithoutOrigFile)
{
    const wxString large = Picture(m_folder.Path("src"), "large.jpg", wxSize(400, 300));
    HeldBook book = Make("A4-hoch", "heft", 4);
    ASSERT_TRUE(book);
    // A small frame over a large picture: scaled down to the inner size.
    PlacePicture(*book, large, wxRect(0, 0, 100, 75));
    // A frame that shows nearly the whole picture at full size: stored whole.
    PlacePicture(*book, large, wxRect(0, 0, 400, 300));
    NumberingPackager packager;
    const std::string bytes = Write(*book, packager);
    EXPECT_FALSE(packager.GetErrors().HasErrors()) << packager.GetErrors().GetText();
    EXPECT_EQ(bytes.find("origFile"), std::string::npos);
    ASSERT_EQ(packager.files.GetCount(), 2u);
    EXPECT_EQ(PictureFixtures::Output({"identify", "-format", "%m %w %h", packager.files[0]}), "JPEG 100 75");
    EXPECT_EQ(packager.files[1], large);
    EXPECT_NE(bytes.find("file=\"image0.img\""), std::string::npos);
    EXPECT_NE(bytes.find("file=\"image1.img\""), std::string::npos);
}

TEST_F(BookPackagerTest, AFrameWithoutInnerAreaIsWrittenWithoutItsPictureAndKeepsIt)
{
    const wxString images = m_folder.Path("images");
    wxFileName::Mkdir(images, 0700);
    const wxString picture = Picture(m_folder.Path("src"), "p.jpg");
    HeldBook book = Make("A4-hoch", "heft", 4);
    ASSERT_TRUE(book);
    ImageElement& element = PlacePicture(*book, picture);
    element.SetBorderWidth(60);
    SubdirBookPackager packager(images, "", "");
    const std::string bytes = Write(*book, packager);
    EXPECT_NE(bytes.find("border=\"60\" bordercolor=\"000000\" opacity=\"100\" file=\"\""), std::string::npos);
    EXPECT_EQ(bytes.find("origFile"), std::string::npos);
    EXPECT_EQ(element.GetImageHolder().GetProxy()->GetFileName(), picture);
    EXPECT_FALSE(wxFileExists(wxFileName(images, "p.jpg").GetFullPath()));
}

// With many pictures already in the image folder, the write reads the folder
// whole to learn they are there, and the tidy-up after the save goes by that
// same listing: copies made after it and the backup stay, the document's
// pictures that the save did not store go, links to files too.
TEST_F(BookPackagerTest, TidyingUpAfterAFolderReadDuringTheWriteKeepsTheLaterCopies)
{
    const wxString images = m_folder.Path("images");
    wxFileName::Mkdir(images, 0700);
    HeldBook book = Make("A4-hoch", "heft", 4);
    ASSERT_TRUE(book);
    wxArrayString inside;
    for (int i = 0; i < FileExistenceCache::kListingThreshold + 2; ++i) {
        inside.Add(Picture(images, wxString::Format("IMG_%d.jpg", i)));
        PlacePicture(*book, inside.Last());
    }
    const wxString outside = Picture(m_folder.Path("fotos"), "neu.jpg");
    PlacePicture(*book, outside);
    const wxString stale = Picture(images, "alt.jpg");
    const wxString link = wxFileName(images, "verweis.jpg").GetFullPath();
    ASSERT_EQ(::symlink(stale.fn_str(), link.fn_str()), 0);
    const wxString backup = wxFileName(images, "Urlaub.vorher").GetFullPath();
    ASSERT_TRUE(PictureFixtures::WriteBytes(backup, "x"));
    StoredPictures record;
    record.Start(images, {L"alt.jpg", L"verweis.jpg"});

    SubdirBookPackager packager(images, "", "", "Urlaub.vorher");
    packager.SetStoredPictures(&record);
    Write(*book, packager);
    ASSERT_FALSE(packager.GetErrors().HasErrors()) << packager.GetErrors().GetText();
    packager.Commit();
    for (const wxString& picture : inside)
        EXPECT_TRUE(wxFileExists(picture)) << picture;
    EXPECT_TRUE(wxFileExists(wxFileName(images, "neu.jpg").GetFullPath()));
    EXPECT_TRUE(wxFileExists(backup));
    EXPECT_FALSE(wxFileExists(stale));
    EXPECT_FALSE(wxFileName::Exists(link, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW));
}
