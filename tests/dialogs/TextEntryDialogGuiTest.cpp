// The text dialog on boxes of the demo tenant's hard-cover book: its controls
// and layout, the preview, the fit warning, the spelling marks with their
// one-shot timer and switch, the correction on OK, and the command it builds.
#include "dialogs/TextEntryDialog.h"

#include "DialogDriving.h"

#include "book/DemoProducts.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/TestPictures.h"

#include "book/containers/Spine.h"
#include "book/document/BookDocument.h"
#include "book/elements/ImageElement.h"
#include "book/elements/TextElement.h"
#include "book/spreads/FacingPages.h"
#include "editor/commands/CompoundCommand.h"
#include "foundation/Numbers.h"
#include "controls/CustomButton1.h"
#include "controls/CustomSpinCtrl.h"
#include "dialogs/SpellingDialog.h"
#include "editor/ColourChooser.h"
#include "render/ColourFunctions.h"
#include "render/FontRegistry.h"

#include "support/windows/DialogAnswers.h"
#include "support/windows/FixtureResources.h"
#include "support/windows/PointerLock.h"
#include "support/windows/Screenshot.h"
#include "support/windows/StyledFrameTest.h"
#include "support/windows/WindowEvents.h"
#include "support/TempDir.h"
#include "support/WaitForEvents.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/stattext.h>
#include <wx/stopwatch.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {
using Range = std::pair<long, long>;

// The rich text field, found by its id; null if the window with that id is not a wxRichTextCtrl.
wxRichTextCtrl* Field(wxWindow& dialog)
{
    return dynamic_cast<wxRichTextCtrl*>(dialog.FindWindow(TextEntryDialog::ID_TEXT));
}

CustomButton1* ToolButton(wxWindow& dialog, int id)
{
    return dynamic_cast<CustomButton1*>(dialog.FindWindow(id));
}

// The warning line: the one text that starts "Der".
wxStaticText* Warning(wxWindow& dialog)
{
    // The warning is never hidden. Its visibility is its foreground colour, which matches either
    // the dialog background or the warning colour, and the tests compare that colour.
    return FindTextStartingWith(dialog, "Der ");
}

void ChooseFace(wxWindow& dialog, const wxString& face)
{
    // SetStringSelection raises no event, so the combobox event is built and sent by hand for the
    // dialog to react as it would to a user's choice. The ASSERT ends only this helper, not the
    // calling test.
    auto* list = dynamic_cast<wxComboBox*>(dialog.FindWindow(TextEntryDialog::ID_FACE));
    ASSERT_TRUE(list->SetStringSelection(face)) << face;
    wxCommandEvent event(wxEVT_COMBOBOX, TextEntryDialog::ID_FACE);
    event.SetEventObject(list);
    list->ProcessWindowEvent(event);
}

void ClickSpellingSwitch(wxWindow& dialog)
{
    auto* box = dynamic_cast<wxCheckBox*>(dialog.FindWindow(TextEntryDialog::ID_SPELLING));
    // SetValue raises no event either. The handler gets the new state both from the box and from
    // the event's int.
    box->SetValue(!box->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, TextEntryDialog::ID_SPELLING);
    event.SetEventObject(box);
    event.SetInt(box->GetValue());
    box->ProcessWindowEvent(event);
}

// Types the text key by key at the end of the field.
void Type(wxRichTextCtrl* field, const wxString& text)
{
    // Moves the insertion point to the end first, so each character is appended. Each character is
    // sent as a wxEVT_CHAR key event, taking the same path as typing.
    field->SetInsertionPointEnd();
    for (wxUniChar c : text)
        SendKeyEvent(field, wxEVT_CHAR, static_cast<int>(c.GetValue()));
}

// Lets the event loop run for the time.
void Pump(long milliseconds)
{
    wxStopWatch watch;
    // The predicate ends the wait once the time has passed; the extra second of timeout is only a
    // bound on the wait.
    WaitForEvents([&] { return watch.Time() >= milliseconds; }, milliseconds + 1000);
}

wxRichTextAttr StyleAt(wxRichTextCtrl* field, long position)
{
    wxRichTextAttr style;
    field->GetStyle(position, style);
    return style;
}

// The ranges of underlined characters, as (begin, end).
std::vector<Range> Underlined(wxRichTextCtrl* field)
{
    std::vector<Range> ranges;
    const wxString text = field->GetValue();
    // Positions are indexes into the field's value. For example, underlining on positions 6 to 13
    // gives the single range {6, 14}.
    for (long position = 0; position < static_cast<long>(text.length()); ++position) {
        if (!StyleAt(field, position).GetFontUnderlined())
            continue;
        // A character that directly follows the last range extends that range; any gap starts a
        // new one.
        if (!ranges.empty() && ranges.back().second == position)
            ranges.back().second = position + 1;
        else
            ranges.emplace_back(position, position + 1);
    }
    return ranges;
}

