// The page browser over the demo products' real views: the tools reach the
// view only while it shows one, "Textbox einfügen" and "Rückgängig" go
// through the document's undo history, the page-count tool follows the work
// mode, and the preview kind has a centred navigator and no tools.
#include "BrowserFixture.h"

#include "app/panels/PageBrowser.h"
#include "app/panels/PageEditor.h"
#include "controls/ProgramEvents.h"
#include "editor/views/BookView.h"
#include "support/windows/CommandRecorder.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>

#include <memory>

namespace {

constexpr int kNewTextBoxTool = 6600;
constexpr int kUndoTool = 6603;

class PageBrowserGuiTest : public BrowserTest
{
protected:
    PageBrowser* MakeBrowser(bool withTools)
    {
        auto* browser = new PageBrowser(withTools, m_style.get(), m_frame);
        m_frame->SetClientSize(1000, 700);
        browser->SetSize(m_frame->GetClientSize());
        m_frame->Show(); // a pressed button takes the mouse
        return browser;
    }

    // A click on a tool button; the button queues its command.
    static void Press(PageBrowser& browser, int id)
    {
        wxWindow* button = browser.FindWindow(id);
        ASSERT_TRUE(button) << id;
        SendClick(button, wxPoint(2, 2));
        DispatchPendingEvents();
    }
};

} // namespace

// Every tool pressed without a view sends nothing: the document's history
// stays empty and the page-count tool asks for no prices.
TEST_F(PageBrowserGuiTest, ToolsWithoutAViewDoNothing)
{
    BookDocument& document = OpenHeld("A4-hoch", "hard", 24);
    PageBrowser* browser = MakeBrowser(true);
    for (int id = 6599; id <= 6612; ++id)
        Press(*browser, id);
    EXPECT_EQ(m_shell->priceRequests, 0);
    EXPECT_FALSE(document.GetCommandProcessor()->CanUndo());
    EXPECT_EQ(BoxCount(document), 0u);
    EXPECT_TRUE(browser->FindWindow(PageBrowser::kPageCountToolId)->IsShown())
        << "without a view every tool is shown";
}

// "Textbox einfügen" adds a text box as one step of the document's history,
// "Rückgängig" takes it away again.
TEST_F(PageBrowserGuiTest, InsertsATextBoxAndUndoesIt)
{
    BookDocument& document = OpenHeld("A4-hoch", "hard", 24);
    PageBrowser* browser = MakeBrowser(true);
    std::unique_ptr<BookView> view(m_shell->workMode->CreateEditView(document));
    browser->SetView(view.get());
    browser->SetCurrentUnit(2);
    const size_t boxes = BoxCount(document);

    Press(*browser, kNewTextBoxTool);
    EXPECT_EQ(BoxCount(document), boxes + 1);
    EXPECT_TRUE(document.GetCommandProcessor()->CanUndo());
    Press(*browser, kUndoTool);
    EXPECT_EQ(BoxCount(document), boxes);
    EXPECT_FALSE(document.GetCommandProcessor()->CanUndo());
    browser->SetView(nullptr);
}

// The page-count tool is hidden for a product whose work mode refuses page
// count changes and shown again for a photo book; the press on it reaches
// the document's page-count change, which asks for the prices.
TEST_F(PageBrowserGuiTest, ThePageCountToolFollowsTheWorkMode)
{
    const struct {
        const char* layout;
        const char* cover;
        unsigned pages;
        bool shown;
    } cases[] = {
        {"wand-a3", "Spiralbindung", 12, false},
        {"A4-hoch", "hard", 24, true},
        {"postkarte-a6", "keine", 0, false},
    };
    PageBrowser* browser = MakeBrowser(true);
    for (const auto& c : cases) {
        BookDocument& document = OpenHeld(c.layout, c.cover, c.pages);
        std::unique_ptr<BookView> view(m_shell->workMode->CreateEditView(document));
        browser->SetView(view.get());
        wxWindow* tool = browser->FindWindow(PageBrowser::kPageCountToolId);
        EXPECT_EQ(tool->IsShown(), c.shown) << c.layout;
        browser->SetView(nullptr);
        EXPECT_EQ(tool->IsShown(), c.shown) << "without a view the tool keeps its state";
    }

    BookDocument& book = OpenHeld("A4-hoch", "hard", 24);
    std::unique_ptr<BookView> view(m_shell->workMode->CreateEditView(book));
    browser->SetView(view.get());
    Press(*browser, PageBrowser::kPageCountToolId);
    EXPECT_EQ(m_shell->priceRequests, 1) << "no prices: the change stops there";
    browser->SetView(nullptr);
}

// Navigation asked of the browser moves the view and the navigator's field,
// and posts nothing; the browser's colour is the canvas's.
TEST_F(PageBrowserGuiTest, NavigatesThroughItsNavigatorAndColoursItsCanvas)
{
    BookDocument& document = OpenHeld("A4-hoch", "hard", 24);
    PageBrowser* browser = MakeBrowser(true);
    CommandRecorder moves(m_frame, {PageNavigationEvent});
    std::unique_ptr<BookView> view(m_shell->workMode->CreateEditView(document));
    browser->SetView(view.get());
    EXPECT_EQ(browser->GetView(), view.get());
    EXPECT_EQ(browser->GetUnitCount(), view->GetUnitCount());

    PageNavigator* navigator = browser->GetNavigator();
    ASSERT_TRUE(navigator);
    auto* field = dynamic_cast<wxTextCtrl*>(navigator->FindWindow(UnlimitedNavigator::kPageFieldId));
    ASSERT_TRUE(field);
    const wxString before = field->GetValue();
    browser->SetCurrentUnit(3);
    EXPECT_EQ(view->GetCurrentUnit(), 3u);
    EXPECT_EQ(browser->GetCurrentUnit(), 3u);
    EXPECT_EQ(browser->GetCurrentPage(), view->GetCurrentPage());
    EXPECT_NE(field->GetValue(), before);
    EXPECT_EQ(field->GetValue(), wxString::Format("%zu", navigator->GetCurrentPageNumber()));
    DispatchPendingEvents();
    EXPECT_TRUE(moves.GetCommands().empty());

    const wxColour colour(12, 140, 77);
    browser->SetBackgroundColour(colour);
    EXPECT_EQ(browser->GetCanvas()->GetBackgroundColour(), colour);
    browser->SetView(nullptr);
    EXPECT_EQ(browser->GetView(), nullptr);
}

// The preview kind holds no tools; its navigator sits between two
// stretchable spacers, so it is centred under the canvas.
TEST_F(PageBrowserGuiTest, ThePreviewKindHasACentredNavigatorAndNoTools)
{
    OpenHeld("A4-hoch", "hard", 24);
    PageBrowser* browser = MakeBrowser(false);
    for (int id = 6599; id <= 6612; ++id)
        EXPECT_FALSE(browser->FindWindow(id)) << id;
    PageNavigator* navigator = browser->GetNavigator();
    ASSERT_TRUE(navigator);
    const wxRect rect = navigator->GetRect();
    EXPECT_NEAR(rect.GetLeft(), browser->GetClientSize().x - rect.GetRight() - 1, 1);
    EXPECT_GT(rect.GetTop(), browser->GetCanvas()->GetRect().GetBottom());
}
