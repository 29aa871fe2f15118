// The preview window over a demo photo book: it opens on the unit given with
// its parent disabled, the paging commands and keys move through the units,
// and both ways of closing enable the parent, report the unit shown last
// and take the preview view away.
#include "PreviewPagingKeys.h"
#include "panels/BrowserFixture.h"

#include "app/PreviewDialog.h"
#include "app/panels/PageBrowser.h"
#include "app/panels/PageEditor.h"
#include "controls/ProgramEvents.h"
#include "editor/views/BookView.h"
#include "support/WaitForEvents.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The visible "Schließen" button; the toolkit's cancel id is its helper's.
constexpr int kVisibleCloseButton = wxID_CANCEL + 11000;

class PreviewDialogGuiTest : public BrowserTest
{
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        m_frame->SetPosition(wxPoint(700, 40));
        m_frame->Show();
        m_frame->Bind(PreviewClosedEvent, [this](wxCommandEvent& event) { m_closedOn.push_back(event.GetInt()); });
    }

    PreviewDialog* Open(BookDocument& document, size_t unit)
    {
        auto* preview = new PreviewDialog(document, unit, m_style.get(), m_frame, "Vorschau");
        preview->SetSize(wxRect(720, 60, 600, 500));
        preview->Show();
        return preview;
    }

    static void Page(PreviewDialog& preview, int command)
    {
        wxCommandEvent event(wxEVT_MENU, command);
        preview.ProcessWindowEvent(event);
    }

    // Waits until the closed window is gone.
    static bool Gone(wxWindow* window)
    {
        return WaitForEvents([window] { return !wxTopLevelWindows.Find(window); }, 5000);
    }

    std::vector<int> m_closedOn;
};

} // namespace

// Opens on the unit given; the four paging commands from a middle unit and
// from both ends (no step before the first or past the last).
TEST_F(PreviewDialogGuiTest, OpensOnTheUnitGivenAndPagesThroughTheUnits)
{
    BookDocument& document = OpenHeld("A4-hoch", "hard", 24);
    PreviewDialog* preview = Open(document, 3);
    BookView* view = preview->GetView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetCurrentUnit(), 3u);
    EXPECT_EQ(preview->GetBrowser()->GetView(), view);
    EXPECT_FALSE(m_frame->IsEnabled());
    EXPECT_EQ(preview->GetName(), "textBox");
    EXPECT_FALSE(preview->FindWindow(6600)) << "no editing tools";

    const size_t last = view->GetUnitCount() - 1;
    ASSERT_GT(last, 4u);
    const struct {
        size_t from;
        int command;
        size_t to;
    } cases[] = {
        {3, PreviewDialog::kPreviousUnit, 2}, {3, PreviewDialog::kNextUnit, 4},
        {3, PreviewDialog::kFirstUnit, 0},    {3, PreviewDialog::kLastUnit, last},
        {0, PreviewDialog::kPreviousUnit, 0}, {last, PreviewDialog::kNextUnit, last},
    };
    for (const auto& c : cases) {
        preview->GetBrowser()->SetCurrentUnit(c.from);
        Page(*preview, c.command);
        EXPECT_EQ(view->GetCurrentUnit(), c.to) << "command " << c.command << " from " << c.from;
    }
    preview->Close();
    EXPECT_TRUE(Gone(preview));
}

// The keys themselves, typed into the shown window, reach the commands.
TEST_F(PreviewDialogGuiTest, RealPointerKeysPageThroughTheUnits)
{
    BookDocument& document = OpenHeld("A4-hoch", "hard", 24);
    PreviewDialog* preview = Open(document, 3);
    ExpectPagingKeysMoveThePreview(*preview);
    preview->Close();
    EXPECT_TRUE(Gone(preview));
}

// "Schließen" and the window's close box take the same step: the parent is
// enabled again and told the unit shown last, and the preview view goes.
TEST_F(PreviewDialogGuiTest, EveryWayOfClosingEnablesTheParent)
{
    BookDocument& document = OpenHeld("A4-hoch", "hard", 24);
    const size_t viewsBefore = document.GetViews().size();
    for (const bool byButton : {true, false}) {
        m_closedOn.clear();
        PreviewDialog* preview = Open(document, 2);
        EXPECT_GT(document.GetViews().size(), viewsBefore) << "the preview view and its parts";
        Page(*preview, PreviewDialog::kNextUnit);
        if (byButton) {
            wxWindow* button = preview->FindWindow(kVisibleCloseButton);
            ASSERT_TRUE(button);
            SendClick(button, wxPoint(4, 4));
        } else {
            preview->Close();
        }
        EXPECT_TRUE(Gone(preview)) << byButton;
        EXPECT_TRUE(m_frame->IsEnabled()) << byButton;
        EXPECT_EQ(m_closedOn, std::vector<int>{3}) << byButton;
        EXPECT_EQ(document.GetViews().size(), viewsBefore) << "the preview view goes with the window";
    }
}
