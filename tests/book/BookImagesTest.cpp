// The whole-document picture operations of a book on real picture files:
// collecting, checking (missing and changed files, the changed ones fitted
// again), fitting, refreshing and moving a picture folder.
#include "ProductFixture.h"
#include "TestPictures.h"

#include "book/Book.h"
#include "book/containers/BookPage.h"
#include "book/elements/ImageElement.h"
#include "foundation/FileExistenceCache.h"
#include "render/BuiltinObjects.h"
#include "render/ImageHandlers.h"
#include "render/ImageRotation.h"
#include "render/PreshrinkImageProxyFactory.h"
#include "render/RotatedImageProxy.h"
#include "support/PictureFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/datetime.h>
#include <wx/filename.h>

#include <string>
#include <vector>

namespace {

// Turns the wxArrayString into UTF-8 strings in the same order, so one EXPECT_EQ compares whole
// lists and gtest prints both lists when they differ.
std::vector<std::string> Texts(const wxArrayString& list)
{
    std::vector<std::string> texts;
    for (const wxString& text : list)
        texts.push_back(text.utf8_string());
    return texts;
}

// Fixture: a two-page book built on the product fixture's root, with pictures made by a
// PreshrinkImageProxyFactory of 480 × 480 and photo files in a temporary folder.
class BookImagesTest : public ::testing::Test
{
protected:
    BookImagesTest() : m_factory(wxSize(480, 480))
    {
        // Handlers and built-in objects are registered before the book exists, so the first
        // picture the book makes can already be read.
        InstallImageHandlers();
        RegisterBuiltinObjects();
        m_book = new Book(m_product.MakeRoot().release(), &m_factory, "hash");
        for (int i = 0; i < 2; ++i)
            m_book->GetRoot().AddPage(m_book->CreatePage());
    }

    // The book's reference is dropped before the factory is purged. Members go after this body in
    // reverse declaration order, so the factory is destroyed after the book's release and the
    // temporary folder last.
    ~BookImagesTest() override
    {
        m_book->DecRef();
        m_factory.Purge();
    }

    // No bounds check: index must be 0 or 1, the two pages the constructor adds.
    BookPage& Page(unsigned index) { return *m_book->GetRoot().GetPage(index); }

    // A photo of that size written into the test folder; its path.
    wxString Photo(const wxString& name, const wxSize& size = wxSize(600, 400), unsigned seed = 1)
    {
        const wxString path = m_dir.Path(name);
        // Full-path creation lets names with subfolders such as "Stick/Fotos/2020/x.jpg" be
        // written in one call.
        wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        EXPECT_TRUE(PictureFixtures::SavePatternJpeg(path, size, seed));
        return path;
    }

    // The picture of the file as the user places it: shown once, so that its
    // size and file time are known.
    RotatedImageProxy* Placed(const wxString& path, const wxString& original = wxString())
    {
        // Without an original name the file's own path serves as it. The raw pointer is handed on
        // to an image holder or a HeldPicture.
        auto* picture = new RotatedImageProxy(m_book->CreateImageProxy(path, original.empty() ? path : original));
        picture->GetSize();
        return picture;
    }

    // A box of 200 × 100 on a page showing the file with that crop.
    ImageElement& Box(BookPage& page, const wxString& path, const wxPoint& offset = wxPoint(), int width = 0)
    {
        auto* box = new ImageElement(m_book->GetRoot(), 10, 10, 200, 100);
        if (!path.empty()) {
            box->GetImageHolder().SetProxy(Placed(path));
            box->GetImageHolder().SetCropOffset(offset);
            // Only the crop width is set; the height is passed as 0, and the tests compare only
            // widths.
            box->GetImageHolder().SetCropSize(wxSize(width, 0));
        }
        page.AddElement(box);
        return *box;
    }

    // The page's background picture shows the file.
    void SetBackground(BookPage& page, const wxString& path)
    {
        // The picture is held only for this call, yet later checks still find the background, so
        // the page keeps its own hold on it.
        HeldPicture picture(Placed(path));
        page.SetBackgroundImage(picture.get());
    }

    // Writes the file anew, shrunk to half its size by ImageMagick, with a
    // file time ten seconds later.
    static void ReplaceBySmallerVersion(const wxString& path)
    {
        wxDateTime modified;
        ASSERT_TRUE(wxFileName(path).GetTimes(nullptr, &modified, nullptr));
        ASSERT_EQ(PictureFixtures::Run({"convert", path, "-resize", "50%", path}), 0);
        // The new time is ten seconds after the old one, so it differs from the placed time even
        // when the rewrite lands in the same second.
        modified += wxTimeSpan::Seconds(10);
        ASSERT_TRUE(wxFileName(path).SetTimes(nullptr, &modified, nullptr));
    }

    TempDir m_dir;
    PreshrinkImageProxyFactory m_factory;
    ProductFixture m_product;
    Book* m_book = nullptr;
};

}

