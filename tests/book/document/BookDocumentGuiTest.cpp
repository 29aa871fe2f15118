// The document under a real document manager and template: opening,
// making a new document from a template book or the wizard, saving and
// closing, with the picture check's boxes answered by a modal-dialog hook;
// and the element copy list.
#include "../persistence/PersistenceFixture.h"
#include "support/UnwrittenFifo.h"
#include "support/windows/BoxAnswers.h"

#include "book/document/BookCommandProcessor.h"
#include "book/document/BookDocument.h"

#include <gtest/gtest.h>
#include <wx/docview.h>
#include <wx/file.h>
#include <wx/stopwatch.h>

namespace {

// The least view the framework needs to make a document.
class TestBookView : public wxView
{
public:
    void OnDraw(wxDC*) override {}
    void OnUpdate(wxView*, wxObject*) override { ++updates; }

    static int updates;

    wxDECLARE_DYNAMIC_CLASS(TestBookView);
};

int TestBookView::updates = 0;
wxIMPLEMENT_DYNAMIC_CLASS(TestBookView, wxView);

class BookDocumentGuiTest : public PersistenceTest
{
protected:
    void SetUp() override
    {
        PersistenceTest::SetUp();
        m_manager = std::make_unique<wxDocManager>();
        new wxDocTemplate(m_manager.get(), "Lorvanta", "*.lv", "", "lv", "BookDocument", "TestBookView",
                          CLASSINFO(BookDocument), CLASSINFO(TestBookView));
    }

    void TearDown() override
    {
        // Documents and cached books hold pictures of the test's factory.
        m_manager->CloseDocuments(true);
        m_manager.reset();
        PersistenceTest::TearDown();
    }

    // The book written as a document file, pictures left in place and named
    // without folder: they are found next to the document.
    wxString Document(const wxString& name, Book& book)
    {
        m_shell->simpleSave = true;
        const wxString path = Path(name);
        EXPECT_TRUE(StrategyFor(path)->Save(book));
        m_saved.Add(path);
        return path;
    }

    BookDocument* Open(const wxString& path)
    {
        return dynamic_cast<BookDocument*>(m_manager->CreateDocument(path, wxDOC_SILENT));
    }

    std::unique_ptr<wxDocManager> m_manager;
};

} // namespace

TEST_F(BookDocumentGuiTest, OpeningACompleteDocumentLeavesItUnmodifiedAndCurrent)
{
    HeldBook original = MakeWithPictures({MakePicture(m_folder.GetPath(), "IMG_1.jpg")});
    const wxString path = Document("Urlaub.lv", *original);
    BoxAnswers dialogs;
    BookDocument* document = Open(path);
    ASSERT_TRUE(document) << GetLastBookError();
    ASSERT_TRUE(document->GetBook());
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->GetTitle(), "Urlaub.lv");
    EXPECT_EQ(document->GetFilename(), path);
    EXPECT_EQ(m_shell->current, document);
    EXPECT_EQ(PictureFileOf(*document->GetBook()), Path("IMG_1.jpg"));
    EXPECT_EQ(document->GetBook()->GetImageNames().size(), 1u);
    EXPECT_TRUE(dynamic_cast<BookCommandProcessor*>(document->GetCommandProcessor())) << "the undo history";

    // Closing asks nothing of a complete, unchanged document.
    const int closed = m_shell->closedNotices;
    EXPECT_TRUE(m_manager->CloseDocument(document));
    EXPECT_GT(m_shell->closedNotices, closed);
    EXPECT_EQ(m_shell->current, nullptr);
}

TEST_F(BookDocumentGuiTest, OpeningADocumentWhosePicturesWereRelocatedMarksItModified)
{
    HeldBook original = MakeWithPictures({MakePicture(m_folder.GetPath(), "IMG_1.jpg")});
    const wxString path = Document("Urlaub.lv", *original);
    original.reset();
    wxFileName::Mkdir(Path("Home/Fotos"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(wxRenameFile(Path("IMG_1.jpg"), Path("Home/Fotos/IMG_1.jpg")));

    BoxAnswers dialogs;
    dialogs.Answer(wxID_YES).Choose(Path("Home/Fotos/IMG_1.jpg"));
    BookDocument* document = Open(path);
    ASSERT_TRUE(document);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(PictureFileOf(*document->GetBook()), Path("Home/Fotos/IMG_1.jpg"));
    EXPECT_EQ(dialogs.boxes.at(0).caption, path);
    document->Modify(false);
}

// A picture path that names a FIFO nobody writes to is a missing picture:
// the document opens at once, and the check names it.
TEST_F(BookDocumentGuiTest, ADocumentWhosePictureIsAFifoOpensAtOnceWithThePictureMissing)
{
    HeldBook original = MakeWithPictures({MakePicture(m_folder.GetPath(), "IMG_1.jpg")});
    const wxString path = Document("Urlaub.lv", *original);
    original.reset();
    m_pictures.Purge();
    ASSERT_TRUE(wxRemoveFile(Path("IMG_1.jpg")));
    const UnwrittenFifo fifo(Path("IMG_1.jpg"));
    ASSERT_TRUE(fifo.IsMade());

    BoxAnswers dialogs;
    dialogs.Answer(wxID_NO);
    const wxStopWatch watch;
    BookDocument* document = Open(path);
    ASSERT_TRUE(document) << GetLastBookError();
    // The view draws the picture box next: its picture turned as the
    // camera held it, which the file's headers would tell.
    ImageProxy* picture = PictureOf(*document->GetBook());
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->GetImage(wxSize(40, 30))->IsOk());
    EXPECT_LT(watch.Time(), 1000);
    EXPECT_FALSE(picture->IsOk());
    EXPECT_EQ(PictureFileOf(*document->GetBook()), Path("IMG_1.jpg"));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].message.StartsWith("Folgende Bilder konnten nicht gefunden werden:\n\n" +
                                                    Path("IMG_1.jpg") + "\n"))
        << dialogs.boxes[0].message;

    // Closing checks the pictures once more, as quickly.
    BoxAnswers closing;
    closing.Answer(wxID_NO);
    EXPECT_TRUE(m_manager->CloseDocument(document));
    EXPECT_EQ(closing.boxes.size(), 1u);
}