class TextEntryDialogGuiTest : public DemoProductsTestOn<StyledFrameTest>
{
protected:
    void SetUp() override
    {
        // The dialog covers most of the shared display while it is shown:
        // no test drives the real pointer meanwhile.
        m_pointer = std::make_unique<PointerLock>();
        DemoProductsTestOn<StyledFrameTest>::SetUp();
        // If the base setup failed fatally, the book cannot be made, so the rest is skipped.
        if (HasFatalFailure())
            return;
        // 60 pages give the spine room for a line of text.
        HeldBook book = Make("A4-hoch", "hard", 60);
        ASSERT_TRUE(book);
        // The document gets its command processor before the book, so History() can submit, undo
        // and redo the commands the tests create.
        m_document.SetCommandProcessor(m_document.OnCreateCommandProcessor());
        // release hands the book over to the document, which the fixture then uses for every
        // access.
        m_document.SetBook(book.release());
        // Most tests are not about spelling: OK would ask about each word.
        TextEntryDialog::SetSpellingOn(false);
    }

    void TearDown() override
    {
        // Spelling and the colour chooser are static settings that outlive the test, so both are
        // reset for the next one.
        TextEntryDialog::SetSpellingOn(true);
        SetColourChooser(nullptr);
        DemoProductsTestOn<StyledFrameTest>::TearDown();
    }

    Book& TheBook() { return *m_document.GetBook(); }
    BookRoot& Root() { return TheBook().GetRoot(); }
    wxCommandProcessor& History() { return *m_document.GetCommandProcessor(); }

    // The colour chooser answers these colours in turn.
    void AnswerColours(std::vector<wxColour> colours)
    {
        // Each call answers the first remaining colour and drops it. A call beyond the list fails
        // the test and answers an invalid colour.
        SetColourChooser([colours = std::move(colours)](wxWindow*, const wxColour&) mutable {
            EXPECT_FALSE(colours.empty());
            const wxColour answer = colours.empty() ? wxColour() : colours.front();
            if (!colours.empty())
                colours.erase(colours.begin());
            return answer;
        });
    }

    // A new text box on the page, holding text.
    TextElement* AddBox(BookPage* page, const wxRect& rect, const wxString& text)
    {
        // The box is created against the book's root and handed to the page by AddElement.
        auto* box = new TextElement(Root(), rect.x, rect.y, rect.width, rect.height);
        box->GetTextBlock().SetText(text);
        page->AddElement(box);
        return box;
    }

    TextElement* SpineBox()
    {
        Spine* spine = Root().GetSpine();
        // The spine's first element, if it is a text box; null when there is no spine, it holds no
        // element, or that element is not text.
        return spine && spine->GetElementCount() ? dynamic_cast<TextElement*>(spine->GetElement(0)) : nullptr;
    }

    std::unique_ptr<PointerLock> m_pointer;
    BookDocument m_document;
};
}

