/*
 * Tests the page and range choosers and BitmapDialog by reading back their radio buttons with
 * labels, answering them inside ShowModal and comparing the getters with tables. Choices walks the
 * window tree for radio buttons and their labels at id + 1000. Answer queues one DialogAnswers
 * reply that clicks those labels in order, then the visible button at id + 11000. Rows with two
 * clicks rely on the last click deciding within a group; the last tests check the framed look the
 * three choosers share and the bitmap's size and centring.
 */
#include "dialogs/BitmapDialog.h"
#include "dialogs/SelectElementRangeDialog.h"
#include "dialogs/SelectPageDialog.h"
#include "dialogs/SelectPageRangeDialog.h"

#include "controls/BitmapPanel.h"
#include "controls/ControlDecorator.h"

#include "support/windows/DialogAnswers.h"
#include "support/windows/StyledFrameTest.h"
#include "support/windows/WindowEvents.h"

#include "catalogue/ResourceRegistry.h"

#include <gtest/gtest.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include <memory>
#include <string>
#include <vector>

namespace {
// The radio buttons of a dialog: (id, label) in the order made.
std::vector<std::pair<int, std::string>> Choices(wxWindow* window)
{
    std::vector<std::pair<int, std::string>> choices;
    // Depth-first: each radio button is listed before anything found below it, in child order.
    for (wxWindow* child : window->GetChildren()) {
        if (auto* button = dynamic_cast<wxRadioButton*>(child)) {
            // The label is looked up anywhere under window at the button's id + 1000; a button
            // without one is listed with an empty label.
            const wxWindow* label = window->FindWindow(button->GetId() + 1000);
            choices.emplace_back(button->GetId(), label ? label->GetLabel().utf8_string() : "");
        }
        for (const auto& inner : Choices(child))
            choices.push_back(inner);
    }
    return choices;
}

// Clicks the visible dialog button that reports id.
void ClickButton(wxWindow& dialog, int id)
{
    SendClick(dialog.FindWindow(id + 11000), wxPoint(5, 5));
}

// Shows the dialog, clicks the labels of the chosen radio buttons, then OK
// or Abbrechen; gives ShowModal's answer.
int Answer(wxDialog& dialog, const std::vector<int>& chosen, int button = wxID_OK)
{
    DialogAnswers answers;
    answers.AnswerShown([&chosen, button](wxDialog& shown) {
        for (int id : chosen)
            SendMouseEvent(shown.FindWindow(id + 1000), wxEVT_LEFT_DOWN);
        ClickButton(shown, button);
        // wxID_NONE lets ShowModal return the code of the clicked button.
        return static_cast<int>(wxID_NONE);
    });
    return dialog.ShowModal();
}

class RangeDialogsGuiTest : public StyledFrameTest
{
};
}

TEST_F(RangeDialogsGuiTest, SelectPageDialogOffersItsPagesAndGivesTheChosenOne)
{
    using Offer = std::vector<std::pair<int, std::string>>;
    // The cover offers three choices; a page offers only the first and last of those ids.
    const Offer coverOffer = {{6000, "Rückseite"}, {6001, "Buchrücken"}, {6002, "Vorderseite"}};
    const Offer pageOffer = {{6000, "Links"}, {6002, "Rechts"}};
    struct Case
    {
        bool cover;
        std::vector<int> chosen;
        int selection;
    };
    // GetSelection does not follow the id order: on the cover 6001 gives 2 and 6002 gives 1, and
    // clicking 6002 then 6000 ends at 0 again.
    const Case cases[] = {
        {true, {}, 0},         {true, {6001}, 2},       {true, {6002}, 1}, {true, {6002, 6000}, 0},
        {false, {}, 0},        {false, {6002}, 1},      {false, {6002, 6000}, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << "cover " << row.cover << ", " << row.chosen.size() << " clicks");
        SelectPageDialog dialog(row.cover, m_style.get(), m_frame, "Seite");
        EXPECT_EQ(Choices(&dialog), row.cover ? coverOffer : pageOffer);
        EXPECT_EQ(Answer(dialog, row.chosen), wxID_OK);
        EXPECT_EQ(dialog.GetSelection(), row.selection);
    }
}

TEST_F(RangeDialogsGuiTest, SelectElementRangeDialogGivesKindsAndRange)
{
    struct Case
    {
        bool facing;
        bool imageBox;
        std::vector<int> chosen;
        bool otherKinds;
        int range;
    };
    // 6001 belongs to the box-kind group and sets IncludesOtherBoxKind; 6002 to 6004 form the
    // range group, where the default gives 0 for a single page or 1 for facing pages and 6004
    // gives 2. The last row clicks 6001, 6004, 6003: the kind stays other and the range ends at 1.
    const Case cases[] = {
        {false, true, {}, false, 0},          {false, true, {6001}, true, 0},
        {false, false, {6004}, false, 2},     {false, false, {6001, 6004}, true, 2},
        {true, true, {}, false, 1},           {true, true, {6004}, false, 2},
        {true, false, {6001, 6004, 6003}, true, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << "facing " << row.facing << ", image box " << row.imageBox << ", "
                                        << row.chosen.size() << " clicks");
        SelectElementRangeDialog dialog(row.facing, row.imageBox, m_style.get(), m_frame, "Rahmen");
        // The kind labels swap with imageBox, and facing replaces the single-page choice 6002 with
        // the double-page one 6003.
        const std::vector<std::pair<int, std::string>> offer = {
            {6000, row.imageBox ? "Bildboxen" : "Textboxen"},
            {6001, row.imageBox ? "Bild- und Textboxen" : "Text- und Bildboxen"},
            row.facing ? std::make_pair(6003, std::string("auf dieser Doppelseite"))
                       : std::make_pair(6002, std::string("auf dieser Seite")),
            {6004, "auf allen Seiten"}};
        EXPECT_EQ(Choices(&dialog), offer);
        EXPECT_EQ(Answer(dialog, row.chosen), wxID_OK);
        EXPECT_EQ(dialog.IncludesOtherBoxKind(), row.otherKinds);
        EXPECT_EQ(dialog.GetRange(), row.range);
    }
}

