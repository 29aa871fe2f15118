// The main window as a user sees it on the demo tenant, looked at with the
// readable-window check (the page canvas's label bands among its texts):
// the demo's A4 hard-cover book under a long name with an "&", its picture
// folders holding photos, with each page of the picker notebook and of the
// work notebook shown; and the first pages of the demo's two calendars,
// whose covers are labelled beside the designer's hint; the preview window
// and the imprint.
#include "app/ImprintDialog.h"
#include "app/MainWindow.h"
#include "app/PreviewDialog.h"
#include "controls/CustomNotebook.h"
#include "controls/pickers/ImageListBox.h"
#include "controls/pickers/ImageSelectBox.h"

#include "MainWindowFixture.h"
#include "support/PictureFixtures.h"
#include "support/WaitForEvents.h"
#include "support/views/CanvasTexts.h"
#include "support/windows/ReadableWindows.h"

#include <gtest/gtest.h>

namespace {
// A size a user works at on the test display.
const wxSize kWindowSize(1240, 1000);
// The calendars are looked at in windows this much narrower each time, down
// to the narrowest.
constexpr int kWidthStep = 40;
constexpr int kNarrowestWindow = 760;

class MainWindowReadableGuiTest : public MainWindowTest
{
protected:
    std::string ResourceVariant() const override { return "demo"; }

    void SetUp() override
    {
        MainWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        for (const char* photo : {"Sommer & Meer am Strand.jpg", "Leuchtturm.jpg"})
            ASSERT_TRUE(PictureFixtures::SavePatternJpeg(m_photos.Path(photo), wxSize(900, 600)));
        // The picture lists show the photos through the shell.
        m_shell->pictures = &m_pictures;
        m_window->SetSize(kWindowSize);
        m_window->Show();
    }

    // The book's three picture folders are the test's folder of photos.
    wxString WriteBook(const wxString& name, const char* layout, const char* cover, unsigned pages)
    {
        return Write(name + ".lv", layout, cover, pages, wxString(), [this](Book& book) {
            for (unsigned folder = 0; folder < 3; ++folder)
                book.SetFolder(folder, m_photos.GetPath());
        });
    }

    void ExpectReadable(const wxString& name)
    {
        HandlePendingEvents();
        EXPECT_TRUE(IsReadable(*m_window, name, PlaceCanvasTexts));
    }

    TempDir m_photos;
};
}

TEST_F(MainWindowReadableGuiTest, EveryNotebookPageIsReadable)
{
    ASSERT_TRUE(Open(WriteBook("Fotobuch Sommer & Meer", "A4-hoch", "hard", 24)));
    // The photos are listed once the picker has read their folder.
    const ImageListBox* photos = m_window->GetImagePicker(0)->GetList();
    ASSERT_TRUE(WaitForEvents([photos] { return photos->GetItemCount() >= 2; }, 10000));
    CustomNotebook* pickers = m_window->GetPickerNotebook();
    CustomNotebook* work = m_window->GetWorkNotebook();
    const struct
    {
        int picker;
        int work;
        const char* name;
    } pages[] = {
        {MainWindow::kPicturesPage, MainWindow::kPageDesign, "Bilder, Seite gestalten"},
        {MainWindow::kLayoutsPage, MainWindow::kPageDesign, "Layouts"},
        {MainWindow::kBackgroundsPage, MainWindow::kPageDesign, "Hintergründe"},
        {MainWindow::kPicturesPage, MainWindow::kOverview, "Seitenübersicht"},
    };
    for (const auto& page : pages) {
        pickers->SetSelection(page.picker);
        work->SetSelection(page.work);
        ExpectReadable(wxString::FromUTF8(page.name));
    }
    CustomNotebook* backgrounds = m_window->GetBackgroundsNotebook();
    pickers->SetSelection(MainWindow::kBackgroundsPage);
    work->SetSelection(MainWindow::kPageDesign);
    backgrounds->SetSelection(1);
    ExpectReadable("Hintergründe, Downloads");
}

// The label band's texts at the widths a user gives the window: the hint
// stands clear of the cover's label or is left out.
TEST_F(MainWindowReadableGuiTest, CalendarCoversAreReadableAtEveryWidth)
{
    for (const char* layout : {"wand-a3", "tisch-a5"}) {
        ASSERT_TRUE(Open(WriteBook(wxString("Kalender ") + layout, layout, "Spiralbindung", 12))) << layout;
        for (int width = kWindowSize.x; width >= kNarrowestWindow; width -= kWidthStep) {
            m_window->SetSize(width, kWindowSize.y);
            ExpectReadable(wxString::Format("Kalender %s, %d breit", layout, width));
        }
        m_manager->CloseDocuments(true);
    }
}

TEST_F(MainWindowReadableGuiTest, PreviewAndImprintAreReadable)
{
    BookDocument* document = Open(WriteBook("Fotobuch Sommer & Meer", "A4-hoch", "hard", 24));
    ASSERT_TRUE(document);
    auto* preview = new PreviewDialog(*document, 0, m_style.get(), m_window, "Vorschau");
    preview->SetSize(kWindowSize);
    EXPECT_TRUE(IsReadable(*preview, "Vorschau"));
    preview->Destroy();
    HandlePendingEvents();
    ImprintDialog imprint("imprint", true, m_style.get(), m_window, "Impressum");
    EXPECT_TRUE(IsReadable(imprint, "Impressum"));
}
