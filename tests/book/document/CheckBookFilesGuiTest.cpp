// The picture and font check on real picture files: pictures moved away
// (listed, and found again in their new folder), pictures touched after
// they were placed, and text boxes whose face is not installed; each with
// its texts and answers, interactive and not.
#include "../DejaVuFonts.h"
#include "../DemoProducts.h"

#include "support/windows/BoxAnswers.h"

#include "book/document/CheckBookFiles.h"
#include "book/elements/TextElement.h"
#include "support/PictureFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/datetime.h>
#include <wx/filename.h>

#include <vector>

namespace {

// With twelve missing pictures the test expects this head, then the first ten paths each ending in
// a newline, then "...\n" and the causes text; the folder question is added only when the check is
// interactive.
const char kMissingHead[] = "Folgende Bilder konnten nicht gefunden werden:\n\n";
const char kMissingCauses[] =
    "Mögliche Ursachen sind:\n"
    "- Die Bilder wurden nachträglich in einen anderen Ordner verschoben.\n"
    "- Die Bilder liegen auf einem externen Datenspeicher, der nicht zur Verfügung steht.\n"
    "- Sie haben neue Namen für die Bilder vergeben.";
const char kAskForFolder[] = "\nMöchten Sie den neuen Ort der Bilder angeben?";

class CheckBookFilesGuiTest : public DemoProductsTest
{
protected:
    // Checks in this fixture run against a 24-page hard-cover book whose path is set, so the
    // message boxes have a caption to compare.
    void SetUp() override
    {
        RegisterDejaVuFonts();
        DemoProductsTest::SetUp();
        m_book = Make("A4-hoch", "hard", 24);
        ASSERT_TRUE(m_book);
        // The book's path becomes the caption of every message box, which the missing-pictures
        // test checks.
        m_book->SetPath(m_dir.Path("Urlaub.lv"));
    }

    // A photo written into the test folder and placed in a box of the book,
    // shown once so that its size and file time are known.
    wxString Placed(const wxString& name)
    {
        const wxString path = m_dir.Path(name);
        // Names such as "Stick/Fotos/2020/b" need their whole chain of folders made before the
        // JPEG can be written.
        wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        EXPECT_TRUE(PictureFixtures::SavePatternJpeg(path, wxSize(300, 200)));
        PlacePicture(*m_book, path).GetImageHolder().GetProxy()->GetSize();
        return path;
    }