TEST_F(BookImagesTest, CheckListsMissingAndChangedPicturesAndFitsTheChangedCropsAgain)
{
    const wxString kept = Photo("kept.jpg");
    const wxString changed = Photo("changed.jpg");
    const wxString gone = Photo("gone.jpg");
    // Example: on the 600 × 400 original, 300 wide at 2:1 is 300 × 150 from (300, 200), ending at
    // (600, 350), inside the picture. So this crop survives the check.
    ImageElement& keptBox = Box(Page(0), kept, wxPoint(300, 200), 300);
    // 300 × 150 from (300, 200) no longer fits the 300 × 200 picture: the
    // crop becomes the largest 2:1 part at the top left.
    ImageElement& outside = Box(Page(0), changed, wxPoint(300, 200), 300);
    // 200 × 100 from (0, 0) still fits the halved 300 × 200 file, so this crop stays as it is.
    ImageElement& inside = Box(Page(0), changed, wxPoint(0, 0), 200);
    // Names a file that was never written, so it is reported missing.
    Box(Page(1), m_dir.Path("never.jpg"));
    // An empty box has no file and is in neither list.
    Box(Page(1), wxString());
    SetBackground(Page(1), gone);

    ReplaceBySmallerVersion(changed);
    ASSERT_TRUE(wxRemoveFile(gone));

    wxArrayString missing, changedFiles;
    m_book->CheckImages(&missing, &changedFiles);
    // Missing names follow the page: page 1's box comes before page 1's background.
    EXPECT_EQ(Texts(missing), (std::vector<std::string>{m_dir.Path("never.jpg").utf8_string(), gone.utf8_string()}));
    // The changed file appears once per box showing it; duplicates are not merged.
    EXPECT_EQ(Texts(changedFiles), (std::vector<std::string>{changed.utf8_string(), changed.utf8_string()}));
    EXPECT_EQ(outside.GetImageHolder().GetCropOffset(), wxPoint(0, 0));
    EXPECT_EQ(outside.GetImageHolder().GetCropSize().x, 300);
    EXPECT_EQ(inside.GetImageHolder().GetCropOffset(), wxPoint(0, 0));
    EXPECT_EQ(inside.GetImageHolder().GetCropSize().x, 200);
    EXPECT_EQ(keptBox.GetImageHolder().GetCropOffset(), wxPoint(300, 200));
    EXPECT_EQ(keptBox.GetImageHolder().GetCropSize().x, 300);

    // Without lists nothing is looked at; after a refresh the new files are
    // the placed ones.
    m_book->CheckImages(nullptr, nullptr);
    m_book->RefreshImages();
    changedFiles.Clear();
    m_book->CheckImages(nullptr, &changedFiles);
    EXPECT_TRUE(changedFiles.IsEmpty());

    // A save refreshes through its file cache: a file changed again is the
    // placed one after it too.
    ReplaceBySmallerVersion(changed);
    // The refresh is given a file cache, as a save does.
    FileExistenceCache files;
    m_book->RefreshImages(&files);
    m_book->CheckImages(nullptr, &changedFiles);
    EXPECT_TRUE(changedFiles.IsEmpty());
    // The proxy now carries the file time of the second rewrite.
    EXPECT_EQ(inside.GetImageHolder().GetProxy()->GetModificationTime()->GetTicks(),
              wxFileName(changed).GetModificationTime().GetTicks());
}

TEST_F(BookImagesTest, CollectsTheOriginalNamesOfPicturesThatLoadSorted)
{
    // This box is listed under its original name, not under the path it loads from.
    Box(Page(0), wxString()).GetImageHolder().SetProxy(Placed(Photo("b.jpg"), "/Fotos/b-original.jpg"));
    Box(Page(1), Photo("a.jpg"));
    Box(Page(1), m_dir.Path("missing.jpg"));
    Box(Page(1), wxString());
    SetBackground(Page(0), Photo("c.jpg"));

    m_book->CollectImages();
    // In page order this would be b, c, a (page 0's background comes before page 1's box). The
    // expected b, a, c shows the list is sorted. The missing file and the empty box are left out.
    EXPECT_EQ(Texts(m_book->GetImageNames()), (std::vector<std::string>{"/Fotos/b-original.jpg",
                                                                        m_dir.Path("a.jpg").utf8_string(),
                                                                        m_dir.Path("c.jpg").utf8_string()}));
    // A second run starts afresh.
    m_book->CollectImages();
    // Three, not six: each run clears the list before collecting.
    EXPECT_EQ(m_book->GetImageNames().GetCount(), 3u);
}

