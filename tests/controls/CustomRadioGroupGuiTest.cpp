/*
 * Tests a group of radio buttons, each a native button next to a label, that reports a choice
 * under the group's own id. MakeGroup adds three buttons with ids 6000 to 6002, sizes the group to
 * its best size and lays it out, so positions can be read at once. Button finds a native button by
 * id; label ids, such as 7002, name windows that are not buttons. Choices made by label presses or
 * native button events are reported; SetSelection reports nothing.
 */
#include "controls/CustomRadioGroup.h"

#include "support/windows/CommandRecorder.h"
#include "support/windows/StyledFrameTest.h"
#include "support/windows/WindowEvents.h"

#include <gtest/gtest.h>
#include <wx/radiobut.h>

namespace {
class CustomRadioGroupGuiTest : public StyledFrameTest
{
protected:
    CustomRadioGroup* MakeGroup(int orientation)
    {
        auto* group = new CustomRadioGroup(m_style.get(), m_frame, 6500, orientation);
        group->AddButton(6000, "diese Seite");
        group->AddButton(6001, "diese Doppelseite");
        group->AddButton(6002, "alle Seiten");
        // Sizing and laying out here gives the sizer items real positions for the spacing test.
        group->SetSize(group->GetBestSize());
        group->Layout();
        return group;
    }

    static wxRadioButton* Button(CustomRadioGroup* group, int id)
    {
        // dynamic_cast gives null when the id names a label rather than a button.
        return dynamic_cast<wxRadioButton*>(group->FindWindow(id));
    }
};
}

TEST_F(CustomRadioGroupGuiTest, StartsWithTheFirstAndReportsChoicesUnderItsOwnId)
{
    CustomRadioGroup* group = MakeGroup(wxVERTICAL);
    // A group with buttons starts with its first button chosen.
    EXPECT_EQ(group->GetSelection(), 6000);
    EXPECT_TRUE(Button(group, 6000)->GetValue());
    CommandRecorder recorder(m_frame, {wxEVT_RADIOBUTTON});
    // By the label, then as the native button reports a click.
    SendMouseEvent(group->FindWindow(7002), wxEVT_LEFT_DOWN);
    EXPECT_EQ(group->GetSelection(), 6002);
    EXPECT_TRUE(Button(group, 6002)->GetValue());
    EXPECT_FALSE(Button(group, 6000)->GetValue());
    wxCommandEvent native(wxEVT_RADIOBUTTON, 6001);
    native.SetEventObject(Button(group, 6001));
    Button(group, 6001)->ProcessWindowEvent(native);
    // One report is there already, the label press's; the native button's report is still queued.
    EXPECT_TRUE(recorder.GetCommands().size() == 1) << "the group's report is queued";
    HandlePendingEvents();
    EXPECT_EQ(group->GetSelection(), 6001);
    // One report each for the label press and the native event.
    ASSERT_EQ(recorder.GetCommands().size(), 2u);
    for (const RecordedCommand& event : recorder.GetCommands()) {
        // Reports carry the group's id 6500, not the button's, and the group as their object.
        EXPECT_EQ(event.id, 6500);
        EXPECT_EQ(event.object, group);
    }
}

TEST_F(CustomRadioGroupGuiTest, SetSelectionChoosesByIdAndIgnoresUnknownIds)
{
    auto* empty = new CustomRadioGroup(m_style.get(), m_frame, 6501);
    // -1 means no button is chosen; it stays that way because 6000 is no button in an empty group.
    EXPECT_EQ(empty->GetSelection(), -1);
    empty->SetSelection(6000);
    EXPECT_EQ(empty->GetSelection(), -1);

    CustomRadioGroup* group = MakeGroup(wxHORIZONTAL);
    CommandRecorder recorder(m_frame, {wxEVT_RADIOBUTTON});
    group->SetSelection(6002);
    EXPECT_EQ(group->GetSelection(), 6002);
    EXPECT_TRUE(Button(group, 6002)->GetValue());
    group->SetSelection(6099);
    // 6099 is no button and 7001 is a label, so both calls are ignored.
    group->SetSelection(7001);
    EXPECT_EQ(group->GetSelection(), 6002);
    HandlePendingEvents();
    // SetSelection itself sends no report, even after queued events are handled.
    EXPECT_TRUE(recorder.GetCommands().empty());
}

// 8 pixels between the pairs, none before the first; a column keeps each
// pair at its own width, a row gives each an equal share.
TEST_F(CustomRadioGroupGuiTest, PairsStandEightPixelsApart)
{
    CustomRadioGroup* column = MakeGroup(wxVERTICAL);
    wxSizerItemList& items = column->GetSizer()->GetChildren();
    // The column holds pair, spacer, pair, spacer, pair: five items.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0]->GetPosition().y, 0);
    for (size_t i = 2; i < items.size(); i += 2) {
        EXPECT_TRUE(items[i - 1]->IsSpacer());
        EXPECT_EQ(items[i - 1]->GetSize().y, 8);
        // Each pair starts 8 below the previous one's bottom: a pair at 0 with height 20 puts the
        // next at 28.
        EXPECT_EQ(items[i]->GetPosition().y, items[i - 2]->GetPosition().y + items[i - 2]->GetSize().y + 8);
    }
    CustomRadioGroup* row = MakeGroup(wxHORIZONTAL);
    wxSizerItemList& pairs = row->GetSizer()->GetChildren();
    EXPECT_EQ(pairs[0]->GetPosition().x, 0);
    // The second pair sits at index 2 because index 1 is the spacer.
    EXPECT_EQ(pairs[2]->GetPosition().x, pairs[0]->GetSize().x + 8);
    EXPECT_TRUE(pairs[0]->GetFlag() & wxEXPAND);
    EXPECT_FALSE(column->GetSizer()->GetChildren()[0]->GetFlag() & wxEXPAND);
}
