#include "../book/StubApplicationShell.h"

#include "book/BookFactory.h"
#include "catalogue/PageLayout.h"
#include "catalogue/PageLayoutMap.h"
#include "catalogue/UserPrefs.h"
#include "controls/ItemChooser.h"
#include "controls/LargeVCustomButton.h"
#include "controls/pickers/ImageListBox.h"
#include "dialogs/MainDialog.h"
#include "wizard/ProductSelectDialog.h"
#include "wizard/WelcomeDialog.h"

#include "support/TempDir.h"
#include "support/windows/BoxAnswers.h"
#include "support/windows/DialogAnswers.h"
#include "support/windows/StyledFrameTest.h"

#include <gtest/gtest.h>
#include <wx/docview.h>
#include <wx/filefn.h>
#include <wx/ffile.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {
// The code a run ends with when the page did not end its host.
constexpr int kStayed = 4242;

// A catalogue of one layout per product type given.
std::unique_ptr<BookFactory> CatalogueOf(std::initializer_list<ProductType> types)
{
    auto* layouts = new PageLayoutMap;
    for (ProductType type : types) {
        const wxString name = wxString::Format("layout-%d", static_cast<int>(type));
        layouts->Put(name, new PageLayout(type, name, wxSize(100, 100), wxSize(100, 100), wxSize(100, 100), 0, 0,
                                          300, 0, 1, 1, 1, false));
    }
    return std::make_unique<BookFactory>(1, "", "", layouts, nullptr);
}

void Press(wxWindow& page, int id, int integer = 0)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetInt(integer);
    click.SetEventObject(&page);
    page.ProcessWindowEvent(click);
}

class StartPageGuiTest : public StyledFrameTest
{
protected:
    void SetUp() override
    {
        StyledFrameTest::SetUp();
        m_shell.prefs = &m_prefs;
        m_manager.SetMaxDocsOpen(1);
    }

    // Runs the page in its modal host; act runs inside the host's loop and
    // may end it through the page. The host's end code, or kStayed.
    template <class Page>
    int Run(const std::function<void(Page&)>& act)
    {
        auto* host = new MainDialog(false, m_style.get(), m_frame, "Lorvanta");
        auto* page = new Page(m_style.get(), host);
        host->AddPage(page);
        DialogAnswers answers(DialogAnswers::For<MainDialog>());
        answers.AnswerShown([&](wxDialog&) {
            act(*page);
            return host->IsModal() ? kStayed : static_cast<int>(wxID_NONE);
        });
        const int code = host->ShowModal();
        m_selected = page->GetSelectedFile();
        host->Destroy();
        return code;
    }

    // A document file in the test's folder, put into the file history so
    // that it shows in the stored order (the first most recent).
    void History(const std::vector<wxString>& names)
    {
        for (size_t i = names.size(); i-- > 0;) {
            const wxString path = m_folder.Path(names[i]);
            wxFFile(path, "w").Write("<Book/>");
            m_manager.AddFileToHistory(path);
        }
    }

    std::unique_ptr<BookFactory> m_factory = CatalogueOf({ProductType::Book});
    StubApplicationShell m_shell{m_factory.get()};
    UserPrefs m_prefs;
    wxDocManager m_manager;
    TempDir m_folder;
    wxString m_selected;
};

// Product buttons appear for the product types the catalogue holds; the one
// card button stands for all three card types and ends with the postcard's code.
TEST_F(StartPageGuiTest, ProductButtonsFollowTheCatalogue)
{
    const struct
    {
        std::initializer_list<ProductType> catalogue;
        std::vector<int> buttons;
    } cases[] = {
        {{ProductType::Postcard}, {6002}},
        {{ProductType::Foldingcard}, {6002}},
        {{ProductType::Book, ProductType::Calendar, ProductType::Greetingcard}, {6000, 6001, 6002}},
        {{ProductType::Flipchart, ProductType::Canvas}, {6005, 6006}},
    };
    for (const auto& c : cases) {
        auto factory = CatalogueOf(c.catalogue);
        StubApplicationShell shell(factory.get());
        const int code = Run<WelcomeDialog>([&](WelcomeDialog& page) {
            std::vector<int> shown;
            for (int id : {6000, 6001, 6002, 6005, 6006})
                if (dynamic_cast<LargeVCustomButton*>(page.FindWindow(id)))
                    shown.push_back(id);
            EXPECT_EQ(shown, c.buttons);
            Press(page, c.buttons.back());
        });
        EXPECT_EQ(code, c.buttons.back());
    }
}

// Files gone from the disc are passed over but stay in the history; the
// first listed is marked, and opening it ends the page with 6011.
TEST_F(StartPageGuiTest, RecentFilesListTheExistingOnesAndOpenTheMarked)
{
    History({"a.lv", "b.lv", "c.lv"});
    wxRemoveFile(m_folder.Path("b.lv"));
    std::vector<wxString> listed;
    EXPECT_EQ(Run<WelcomeDialog>([&](WelcomeDialog& page) {
                  ImageListBox* list = page.GetRecentFiles();
                  for (size_t i = 0; i < list->GetItemCount(); ++i)
                      listed.push_back(list->GetItemName(static_cast<int>(i)));
                  EXPECT_EQ(list->GetSelection(), 0);
                  Press(page, WelcomeDialog::ID_OPEN_MARKED);
              }),
              6011);
    EXPECT_EQ(listed, (std::vector<wxString>{m_folder.Path("a.lv"), m_folder.Path("c.lv")}));
    EXPECT_EQ(m_selected, m_folder.Path("a.lv"));
    EXPECT_EQ(m_manager.GetFileHistory()->GetCount(), 3u);

    // A double-click opens the entry it marked.
    EXPECT_EQ(Run<WelcomeDialog>([](WelcomeDialog& page) {
                  page.GetRecentFiles()->SetSelection(1);
                  wxCommandEvent click(wxEVT_LISTBOX_DCLICK, WelcomeDialog::ID_RECENT_FILES);
                  click.SetEventObject(page.GetRecentFiles());
                  page.GetRecentFiles()->ProcessWindowEvent(click);
              }),
              6011);
    EXPECT_EQ(m_selected, m_folder.Path("c.lv"));
}