TEST_F(TextEntryDialogGuiTest, ShowsTheBoxInItsControls)
{
    TextElement* box = AddBox(Root().GetPage(1), wxRect(100, 100, 1200, 600), "Sommer am Meer");
    box->SetFontByName("DejaVu Sans", 120, 93, 700);
    // Alignment 3 is what the dialog shows as justified, as the checks on the alignment buttons
    // and on the field's alignment below confirm.
    box->GetTextBlock().SetHorizontalAlignment(3);
    box->GetTextBlock().SetLineHeight(150);
    box->SetBorderWidth(24); // 2 mm at 300 dpi
    TextEntryDialog dialog(box, m_style.get(), m_frame, "Text bearbeiten");

    EXPECT_EQ(dialog.GetTitle(), "Text bearbeiten");
    EXPECT_EQ(dialog.GetName(), "textBox");
    EXPECT_EQ(dialog.GetClientSize(), wxSize(960, 700));
    EXPECT_EQ(Field(dialog)->GetValue(), "Sommer am Meer");
    EXPECT_EQ(Field(dialog)->GetName(), "text");
    EXPECT_EQ(dynamic_cast<wxComboBox*>(dialog.FindWindow("comboBox"))->GetValue(), "DejaVu Sans");
    // The font size 120 is in units at 300 dpi; the spin shows it converted by DPIToScreen.
    EXPECT_EQ(Spin(dialog, TextEntryDialog::ID_SIZE)->GetValue(), DPIToScreen(120, 300));
    EXPECT_EQ(Spin(dialog, TextEntryDialog::ID_LINE_SPACING)->GetValue(), 150);
    // A border of 24 at 300 dpi is 24 / 300 × 25.4 = 2.03 mm, shown as 2.
    EXPECT_EQ(Spin(dialog, TextEntryDialog::ID_FRAME_WIDTH)->GetValue(), 2);
    // No background colour: no opacity.
    EXPECT_EQ(Spin(dialog, TextEntryDialog::ID_OPACITY)->GetValue(), 0);
    // Each button group is a run of consecutive ids, and exactly one button in each run is
    // selected.
    for (int id = TextEntryDialog::ID_ALIGN_LEFT; id <= TextEntryDialog::ID_JUSTIFY; ++id)
        EXPECT_EQ(ToolButton(dialog, id)->IsSelected(), id == TextEntryDialog::ID_JUSTIFY) << id;
    for (int id = TextEntryDialog::ID_NORMAL; id <= TextEntryDialog::ID_BOLD_ITALIC; ++id)
        EXPECT_EQ(ToolButton(dialog, id)->IsSelected(), id == TextEntryDialog::ID_BOLD_ITALIC) << id;
    EXPECT_EQ(ToolButton(dialog, TextEntryDialog::ID_JUSTIFY)->GetToolTipText(), "Blocksatz");
    EXPECT_EQ(StyleAt(Field(dialog), 0).GetAlignment(), wxTEXT_ALIGNMENT_JUSTIFIED);

    ShowOnScreen(dialog);
    // IsShownOnScreen is only meaningful once the dialog is on screen, hence ShowOnScreen first.
    for (int id : {TextEntryDialog::ID_OPACITY, TextEntryDialog::ID_FRAME_WIDTH, TextEntryDialog::ID_FRAME_COLOUR})
        EXPECT_TRUE(dialog.FindWindow(id)->IsShownOnScreen()) << id;
    SaveScreenshot(&dialog, "text-entry-dialog.png");
    dialog.Hide();
}

TEST_F(TextEntryDialogGuiTest, OnTheSpineOnlyTheBackgroundColourStays)
{
    TextElement* box = SpineBox();
    ASSERT_TRUE(box);
    box->GetTextBlock().SetText("Urlaub 2026");
    TextEntryDialog dialog(box, m_style.get(), m_frame, "Text bearbeiten");
    ShowOnScreen(dialog);

    // Only the background colour control stays on screen for a spine box; opacity and both frame
    // controls go.
    EXPECT_TRUE(dialog.FindWindow(TextEntryDialog::ID_BACKGROUND_COLOUR)->IsShownOnScreen());
    for (int id : {TextEntryDialog::ID_OPACITY, TextEntryDialog::ID_FRAME_WIDTH, TextEntryDialog::ID_FRAME_COLOUR})
        EXPECT_FALSE(dialog.FindWindow(id)->IsShownOnScreen()) << id;
    // This checks the label's text only; whether the warning shows is told by its colour, as the
    // next test checks.
    EXPECT_EQ(Warning(dialog)->GetLabel(),
              wxString::FromUTF8(
                  "Der angegebene Text passt nicht in die Textbox, bitte verkleinern Sie die Schriftgröße."));
    // The spine is white: its colour counts, at the box's opacity.
    EXPECT_EQ(Spin(dialog, TextEntryDialog::ID_OPACITY)->GetValue(), box->GetOpacity());
}

