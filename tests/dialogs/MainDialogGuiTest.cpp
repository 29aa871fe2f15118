/*
 * Tests MainDialog, a page host, using StubPage pages that log each entry and leave into a shared
 * string and carry the usual wizard buttons. A table of clicks and calls runs inside ShowModal
 * through DialogAnswers and RunSteps, and each row's returned code, log and final page index are
 * compared. Other tests call Next and Previous directly, checking which page is shown, and check
 * the window's name, style, size, optional frame and page styling. The last two send Escape, first
 * as a char-hook event and then as a real key press.
 */
#include "dialogs/MainDialog.h"
#include "dialogs/MainDialogPlugin.h"

#include "controls/ControlDecorator.h"
#include "controls/CustomButton2.h"
#include "controls/CustomPanel.h"
#include "controls/GuiStyle.h"

#include "support/WaitForEvents.h"
#include "support/windows/DialogAnswers.h"
#include "support/windows/StyledFrameTest.h"
#include "support/windows/WindowEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// What ShowModal gives when the steps left the dialog open (the test then
// ends it with this code).
const int kStillOpen = 4242;

// A page that logs its entries ("E1") and leaves ("L1") and makes the
// buttons of a wizard page, plus one of an id the host does not know.
class StubPage : public MainDialogPlugin
{
public:
    // log is held by reference and must outlive the page; withCancel false leaves out the
    // "Abbrechen" button, which the Escape test relies on.
    StubPage(const GuiStyle* style, MainDialog* host, int number, std::string& log, bool withCancel = true)
        : MainDialogPlugin(style, host), m_number(number), m_log(log)
    {
        SetLabel(wxString::Format("Schritt %d", number));
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        if (withCancel)
            row->Add(style->CreateButton(this, wxID_CANCEL, "Abbrechen"));
        row->Add(style->CreateButton(this, wxID_BACKWARD, wxString::FromUTF8("< Zurück")));
        row->Add(style->CreateButton(this, wxID_FORWARD, "Weiter >"));
        row->Add(style->CreateButton(this, wxID_OK, "Fertig"));
        // 6000 is an id the host does not handle; clicking it must change nothing.
        row->Add(style->CreateButton(this, 6000, "Hilfe"));
        SetSizer(row);
    }

    void OnEnter() override { m_log += "E" + std::to_string(m_number) + " "; }

    // Logs the leave even when refusing it; the refusal is one-shot, so only the next leave after
    // a Refuse step fails.
    bool OnLeave() override
    {
        m_log += "L" + std::to_string(m_number) + " ";
        const bool allow = !m_refuseNext;
        m_refuseNext = false;
        return allow;
    }

    // Clicks the visible button that reports id.
    void Click(int id) { SendClick(FindWindow(id + 11000), wxPoint(5, 5)); }

    bool m_refuseNext = false;

private:
    int m_number;
    std::string& m_log;
};

// Ok to Other click the page's buttons; Refuse arms the page's next OnLeave to fail; Proceed and
// End call the page's methods with the step's code.
enum Kind { Ok, Forward, Cancel, Back, Other, Refuse, Proceed, End };

struct Step
{
    Kind kind;
    // Read only by Proceed and End; a step written as {Ok} leaves it 0.
    int code = 0;
};

struct NavigationCase
{
    const char* name;
    int pages;
    std::vector<Step> steps;
    // ShowModal's expected code, or kStillOpen when the steps leave the dialog open.
    int result;
    // The log after the first page's entry on AddPage.
    const char* log;
    // GetCurrentIndex after the run, which also picks the content panel child that must be
    // current.
    size_t finalIndex;
};

class MainDialogGuiTest : public StyledFrameTest
{
protected:
    // Runs the steps on the current page inside the shown dialog.
    static int RunSteps(MainDialog& dialog, const std::vector<Step>& steps)
    {
        for (const Step& step : steps) {
            // Skips the remaining steps once the dialog has ended, so none acts on a closed
            // dialog.
            if (!dialog.IsModal())
                break;
            // Every page these tests add is a StubPage, so the cast holds.
            auto* page = static_cast<StubPage*>(dialog.GetCurrentPage());
            switch (step.kind) {
            case Ok:
                page->Click(wxID_OK);
                break;
            case Forward:
                page->Click(wxID_FORWARD);
                break;
            case Cancel:
                page->Click(wxID_CANCEL);
                break;
            case Back:
                page->Click(wxID_BACKWARD);
                break;
            case Other:
                page->Click(6000);
                break;
            case Refuse:
                page->m_refuseNext = true;
                break;
            case Proceed:
                page->Proceed(step.code);
                break;
            case End:
                page->EndDialog(step.code);
                break;
            }
        }
        // wxID_NONE means the dialog already ended and ShowModal gives its own code; otherwise it
        // is ended with kStillOpen.
        return dialog.IsModal() ? kStillOpen : wxID_NONE;
    }
};
}

