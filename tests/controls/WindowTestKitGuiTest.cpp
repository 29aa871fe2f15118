// The window test kit itself, as the later window tests rely on it: the
// fixed environment, answered and unexpected dialogs, toolkit assertions,
// screenshots and real pointer input through XTest.
#include "controls/BitmapPanel.h"
#include "controls/GuiStyle.h"

#include "support/TempDir.h"
#include "support/WaitForEvents.h"
#include "support/windows/CommandRecorder.h"
#include "support/windows/DialogAnswers.h"
#include "support/windows/FixtureResources.h"
#include "support/windows/PointerLock.h"
#include "support/windows/Screenshot.h"
#include "support/windows/ToolkitAnimations.h"
#include "support/windows/WindowEvents.h"

#include "render/FontRegistry.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stockitem.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <cstdlib>

TEST(WindowTestKitGuiTest, EnvironmentIsFixedAndGerman)
{
    EXPECT_STREQ(std::getenv("GTK_THEME"), "Adwaita");
    EXPECT_STREQ(std::getenv("GDK_SCALE"), "1");
    EXPECT_STREQ(std::getenv("LC_ALL"), "de_DE.UTF-8");
    EXPECT_EQ(GetScreenDPI(), 96);
    EXPECT_FALSE(ToolkitAnimates());
    EXPECT_EQ(wxGetStockLabel(wxID_CANCEL, wxSTOCK_NOFLAGS), "Abbrechen");
}

TEST(WindowTestKitGuiTest, DialogsAreAnsweredInOrder)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Dialoge");
    wxDialog dialog(frame, wxID_ANY, "Eingabe");
    auto* text = new wxTextCtrl(&dialog, wxID_ANY);
    auto* ok = new wxButton(&dialog, wxID_OK);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(text);
    sizer->Add(ok);
    dialog.SetSizerAndFit(sizer);
    {
        DialogAnswers answers;
        answers.Answer(wxID_NO).AnswerShown([text](wxDialog& shown) {
            EXPECT_TRUE(shown.IsShown());
            text->ChangeValue("Hallo");
            wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
            press.SetEventObject(shown.FindWindow(wxID_OK));
            shown.FindWindow(wxID_OK)->ProcessWindowEvent(press);
            return wxID_NONE;
        });
        EXPECT_EQ(wxMessageBox("Speichern?", "Frage", wxYES_NO, frame), wxNO);
        EXPECT_EQ(dialog.ShowModal(), wxID_OK);
        EXPECT_EQ(text->GetValue(), "Hallo");
        EXPECT_EQ(answers.GetShownCount(), 2);
    }
    frame->Destroy();
    HandlePendingEvents();
}

TEST(WindowTestKitGuiTest, UnexpectedDialogsAndAssertionsFailTheTest)
{
    EXPECT_NONFATAL_FAILURE(wxMessageBox("Unerwartet", "Hinweis"), "unexpected modal dialog");
    EXPECT_NONFATAL_FAILURE(wxFAIL_MSG("Probe"), "toolkit assertion");
}

// A shown panel as it stands on the screen, then a real click on it.
TEST(WindowTestKitGuiTest, ScreenshotAndRealPointerClick)
{
    ASSERT_TRUE(UseFixtureResources());
    const GuiStyle style;
    // Near the screen's lower right corner: windows of tests running at the
    // same time open at the origin or centred, and must not take the click.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Klick", wxPoint(960, 800), wxSize(300, 200));
    style.ApplyToFrame(frame);
    auto* panel = new BitmapPanel(&style, frame, 6003);
    panel->SetBackgroundColour(FixtureColour("buttonBackground"));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(panel, 1, wxEXPAND | wxALL, 20);
    frame->SetSizer(sizer);
    frame->Show();
    frame->Raise();
    ASSERT_TRUE(WaitForEvents([panel] { return panel->IsShownOnScreen() && panel->GetSize().x > 100; }));
    wxYield();

    const wxImage shot = TakeScreenshot(panel);
    ASSERT_TRUE(shot.IsOk());
    const wxPoint middle(shot.GetWidth() / 2, shot.GetHeight() / 2);
    EXPECT_EQ(wxColour(shot.GetRed(middle.x, middle.y), shot.GetGreen(middle.x, middle.y),
                       shot.GetBlue(middle.x, middle.y)),
              FixtureColour("buttonBackground"));
    // A second screenshot shows the panel as it is now, not as it was.
    const wxColour changed(12, 200, 34);
    panel->SetBackgroundColour(changed);
    panel->Refresh();
    const wxImage again = TakeScreenshot(panel);
    ASSERT_TRUE(again.IsOk());
    EXPECT_EQ(wxColour(again.GetRed(middle.x, middle.y), again.GetGreen(middle.x, middle.y),
                       again.GetBlue(middle.x, middle.y)),
              changed);
    TempDir folder;
    EXPECT_TRUE(SaveScreenshot(frame, folder.Path("rahmen.png")));
    EXPECT_TRUE(wxImage(folder.Path("rahmen.png")).IsOk());

    CommandRecorder recorder(frame);
    const PointerLock pointer;
    // Above any window a test that held the pointer before has not closed yet.
    frame->Raise();
    wxYield();
    wxUIActionSimulator simulator;
    simulator.MouseMove(panel->ClientToScreen(middle));
    simulator.MouseClick();
    EXPECT_TRUE(WaitForEvents([&recorder] { return !recorder.GetCommands().empty(); }, 5000));
    wxYield();
    EXPECT_EQ(recorder.GetIds(), std::vector<int>{6003});
    frame->Destroy();
    HandlePendingEvents();
}