TEST_F(TextEntryDialogGuiTest, WarningTurnsVisibleWhenTheTextNoLongerFits)
{
    // The two colours must differ, or no check below could tell the warning's states apart.
    const wxColour hidden = FixtureColour("dialogBackground");
    const wxColour shown = FixtureColour("warning");
    ASSERT_NE(hidden, shown);
    // Each change that can make the text overflow is checked at once.
    const struct
    {
        const char* what;
        int id;
        int value;
    } cases[] = {
        {"size", TextEntryDialog::ID_SIZE, 200},
        {"line spacing", TextEntryDialog::ID_LINE_SPACING, 200},
        {"frame width", TextEntryDialog::ID_FRAME_WIDTH, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh box in each case, whose three short lines fit at first, so the warning starts
        // hidden.
        TextElement* box = AddBox(Root().GetPage(1), wxRect(100, 100, 900, 500), "eins\nzwei\ndrei");
        TextEntryDialog dialog(box, m_style.get(), m_frame, "Text bearbeiten");
        EXPECT_EQ(Warning(dialog)->GetForegroundColour(), hidden);
        const int before = Spin(dialog, c.id)->GetValue();
        ChangeSpin(dialog, c.id, c.value);
        EXPECT_EQ(Warning(dialog)->GetForegroundColour(), shown);
        // Restoring the old value hides the warning again. Typing 300 characters then has to
        // reveal it through the typing path.
        ChangeSpin(dialog, c.id, before);
        EXPECT_EQ(Warning(dialog)->GetForegroundColour(), hidden);
        Type(Field(dialog), wxString('x', 300));
        EXPECT_EQ(Warning(dialog)->GetForegroundColour(), shown);
    }
}

TEST_F(TextEntryDialogGuiTest, PreviewShowsTheColoursTheBoxWillHave)
{
    struct Case
    {
        wxColour text;
        wxColour background;
        int opacity;
        wxColour fieldBackground;
        wxColour shownText;
    };
    const wxColour white(255, 255, 255);
    const wxColour red(200, 0, 0);
    // Text too close to white, with no background shown, is drawn as (240, 240, 240): white and
    // 241 both turn into it, while 230 stays. Opacity 0 shows no background even when a colour is
    // set, and 50 shows the colour blended with white.
    const Case cases[] = {
        {white, wxColour(), 0, white, wxColour(240, 240, 240)},  // white on white turns grey
        {wxColour(241, 241, 241), wxColour(), 0, white, wxColour(240, 240, 240)},
        {wxColour(230, 230, 230), wxColour(), 0, white, wxColour(230, 230, 230)},
        {white, red, 100, red, white},                            // on a background white stays
        {red, wxColour(0, 0, 200), 50, BlendColours(white, 50, wxColour(0, 0, 200)), red},
        {red, wxColour(0, 0, 200), 0, white, red},                // opacity 0: no background
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.GetAsString() + " on " + c.background.GetAsString() + wxString::Format(" %d", c.opacity));
        TextElement* box = AddBox(Root().GetPage(1), wxRect(100, 100, 900, 300), "Farbe");
        box->GetTextBlock().SetColour(c.text);
        box->SetBackgroundColour(c.background);
        box->SetOpacity(c.opacity);
        TextEntryDialog dialog(box, m_style.get(), m_frame, "Text bearbeiten");
        EXPECT_EQ(Field(dialog)->GetBackgroundColour(), c.fieldBackground);
        // The field's own background and the character style must both carry the shown background.
        EXPECT_EQ(StyleAt(Field(dialog), 0).GetBackgroundColour(), c.fieldBackground);
        EXPECT_EQ(StyleAt(Field(dialog), 0).GetTextColour(), c.shownText);
    }
}

TEST_F(TextEntryDialogGuiTest, ColourChoicesChangeThePreviewAndACancelChangesNothing)
{
    TextElement* box = AddBox(Root().GetPage(1), wxRect(100, 100, 900, 300), "Farbe");
    TextEntryDialog dialog(box, m_style.get(), m_frame, "Text bearbeiten");
    ShowOnScreen(dialog);
    ASSERT_EQ(Spin(dialog, TextEntryDialog::ID_OPACITY)->GetValue(), 0);
    // An invalid colour is a cancelled choice. As the repeated clicks show, it leaves the current
    // colour as it was.
    std::vector<wxColour> answers = {wxColour(0, 128, 0), wxColour(), wxColour(10, 20, 30), wxColour()};
    std::vector<wxColour> offered;
    SetColourChooser([&](wxWindow* parent, const wxColour& initial) {
        EXPECT_EQ(parent, &dialog);
        offered.push_back(initial);
        const wxColour answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    });

    // A background colour chosen at opacity 0 brings the opacity to 100.
    ClickTool(dialog, TextEntryDialog::ID_BACKGROUND_COLOUR);
    // Choosing a background at opacity 0 raises the opacity to 100, so the new colour is visible
    // at once.
    EXPECT_EQ(Spin(dialog, TextEntryDialog::ID_OPACITY)->GetValue(), 100);
    EXPECT_EQ(Field(dialog)->GetBackgroundColour(), wxColour(0, 128, 0));
    ClickTool(dialog, TextEntryDialog::ID_BACKGROUND_COLOUR);
    EXPECT_EQ(Field(dialog)->GetBackgroundColour(), wxColour(0, 128, 0));
    ChangeSpin(dialog, TextEntryDialog::ID_OPACITY, 40);
    // At opacity 40 the preview shows the green blended with white at 40.
    EXPECT_EQ(Field(dialog)->GetBackgroundColour(), BlendColours(*wxWHITE, 40, wxColour(0, 128, 0)));

    ClickTool(dialog, TextEntryDialog::ID_TEXT_COLOUR);
    EXPECT_EQ(StyleAt(Field(dialog), 2).GetTextColour(), wxColour(10, 20, 30));
    ClickTool(dialog, TextEntryDialog::ID_TEXT_COLOUR);
    EXPECT_EQ(StyleAt(Field(dialog), 2).GetTextColour(), wxColour(10, 20, 30));

    // The chooser starts from the current colour; white for none.
    ASSERT_EQ(offered.size(), 4u);
    EXPECT_EQ(offered[0], *wxWHITE);
    EXPECT_EQ(offered[1], wxColour(0, 128, 0));
    EXPECT_EQ(offered[3], wxColour(10, 20, 30));
}

