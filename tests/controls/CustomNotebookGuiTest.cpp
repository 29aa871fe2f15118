/*
 * Tests a notebook whose pages can be added ready-made or as makers that run on first use, and
 * whose tabs are buttons. MakeNotebook binds one logger to both page events before it adds pages,
 * so the automatic selection of the first page is recorded too. Each record holds the selection,
 * the old selection and the page shown while the handler ran. The logger asks the m_veto
 * predicate, if one is set, whether to veto. ShownPage and SelectedTabs read back which page is
 * visible and which tab buttons are marked selected, and the tests compare these to the logged
 * events.
 */
#include "controls/CustomButton.h"
#include "controls/CustomNotebook.h"

#include "support/windows/CommandRecorder.h"
#include "support/windows/StyledFrameTest.h"
#include "support/windows/WindowEvents.h"

#include <gtest/gtest.h>
#include <wx/bookctrl.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include <functional>
#include <vector>

namespace {
// A page event as a handler saw it, with what the notebook showed then.
struct PageEvent
{
    wxEventType type;
    int selection;
    int oldSelection;
    // Index of the page visible while the handler ran, or -1 when none was.
    int shownPage;
};

bool operator==(const PageEvent& a, const PageEvent& b)
{
    return a.type == b.type && a.selection == b.selection && a.oldSelection == b.oldSelection &&
           a.shownPage == b.shownPage;
}

// Lets gtest print mismatched event lists readably, for example changing(3, 0, shown 0).
std::ostream& operator<<(std::ostream& out, const PageEvent& e)
{
    return out << (e.type == wxEVT_NOTEBOOK_PAGE_CHANGING ? "changing" : "changed") << "(" << e.selection << ", "
               << e.oldSelection << ", shown " << e.shownPage << ")";
}

const wxEventType kChanging = wxEVT_NOTEBOOK_PAGE_CHANGING;
const wxEventType kChanged = wxEVT_NOTEBOOK_PAGE_CHANGED;

class CustomNotebookGuiTest : public StyledFrameTest
{
protected:
    void SetUp() override
    {
        StyledFrameTest::SetUp();
        if (HasFatalFailure())
            return;
        m_frame->SetSize(600, 400);
        m_frame->Show();
    }

    // A notebook whose page events are logged, with pageCount pages.
    CustomNotebook* MakeNotebook(int pageCount, int tabLayout = 1)
    {
        auto* notebook = new CustomNotebook(m_style.get(), m_frame, 6100, tabLayout);
        // The lambda captures the notebook so that it can read the shown page at the moment each
        // event is handled.
        const auto log = [this, notebook](wxBookCtrlEvent& event) {
            m_events.push_back({event.GetEventType(), event.GetSelection(), event.GetOldSelection(), ShownPage(notebook)});
            // An empty m_veto means no event is vetoed.
            if (m_veto && m_veto(event))
                event.Veto();
        };
        // Bound before the pages are added, so the selection the first AddPage makes is logged as
        // well.
        notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, log);
        notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, log);
        for (int i = 0; i < pageCount; ++i)
            notebook->AddPage(new wxPanel(notebook), wxString::Format("Seite %d", i + 1));
        return notebook;
    }

    static int ShownPage(CustomNotebook* notebook)
    {
        for (size_t i = 0; i < notebook->GetPageCount(); ++i) {
            // IsPageMade is checked first because GetPage on an unmade page makes it, as the maker
            // test shows; looking must not make pages.
            if (notebook->IsPageMade(i) && notebook->GetPage(i)->IsShown())
                return static_cast<int>(i);
        }
        return -1;
    }

    static std::vector<bool> SelectedTabs(CustomNotebook* notebook)
    {
        std::vector<bool> selected;
        for (size_t i = 0; i < notebook->GetPageCount(); ++i)
            selected.push_back(static_cast<CustomButton*>(notebook->GetTab(i))->IsSelected());
        return selected;
    }

    std::vector<PageEvent> m_events;
    std::function<bool(wxBookCtrlEvent&)> m_veto;
};
}

TEST_F(CustomNotebookGuiTest, FirstPageIsSelectedWithoutAskingAndLaterOnlyWhenAsked)
{
    CustomNotebook* notebook = MakeNotebook(3);
    // The first AddPage selects page 0: old selection -1 and nothing shown while the change is
    // pending, then page 0 shown.
    EXPECT_EQ(m_events, (std::vector<PageEvent>{{kChanging, 0, -1, -1}, {kChanged, 0, -1, 0}}));
    EXPECT_EQ(notebook->GetSelection(), 0);
    EXPECT_EQ(SelectedTabs(notebook), (std::vector<bool>{true, false, false}));
    m_events.clear();
    notebook->AddPage(new wxPanel(notebook), "Vier", true);
    // While the change is pending, page 0 is still shown; after it, page 3 is.
    EXPECT_EQ(m_events, (std::vector<PageEvent>{{kChanging, 3, 0, 0}, {kChanged, 3, 0, 3}}));
    EXPECT_EQ(SelectedTabs(notebook), (std::vector<bool>{false, false, false, true}));
}

