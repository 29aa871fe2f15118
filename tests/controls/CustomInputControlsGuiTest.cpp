#include "controls/CustomComboBox.h"
#include "controls/CustomSpinCtrl.h"
#include "controls/CustomText.h"
#include "controls/CustomTextCtrl.h"

#include "support/WaitForEvents.h"
#include "support/windows/CommandRecorder.h"
#include "support/windows/StyledFrameTest.h"
#include "support/windows/WindowEvents.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/panel.h>

namespace {
class CustomInputControlsGuiTest : public StyledFrameTest
{
protected:
    void SetUp() override
    {
        StyledFrameTest::SetUp();
        if (HasFatalFailure())
            return;
        // A parent with a font and colours of its own.
        m_panel = new wxPanel(m_frame);
        m_panel->SetFont(wxFont(wxFontInfo(17).Family(wxFONTFAMILY_TELETYPE)));
        m_panel->SetForegroundColour(wxColour(1, 2, 3));
        m_panel->SetBackgroundColour(wxColour(250, 240, 230));
    }

    wxPanel* m_panel = nullptr;
};
}

TEST_F(CustomInputControlsGuiTest, EachControlTakesTheParentsFontAndItsColours)
{
    auto* text = new CustomText(m_panel, wxID_ANY, "Titel");
    EXPECT_EQ(text->GetFont(), m_panel->GetFont());
    EXPECT_EQ(text->GetForegroundColour(), m_panel->GetForegroundColour());
    EXPECT_EQ(text->GetBackgroundColour(), m_panel->GetBackgroundColour());

    // A text field reads "dialogText" on "background" whatever its dialog's colours.
    wxDialog dialog(m_frame, wxID_ANY, "Text");
    dialog.SetFont(m_panel->GetFont());
    dialog.SetForegroundColour(*wxRED);
    dialog.SetBackgroundColour(*wxGREEN);
    auto* field = new CustomTextCtrl(m_style.get(), &dialog, wxID_ANY, "Hallo");
    EXPECT_EQ(field->GetFont(), dialog.GetFont());
    EXPECT_EQ(field->GetForegroundColour(), FixtureColour("dialogText"));
    EXPECT_EQ(field->GetBackgroundColour(), FixtureColour("background"));
    EXPECT_EQ(field->GetValue(), "Hallo");

    auto* spin = new CustomSpinCtrl(m_style.get(), m_panel, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                    wxSP_ARROW_KEYS, 1, 50, 12);
    EXPECT_EQ(spin->GetFont(), m_panel->GetFont());
    EXPECT_EQ(spin->GetForegroundColour(), FixtureColour("tabText"));
    EXPECT_EQ(spin->GetBackgroundColour(), FixtureColour("tabBackground"));
    EXPECT_EQ(spin->GetValue(), 12);
    EXPECT_EQ(spin->GetMin(), 1);
    EXPECT_EQ(spin->GetMax(), 50);

    auto* combo = new CustomComboBox(m_panel, wxID_ANY);
    EXPECT_EQ(combo->GetFont(), m_panel->GetFont());
    EXPECT_TRUE(combo->GetValue().empty());
    EXPECT_EQ(combo->GetCount(), 0u);
}

// The program's own changes report nothing; the native control's own spin
// event is swallowed, and a text change goes out as one spin event.
TEST_F(CustomInputControlsGuiTest, SpinControlReportsTextChangesOnlyAsItsOwnSpinEvent)
{
    auto* spin = new CustomSpinCtrl(m_style.get(), m_panel, 6300, "", wxDefaultPosition, wxDefaultSize,
                                    wxSP_ARROW_KEYS, 0, 99, 3);
    CommandRecorder recorder(m_frame, {wxEVT_SPINCTRL, wxEVT_TEXT});
    spin->SetValueWithoutEvent(5);
    EXPECT_EQ(spin->GetValue(), 5);
    wxSpinEvent native(wxEVT_SPINCTRL, 6300);
    native.SetEventObject(spin);
    native.SetPosition(5);
    spin->ProcessWindowEvent(native);
    EXPECT_TRUE(recorder.GetCommands().empty());

    wxCommandEvent changed(wxEVT_TEXT, 6300);
    changed.SetEventObject(spin);
    changed.SetString("5");
    spin->ProcessWindowEvent(changed);
    ASSERT_EQ(recorder.GetCommands().size(), 1u);
    EXPECT_EQ(recorder.GetCommands()[0].type, wxEVT_SPINCTRL);
    EXPECT_EQ(recorder.GetCommands()[0].id, 6300);
    EXPECT_EQ(recorder.GetCommands()[0].integer, 5);
    EXPECT_EQ(recorder.GetCommands()[0].object, spin);
}

// A digit typed on the real keyboard after the value in the native control
// reaches the dialog as exactly one spin event carrying the new value.
TEST_F(CustomInputControlsGuiTest, RealPointerTypedDigitGivesOneSpinEvent)
{
    m_frame->SetSize(300, 200);
    m_frame->Move(40, 700);
    auto* spin = new CustomSpinCtrl(m_style.get(), m_panel, 6300, "", wxPoint(20, 20), wxSize(120, -1),
                                    wxSP_ARROW_KEYS, 0, 99, 3);
    m_frame->Show();
    ASSERT_TRUE(WaitForEvents([spin] { return spin->IsShownOnScreen(); }));
    spin->SetFocus();
    ASSERT_TRUE(WaitForEvents([spin] { return wxWindow::FindFocus() == spin; }, 5000));
    // The insertion point after the value, nothing selected.
    spin->SetSelection(1, 1);
    CommandRecorder recorder(m_frame, {wxEVT_SPINCTRL});
    ASSERT_TRUE(PressRealKey(spin, '7'));
    ASSERT_TRUE(WaitForEvents([&recorder] { return !recorder.GetCommands().empty(); }, 5000));
    // Give any second report the time to arrive.
    WaitForEvents([] { return false; }, 300);
    ASSERT_EQ(recorder.GetCommands().size(), 1u);
    EXPECT_EQ(recorder.GetCommands()[0].integer, 37);
    EXPECT_EQ(spin->GetValue(), 37);
}