TEST_F(TextEntryDialogGuiTest, StyleButtonsFollowTheVariantsOfTheFace)
{
    struct Case
    {
        const char* face;
        bool normal, bold, italic, boldItalic;
    };
    const Case cases[] = {
        {"DejaVu Sans", true, true, true, true},
        {"DejaVu Serif", true, true, false, false},
        {"DejaVu Sans Mono", true, false, false, false},
    };
    // One box and one dialog for all faces. The style buttons are enabled only for the variants
    // the chosen face provides.
    TextElement* box = AddBox(Root().GetPage(1), wxRect(100, 100, 900, 300), "Schrift");
    TextEntryDialog dialog(box, m_style.get(), m_frame, "Text bearbeiten");
    ShowOnScreen(dialog);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        ChooseFace(dialog, c.face);
        EXPECT_EQ(ToolButton(dialog, TextEntryDialog::ID_NORMAL)->IsEnabled(), c.normal);
        EXPECT_EQ(ToolButton(dialog, TextEntryDialog::ID_BOLD)->IsEnabled(), c.bold);
        EXPECT_EQ(ToolButton(dialog, TextEntryDialog::ID_ITALIC)->IsEnabled(), c.italic);
        EXPECT_EQ(ToolButton(dialog, TextEntryDialog::ID_BOLD_ITALIC)->IsEnabled(), c.boldItalic);
        EXPECT_EQ(StyleAt(Field(dialog), 0).GetFontFaceName(), c.face);
    }
    ChooseFace(dialog, "DejaVu Sans");
    // Bold must leave the style upright and deselect Normal; centring must deselect left
    // alignment.
    ClickTool(dialog, TextEntryDialog::ID_BOLD);
    ClickTool(dialog, TextEntryDialog::ID_ALIGN_CENTRE);
    const wxRichTextAttr style = StyleAt(Field(dialog), 0);
    EXPECT_EQ(style.GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(style.GetFontStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_EQ(style.GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_FALSE(ToolButton(dialog, TextEntryDialog::ID_NORMAL)->IsSelected());
    EXPECT_FALSE(ToolButton(dialog, TextEntryDialog::ID_ALIGN_LEFT)->IsSelected());
}

TEST_F(TextEntryDialogGuiTest, SpellingTimerFiresOnceAfterTheLastChange)
{
    // Spelling is turned back on here, because the fixture turns it off for most tests.
    TextEntryDialog::SetSpellingOn(true);
    TextElement* box = AddBox(Root().GetPage(1), wxRect(100, 100, 1500, 600), "");
    TextEntryDialog dialog(box, m_style.get(), m_frame, "Text bearbeiten");
    int fired = 0;
    dialog.Bind(
        wxEVT_TIMER,
        [&](wxTimerEvent& event) {
            ++fired;
            event.Skip();
        },
        TextEntryDialog::ID_SPELLING_TIMER);

    wxRichTextCtrl* field = Field(dialog);
    wxStopWatch sinceLastChange;
    // Each part is followed by only 200 ms, so the check, which waits for a pause in changes,
    // never fires during the typing.
    for (const char* part : {"Hallo ", "Fotobuhc ", "und ", "Welt"}) {
        Type(field, part);
        sinceLastChange.Start();
        Pump(200);
        EXPECT_EQ(fired, 0) << part;
    }
    EXPECT_EQ(field->GetValue(), "Hallo Fotobuhc und Welt");
    EXPECT_TRUE(Underlined(field).empty());

    ASSERT_TRUE(WaitForEvents([&] { return fired > 0; }, 5000));
    // The check fires at least a second after the last change, and it marks only the misspelled
    // word at 6 to 14.
    EXPECT_GE(sinceLastChange.Time(), 1000);
    EXPECT_EQ(Underlined(field), (std::vector<Range>{{6, 14}}));
    // Underlining is the program's own change: it starts no further check.
    Pump(1500);
    EXPECT_EQ(fired, 1);
}

TEST_F(TextEntryDialogGuiTest, SwitchRemovesAllMarksAndStaysOffForTheNextDialog)
{
    TextEntryDialog::SetSpellingOn(true);
    // The accented letter stands decomposed in the field: the marks still
    // cover whole words.
    const wxString text = wxString::FromUTF8("Fotobuhc im Cafe\xCC\x81 Kalendar");
    TextElement* box = AddBox(Root().GetPage(1), wxRect(100, 100, 1500, 600), text);
    {
        TextEntryDialog dialog(box, m_style.get(), m_frame, "Text bearbeiten");
        auto* check = dynamic_cast<wxCheckBox*>(dialog.FindWindow(TextEntryDialog::ID_SPELLING));
        EXPECT_EQ(check->GetName(), "check");
        EXPECT_TRUE(check->GetValue());
        ClickSpellingSwitch(dialog);
        // Off and on again: the marks come back at once, without waiting for the timer, since no
        // pump runs before the check.
        ClickSpellingSwitch(dialog);
        EXPECT_EQ(Underlined(Field(dialog)), (std::vector<Range>{{0, 8}, {18, 26}}));
        ClickSpellingSwitch(dialog);
        EXPECT_TRUE(Underlined(Field(dialog)).empty());
        // The switch is a static setting, so it stays off for the next dialog made after this one.
        EXPECT_FALSE(TextEntryDialog::IsSpellingOn());
    }
    TextEntryDialog next(box, m_style.get(), m_frame, "Text bearbeiten");
    EXPECT_FALSE(dynamic_cast<wxCheckBox*>(next.FindWindow(TextEntryDialog::ID_SPELLING))->GetValue());
    // Typing while the switch is off starts no spelling check.
    Type(Field(next), " Fehlr");
    // 1300 ms is past the check's delay, yet nothing is marked while the switch is off.
    Pump(1300);
    EXPECT_TRUE(Underlined(Field(next)).empty());
}

TEST_F(TextEntryDialogGuiTest, OkCorrectsTheTextWordByWord)
{
    TextEntryDialog::SetSpellingOn(true);
    TextElement* box = AddBox(Root().GetPage(1), wxRect(100, 100, 1500, 600), "Ein Fotobuhc mit Kalendar.");
    TextEntryDialog dialog(box, m_style.get(), m_frame, "Text bearbeiten");

    // Cancelling in the spelling dialog keeps the text dialog open, its text untouched.
    {
        DialogAnswers cancelled;
        cancelled.Answer(wxID_CANCEL);
        // The spelling dialog is answered with cancel, so Validate fails and the text stays as it
        // was.
        EXPECT_FALSE(dialog.Validate());
        EXPECT_EQ(Field(dialog)->GetValue(), "Ein Fotobuhc mit Kalendar.");
    }

    DialogAnswers answers;
    std::vector<wxString> asked;
    const auto replaceWith = [&](const wxString& word) {
        // Records the word the spelling dialog offers, puts in the replacement and answers
        // ID_REPLACE. The words are asked in text order.
        return [&asked, word](wxDialog& shown) {
            auto* spelling = dynamic_cast<SpellingDialog*>(&shown);
            EXPECT_TRUE(spelling);
            if (!spelling)
                return static_cast<int>(wxID_CANCEL);
            asked.push_back(spelling->GetReplacement());
            spelling->SetWord(word);
            return static_cast<int>(SpellingDialog::ID_REPLACE);
        };
    };
    answers.AnswerShown(replaceWith("Fotobuch")).AnswerShown(replaceWith("Kalender"));
    EXPECT_TRUE(dialog.Validate());
    EXPECT_EQ(asked, (std::vector<wxString>{"Fotobuhc", "Kalendar"}));
    EXPECT_EQ(Field(dialog)->GetValue(), "Ein Fotobuch mit Kalender.");
    // After both replacements, no marks remain in the field.
    EXPECT_TRUE(Underlined(Field(dialog)).empty());
}

TEST_F(TextEntryDialogGuiTest, OnTheSpineTextThatDoesNotFitIsRefused)
{
    TextElement* box = SpineBox();
    ASSERT_TRUE(box);
    box->GetTextBlock().SetText("Urlaub");
    // At this size the short spine text fits, as the ASSERT on IsQualityOk checks.
    box->SetFontByName("DejaVu Sans", 30, 90, 400);
    ASSERT_TRUE(box->IsQualityOk());
    TextEntryDialog dialog(box, m_style.get(), m_frame, "Text bearbeiten");
    EXPECT_TRUE(dialog.Validate());
    Type(Field(dialog), wxString(" Sommer am Meer ") + wxString('x', 300));
    EXPECT_EQ(Warning(dialog)->GetForegroundColour(), FixtureColour("warning"));
    {
        DialogAnswers answers;
        answers.Answer(wxID_OK);
        // Even with the question answered OK, spine text that overflows is refused, and the box
        // keeps its text.
        EXPECT_FALSE(dialog.Validate());
    }
    EXPECT_EQ(box->GetText(), "Urlaub");
}

TEST_F(TextEntryDialogGuiTest, OkGivesOneUndoStepThatTheSavedBookKeeps)
{
    BookPage* page = Root().GetPage(1);
    TextElement* box = AddBox(page, wxRect(100, 100, 1800, 900), "Alt");
    // The book's serialised form is the yardstick: the dialog alone, undo and redo are each
    // compared against it.
    const std::string before = Write(TheBook());
    AnswerColours({wxColour(200, 30, 40), wxColour(250, 240, 200), wxColour(0, 0, 90)});
    TextEntryDialog dialog(box, m_style.get(), m_frame, "Text bearbeiten");
    RunToOk(dialog, [&] {
        Type(Field(dialog), " und neu");
        ChooseFace(dialog, "DejaVu Serif");
        ChangeSpin(dialog, TextEntryDialog::ID_SIZE, 30);
        ChangeSpin(dialog, TextEntryDialog::ID_LINE_SPACING, 120);
        ClickTool(dialog, TextEntryDialog::ID_BOLD);
        ClickTool(dialog, TextEntryDialog::ID_ALIGN_RIGHT);
        ClickTool(dialog, TextEntryDialog::ID_TEXT_COLOUR);
        ClickTool(dialog, TextEntryDialog::ID_BACKGROUND_COLOUR);
        ChangeSpin(dialog, TextEntryDialog::ID_OPACITY, 60);
        ClickTool(dialog, TextEntryDialog::ID_FRAME_COLOUR);
        ChangeSpin(dialog, TextEntryDialog::ID_FRAME_WIDTH, 3);
    });
    // The dialog itself changes nothing.
    EXPECT_EQ(Write(TheBook()), before);

    Command* command = dialog.CreateCommand(m_document);
    ASSERT_TRUE(command);
    // Every change made in the dialog ends up in this one command, and a single undo takes it all
    // back.
    EXPECT_EQ(command->GetName(), "Eigenschaften ändern");
    ASSERT_TRUE(History().Submit(command));
    const std::string after = Write(TheBook());
    HeldBook read = Read(after);
    ASSERT_TRUE(read);
    const auto* saved = dynamic_cast<TextElement*>(read->GetRoot().GetPage(1)->GetElement(page->IndexOf(box)));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GetText(), "Alt und neu");
    EXPECT_EQ(MapFontFace(saved->GetFont().GetFaceName()), "DejaVu Serif");
    // The size 30 entered on screen is stored in units at 300 dpi.
    EXPECT_EQ(saved->GetFont().GetPointSize(), ScreenToDPI(30, 300));
    EXPECT_EQ(saved->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(saved->GetFont().GetStyle(), wxFONTSTYLE_NORMAL);
    // Right alignment is stored as 1.
    EXPECT_EQ(saved->GetTextBlock().GetHorizontalAlignment(), 1);
    EXPECT_EQ(saved->GetTextBlock().GetColour(), wxColour(200, 30, 40));
    EXPECT_EQ(saved->GetTextBlock().GetLineHeight(), 120);
    EXPECT_EQ(saved->GetBackgroundColour(), wxColour(250, 240, 200));
    EXPECT_EQ(saved->GetOpacity(), 60);
    // 3 mm at 300 dpi: 3 × 300 / 25.4 = 35.43, stored as 35.
    EXPECT_EQ(saved->GetBorderWidth(), MulDivRound(3, 300, 25.4));
    EXPECT_EQ(saved->GetBorderColour(), wxColour(0, 0, 90));
    EXPECT_EQ(saved->GetRect(), wxRect(100, 100, 1800, 900));

    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(Write(TheBook()), before);
    ASSERT_TRUE(History().Redo());
    EXPECT_EQ(Write(TheBook()), after);
}

TEST_F(TextEntryDialogGuiTest, ColourOnTheSpineBecomesTheSpinesBackground)
{
    TextElement* box = SpineBox();
    ASSERT_TRUE(box);
    box->GetTextBlock().SetText("Urlaub");
    box->SetFontByName("DejaVu Sans", 30, 90, 400);
    Spine* spine = Root().GetSpine();
    FacingPages* cover = spine->GetOwnerSpread();
    ASSERT_TRUE(cover);
    // A cover with a common background and a picture on the spine: choosing a colour for the
    // spine's text has to undo both.
    cover->SetCommonBackground(true);
    const HeldPicture picture(Picture(wxSize(40, 400)));
    ASSERT_TRUE(spine->SetBackgroundImage(picture.get()));
    AnswerColours({wxColour(10, 90, 30)});

    TextEntryDialog dialog(box, m_style.get(), m_frame, "Text bearbeiten");
    // A picture on the spine: no colour yet, so no opacity.
    EXPECT_EQ(Spin(dialog, TextEntryDialog::ID_OPACITY)->GetValue(), 0);
    RunToOk(dialog, [&] { ClickTool(dialog, TextEntryDialog::ID_BACKGROUND_COLOUR); });
    Command* command = dialog.CreateCommand(m_document);
    ASSERT_TRUE(dynamic_cast<CompoundCommand*>(command));
    EXPECT_EQ(command->GetName(), wxString::FromUTF8("Buchrücken ändern"));
    // The four steps change the spine, its background picture and the cover's common background;
    // the count alone is checked.
    EXPECT_EQ(static_cast<CompoundCommand*>(command)->GetCount(), 4u);
    ASSERT_TRUE(History().Submit(command));

    EXPECT_TRUE(spine->GetBackgroundElement().IsEmpty());
    HeldBook read = Read(Write(TheBook()));
    ASSERT_TRUE(read);
    Spine* savedSpine = read->GetRoot().GetSpine();
    ASSERT_TRUE(savedSpine);
    EXPECT_EQ(savedSpine->GetBackgroundColour(), wxColour(10, 90, 30));
    EXPECT_TRUE(savedSpine->GetBackgroundElement().IsEmpty());
    EXPECT_FALSE(savedSpine->GetOwnerSpread()->HasCommonBackground());
    const auto* savedText = dynamic_cast<TextElement*>(savedSpine->GetElement(0));
    ASSERT_TRUE(savedText);
    EXPECT_EQ(savedText->GetText(), "Urlaub");
    // The box keeps its own (absent) background: the colour is the spine's.
    EXPECT_FALSE(savedText->GetBackgroundColour().IsOk());

    ASSERT_TRUE(History().Undo());
    EXPECT_FALSE(spine->GetBackgroundElement().IsEmpty());
    // Undo brings back both the spine's picture and the cover's common background.
    EXPECT_TRUE(cover->HasCommonBackground());
}

// A text that does not fit asks whether the box should grow. It grows to
// what the text needs, never smaller than it was, and stays inside its page,
// or inside the spread when the spread shows two pages.
TEST_F(TextEntryDialogGuiTest, SizeQuestionGrowsTheBoxWithinItsLimits)
{
    FacingPages* spread = Root().GetSpread(1);
    ASSERT_EQ(spread->GetPageCount(), 2);
    const wxSize page = spread->GetLeftPage()->GetSize();
    wxString words;
    for (int i = 0; i < 12; ++i)
        words += "Wort ";
    wxString flood;
    for (int i = 0; i < 40; ++i)
        flood += words;
    // The 600-wide box starts 580 before the left page's right edge, so it reaches 20 past it. On
    // the left page it may grow into the right page; on the right page it is held to the page.
    const wxRect overhanging(page.x - 580, 500, 600, 200);
    const struct
    {
        const char* what;
        bool left;
        wxRect box;
        // A reference to words or flood, both of which outlive the case array.
        const wxString& text;
        int answer;
    } cases[] = {
        {"left page, no", true, overhanging, words, wxID_NO},
        {"left page, yes", true, overhanging, words, wxID_YES},
        {"right page, yes", false, overhanging, words, wxID_YES},
        {"right page, flooded", false, wxRect(100, 3000, 600, 200), flood, wxID_YES},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BookPage* onPage = c.left ? spread->GetLeftPage() : spread->GetRightPage();
        TextElement* box = AddBox(onPage, c.box, "");
        TextEntryDialog dialog(box, m_style.get(), m_frame, "Text bearbeiten");
        // ChangeValue sets the text without events. The size question is asked only by
        // CreateCommand, and the DialogAnswers answer it.
        Field(dialog)->ChangeValue(c.text);
        DialogAnswers answers;
        answers.Answer(c.answer);
        ASSERT_TRUE(History().Submit(dialog.CreateCommand(m_document)));
        EXPECT_EQ(box->GetText(), c.text);
        const wxRect grown = box->GetRect();
        if (c.answer == wxID_NO) {
            EXPECT_EQ(grown, c.box);
            continue;
        }
        EXPECT_GE(grown.width, c.box.width);
        // Width may reach two pages on the left page, because the spread goes on to the right, and
        // one page on the right page.
        EXPECT_LE(grown.width, c.left ? 2 * page.x : page.x);
        EXPECT_GT(grown.height, c.box.height);
        EXPECT_LE(grown.height, page.y);
        EXPECT_LE(grown.GetBottom() + 1, page.y);
        // flood is 40 × 60 = 2400 characters against 60 for words, more than the page holds: the
        // box takes the page's full height from y 0.
        if (c.text.length() > words.length()) {
            // More text than the page holds: as high as the page.
            EXPECT_EQ(grown.height, page.y);
            EXPECT_EQ(grown.y, 0);
        } else {
            EXPECT_TRUE(box->IsQualityOk());
            EXPECT_EQ(grown.y, c.box.y);
        }
        if (c.left)
            EXPECT_EQ(grown.x, c.box.x); // the spread goes on to the right
        else
            EXPECT_EQ(grown.GetRight() + 1, std::min(page.x, c.box.x + grown.width));
    }
}