TEST_F(MainDialogGuiTest, ButtonsAndCallsNavigateAndEndWithTheirCodes)
{
    // For example, in ForwardAndOkThroughThree, Forward on page 1 logs L1 E2, Ok on page 2 logs L2
    // E3, and Ok on the last page logs L3 and ends with 1 at index 2. BackEntersAgainWithoutLeave
    // shows that Back enters page 1 again without logging L2.
    const NavigationCase cases[] = {
        {"OnePageOk", 1, {{Ok}}, 1, "E1 L1 ", 0},
        {"OnePageBackDoesNothing", 1, {{Back}}, kStillOpen, "E1 ", 0},
        {"OnePageCancel", 1, {{Cancel}}, 0, "E1 ", 0},
        {"ForwardAndOkThroughThree", 3, {{Forward}, {Ok}, {Ok}}, 1, "E1 L1 E2 L2 E3 L3 ", 2},
        {"BackEntersAgainWithoutLeave", 3, {{Ok}, {Back}, {Ok}}, kStillOpen, "E1 L1 E2 E1 L1 E2 ", 1},
        {"RefusedLeaveKeepsThePage", 2, {{Refuse}, {Ok}}, kStillOpen, "E1 L1 ", 0},
        {"RefusedLeaveOnTheLastPageDoesNotEnd", 1, {{Refuse}, {Ok}}, kStillOpen, "E1 L1 ", 0},
        {"CancelOnALaterPage", 3, {{Ok}, {Cancel}}, 0, "E1 L1 E2 ", 1},
        {"UnknownButtonIsIgnored", 2, {{Other}}, kStillOpen, "E1 ", 0},
        {"ProceedForgetsItsCodeBeforeTheLastPage", 2, {{Proceed, 7}, {Proceed, 7}}, 7, "E1 L1 E2 L2 ", 1},
        {"ProceedBackOnTheFirstPageDoesNothing", 2, {{Proceed, -1}}, kStillOpen, "E1 ", 0},
        {"ProceedBackGoesBack", 2, {{Ok}, {Proceed, -1}}, kStillOpen, "E1 L1 E2 E1 ", 0},
        {"ProceedZeroEnds", 2, {{Proceed, 0}}, 0, "E1 ", 0},
        {"RefusedProceedKeepsThePage", 1, {{Refuse}, {Proceed, 5}}, kStillOpen, "E1 L1 ", 0},
        {"EndDialogPassesItsCodeWithoutLeave", 2, {{Ok}, {End, 6008}}, 6008, "E1 L1 E2 ", 1},
    };
    for (const NavigationCase& row : cases) {
        SCOPED_TRACE(row.name);
        std::string log;
        // A fresh dialog and log for each row, so rows never see each other's pages or entries.
        MainDialog dialog(false, m_style.get(), m_frame, "Assistent");
        for (int number = 1; number <= row.pages; ++number)
            dialog.AddPage(new StubPage(m_style.get(), &dialog, number, log));
        EXPECT_EQ(log, "E1 ") << "the first page is entered when it is added";
        DialogAnswers answers;
        // DialogAnswers runs RunSteps once the dialog is shown and acts on its result as RunSteps
        // describes.
        answers.AnswerShown([&row](wxDialog& shown) { return RunSteps(static_cast<MainDialog&>(shown), row.steps); });
        EXPECT_EQ(dialog.ShowModal(), row.result);
        EXPECT_EQ(log, row.log);
        EXPECT_EQ(dialog.GetCurrentIndex(), row.finalIndex);
        // Pages are children of the content panel in the order added, so the index also picks out
        // the page object.
        EXPECT_EQ(dialog.GetCurrentPage(), dialog.GetContentPanel()->GetChildren()[row.finalIndex]);
    }
}

// Exactly the current page is shown; Next and Previous refuse at the ends.
TEST_F(MainDialogGuiTest, OnePageIsShownAndNextAndPreviousStopAtTheEnds)
{
    std::string log;
    MainDialog dialog(false, m_style.get(), m_frame, "Assistent");
    std::vector<StubPage*> pages;
    for (int number = 1; number <= 3; ++number) {
        pages.push_back(new StubPage(m_style.get(), &dialog, number, log));
        dialog.AddPage(pages.back());
    }
    // IsShown of each page, in the order they were added.
    const auto shown = [&pages] {
        std::vector<bool> result;
        for (StubPage* page : pages)
            result.push_back(page->IsShown());
        return result;
    };
    // Previous on the first page refuses and leaves page 1 the only one shown.
    EXPECT_FALSE(dialog.Previous());
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(dialog.Next());
    EXPECT_TRUE(dialog.Next());
    // Next moves twice from page 1 and refuses at the third page.
    EXPECT_FALSE(dialog.Next());
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(dialog.Previous());
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    // Next and Previous called directly log no leaves: only entries appear, with E2 twice.
    EXPECT_EQ(log, "E1 E2 E3 E2 ");
    // The current page is sized to fill the content panel's client area.
    EXPECT_EQ(pages[1]->GetSize(), dialog.GetContentPanel()->GetClientSize());
}

