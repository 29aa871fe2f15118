/*
 * Drives the custom button types with synthetic mouse events, real pointer input and painting. A
 * CommandRecorder on the frame collects the command events each button sends, and Painted renders
 * a button's Draw over white so pixel probes can check each state's look. The sequence table
 * covers presses, leaving and re-entering, capture loss, double clicks and disabled input. Further
 * tests cover the pressed look following the pointer, a modal dialog taking the capture, missing,
 * broken or empty skins, and the sizing and drawing rules of each button type. Buttons are made on
 * a shown 400 x 300 frame.
 */
#include "controls/BackgroundButton.h"
#include "controls/CustomButton1.h"
#include "controls/CustomButton2.h"
#include "controls/CustomButton3.h"
#include "controls/CustomButton4.h"
#include "controls/LargeCustomButton.h"
#include "controls/LargeVCustomButton.h"

#include "support/WaitForEvents.h"
#include "support/windows/CommandRecorder.h"
#include "support/windows/DialogAnswers.h"
#include "support/windows/FixtureResources.h"
#include "support/windows/PaintedPicture.h"
#include "support/windows/PointerLock.h"
#include "support/windows/StyledFrameTest.h"
#include "support/windows/TestBitmaps.h"
#include "support/windows/WindowEvents.h"

#include "catalogue/ResourceRegistry.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include <utility>
#include <vector>

namespace {
// Picture fill for the large buttons, distinct from their backgrounds.
const wxColour kPictureColour(40, 120, 200);

// Returns a copy of the registry's bitmap, so tests can pass skins by value into constructors.
wxBitmap Skin(const char* name)
{
    return *ResourceRegistry::GetBitmap(name);
}

class CustomButtonGuiTest : public StyledFrameTest
{
protected:
    void SetUp() override
    {
        StyledFrameTest::SetUp();
        if (HasFatalFailure())
            return;
        // The frame is shown so its buttons can appear on screen, which several tests wait for
        // before using them.
        m_frame->SetSize(400, 300);
        m_frame->Show();
    }

    CustomButton1* MakeBitmapButton(const wxString& label = "Neu")
    {
        // Id 6010 is the one the click checks expect. The three skins serve the normal, active and
        // disabled looks, as the drawing test shows.
        auto* button = new CustomButton1(m_style.get(), m_frame, 6010, label, Skin("button-color"),
                                         Skin("button-act-color"), Skin("button-dis-color"));
        // The 40 x 40 skin sits centred in 60 x 50, at ((60 - 40) / 2, (50 - 40) / 2) = (10, 5),
        // which is where the drawing probes look.
        button->SetSize(60, 50);
        return button;
    }

    // What the button's Draw paints through a graphics context into a
    // picture of its size, over white.
    static PaintedPicture Painted(CustomButton* button)
    {
        return PaintedPicture(
            button->GetSize(), [button](wxDC& dc, const wxRect& rect) { button->Draw(dc, rect); }, true);
    }