TEST_F(BookImagesTest, FitResetsOnlyCropsOutsideThePicture)
{
    // Picture 300 × 200. "too wide": 200 × 100 from (200, 0) ends at x 400 > 300, so it becomes
    // the largest 2:1 part, 300 × 150 at (0, 0). "too tall": a 1:2 box with width 100 is 200 high;
    // from y 100 it ends at 300 > 200, so it becomes 100 × 200 at (0, 0).
    const struct {
        const char* what;
        wxSize box;
        wxPoint offset;
        int width;
        bool readable;
        wxPoint fittedOffset;
        int fittedWidth;
    } cases[] = {
        {"fits", wxSize(200, 100), wxPoint(100, 50), 200, true, wxPoint(100, 50), 200},
        {"whole picture", wxSize(200, 100), wxPoint(0, 0), 0, true, wxPoint(0, 0), 0},
        {"too wide", wxSize(200, 100), wxPoint(200, 0), 200, true, wxPoint(0, 0), 300},
        {"too tall", wxSize(100, 200), wxPoint(0, 100), 100, true, wxPoint(0, 0), 100},
        {"unreadable", wxSize(200, 100), wxPoint(900, 900), 900, false, wxPoint(900, 900), 900},
        // A book file can make boxes without width or height: no division by
        // zero, the crop stays.
        {"no width", wxSize(0, 100), wxPoint(900, 900), 900, true, wxPoint(900, 900), 900},
        {"no height", wxSize(200, 0), wxPoint(900, 900), 900, true, wxPoint(900, 900), 900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* box = new ImageElement(m_book->GetRoot(), 0, 0, c.box.x, c.box.y);
        ImageHolder& holder = box->GetImageHolder();
        holder.SetProxy(Picture(wxSize(300, 200), c.readable));
        holder.SetCropOffset(c.offset);
        holder.SetCropSize(wxSize(c.width, 0));
        Page(0).AddElement(box);
        m_book->FitImages();
        EXPECT_EQ(holder.GetCropOffset(), c.fittedOffset);
        EXPECT_EQ(holder.GetCropSize().x, c.fittedWidth);
        // Each case's box is removed and deleted, so the next FitImages sees only its own box.
        EXPECT_TRUE(Page(0).RemoveElement(box));
        delete box;
    }
}

TEST_F(BookImagesTest, MovedFolderRepointsOnlyMissingPicturesThatExistThere)
{
    const wxString oldPrefix = m_dir.Path("Stick/Fotos");
    const wxString newPrefix = m_dir.Path("Home/Fotos");
    const wxString moved = Photo("Stick/Fotos/2020/x.jpg");
    const wxString present = Photo("Stick/Fotos/y.jpg");
    const wxString lost = Photo("Stick/Fotos/z.jpg");
    ImageElement& movedBox = Box(Page(0), moved);
    movedBox.GetImageHolder().SetRotation(FindImageRotation("right"));
    movedBox.GetImageHolder().SetCropOffset(wxPoint(20, 10));
    movedBox.GetImageHolder().SetCropSize(wxSize(100, 0));
    ImageElement& presentBox = Box(Page(0), present);
    ImageElement& lostBox = Box(Page(1), lost);
    // Copies of x and y exist under the new prefix; z exists nowhere once removed.
    Photo("Home/Fotos/2020/x.jpg");
    Photo("Home/Fotos/y.jpg");
    ASSERT_TRUE(wxRemoveFile(moved));
    ASSERT_TRUE(wxRemoveFile(lost));

    // Only x is repointed: it is missing under the old prefix and present under the new one. y
    // still exists at its old place, and z is found under neither.
    m_book->ReplaceImagePath(oldPrefix, newPrefix);
    RotatedImageProxy* picture = movedBox.GetImageHolder().GetProxy();
    EXPECT_EQ(picture->GetFileName(), newPrefix + "/2020/x.jpg");
    EXPECT_EQ(picture->GetOriginalFileName(), newPrefix + "/2020/x.jpg");
    EXPECT_TRUE(movedBox.IsValid());
    EXPECT_EQ(movedBox.GetImageHolder().GetRotation(), FindImageRotation("right"));
    EXPECT_EQ(movedBox.GetImageHolder().GetCropOffset(), wxPoint(20, 10));
    EXPECT_EQ(movedBox.GetImageHolder().GetCropSize().x, 100);
    EXPECT_EQ(presentBox.GetImageHolder().GetProxy()->GetFileName(), present);
    EXPECT_EQ(lostBox.GetImageHolder().GetProxy()->GetFileName(), lost);

    wxArrayString missing;
    m_book->CheckImages(&missing, nullptr);
    // After the move only z is still missing.
    EXPECT_EQ(Texts(missing), (std::vector<std::string>{lost.utf8_string()}));
}

TEST_F(BookImagesTest, PicturesComeFromTheFactoryWithTheirNamesMadeAbsolute)
{
    const wxString before = wxGetCwd();
    // Relative names are resolved against the working directory, so it is set to the test folder.
    ASSERT_TRUE(wxSetWorkingDirectory(m_dir.GetPath()));
    ImageProxy* relative = m_book->CreateImageProxy("Urlaub/../strand.jpg", "Urlaub/strand.jpg");
    ImageProxy* absolute = m_book->CreateImageProxy(m_dir.Path("strand.jpg"), "anders.jpg");
    // Restored right after the two calls, before any check.
    wxSetWorkingDirectory(before);
    // "Urlaub/../strand.jpg" is made absolute and normalised to the folder's strand.jpg. The
    // original name stays as it was given.
    EXPECT_EQ(relative->GetFileName(), m_dir.Path("strand.jpg"));
    EXPECT_EQ(relative->GetOriginalFileName(), "Urlaub/strand.jpg");
    // One proxy per file.
    EXPECT_EQ(absolute, relative);
    // Each of the two calls is released once, though both returned the same proxy.
    relative->DecRef();
    absolute->DecRef();
}