// A page added with its maker is made once, when it is first selected (not
// when the selection is vetoed) or asked for, and then behaves as a page
// added made: laid over the same area, shown only while selected.
TEST_F(CustomNotebookGuiTest, PageWithAMakerIsMadeOnceWhenFirstSelectedOrAskedFor)
{
    CustomNotebook* notebook = MakeNotebook(1);
    notebook->SetSize(400, 300);
    std::vector<int> made;
    for (int i = 1; i <= 2; ++i) {
        notebook->AddPage(
            [notebook, &made, i] {
                made.push_back(i);
                return new wxPanel(notebook);
            },
            wxString::Format("Seite %d", i + 1));
    }
    EXPECT_EQ(notebook->GetPageCount(), 3u);
    EXPECT_TRUE(notebook->IsPageMade(0));
    EXPECT_FALSE(notebook->IsPageMade(1));
    // An index past the last page counts as not made.
    EXPECT_FALSE(notebook->IsPageMade(3));
    EXPECT_TRUE(made.empty());

    // Vetoes only page 1, so the SetSelection below stops before anything is made.
    m_veto = [](wxBookCtrlEvent& event) { return event.GetSelection() == 1; };
    notebook->SetSelection(1);
    EXPECT_TRUE(made.empty()) << "a vetoed change makes nothing";
    m_veto = nullptr;
    m_events.clear();
    // The click goes to the tab itself, which the notebook turns into a selection.
    SendClick(notebook->GetTab(1));
    EXPECT_EQ(made, std::vector<int>{1});
    EXPECT_EQ(m_events, (std::vector<PageEvent>{{kChanging, 1, 0, 0}, {kChanged, 1, 0, 1}}));
    EXPECT_EQ(notebook->GetPage(1)->GetParent(), notebook);
    // A made page takes the same area as the pages added ready-made.
    EXPECT_EQ(notebook->GetPage(1)->GetRect(), notebook->GetPage(0)->GetRect());

    // Asking for page 2 runs its maker without selecting it.
    wxWindow* third = notebook->GetPage(2);
    ASSERT_TRUE(third);
    EXPECT_FALSE(third->IsShown()) << "asked for, not selected";
    notebook->SetSelection(0);
    notebook->SetSelection(2);
    notebook->SetSelection(1);
    // Selecting page 2 after it was asked for does not run its maker again.
    EXPECT_EQ(made, (std::vector<int>{1, 2}));
    EXPECT_EQ(notebook->GetPage(2), third);
    EXPECT_EQ(ShownPage(notebook), 1);
    // An index past the pages gives null.
    EXPECT_EQ(notebook->GetPage(3), nullptr);
}

// The first page of a notebook is selected as it is added, so a maker there
// runs at once.
TEST_F(CustomNotebookGuiTest, FirstPageWithAMakerIsMadeAtOnce)
{
    // Built without MakeNotebook, so nothing is logged here.
    auto* notebook = new CustomNotebook(m_style.get(), m_frame, wxID_ANY);
    wxWindow* page = nullptr;
    notebook->AddPage([&page, notebook] { return page = new wxPanel(notebook); }, "Eins");
    ASSERT_TRUE(page);
    EXPECT_EQ(notebook->GetSelection(), 0);
    EXPECT_TRUE(page->IsShown());
}

TEST_F(CustomNotebookGuiTest, SelectionGivesThePreviousAndIgnoresIndicesPastThePages)
{
    CustomNotebook* notebook = MakeNotebook(3);
    m_events.clear();
    EXPECT_EQ(notebook->SetSelection(2), 0);
    // Out-of-range indices, 3 and -1, change nothing, send no events and return the current
    // selection, 2.
    EXPECT_EQ(notebook->SetSelection(3), 2);
    EXPECT_EQ(notebook->SetSelection(-1), 2);
    EXPECT_EQ(m_events, (std::vector<PageEvent>{{kChanging, 2, 0, 0}, {kChanged, 2, 0, 2}}));
    EXPECT_EQ(ShownPage(notebook), 2);
}

TEST_F(CustomNotebookGuiTest, VetoKeepsTabsPagesAndSelection)
{
    CustomNotebook* notebook = MakeNotebook(3);
    notebook->SetSelection(1);
    m_events.clear();
    m_veto = [](wxBookCtrlEvent& event) { return event.GetSelection() == 2; };
    EXPECT_EQ(notebook->SetSelection(2), 1);
    // Only the changing event is sent; a vetoed change sends no changed event.
    EXPECT_EQ(m_events, (std::vector<PageEvent>{{kChanging, 2, 1, 1}}));
    EXPECT_EQ(notebook->GetSelection(), 1);
    EXPECT_EQ(ShownPage(notebook), 1);
    EXPECT_EQ(SelectedTabs(notebook), (std::vector<bool>{false, true, false}));
}