    static int CountInked(const PaintedPicture& picture, const wxColour& colour)
    {
        // Counts pixels within a tolerance of 40 of the colour, for text whose exact pixels depend
        // on antialiasing.
        int inked = 0;
        for (int y = 0; y < picture.GetImage().GetHeight(); ++y) {
            for (int x = 0; x < picture.GetImage().GetWidth(); ++x)
                inked += ColoursMatch(picture.At(x, y), colour, 40) ? 1 : 0;
        }
        return inked;
    }
};

// One step of a mouse sequence.
enum Step { Down, Up, Enter, Leave, MoveOut, MoveIn, Lost, DoubleClick };

// One row of the sequence table: a trace name, whether the button is enabled, the steps, and the
// clicks expected.
struct SequenceCase
{
    const char* name;
    bool enabled;
    std::vector<Step> steps;
    int clicks;
};

void Apply(CustomButton* button, Step step)
{
    const wxPoint inside(10, 10);
    // (-20, 10) lies left of the button, so Leave and MoveOut report the pointer outside it.
    const wxPoint outside(-20, 10);
    switch (step) {
    case Down:
        SendMouseEvent(button, wxEVT_LEFT_DOWN, inside);
        break;
    case Up:
        SendMouseEvent(button, wxEVT_LEFT_UP, inside);
        break;
    case Enter:
        SendMouseEvent(button, wxEVT_ENTER_WINDOW, inside);
        break;
    case Leave:
        SendMouseEvent(button, wxEVT_LEAVE_WINDOW, outside);
        break;
    case MoveOut:
        SendMouseEvent(button, wxEVT_MOTION, outside);
        break;
    case MoveIn:
        SendMouseEvent(button, wxEVT_MOTION, inside);
        break;
    case Lost:
        // Capture loss is only injected as an event, so the real capture may still be held
        // afterwards.
        SendCaptureLost(button);
        break;
    case DoubleClick:
        SendMouseEvent(button, wxEVT_LEFT_DCLICK, inside);
        break;
    }
}

TEST_F(CustomButtonGuiTest, MouseSequencesGiveTheirClicks)
{
    // The rows encode these rules: a release counts only while the press is still in effect and
    // the pointer is back inside. A double click acts as a new press. A lost capture or a disabled
    // button gives nothing, and Enter without a press gives nothing.
    const SequenceCase cases[] = {
        {"Click", true, {Down, Up}, 1},
        {"DragOut", true, {Down, Leave, Up}, 0},
        {"DragOutAndBack", true, {Down, Leave, Enter, Up}, 1},
        {"MovedOut", true, {Down, MoveOut, Up}, 0},
        {"MovedOutAndBack", true, {Down, MoveOut, MoveIn, Up}, 1},
        {"EnterWithoutPress", true, {Enter, Up}, 0},
        {"DoubleClick", true, {Down, Up, DoubleClick, Up}, 2},
        {"CaptureLost", true, {Down, Lost, Up}, 0},
        {"Disabled", false, {Down, Up, DoubleClick, Up}, 0},
    };
    for (const SequenceCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A fresh button per row, so no pressed state carries over between rows.
        CustomButton1* button = MakeBitmapButton();
        button->Enable(row.enabled);
        {
            // Scoped so the recorder is gone before the button is destroyed.
            CommandRecorder recorder(m_frame);
            for (Step step : row.steps)
                Apply(button, step);
            EXPECT_EQ(recorder.GetCommands().size(), static_cast<size_t>(row.clicks));
            for (const RecordedCommand& click : recorder.GetCommands()) {
                EXPECT_EQ(click.id, 6010);
                EXPECT_EQ(click.object, button);
            }
        }
        // Whatever the sequence, the button must end unpressed.
        EXPECT_FALSE(button->IsPressed());
        // A lost capture that was only injected leaves the toolkit's own.
        if (button->HasCapture())
            button->ReleaseMouse();
        // Each row destroys its button, so buttons do not pile up on the frame.
        button->Destroy();
    }
}

// The pressed look follows the pointer while the button holds the capture.
TEST_F(CustomButtonGuiTest, PressedLookFollowsThePointer)
{
    CustomButton1* button = MakeBitmapButton();
    SendMouseEvent(button, wxEVT_LEFT_DOWN, wxPoint(10, 10));
    EXPECT_TRUE(button->IsPressed());
    // (30, 25) is the middle of the 60 x 50 button, inside the skin.
    EXPECT_TRUE(Painted(button).HasColourAt(30, 25, FixtureColour("button-act-color")));
    // Leaving while held drops the pressed state, and the normal skin comes back.
    SendMouseEvent(button, wxEVT_LEAVE_WINDOW, wxPoint(-5, 10));
    EXPECT_FALSE(button->IsPressed());
    EXPECT_TRUE(Painted(button).HasColourAt(30, 25, FixtureColour("button-color")));
    // Ends the press; the real capture taken on the press is released if it is still held.
    SendCaptureLost(button);
    if (button->HasCapture())
        button->ReleaseMouse();
}

// Real pointer input through the display server: press, leave, come back,
// release gives one click; press, leave, release none.
TEST_F(CustomButtonGuiTest, RealPointerDragOutAndBack)
{
    // A frame's only child would fill it: a second one keeps the button at
    // its place, with room around it.
    new wxPanel(m_frame, wxID_ANY, wxDefaultPosition, wxSize(10, 10));
    // Away from the other tests' windows on the shared display.
    m_frame->Move(700, 500);
    CustomButton1* button = MakeBitmapButton();
    // At (100, 100), the point (-40, 25) in the button's coordinates still lies on the frame.
    button->Move(100, 100);
    // Real input needs the button on screen; the yield lets pending moves and paints finish before
    // coordinates are taken.
    ASSERT_TRUE(WaitForEvents([button] { return button->IsShownOnScreen(); }));
    wxYield();
    const wxPoint inside = button->ClientToScreen(wxPoint(30, 25));
    const wxPoint outside = button->ClientToScreen(wxPoint(-40, 25));
    CommandRecorder recorder(m_frame);
    // Kept alive to the end of the test, covering all the simulated pointer input below.
    const PointerLock pointer;
    // Above any window a test that held the pointer before has not closed yet.
    m_frame->Raise();
    wxYield();
    wxUIActionSimulator simulator;
    // Each simulated action gets 30 ms and a yield, so the resulting events arrive before the next
    // action.
    const auto settle = [] {
        wxMilliSleep(30);
        wxYield();
    };
    simulator.MouseMove(inside);
    settle();
    simulator.MouseDown();
    settle();
    // Each state change is awaited for up to 3000 ms, because real input arrives asynchronously.
    EXPECT_TRUE(WaitForEvents([button] { return button->IsPressed(); }, 3000));
    simulator.MouseMove(outside);
    settle();
    EXPECT_TRUE(WaitForEvents([button] { return !button->IsPressed(); }, 3000));
    simulator.MouseMove(inside);
    settle();
    EXPECT_TRUE(WaitForEvents([button] { return button->IsPressed(); }, 3000));
    simulator.MouseUp();
    // Only the release back inside gives the first click.
    EXPECT_TRUE(WaitForEvents([&recorder] { return recorder.GetCommands().size() == 1; }, 3000));

    // Pressed again far enough away that the press is no double click.
    simulator.MouseMove(button->ClientToScreen(wxPoint(10, 10)));
    settle();
    simulator.MouseDown();
    settle();
    simulator.MouseMove(outside);
    settle();
    simulator.MouseUp();
    settle();
    // The result is not checked: the wait only gives the release time to end the capture before
    // the ids are read.
    WaitForEvents([button] { return !button->HasCapture(); }, 3000);
    wxYield();
    // Exactly one id overall, because the press released outside added nothing.
    EXPECT_EQ(recorder.GetIds(), std::vector<int>{6010});
}

// A modal dialog shown while the button is held takes the capture: the
// pressed look clears, and the release that follows sends nothing.
TEST_F(CustomButtonGuiTest, ModalDialogTakesTheCaptureWithoutAClick)
{
    CustomButton1* button = MakeBitmapButton();
    ASSERT_TRUE(WaitForEvents([button] { return button->IsShownOnScreen(); }));
    CommandRecorder recorder(m_frame);
    // The synthetic press takes the capture, which the modal dialog then has to take away.
    SendMouseEvent(button, wxEVT_LEFT_DOWN, wxPoint(10, 10));
    ASSERT_TRUE(button->HasCapture());
    ASSERT_TRUE(button->IsPressed());
    {
        DialogAnswers answers;
        // Runs while the dialog is up, by which time the button must already have dropped its
        // pressed state.
        answers.AnswerShown([button](wxDialog&) {
            EXPECT_FALSE(button->IsPressed());
            return wxID_CANCEL;
        });
        wxDialog dialog(m_frame, wxID_ANY, "Hinweis");
        dialog.ShowModal();
        EXPECT_EQ(answers.GetShownCount(), 1);
    }
    EXPECT_FALSE(button->HasCapture());
    EXPECT_FALSE(button->IsPressed());
    // The button's middle, (30, 25), shows the normal skin again.
    const wxSize middle = button->GetSize() / 2;
    EXPECT_TRUE(Painted(button).HasColourAt(middle.x, middle.y, FixtureColour("button-color")));
    // A release arriving after the dialog sends no click.
    SendMouseEvent(button, wxEVT_LEFT_UP, wxPoint(10, 10));
    EXPECT_TRUE(recorder.GetCommands().empty());
}

TEST_F(CustomButtonGuiTest, BitmapButtonDrawsItsStateBitmapOrItsLabel)
{
    CustomButton1* button = MakeBitmapButton();
    // Normal, selected and disabled each fill the centred 40 x 40 area with their own skin, and
    // the disabled skin shows even while the button is selected.
    EXPECT_TRUE(Painted(button).IsFilled(wxRect(10, 5, 40, 40), FixtureColour("button-color")));
    button->SetSelected(true);
    EXPECT_TRUE(Painted(button).IsFilled(wxRect(10, 5, 40, 40), FixtureColour("button-act-color")));
    button->Enable(false);
    EXPECT_TRUE(Painted(button).IsFilled(wxRect(10, 5, 40, 40), FixtureColour("button-dis-color")));

    // With null bitmaps the button draws its label instead, in the disabled text colour once
    // disabled.
    auto* labelled = new CustomButton1(m_style.get(), m_frame, 6011, "Weiter", wxNullBitmap, wxNullBitmap,
                                       wxNullBitmap);
    labelled->SetSize(120, 40);
    EXPECT_GT(CountInked(Painted(labelled), FixtureColour("buttonText")), 20);
    labelled->Enable(false);
    EXPECT_GT(CountInked(Painted(labelled), FixtureColour("buttonDisabledText")), 20);
}

// Skins the tenant's archive lacks or cannot decode come back as the
// registry's stand-in, which the buttons size and draw like any skin; an
// empty skin leaves the bitmap button its label and the stretched button
// its label alone, with no middle piece.
TEST_F(CustomButtonGuiTest, MissingBrokenOrEmptySkins)
{
    const std::pair<const char*, wxBitmap> skins[] = {
        {"missing", Skin("fixture-missing")}, {"broken", Skin("fixture-broken")}, {"empty", wxNullBitmap}};
    for (const auto& [name, skin] : skins) {
        SCOPED_TRACE(name);
        // An empty skin counts as 0 x 0, so the stretched button's content comes out 0 x 0 as
        // well.
        const wxSize size = skin.IsOk() ? skin.GetSize() : wxSize(0, 0);
        auto* button = new CustomButton1(m_style.get(), m_frame, 6019, "Weiter", skin, skin, skin);
        button->SetSize(120, 40);
        // A usable skin sets the content size; without one, the label text must be inked.
        if (skin.IsOk())
            EXPECT_EQ(button->GetContentSize(), size);
        else
            EXPECT_GT(CountInked(Painted(button), FixtureColour("buttonText")), 20);
        // Painted once more for every kind of skin with no expectation attached: the draw only has
        // to complete.
        Painted(button);

        const wxColour text(200, 30, 30);
        auto* stretched = new BackgroundButton(m_style.get(), m_frame, 6020, "Weiter", text, skin, skin, skin,
                                               skin, skin, skin);
        // Three pieces side by side give three times one skin's width, at its height.
        EXPECT_EQ(stretched->GetContentSize(), wxSize(3 * size.x, size.y));
        stretched->SetSize(3 * size.x + 60, 40);
        EXPECT_GT(CountInked(Painted(stretched), text), 20);
        // A middle piece is stretched only when the skin is usable.
        EXPECT_EQ(stretched->GetStretchedMiddle(false) != nullptr, skin.IsOk());
    }
}

TEST_F(CustomButtonGuiTest, DialogButtonLooksActiveUnlessItsFlagIsCleared)
{
    auto* button = new CustomButton2(m_style.get(), m_frame, 6012, "OK");
    button->SetSize(100, 40);
    // By default the dialog button paints the active background, probed near its left edge at (6,
    // 20).
    EXPECT_TRUE(Painted(button).HasColourAt(6, 20, FixtureColour("buttonActiveBackground")));
    // With the flag cleared, the active look comes from selection and not from a press.
    button->m_alwaysActive = false;
    SendMouseEvent(button, wxEVT_LEFT_DOWN, wxPoint(10, 10));
    EXPECT_TRUE(Painted(button).HasColourAt(6, 20, FixtureColour("buttonBackground")));
    SendMouseEvent(button, wxEVT_LEFT_UP, wxPoint(10, 10));
    button->SetSelected(true);
    EXPECT_TRUE(Painted(button).HasColourAt(6, 20, FixtureColour("buttonActiveBackground")));
    EXPECT_GT(CountInked(Painted(button), FixtureColour("buttonActiveText")), 10);
}

TEST_F(CustomButtonGuiTest, TabStandsHigherWhileActive)
{
    auto* tab = new CustomButton3(m_style.get(), m_frame, 6013, "Seiten", wxNullBitmap, wxNullBitmap);
    tab->SetSize(100, 30);
    PaintedPicture normal = Painted(tab);
    // Unselected, the tab leaves its top rows white and starts its plate lower; selected, it
    // paints from row 1.
    EXPECT_TRUE(normal.HasColourAt(50, 1, *wxWHITE));
    EXPECT_TRUE(normal.HasColourAt(50, 3, FixtureColour("tabBackground")));
    EXPECT_TRUE(normal.HasColourAt(8, 29, FixtureColour("tabBackground")));
    tab->SetSelected(true);
    PaintedPicture active = Painted(tab);
    EXPECT_TRUE(active.HasColourAt(50, 1, FixtureColour("tabActiveBackground")));
    EXPECT_GT(CountInked(active, FixtureColour("tabActiveText")), 10);
}

TEST_F(CustomButtonGuiTest, LinkButtonShowsItsPlateOnlyWithItsOwnBackground)
{
    auto* link = new CustomButton4(m_style.get(), m_frame, 6014, "Preisliste");
    link->SetSize(160, 40);
    // Without its own background the link paints no plate and the white underlay shows.
    // SetOwnBackgroundColour turns the plate on, painted in linkBackground rather than in the
    // colour given.
    EXPECT_TRUE(Painted(link).HasColourAt(80, 30, *wxWHITE));
    link->SetOwnBackgroundColour(*wxGREEN);
    EXPECT_TRUE(Painted(link).HasColourAt(80, 30, FixtureColour("linkBackground")));
    EXPECT_GT(CountInked(Painted(link), FixtureColour("linkText")), 10);
}

TEST_F(CustomButtonGuiTest, BackgroundButtonStretchesItsMiddleOncePerWidth)
{
    auto* button = new BackgroundButton(m_style.get(), m_frame, 6015, "", *wxWHITE, Skin("button-left-large"),
                                        Skin("button-middle-large"), Skin("button-right-large"),
                                        Skin("button-act-left-large"), Skin("button-act-middle-large"),
                                        Skin("button-act-right-large"));
    // The three unstretched pieces give a 36 x 40 content size, and that height is also the
    // maximum.
    EXPECT_EQ(button->GetContentSize(), wxSize(36, 40));
    EXPECT_EQ(button->GetMaxSize().y, 40);
    button->SetSize(200, 40);
    PaintedPicture picture = Painted(button);
    EXPECT_TRUE(picture.IsFilled(wxRect(0, 0, 14, 40), FixtureColour("button-left-large")));
    // At 200 wide, the middle is stretched to 200 - 2 * 14 = 172 between the 14-pixel caps.
    EXPECT_TRUE(picture.IsFilled(wxRect(14, 0, 172, 40), FixtureColour("button-middle-large")));
    EXPECT_TRUE(picture.IsFilled(wxRect(186, 0, 14, 40), FixtureColour("button-right-large")));
    const wxBitmap* first = button->GetStretchedMiddle(false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetWidth(), 172);
    // Painting again at an unchanged width reuses the cached middle, so the pointer stays the
    // same.
    Painted(button);
    EXPECT_EQ(button->GetStretchedMiddle(false), first);
    button->SetSize(300, 40);
    Painted(button);
    const wxBitmap* wider = button->GetStretchedMiddle(false);
    ASSERT_TRUE(wider);
    // At 300 wide the middle becomes 300 - 28 = 272 and is cached anew.
    EXPECT_EQ(wider->GetWidth(), 272);
    Painted(button);
    EXPECT_EQ(button->GetStretchedMiddle(false), wider);
    // The active middle is not stretched until the active look is drawn.
    EXPECT_EQ(button->GetStretchedMiddle(true), nullptr);

    button->SetSelected(true);
    EXPECT_TRUE(Painted(button).IsFilled(wxRect(14, 0, 272, 40), FixtureColour("button-act-middle-large")));
    // Caps wider than the button: no middle piece.
    button->SetSize(20, 40);
    Painted(button);
    // At 20 wide the caps leave no room for a middle, so the active middle cached at 272 is kept
    // rather than replaced.
    EXPECT_EQ(button->GetStretchedMiddle(true)->GetWidth(), 272);
}

TEST_F(CustomButtonGuiTest, ContentSizeIsFixedUntilTheLabelChanges)
{
    CustomButton1* button = MakeBitmapButton();
    // The minimum follows the 40 x 40 skin until SetContentSize overrides it, and a new label
    // brings back the computed size.
    EXPECT_EQ(button->GetMinSize(), wxSize(40, 40));
    button->SetContentSize(100, 100);
    EXPECT_EQ(button->GetMinSize(), wxSize(100, 100));
    button->SetLabel("Anders");
    EXPECT_EQ(button->GetMinSize(), wxSize(40, 40));

    auto* dialogButton = new CustomButton2(m_style.get(), m_frame, 6016, "Abbrechen");
    const wxSize content = dialogButton->GetContentSize();
    EXPECT_GT(content.x, 0);
    // The dialog button adds 8 on each axis around its content.
    EXPECT_EQ(dialogButton->GetMinSize(), content + wxSize(8, 8));
}

TEST_F(CustomButtonGuiTest, LargeButtonsPlaceTheirPicture)
{
    const wxBitmap picture = SolidBitmap(wxSize(64, 64), kPictureColour);
    auto* large = new LargeCustomButton(m_style.get(), m_frame, 6017, "Fotobuch", picture, picture);
    // The 64 x 64 picture with 8 on each side gives the 80 x 80 minimum.
    EXPECT_EQ(large->GetMinSize(), wxSize(80, 80));
    large->SetSize(200, 100);
    PaintedPicture labelled = Painted(large);
    // With a label, the picture sits 8 from the left and is centred vertically at (100 - 64) / 2 =
    // 18.
    EXPECT_TRUE(labelled.IsFilled(wxRect(8, 18, 64, 64), kPictureColour));
    EXPECT_TRUE(labelled.HasColourAt(5, 50, FixtureColour("buttonBackground")));
    large->SetLabel("");
    // Without a label, the picture is also centred horizontally, at (200 - 64) / 2 = 68.
    EXPECT_TRUE(Painted(large).IsFilled(wxRect(68, 18, 64, 64), kPictureColour));

    auto* vertical = new LargeVCustomButton(m_style.get(), m_frame, 6018, "", picture, picture);
    vertical->SetSize(100, 200);
    // An unlabelled vertical button centres the picture at ((100 - 64) / 2, (200 - 64) / 2) = (18,
    // 68). With a label, the picture moves up to 8 from the top and the content grows taller than
    // 64.
    EXPECT_TRUE(Painted(vertical).IsFilled(wxRect(18, 68, 64, 64), kPictureColour));
    vertical->SetLabel("Kalender");
    EXPECT_GT(vertical->GetContentSize().y, 64);
    EXPECT_TRUE(Painted(vertical).IsFilled(wxRect(18, 8, 64, 64), kPictureColour));
}
}