    static void Move(const wxString& from, const wxString& to)
    {
        wxFileName::Mkdir(wxFileName(to).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        ASSERT_TRUE(wxRenameFile(from, to));
    }

    // Moves the file's modification time ten seconds past what it was, so it no longer matches the
    // time read when the picture was placed; calling it twice gives a second, different time.
    static void Touch(const wxString& path)
    {
        wxDateTime modified;
        ASSERT_TRUE(wxFileName(path).GetTimes(nullptr, &modified, nullptr));
        modified += wxTimeSpan::Seconds(10);
        ASSERT_TRUE(wxFileName(path).SetTimes(nullptr, &modified, nullptr));
    }

    // Adds a 500 by 200 text box on page 1 using the given face; the tests pass "DejaVu Sans" for
    // a face that is found and "Futura" for one that is reported missing.
    void AddText(const wxString& face)
    {
        auto* box = new TextElement(m_book->GetRoot(), 0, 0, 500, 200);
        box->SetFontByName(face, 40, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
        m_book->GetRoot().GetPage(1)->AddElement(box);
    }

    // Collects, in element order, the file names of page 0's picture boxes that have a proxy;
    // boxes without one are skipped.
    std::vector<wxString> FileNames()
    {
        std::vector<wxString> names;
        for (size_t i = 0; i < m_book->GetRoot().GetPage(0)->GetElementCount(); ++i) {
            auto* box = dynamic_cast<ImageElement*>(m_book->GetRoot().GetPage(0)->GetElement(i));
            if (box && box->GetImageHolder().GetProxy())
                names.push_back(box->GetImageHolder().GetProxy()->GetFileName());
        }
        return names;
    }

    TempDir m_dir;
    HeldBook m_book;
};

} // namespace

TEST_F(CheckBookFilesGuiTest, ACompleteBookAnswersZeroWithoutADialog)
{
    Placed("Fotos/a.jpg");
    AddText("DejaVu Sans");
    BoxAnswers dialogs;
    // No answers are queued, so the book must pass in both modes without any box being shown.
    EXPECT_EQ(CheckBookFiles(*m_book, nullptr, true), kBookFilesComplete);
    EXPECT_EQ(CheckBookFiles(*m_book, nullptr, false), kBookFilesComplete);
}

TEST_F(CheckBookFilesGuiTest, MissingPicturesListTenNamesAndStopTheSave)
{
    wxString names;
    for (int i = 0; i < 12; ++i) {
        const wxString path = Placed(wxString::Format("Fotos/%02d.jpg", i));
        ASSERT_TRUE(wxRemoveFile(path));
        if (i < 10)
            names << path << '\n';
    }
    AddText("Futura");
    const wxString text = kMissingHead + names + "...\n" + wxString::FromUTF8(kMissingCauses);

    BoxAnswers dialogs;
    // Answers are taken in order: OK closes the non-interactive list, No declines the first
    // interactive offer, Yes accepts the second, and Cancel closes the folder chooser that
    // follows.
    dialogs.Answer(wxID_OK).Answer(wxID_NO).Answer(wxID_YES).Answer(wxID_CANCEL);
    EXPECT_EQ(CheckBookFiles(*m_book, nullptr, false), kBookFilesMissing);
    EXPECT_EQ(CheckBookFiles(*m_book, nullptr, true), kBookFilesMissing) << "No";
    EXPECT_EQ(CheckBookFiles(*m_book, nullptr, true), kBookFilesMissing) << "Yes, then cancelled";
    // Missing pictures end the check before fonts are looked at, so the missing Futura face never
    // gets a box.
    ASSERT_EQ(dialogs.boxes.size(), 3u) << "the missing font is not reported";
    EXPECT_EQ(dialogs.boxes[0].caption, m_dir.Path("Urlaub.lv"));
    EXPECT_EQ(dialogs.boxes[0].message, text);
    // Only the button and icon bits are compared, so other style flags the box may carry do not
    // matter.
    EXPECT_EQ(dialogs.boxes[0].style & (wxOK | wxYES_NO | wxICON_MASK), wxOK | wxICON_EXCLAMATION);
    EXPECT_EQ(dialogs.boxes[1].message, text + wxString::FromUTF8(kAskForFolder));
    EXPECT_EQ(dialogs.boxes[1].style & (wxOK | wxYES_NO | wxICON_MASK), wxYES_NO | wxICON_QUESTION);
    ASSERT_EQ(dialogs.fileQuestions.size(), 1u);
    // The folder chooser asks for the first missing picture in the list, 00.jpg, and filters for
    // its extension.
    EXPECT_EQ(dialogs.fileQuestions[0].message, "Bitte geben Sie das Verzeichnis an, in dem sich 00.jpg befindet");
    EXPECT_EQ(dialogs.fileQuestions[0].wildcard, "00.jpg|*.jpg");
    EXPECT_EQ(dialogs.fileQuestions[0].fileName, "00.jpg");
}

TEST_F(CheckBookFilesGuiTest, ChoosingTheMovedPictureRepairsEveryPictureBelowItsOldFolder)
{
    const wxString first = Placed("Stick/Fotos/a.jpg");
    const wxString second = Placed("Stick/Fotos/2020/b");
    Move(first, m_dir.Path("Home/Fotos/a.jpg"));
    Move(second, m_dir.Path("Home/Fotos/2020/b"));
    wxFileName::Mkdir(m_dir.Path("Elsewhere"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(PictureFixtures::SavePatternJpeg(m_dir.Path("Elsewhere/c.jpg"), wxSize(30, 20)));

    BoxAnswers dialogs;
    // The first choice points to a folder that lacks a.jpg, so the question box comes again; the
    // second choice finds a.jpg, and b is then found under the same new folder.
    dialogs.Answer(wxID_YES).Choose(m_dir.Path("Elsewhere/c.jpg"));
    dialogs.Answer(wxID_YES).Choose(m_dir.Path("Home/Fotos/a.jpg"));
    EXPECT_EQ(CheckBookFiles(*m_book, nullptr, true), kBookFilesRepaired);
    // Both boxes now point below Home/Fotos, including b in the 2020 subfolder, although only
    // a.jpg was chosen.
    EXPECT_EQ(FileNames(), (std::vector<wxString>{m_dir.Path("Home/Fotos/a.jpg"), m_dir.Path("Home/Fotos/2020/b")}));
    ASSERT_EQ(dialogs.boxes.size(), 2u) << "a folder without the picture asks again";
    EXPECT_EQ(dialogs.boxes[1].message, dialogs.boxes[0].message);
    EXPECT_EQ(dialogs.fileQuestions[1].message, "Bitte geben Sie das Verzeichnis an, in dem sich a.jpg befindet");

    // A picture without extension is asked for with any extension.
    Move(m_dir.Path("Home/Fotos/2020/b"), m_dir.Path("b"));
    BoxAnswers again;
    again.Answer(wxID_YES).Answer(wxID_CANCEL);
    EXPECT_EQ(CheckBookFiles(*m_book, nullptr, true), kBookFilesMissing);
    // Compare "00.jpg|*.jpg" earlier: a name without a dot gets "*.*" as its filter.
    EXPECT_EQ(again.fileQuestions.at(0).wildcard, "b|*.*");
}

TEST_F(CheckBookFilesGuiTest, ChangedPicturesAreReportedBeforeFontsAndStopOnlyTheNonInteractiveCheck)
{
    const wxString changed = Placed("Fotos/a.jpg");
    AddText("Futura");
    Touch(changed);
    const wxString head = wxString::FromUTF8("Folgende Bilddateien haben Sie verändert:\n\n") + changed + "\n";
    {
        BoxAnswers dialogs;
        dialogs.Answer(wxID_OK);
        // Without interaction a changed picture counts as missing and stops the check, and the
        // message asks for the document to be reopened.
        EXPECT_EQ(CheckBookFiles(*m_book, nullptr, false), kBookFilesMissing);
        EXPECT_EQ(dialogs.boxes.at(0).message,
                  head + wxString::FromUTF8("\nBitte öffnen Sie dieses Dokument erneut und prüfen Sie diese "
                                            "Bildboxen oder Hintergründe noch einmal."));
    }
    // Gives the file a fresh change for the interactive run to find.
    Touch(changed);
    {
        BoxAnswers dialogs;
        dialogs.Answer(wxID_OK);
        // With interaction the same change is corrected in place, and the check returns repaired
        // instead of missing.
        EXPECT_EQ(CheckBookFiles(*m_book, nullptr, true), kBookFilesRepaired);
        EXPECT_EQ(dialogs.boxes.at(0).message,
                  head + wxString::FromUTF8("\nSie haben eventuell einige Ihre Fotos nachträglich optimiert. Das "
                                            "Programm hat den Ausschnitt dieser Bilder korrigiert.\nFalls Sie "
                                            "Änderungen vorgenommen haben, prüfen Sie bitte diese Bildboxen oder "
                                            "Hintergründe noch einmal."));
    }
    // Re-read: now only the font is left.
    BoxAnswers dialogs;
    // Each of the two runs below shows exactly one font box, closed with OK.
    dialogs.Answer(wxID_OK).Answer(wxID_OK);
    const wxString fonts = wxString::FromUTF8("Folgende Schriftarten konnten nicht gefunden werden:\n\nFutura\n\n"
                                              "Bitte überprüfen Sie die Textboxen und wählen Sie eine andere "
                                              "Schriftart.");
    // Both modes stop at the missing face, so a missing font stops the interactive check too.
    for (bool interactive : {true, false})
        EXPECT_EQ(CheckBookFiles(*m_book, nullptr, interactive), kBookFilesMissing);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0].message, fonts);
    // The second box, from the non-interactive run, is a plain OK box with a warning icon.
    EXPECT_EQ(dialogs.boxes[1].style & (wxOK | wxYES_NO | wxICON_MASK), wxOK | wxICON_EXCLAMATION);
}