TEST_F(BookDocumentGuiTest, SavingWithAMissingPictureLeavesTheFileAndShowsOnlyTheCheck)
{
    HeldBook original = MakeWithPictures({MakePicture(m_folder.GetPath(), "IMG_1.jpg")});
    const wxString path = Document("Urlaub.lv", *original);
    original.reset();
    BookDocument* document = Open(path);
    ASSERT_TRUE(document);
    const std::string before = Bytes(path);
    ASSERT_TRUE(wxRemoveFile(Path("IMG_1.jpg")));

    BoxAnswers dialogs;
    dialogs.Answer(wxID_NO);
    document->Modify(true);
    EXPECT_FALSE(document->Save());
    EXPECT_EQ(Bytes(path), before);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_TRUE(dialogs.boxes[0].message.StartsWith("Folgende Bilder konnten nicht gefunden werden:"));

    // Before the question whether to save, an unchanged document is
    // checked as well.
    document->Modify(false);
    BoxAnswers closing;
    closing.Answer(wxID_NO);
    EXPECT_TRUE(m_manager->CloseDocument(document));
    EXPECT_EQ(closing.boxes.size(), 1u);
}

TEST_F(BookDocumentGuiTest, ANewDocumentFromATemplateIsModifiedAndUnsaved)
{
    HeldBook original = MakeWithPictures({MakePicture(m_folder.GetPath(), "IMG_1.jpg")});
    const wxString templatePath = Document("Vorlage.lv", *original);
    original.reset();
    auto* document = dynamic_cast<BookDocument*>(m_manager->CreateDocument(templatePath, wxDOC_NEW));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->GetTemplatePath(), templatePath);
    ASSERT_TRUE(document->GetBook());
    EXPECT_TRUE(document->IsModified());
    EXPECT_FALSE(document->GetDocumentSaved());
    EXPECT_EQ(m_shell->current, document);
    document->Modify(false);
}

TEST_F(BookDocumentGuiTest, FailuresLeaveNoDocument)
{
    // The wizard was cancelled.
    EXPECT_EQ(m_manager->CreateDocument(wxString(), wxDOC_NEW), nullptr);
    EXPECT_EQ(m_shell->wizardRuns, 1);

    // A file that is no document: the load's message, captioned with its path.
    const wxString broken = Path("kaputt.lv");
    wxFile(broken, wxFile::write).Write("kein Buch");
    BoxAnswers dialogs;
    dialogs.Answer(wxID_OK);
    EXPECT_EQ(Open(broken), nullptr);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].caption, broken);
    EXPECT_EQ(dialogs.boxes[0].message, GetLastBookError());
    EXPECT_TRUE(m_manager->GetDocuments().empty());
}

TEST_F(BookDocumentGuiTest, CopyingBoxesOfTwoPagesIsRefusedAndLeavesNothingToPaste)
{
    HeldBook book = MakeWithPictures({MakePicture(m_folder.GetPath(), "IMG_1.jpg"), MakePicture(m_folder.GetPath(), "IMG_2.jpg")});
    BookPage& first = *book->GetRoot().GetPage(0);
    auto* other = new ImageElement(book->GetRoot(), 0, 0, 50, 50);
    book->GetRoot().GetPage(1)->AddElement(other);

    BookDocument document;
    EXPECT_FALSE(document.CopyElements({}, wxPoint(1, 1)));
    ASSERT_TRUE(document.CopyElements({first.GetElement(0), first.GetElement(1)}, wxPoint(5, 7)));
    EXPECT_EQ(document.GetCopyList().GetCount(), 2u);
    EXPECT_EQ(document.GetCopyPosition(), wxPoint(5, 7));

    BoxAnswers dialogs;
    dialogs.Answer(wxID_OK);
    EXPECT_FALSE(document.CopyElements({first.GetElement(0), other}, wxPoint(9, 9)));
    EXPECT_EQ(document.GetCopyList().GetCount(), 0u);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].message,
              wxString::FromUTF8("Sie können nur Elemente kopieren, die sich auf der selben Buchseite befinden."));
    EXPECT_EQ(dialogs.boxes[0].style & wxICON_MASK, wxICON_INFORMATION);
}