TEST_F(RangeDialogsGuiTest, SelectPageRangeDialogGivesTheRange)
{
    struct Case
    {
        bool facing;
        std::vector<int> chosen;
        int range;
    };
    // Here the range equals the id minus 6000; the default is 0, and clicking 6003 then 6000
    // returns to 0.
    const Case cases[] = {
        {true, {}, 0},      {true, {6001}, 1},  {true, {6002}, 2},  {true, {6003}, 3},
        {false, {}, 0},     {false, {6002}, 2}, {false, {6003}, 3}, {false, {6003, 6000}, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << "facing " << row.facing << ", " << row.chosen.size() << " clicks");
        SelectPageRangeDialog dialog(row.facing, m_style.get(), m_frame, "Hintergrundfarbe");
        std::vector<std::pair<int, std::string>> offer = {
            {6000, "diese Seite"},
            {6002, "alle Seiten ohne Hintergrundbild"},
            {6003, "alle Seiten (Hintergrundbilder werden entfernt)"}};
        if (row.facing)
            offer.insert(offer.begin() + 1, {6001, "diese Doppelseite"});
        EXPECT_EQ(Choices(&dialog), offer);
        EXPECT_EQ(Answer(dialog, row.chosen), wxID_OK);
        EXPECT_EQ(dialog.GetRange(), row.range);
    }
}

// The three share their look: a frame titled with the dialog's title, the
// headline, and Abbrechen before OK at the bottom right.
TEST_F(RangeDialogsGuiTest, DialogsAreFramedTextBoxesThatCancel)
{
    // Held through the shared FramedDialog base, so one loop checks all three.
    std::vector<std::unique_ptr<FramedDialog>> dialogs;
    dialogs.emplace_back(std::make_unique<SelectPageDialog>(true, m_style.get(), m_frame, "Seite"));
    dialogs.emplace_back(std::make_unique<SelectElementRangeDialog>(true, false, m_style.get(), m_frame, "Rahmen"));
    dialogs.emplace_back(std::make_unique<SelectPageRangeDialog>(false, m_style.get(), m_frame, "Hintergrundfarbe"));
    const char* headlines[] = {"Bitte wählen Sie die Seite",
                               "Farbe und Breite des Rahmens für diese Box übertragen auf",
                               "Hintergrundfarbe anwenden"};
    for (size_t i = 0; i < dialogs.size(); ++i) {
        FramedDialog& dialog = *dialogs[i];
        SCOPED_TRACE(dialog.GetTitle());
        EXPECT_EQ(dialog.GetName(), "textBox");
        EXPECT_TRUE(dialog.HasFlag(wxBORDER_NONE));
        EXPECT_EQ(dialog.GetBackgroundColour(), FixtureColour("background"));
        EXPECT_EQ(dialog.GetFrame()->GetLabel(), dialog.GetTitle());
        EXPECT_EQ(dialog.GetFrame()->GetControl(), dialog.GetPanel());
        // The first window named "staticText" is taken as the headline.
        auto* headline = dynamic_cast<wxStaticText*>(dialog.FindWindow("staticText"));
        ASSERT_TRUE(headline);
        EXPECT_EQ(headline->GetLabel(), wxString::FromUTF8(headlines[i]));
        // All on the panel inside the frame.
        const wxRect cancel = dialog.FindWindow(16101)->GetRect();
        const wxRect ok = dialog.FindWindow(16100)->GetRect();
        // A 4-pixel gap after Abbrechen: with cancel at x 100 and width 80, its right edge is 179,
        // so OK must start at 184.
        EXPECT_EQ(ok.x, cancel.GetRight() + 1 + 4);
        EXPECT_EQ(ok.y, cancel.y);
        EXPECT_GT(ok.y, headline->GetRect().GetBottom());
        // OK ends inside the panel's client width, and both buttons sit below the headline.
        EXPECT_LT(ok.GetRight(), dialog.GetPanel()->GetClientSize().x);
        // Every control fits: the dialog is sized to its content.
        EXPECT_GE(dialog.GetClientSize().x, dialog.GetBestSize().x);
        // Abbrechen ends each chooser with wxID_CANCEL.
        EXPECT_EQ(Answer(dialog, {}, wxID_CANCEL), wxID_CANCEL);
    }
}

TEST_F(RangeDialogsGuiTest, BitmapDialogShowsItsSkinBitmapCentred)
{
    BitmapDialog dialog("chooser-a1", m_style.get(), m_frame, "Bild");
    EXPECT_EQ(dialog.GetClientSize(), wxSize(960, 700));
    auto* picture = dynamic_cast<BitmapPanel*>(dialog.FindWindow("BitmapPanel"));
    ASSERT_TRUE(picture);
    // The panel shows the registry bitmap at its own size, unscaled.
    const wxSize skin = ResourceRegistry::GetBitmap("chooser-a1")->GetSize();
    EXPECT_EQ(picture->GetSize(), skin);
    const wxSize panel = dialog.GetPanel()->GetClientSize();
    const wxRect shown = picture->GetRect();
    // Left margin equals right margin within 1 pixel: in a 960-wide panel, a 200-wide picture at x
    // 380 has its right edge at 579, leaving 960 - 1 - 579 = 380.
    EXPECT_NEAR(shown.x, panel.x - 1 - shown.GetRight(), 1);
    EXPECT_EQ(Answer(dialog, {}), wxID_OK);
}