// Without an existing file, opening and deleting the marked file do nothing.
TEST_F(StartPageGuiTest, WithoutRecentFilesTheMarkedFileButtonsDoNothing)
{
    History({"weg.lv"});
    wxRemoveFile(m_folder.Path("weg.lv"));
    BoxAnswers boxes;
    EXPECT_EQ(Run<WelcomeDialog>([](WelcomeDialog& page) {
                  EXPECT_EQ(page.GetRecentFiles()->GetItemCount(), 0u);
                  Press(page, WelcomeDialog::ID_OPEN_MARKED);
                  Press(page, WelcomeDialog::ID_DELETE_MARKED);
              }),
              kStayed);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_TRUE(m_selected.empty());
}

// Deleting asks first; yes deletes the file, takes it out of the cart and
// refills the list, while the file history keeps it. No keeps everything.
TEST_F(StartPageGuiTest, DeletingTheMarkedFileAsksAndLeavesTheHistory)
{
    History({"urlaub.lv", "karte.lv"});
    const wxString file = m_folder.Path("urlaub.lv");
    m_prefs.GetCartFiles().Add(m_folder.Path("karte.lv"));
    m_prefs.GetCartFiles().Add(file);
    BoxAnswers boxes;
    boxes.Answer(wxID_NO).Answer(wxID_YES);
    size_t left = 0;
    EXPECT_EQ(Run<WelcomeDialog>([&](WelcomeDialog& page) {
                  Press(page, WelcomeDialog::ID_DELETE_MARKED);
                  EXPECT_TRUE(wxFileExists(file));
                  EXPECT_EQ(page.GetSelectedFile(), file);
                  Press(page, WelcomeDialog::ID_DELETE_MARKED);
                  left = page.GetRecentFiles()->GetItemCount();
              }),
              kStayed);
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[1].caption, wxString::FromUTF8("Datei löschen"));
    EXPECT_EQ(boxes.boxes[1].message, wxString::FromUTF8("Sind Sie sicher, dass Sie urlaub löschen möchten?"));
    EXPECT_EQ(boxes.boxes[1].style & (wxYES_NO | wxICON_QUESTION), wxYES_NO | wxICON_QUESTION);
    EXPECT_FALSE(wxFileExists(file));
    EXPECT_EQ(left, 1u);
    EXPECT_TRUE(m_selected.empty());
    ASSERT_EQ(m_prefs.GetCartFiles().size(), 1u);
    EXPECT_EQ(m_prefs.GetCartFiles()[0], m_folder.Path("karte.lv"));
    EXPECT_EQ(m_manager.GetFileHistory()->GetHistoryFile(0), file);
}

// The tenant's links, each with its label, then the imprint.
TEST_F(StartPageGuiTest, WelcomePageShowsTheTenantsLinks)
{
    Run<WelcomeDialog>([](WelcomeDialog& page) {
        for (int id : {6012, 6013, 6014, 6015})
            EXPECT_TRUE(page.FindWindow(id)) << id;
        EXPECT_TRUE(page.FindWindow(6015)->GetLabel() == "> Impressum");
        EXPECT_TRUE(page.FindWindow(6012)->GetLabel().StartsWith("> "));
    });
}

// The end codes of both pages: a file from the desktop ends either with 6011
// and that file; the chooser's items are the product kinds 0 to 4, an empty
// slot chooses nothing.
TEST_F(StartPageGuiTest, PagesEndWithTheirCodes)
{
    const wxString desktopFile = m_folder.Path("vom-desktop.lv");
    EXPECT_EQ(Run<WelcomeDialog>([&](WelcomeDialog& page) { page.SelectRecentFile(desktopFile); }), 6011);
    EXPECT_EQ(m_selected, desktopFile);
    EXPECT_EQ(Run<ProductSelectDialog>([&](ProductSelectDialog& page) { page.SelectRecentFile(desktopFile); }), 6011);
    EXPECT_EQ(m_selected, desktopFile);

    const struct
    {
        int id;
        int integer;
        int code;
    } cases[] = {
        {ProductSelectDialog::ID_PRODUCT_CHOOSER, 3, 6003},
        {ProductSelectDialog::ID_PRODUCT_CHOOSER, 0, 6000},
        {ProductSelectDialog::ID_PRODUCT_CHOOSER, 5, kStayed},
        {ProductSelectDialog::ID_OPEN_OTHER, 0, 6008},
        {ProductSelectDialog::ID_SHOPPING_CART, 0, 6010},
        {wxID_CANCEL, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Run<ProductSelectDialog>([&](ProductSelectDialog& page) {
                      EXPECT_EQ(page.GetChooser()->GetCount(), 5u);
                      Press(page, c.id, c.integer);
                  }),
                  c.code);
    }
    for (int id : {WelcomeDialog::ID_OPEN_OTHER, WelcomeDialog::ID_SHOPPING_CART})
        EXPECT_EQ(Run<WelcomeDialog>([&](WelcomeDialog& page) { Press(page, id); }), id);
}
}
