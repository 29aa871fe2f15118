/*
 * Checks that the style's CreateButton makes a skinned dialog button as a pair. The visible
 * CustomButton2 carries the requested id plus 11000, and a ButtonHelper under the requested id is
 * parked at (-100, -100). Clicks on the visible button reach the frame under the requested id, and
 * label, show and enable calls on the helper found by that id reach the visible button. A real
 * Escape in a dialog is handled through the wxID_CANCEL helper. SetUp shows a 400 x 300 frame
 * holding a panel that parents the buttons.
 */
#include "controls/ButtonHelper.h"
#include "controls/CustomButton2.h"
#include "controls/GuiStyle.h"

#include "support/WaitForEvents.h"
#include "support/windows/CommandRecorder.h"
#include "support/windows/DialogAnswers.h"
#include "support/windows/StyledFrameTest.h"
#include "support/windows/WindowEvents.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/sizer.h>

namespace {
class ButtonHelperGuiTest : public StyledFrameTest
{
protected:
    void SetUp() override
    {
        StyledFrameTest::SetUp();
        if (HasFatalFailure())
            return;
        m_frame->SetSize(400, 300);
        m_frame->Show();
        m_panel = new wxPanel(m_frame, wxID_ANY, wxDefaultPosition, wxSize(400, 300));
    }

    wxPanel* m_panel = nullptr;
};
}

// The visible button carries id + 11000 and reports under id; the helper
// with the id itself waits out of sight.
TEST_F(ButtonHelperGuiTest, DialogButtonIsAVisibleButtonAndAnOutOfSightHelper)
{
    CustomButton2* button = m_style->CreateButton(m_panel, wxID_OK, "OK");
    // wxID_OK is 5100, so adding 11000 gives 16100, the id of the visible button.
    EXPECT_EQ(button->GetId(), 16100);
    EXPECT_EQ(button->GetParent(), m_panel);
    // The minimum width is the content width plus 8, but never below 100.
    EXPECT_EQ(button->GetMinSize().x, std::max(100, button->GetContentSize().x + 8));
    // Looking up wxID_OK must find the helper, since the visible button carries a different id.
    auto* helper = dynamic_cast<ButtonHelper*>(m_panel->FindWindow(wxID_OK));
    ASSERT_TRUE(helper);
    EXPECT_EQ(helper->GetCustomButton(), button);
    EXPECT_EQ(helper->GetParent(), m_panel);
    EXPECT_EQ(helper->GetName(), "button");
    EXPECT_EQ(helper->GetPosition(), wxPoint(-100, -100));

    CommandRecorder recorder(m_frame);
    // The click is recorded under wxID_OK even though the visible button is the sender.
    SendClick(button, wxPoint(5, 5));
    ASSERT_EQ(recorder.GetCommands().size(), 1u);
    EXPECT_EQ(recorder.GetCommands()[0].id, wxID_OK);
    EXPECT_EQ(recorder.GetCommands()[0].object, button);
}

// What callers do to the button they find by id reaches the visible one.
TEST_F(ButtonHelperGuiTest, LabelShowAndEnableGoToTheVisibleButtonFirst)
{
    CustomButton2* button = m_style->CreateButton(m_panel, wxID_FORWARD, "Weiter >");
    wxWindow* found = m_panel->FindWindow(wxID_FORWARD);
    // The visible button carries 5106 + 11000 = 16106, so the window found under wxID_FORWARD is
    // the helper.
    ASSERT_NE(found, button);
    found->SetLabel("Bestellen");
    EXPECT_EQ(button->GetLabel(), "Bestellen");
    EXPECT_EQ(found->GetLabel(), "Bestellen");
    found->Hide();
    EXPECT_FALSE(button->IsShown());
    EXPECT_FALSE(found->IsShown());
    found->Show();
    EXPECT_TRUE(button->IsShown());
    found->Disable();
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_FALSE(found->IsEnabled());
    found->Enable();
    EXPECT_TRUE(button->IsEnabled());
    // Destroying the helper leaves the visible button.
    found->Destroy();
    // Once the helper is gone, the visible button is still found under its own id.
    EXPECT_EQ(m_panel->FindWindow(16106), button);
}

// Escape on the real keyboard ends a dialog of skinned buttons as a click
// on "Abbrechen" does: the toolkit clicks the wxID_CANCEL helper.
TEST_F(ButtonHelperGuiTest, RealPointerEscapeEndsASkinnedDialogAsAbbrechen)
{
    wxDialog dialog(m_frame, wxID_ANY, "Dialog", wxPoint(700, 40), wxSize(300, 160),
                    wxCLIP_CHILDREN | wxBORDER_NONE);
    m_style->ApplyToDialog(&dialog);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_style->CreateButton(&dialog, wxID_CANCEL, "Abbrechen"));
    row->Add(m_style->CreateButton(&dialog, wxID_OK, "OK"));
    dialog.SetSizer(row);
    CommandRecorder recorder(&dialog);
    DialogAnswers answers;
    // This answer runs while the dialog is up. It returns wxID_ABORT if the key press fails or the
    // dialog is still modal after 5000 ms, and wxID_NONE otherwise. The test then expects
    // ShowModal to give wxID_CANCEL.
    answers.AnswerShown([](wxDialog& shown) {
        if (!PressRealKey(&shown, WXK_ESCAPE) || !WaitForEvents([&shown] { return !shown.IsModal(); }, 5000))
            return static_cast<int>(wxID_ABORT);
        return static_cast<int>(wxID_NONE);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    ASSERT_EQ(recorder.GetCommands().size(), 1u);
    EXPECT_EQ(recorder.GetCommands()[0].id, wxID_CANCEL);
    // The single command comes from the helper, which shows that Escape went through it rather
    // than through the visible button.
    EXPECT_TRUE(dynamic_cast<ButtonHelper*>(recorder.GetCommands()[0].object));
}
