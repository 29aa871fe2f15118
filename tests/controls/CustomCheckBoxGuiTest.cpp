/*
 * Builds a panel with one check box pair and two radio button pairs, each a native control next to
 * its own label window, and tests how they are put together and how a press on a label reaches its
 * control. SetUp gives the panel its own colours so the labels' colours can be compared, and
 * starts with the left radio button on. The label-click test resets the values and enable state
 * for each row; the pointer test shows and raises the frame before it moves the real pointer.
 */
#include "controls/CheckBoxText.h"
#include "controls/CustomCheckBox.h"
#include "controls/CustomRadioButton.h"
#include "controls/RadioButtonText.h"

#include "support/WaitForEvents.h"
#include "support/windows/CommandRecorder.h"
#include "support/windows/PointerLock.h"
#include "support/windows/StyledFrameTest.h"
#include "support/windows/WindowEvents.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/uiaction.h>

namespace {
class CustomCheckBoxGuiTest : public StyledFrameTest
{
protected:
    void SetUp() override
    {
        StyledFrameTest::SetUp();
        // Returns before m_frame is used when the base set-up has already failed fatally.
        if (HasFatalFailure())
            return;
        m_panel = new wxPanel(m_frame);
        // Colours unlike any default, so labels with matching colours show that they take them
        // from the panel.
        m_panel->SetForegroundColour(wxColour(10, 20, 30));
        m_panel->SetBackgroundColour(wxColour(200, 210, 220));
        auto* column = new wxBoxSizer(wxVERTICAL);
        m_checkBox = new CustomCheckBox(m_panel, 7000, "Seitenzahlen drucken");
        // The first test expects wxRB_GROUP on this button alone, so it starts the group that
        // m_right joins.
        m_left = new CustomRadioButton(m_panel, 6000, "Links", true);
        m_right = new CustomRadioButton(m_panel, 6002, "Rechts");
        column->Add(m_checkBox);
        column->Add(m_left);
        column->Add(m_right);
        m_panel->SetSizer(column);
        m_left->m_radioButton->SetValue(true);
    }

    wxPanel* m_panel = nullptr;
    CustomCheckBox* m_checkBox = nullptr;
    CustomRadioButton* m_left = nullptr;
    CustomRadioButton* m_right = nullptr;
};
}

TEST_F(CustomCheckBoxGuiTest, PairsAreANativeControlAndALabelUnderTheParent)
{
    EXPECT_EQ(m_checkBox->GetOrientation(), wxHORIZONTAL);
    EXPECT_EQ(m_checkBox->m_checkBox->GetParent(), m_panel);
    EXPECT_EQ(m_checkBox->m_checkBox->GetName(), "check");
    EXPECT_TRUE(m_checkBox->m_checkBox->GetLabel().empty());
    // A label takes its control's id plus 1000: 7000 gives 8000 here, and 6002 gives 7002 below.
    EXPECT_EQ(m_checkBox->m_label->GetId(), 8000);
    EXPECT_EQ(m_checkBox->m_label->GetName(), "CheckBoxText");
    EXPECT_EQ(m_checkBox->m_label->GetLabel(), "Seitenzahlen drucken");
    EXPECT_EQ(m_checkBox->m_label->GetForegroundColour(), m_panel->GetForegroundColour());
    EXPECT_EQ(m_checkBox->m_label->GetBackgroundColour(), m_panel->GetBackgroundColour());
    EXPECT_EQ(m_right->m_radioButton->GetName(), "radioButton");
    EXPECT_EQ(m_right->m_label->GetId(), 7002);
    EXPECT_EQ(m_right->m_label->GetName(), "RadioButtonText");
    EXPECT_TRUE(m_left->m_radioButton->HasFlag(wxRB_GROUP));
    EXPECT_FALSE(m_right->m_radioButton->HasFlag(wxRB_GROUP));
}