TEST_F(MainDialogGuiTest, HostIsABorderlessMainBoxWithStyledPages)
{
    std::string log;
    for (const bool framed : {false, true}) {
        SCOPED_TRACE(framed);
        // Built once without and once with a frame; name, style, size and page styling must not
        // depend on it.
        MainDialog dialog(framed, m_style.get(), m_frame, "Neues Produkt");
        auto* first = new StubPage(m_style.get(), &dialog, 1, log);
        dialog.AddPage(first);
        dialog.AddPage(new StubPage(m_style.get(), &dialog, 2, log));
        // Moves to page 2, so the framed case shows that the frame's label does not follow the
        // current page.
        dialog.Next();
        EXPECT_EQ(dialog.GetName(), "mainBox");
        EXPECT_TRUE(dialog.HasFlag(wxBORDER_NONE));
        EXPECT_FALSE(dialog.HasFlag(wxCAPTION));
        EXPECT_EQ(dialog.GetClientSize(), wxSize(960, 700));
        EXPECT_EQ(dialog.GetTitle(), "Neues Produkt");
        EXPECT_EQ(dialog.GetContentPanel()->GetName(), "CustomPanel");
        EXPECT_EQ(first->GetParent(), dialog.GetContentPanel());
        EXPECT_EQ(first->GetName(), "CustomPanel");
        EXPECT_EQ(first->GetBackgroundColour(), FixtureColour("background"));
        EXPECT_EQ(first->GetForegroundColour(), FixtureColour("text"));
        EXPECT_EQ(first->GetFont(), m_style->GetFont());
        if (framed) {
            ASSERT_TRUE(dialog.GetFrame());
            EXPECT_EQ(dialog.GetFrame()->GetControl(), dialog.GetContentPanel());
            // The first page's label stays the title.
            EXPECT_EQ(dialog.GetFrame()->GetLabel(), "Schritt 1");
        } else {
            EXPECT_FALSE(dialog.GetFrame());
            // Without a frame the content panel sits directly on the dialog.
            EXPECT_EQ(dialog.GetContentPanel()->GetParent(), &dialog);
        }
    }
}

// Escape stands for the current page's "Abbrechen"; a host whose pages have
// no cancel button stays open rather than going forwards.
TEST_F(MainDialogGuiTest, EscapeCancelsButNeverGoesForwards)
{
    for (const bool withCancel : {true, false}) {
        SCOPED_TRACE(withCancel);
        std::string log;
        MainDialog dialog(false, m_style.get(), m_frame, "Assistent");
        dialog.AddPage(new StubPage(m_style.get(), &dialog, 1, log, withCancel));
        dialog.AddPage(new StubPage(m_style.get(), &dialog, 2, log, withCancel));
        DialogAnswers answers;
        answers.AnswerShown([](wxDialog& shown) {
            // A synthetic char-hook event as the dialog would get for Escape; HandlePendingEvents
            // lets anything it queued run before modality is checked.
            wxKeyEvent escape(wxEVT_CHAR_HOOK);
            escape.m_keyCode = WXK_ESCAPE;
            escape.SetEventObject(&shown);
            shown.ProcessWindowEvent(escape);
            HandlePendingEvents();
            return shown.IsModal() ? kStillOpen : wxID_NONE;
        });
        // With the cancel button, Escape ends with 0 as clicking "Abbrechen" does; without it the
        // dialog stays open, and "E1 " alone in the log shows no page was left.
        EXPECT_EQ(dialog.ShowModal(), withCancel ? 0 : kStillOpen);
        EXPECT_EQ(log, "E1 ");
    }
}

// The real Escape key under the display server, on the second page.
TEST_F(MainDialogGuiTest, RealPointerEscapeKeyEndsWithZero)
{
    std::string log;
    MainDialog dialog(false, m_style.get(), m_frame, "Assistent");
    dialog.AddPage(new StubPage(m_style.get(), &dialog, 1, log));
    dialog.AddPage(new StubPage(m_style.get(), &dialog, 2, log));
    // Escape is pressed while the second page is current.
    dialog.Next();
    dialog.Move(300, 300);
    DialogAnswers answers;
    answers.AnswerShown([](wxDialog& shown) {
        // If the key cannot be sent, the dialog is ended with kStillOpen so the test fails instead
        // of hanging.
        if (!PressRealKey(&shown, WXK_ESCAPE))
            return kStillOpen;
        // Waits up to 5000 ms for the key to end the modal run.
        return WaitForEvents([&shown] { return !shown.IsModal(); }, 5000) ? wxID_NONE : kStillOpen;
    });
    EXPECT_EQ(dialog.ShowModal(), 0);
}