// A tab click selects its page, the current page's tab included; other
// clicks that reach the notebook go no further and select nothing.
TEST_F(CustomNotebookGuiTest, TabClicksSelectAndEveryClickEndsAtTheNotebook)
{
    CustomNotebook* notebook = MakeNotebook(3);
    // A child of page 0 stands in for a control inside a page.
    auto* inside = new wxPanel(notebook->GetPage(0));
    // No type list is given, so the recorder is not limited to particular event types.
    CommandRecorder recorder(m_frame);
    m_events.clear();
    SendClick(notebook->GetTab(2));
    EXPECT_EQ(m_events, (std::vector<PageEvent>{{kChanging, 2, 0, 0}, {kChanged, 2, 0, 2}}));
    m_events.clear();
    SendClick(notebook->GetTab(2));
    // Clicking the tab of the current page still sends both events, with the old selection equal
    // to the new one.
    EXPECT_EQ(m_events, (std::vector<PageEvent>{{kChanging, 2, 2, 2}, {kChanged, 2, 2, 2}}));
    m_events.clear();
    wxCommandEvent click(wxEVT_BUTTON, 6001);
    click.SetEventObject(inside);
    // A button event from inside a page neither selects a page nor reaches the frame.
    inside->ProcessWindowEvent(click);
    EXPECT_TRUE(m_events.empty());
    EXPECT_TRUE(recorder.GetCommands().empty());
}

TEST_F(CustomNotebookGuiTest, OneRowStretchesTheTabsAndFlowingRowsWrap)
{
    for (const int layout : {1, 2}) {
        SCOPED_TRACE(layout);
        CustomNotebook* notebook = MakeNotebook(8, layout);
        notebook->SetSize(300, 200);
        notebook->Layout();
        const wxRect first = notebook->GetTab(0)->GetRect();
        const wxRect last = notebook->GetTab(7)->GetRect();
        if (layout == 1) {
            EXPECT_EQ(last.y, first.y);
            // Eight tabs and seven gaps of a pixel fill the row.
            EXPECT_NEAR(last.GetRight(), 299, 8);
            // GetRight is x + width - 1, so + 2 leaves a one-pixel gap: a tab at 0 with width 36
            // ends at 35, and the next starts at 37.
            EXPECT_EQ(notebook->GetTab(1)->GetPosition().x, first.GetRight() + 2);
        } else {
            EXPECT_GT(last.y, first.y);
            // Flowing rows keep each tab at its best size instead of stretching it.
            EXPECT_EQ(notebook->GetTab(0)->GetSize(), notebook->GetTab(0)->GetBestSize());
        }
        // The page lies below the tabs and fills the rest.
        EXPECT_GT(notebook->GetPage(0)->GetPosition().y, last.GetBottom());
        // Removes this notebook so that the next layout's notebook is alone in the frame.
        notebook->Destroy();
    }
}

TEST_F(CustomNotebookGuiTest, CaptionFollowsTheTabsAndHidesWithThem)
{
    CustomNotebook* notebook = MakeNotebook(2);
    notebook->SetLabel("Bilder");
    // Only the latest label is shown; the notebook's own label stays empty.
    notebook->SetLabel("Hintergründe");
    notebook->SetSize(500, 200);
    notebook->Layout();
    auto* caption = dynamic_cast<wxStaticText*>(notebook->FindWindow("staticText"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->GetLabel(), "Hintergründe");
    EXPECT_EQ(caption->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    // The caption is 1.2 times the notebook's font size: 10 points gives 12.
    EXPECT_NEAR(caption->GetFont().GetFractionalPointSize(), notebook->GetFont().GetFractionalPointSize() * 1.2,
                0.01);
    // At least 8 pixels right of the last tab.
    EXPECT_GE(caption->GetPosition().x, notebook->GetTab(1)->GetRect().GetRight() + 8);
    EXPECT_TRUE(notebook->GetLabel().empty());

    notebook->ShowTab(1, false);
    EXPECT_FALSE(notebook->GetTab(1)->IsShown());
    notebook->ShowTabs(false);
    EXPECT_FALSE(notebook->GetTab(0)->IsShown());
    EXPECT_FALSE(caption->IsShown());
    // With the row hidden, the page moves up to the top.
    EXPECT_EQ(notebook->GetPage(0)->GetPosition().y, 0);
    // A single tab cannot be shown while the row is hidden.
    notebook->ShowTab(1, true);
    EXPECT_FALSE(notebook->GetTab(1)->IsShown());
    notebook->ShowTabs(true);
    EXPECT_TRUE(notebook->GetTab(0)->IsShown());
    EXPECT_TRUE(caption->IsShown());
}