// A click on a label acts on its control and reports the control's own
// event, queued; a disabled control's label does nothing.
TEST_F(CustomCheckBoxGuiTest, LabelClicksActLikeClicksOnTheControl)
{
    struct Case
    {
        const char* name;
        bool checkBox;
        bool enabled;
    };
    const Case cases[] = {
        {"CheckBox", true, true},
        {"DisabledCheckBox", true, false},
        {"RadioButton", false, true},
        {"DisabledRadioButton", false, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        wxControl* control = row.checkBox ? static_cast<wxControl*>(m_checkBox->m_checkBox)
                                          : static_cast<wxControl*>(m_right->m_radioButton);
        wxWindow* label = row.checkBox ? static_cast<wxWindow*>(m_checkBox->m_label)
                                       : static_cast<wxWindow*>(m_right->m_label);
        control->Enable(row.enabled);
        // Both groups are reset before every row, so the expected values below do not depend on
        // the row before.
        m_checkBox->m_checkBox->SetValue(false);
        m_left->m_radioButton->SetValue(true);
        // wxEVT_LEFT_DOWN is recorded as well, so an empty list right after the press also shows
        // that the press never reached the frame.
        CommandRecorder recorder(m_frame, {wxEVT_CHECKBOX, wxEVT_RADIOBUTTON, wxEVT_LEFT_DOWN});
        InjectMouseEvent(label, wxEVT_LEFT_DOWN);
        EXPECT_TRUE(recorder.GetCommands().empty()) << "queued, and the mouse event is not passed on";
        HandlePendingEvents();
        // Traced for RadioButton (checkBox false, enabled true): box false, right true, left
        // false; for DisabledRadioButton the box and right stay false and left stays true.
        EXPECT_EQ(m_checkBox->m_checkBox->GetValue(), row.checkBox && row.enabled);
        EXPECT_EQ(m_right->m_radioButton->GetValue(), !row.checkBox && row.enabled);
        EXPECT_EQ(m_left->m_radioButton->GetValue(), row.checkBox || !row.enabled);
        if (!row.enabled) {
            EXPECT_TRUE(recorder.GetCommands().empty());
        } else {
            ASSERT_EQ(recorder.GetCommands().size(), 1u);
            const RecordedCommand& event = recorder.GetCommands()[0];
            EXPECT_EQ(event.type, row.checkBox ? wxEVT_CHECKBOX : wxEVT_RADIOBUTTON);
            EXPECT_EQ(event.id, row.checkBox ? 7000 : 6002);
            EXPECT_EQ(event.object, control);
            EXPECT_EQ(event.integer, 0);
        }
        // Re-enables the control so a disabled row does not carry over into the next row or into
        // the closing clicks.
        control->Enable();
    }
    // A second click on the check box's label clears it again.
    SendMouseEvent(m_checkBox->m_label, wxEVT_LEFT_DOWN);
    // The last row reset the box to unchecked, so the first press checks it and this one clears
    // it.
    SendMouseEvent(m_checkBox->m_label, wxEVT_LEFT_DOWN);
    EXPECT_FALSE(m_checkBox->m_checkBox->GetValue());
}

// The real pointer on a shown label: the toolkit delivers the press to the
// label, which has no window of its own in the native toolkit.
TEST_F(CustomCheckBoxGuiTest, RealPointerClickOnALabelTogglesTheBox)
{
    m_frame->SetSize(300, 200);
    m_frame->Move(400, 700);
    m_frame->Show();
    m_panel->Layout();
    wxWindow* label = m_checkBox->m_label;
    // A real click needs the label on screen, so the test waits until it is.
    ASSERT_TRUE(WaitForEvents([label] { return label->IsShownOnScreen(); }));
    wxYield();
    CommandRecorder recorder(m_frame, {wxEVT_CHECKBOX});
    const PointerLock pointer;
    // Above any window a test that held the pointer before has not closed yet.
    m_frame->Raise();
    wxYield();
    wxUIActionSimulator simulator;
    // Aims 10 pixels in from the label's left edge and halfway down, converted to screen
    // coordinates.
    simulator.MouseMove(label->ClientToScreen(wxPoint(10, label->GetSize().y / 2)));
    wxYield();
    simulator.MouseClick();
    ASSERT_TRUE(WaitForEvents([&recorder] { return !recorder.GetCommands().empty(); }, 5000));
    // The predicate never holds, so this only waits out 200 to let a second, unwanted event show
    // up.
    WaitForEvents([] { return false; }, 200);
    EXPECT_EQ(recorder.GetIds(), std::vector<int>{7000});
    EXPECT_TRUE(m_checkBox->m_checkBox->GetValue());
}
