// The text dialog on boxes of the demo tenant's hard-cover book: its controls
// and layout, the preview, the fit warning, the spelling marks with their
// one-shot timer and switch, the correction on OK, and the command it builds.
#include "dialogs/TextEntryDialog.h"

#include "book/DemoProducts.h"
#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/elements/TextElement.h"
#include "controls/CustomButton1.h"
#include "controls/CustomSpinCtrl.h"
#include "dialogs/SpellingDialog.h"
#include "editor/ColourChooser.h"
#include "render/ColourFunctions.h"
#include "render/FontRegistry.h"

#include "support/windows/DialogAnswers.h"
#include "support/windows/FixtureResources.h"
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

#include <utility>
#include <vector>

namespace {

using Range = std::pair<long, long>;

wxRichTextCtrl* Field(wxWindow& dialog)
{
    return wxDynamicCast(dialog.FindWindow(TextEntryDialog::ID_TEXT), wxRichTextCtrl);
}

CustomSpinCtrl* Spin(wxWindow& dialog, int id)
{
    return wxDynamicCast(dialog.FindWindow(id), CustomSpinCtrl);
}

CustomButton1* ToolButton(wxWindow& dialog, int id)
{
    return wxDynamicCast(dialog.FindWindow(id), CustomButton1);
}

// The warning line: the one text that starts "Der".
wxStaticText* Warning(wxWindow& dialog)
{
    wxWindowList windows = dialog.GetChildren();
    for (auto it = windows.begin(); it != windows.end(); ++it) {
        auto* text = wxDynamicCast(*it, wxStaticText);
        if (text && text->GetLabel().StartsWith("Der "))
            return text;
        for (wxWindow* child : (*it)->GetChildren())
            windows.push_back(child);
    }
    return nullptr;
}

// Shows the dialog (modeless), as clicks need it on screen.
void ShowOnScreen(wxDialog& dialog)
{
    dialog.Show();
    WaitForEvents([&] { return dialog.IsShownOnScreen(); }, 5000);
}

// The value typed into the spin control: its text changes, which the
// control reports.
void ChangeSpin(wxWindow& dialog, int id, int value)
{
    CustomSpinCtrl* spin = Spin(dialog, id);
    spin->SetValueWithoutEvent(value);
    wxCommandEvent typed(wxEVT_TEXT, id);
    typed.SetEventObject(spin);
    typed.SetString(wxString::Format("%d", value));
    spin->ProcessWindowEvent(typed);
}

void ChooseFace(wxWindow& dialog, const wxString& face)
{
    auto* list = wxDynamicCast(dialog.FindWindow(TextEntryDialog::ID_FACE), wxComboBox);
    ASSERT_TRUE(list->SetStringSelection(face)) << face;
    wxCommandEvent event(wxEVT_COMBOBOX, TextEntryDialog::ID_FACE);
    event.SetEventObject(list);
    list->ProcessWindowEvent(event);
}

void ClickTool(wxWindow& dialog, int id)
{
    SendClick(dialog.FindWindow(id), wxPoint(5, 5));
}

void ClickSpellingSwitch(wxWindow& dialog)
{
    auto* box = wxDynamicCast(dialog.FindWindow(TextEntryDialog::ID_SPELLING), wxCheckBox);
    box->SetValue(!box->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, TextEntryDialog::ID_SPELLING);
    event.SetEventObject(box);
    event.SetInt(box->GetValue());
    box->ProcessWindowEvent(event);
}

// Types the text key by key at the end of the field.
void Type(wxRichTextCtrl* field, const wxString& text)
{
    field->SetInsertionPointEnd();
    for (wxUniChar c : text)
        SendKeyEvent(field, wxEVT_CHAR, static_cast<int>(c.GetValue()));
}

// Lets the event loop run for the time.
void Pump(long milliseconds)
{
    wxStopWatch watch;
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
    for (long position = 0; position < static_cast<long>(text.length()); ++position) {
        if (!StyleAt(field, position).GetFontUnderlined())
            continue;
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
        DemoProductsTestOn<StyledFrameTest>::SetUp();
        if (HasFatalFailure())
            return;
        // 60 pages give the spine room for a line of text.
        m_book = Make("A4-hoch", "hard", 60);
        ASSERT_TRUE(m_book);
        // Most tests are not about spelling: OK would ask about each word.
        TextEntryDialog::SetSpellingOn(false);
    }

    void TearDown() override
    {
        TextEntryDialog::SetSpellingOn(true);
        SetColourChooser(nullptr);
        DemoProductsTestOn<StyledFrameTest>::TearDown();
    }

    BookRoot& Root() { return m_book->GetRoot(); }

    // A new text box on the page, holding text.
    TextElement* AddBox(BookPage* page, const wxRect& rect, const wxString& text)
    {
        auto* box = new TextElement(Root(), rect.x, rect.y, rect.width, rect.height);
        box->GetTextBlock().SetText(text);
        page->AddElement(box);
        return box;
    }

    TextElement* SpineBox()
    {
        Spine* spine = Root().GetSpine();
        return spine && spine->GetElementCount() ? wxDynamicCast(spine->GetElement(0), TextElement) : nullptr;
    }

    HeldBook m_book;
};
}

TEST_F(TextEntryDialogGuiTest, ShowsTheBoxInItsControls)
{
    TextElement* box = AddBox(Root().GetPage(1), wxRect(100, 100, 1200, 600), "Sommer am Meer");
    box->SetFontByName("DejaVu Sans", 120, 93, 700);
    box->GetTextBlock().SetHorizontalAlignment(3);
    box->GetTextBlock().SetLineHeight(150);
    box->SetBorderWidth(24); // 2 mm at 300 dpi
    TextEntryDialog dialog(box, m_style.get(), m_frame, "Text bearbeiten");

    EXPECT_EQ(dialog.GetTitle(), "Text bearbeiten");
    EXPECT_EQ(dialog.GetName(), "textBox");
    EXPECT_EQ(dialog.GetClientSize(), wxSize(960, 700));
    EXPECT_EQ(Field(dialog)->GetValue(), "Sommer am Meer");
    EXPECT_EQ(Field(dialog)->GetName(), "text");
    EXPECT_EQ(wxDynamicCast(dialog.FindWindow("comboBox"), wxComboBox)->GetValue(), "DejaVu Sans");
    EXPECT_EQ(Spin(dialog, TextEntryDialog::ID_SIZE)->GetValue(), DPIToScreen(120, 300));
    EXPECT_EQ(Spin(dialog, TextEntryDialog::ID_LINE_SPACING)->GetValue(), 150);
    EXPECT_EQ(Spin(dialog, TextEntryDialog::ID_FRAME_WIDTH)->GetValue(), 2);
    // No background colour: no opacity.
    EXPECT_EQ(Spin(dialog, TextEntryDialog::ID_OPACITY)->GetValue(), 0);
    for (int id = TextEntryDialog::ID_ALIGN_LEFT; id <= TextEntryDialog::ID_JUSTIFY; ++id)
        EXPECT_EQ(ToolButton(dialog, id)->IsSelected(), id == TextEntryDialog::ID_JUSTIFY) << id;
    for (int id = TextEntryDialog::ID_NORMAL; id <= TextEntryDialog::ID_BOLD_ITALIC; ++id)
        EXPECT_EQ(ToolButton(dialog, id)->IsSelected(), id == TextEntryDialog::ID_BOLD_ITALIC) << id;
    EXPECT_EQ(ToolButton(dialog, TextEntryDialog::ID_JUSTIFY)->GetToolTipText(), "Blocksatz");
    EXPECT_EQ(StyleAt(Field(dialog), 0).GetAlignment(), wxTEXT_ALIGNMENT_JUSTIFIED);

    ShowOnScreen(dialog);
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

    EXPECT_TRUE(dialog.FindWindow(TextEntryDialog::ID_BACKGROUND_COLOUR)->IsShownOnScreen());
    for (int id : {TextEntryDialog::ID_OPACITY, TextEntryDialog::ID_FRAME_WIDTH, TextEntryDialog::ID_FRAME_COLOUR})
        EXPECT_FALSE(dialog.FindWindow(id)->IsShownOnScreen()) << id;
    EXPECT_EQ(Warning(dialog)->GetLabel(),
              wxString::FromUTF8(
                  "Der angegebene Text passt nicht in die Textbox, bitte verkleinern Sie die Schriftgröße."));
    // The spine is white: its colour counts, at the box's opacity.
    EXPECT_EQ(Spin(dialog, TextEntryDialog::ID_OPACITY)->GetValue(), box->GetOpacity());
}

TEST_F(TextEntryDialogGuiTest, WarningTurnsVisibleWhenTheTextNoLongerFits)
{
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
        TextElement* box = AddBox(Root().GetPage(1), wxRect(100, 100, 900, 500), "eins\nzwei\ndrei");
        TextEntryDialog dialog(box, m_style.get(), m_frame, "Text bearbeiten");
        EXPECT_EQ(Warning(dialog)->GetForegroundColour(), hidden);
        const int before = Spin(dialog, c.id)->GetValue();
        ChangeSpin(dialog, c.id, c.value);
        EXPECT_EQ(Warning(dialog)->GetForegroundColour(), shown);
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
    EXPECT_EQ(Spin(dialog, TextEntryDialog::ID_OPACITY)->GetValue(), 100);
    EXPECT_EQ(Field(dialog)->GetBackgroundColour(), wxColour(0, 128, 0));
    ClickTool(dialog, TextEntryDialog::ID_BACKGROUND_COLOUR);
    EXPECT_EQ(Field(dialog)->GetBackgroundColour(), wxColour(0, 128, 0));
    ChangeSpin(dialog, TextEntryDialog::ID_OPACITY, 40);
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
    for (const char* part : {"Hallo ", "Fotobuhc ", "und ", "Welt"}) {
        Type(field, part);
        sinceLastChange.Start();
        Pump(200);
        EXPECT_EQ(fired, 0) << part;
    }
    EXPECT_EQ(field->GetValue(), "Hallo Fotobuhc und Welt");
    EXPECT_TRUE(Underlined(field).empty());

    ASSERT_TRUE(WaitForEvents([&] { return fired > 0; }, 5000));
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
        auto* check = wxDynamicCast(dialog.FindWindow(TextEntryDialog::ID_SPELLING), wxCheckBox);
        EXPECT_EQ(check->GetName(), "check");
        EXPECT_TRUE(check->GetValue());
        ClickSpellingSwitch(dialog);
        ClickSpellingSwitch(dialog);
        EXPECT_EQ(Underlined(Field(dialog)), (std::vector<Range>{{0, 8}, {18, 26}}));
        ClickSpellingSwitch(dialog);
        EXPECT_TRUE(Underlined(Field(dialog)).empty());
        EXPECT_FALSE(TextEntryDialog::IsSpellingOn());
    }
    TextEntryDialog next(box, m_style.get(), m_frame, "Text bearbeiten");
    EXPECT_FALSE(wxDynamicCast(next.FindWindow(TextEntryDialog::ID_SPELLING), wxCheckBox)->GetValue());
    // Typing while the switch is off starts no spelling check.
    Type(Field(next), " Fehlr");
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
        EXPECT_FALSE(dialog.Validate());
        EXPECT_EQ(Field(dialog)->GetValue(), "Ein Fotobuhc mit Kalendar.");
    }

    DialogAnswers answers;
    std::vector<wxString> asked;
    const auto replaceWith = [&](const wxString& word) {
        return [&asked, word](wxDialog& shown) {
            auto* spelling = wxDynamicCast(&shown, SpellingDialog);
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
    EXPECT_TRUE(Underlined(Field(dialog)).empty());
}

TEST_F(TextEntryDialogGuiTest, OnTheSpineTextThatDoesNotFitIsRefused)
{
    TextElement* box = SpineBox();
    ASSERT_TRUE(box);
    box->GetTextBlock().SetText("Urlaub");
    box->SetFontByName("DejaVu Sans", 30, 90, 400);
    ASSERT_TRUE(box->IsQualityOk());
    TextEntryDialog dialog(box, m_style.get(), m_frame, "Text bearbeiten");
    EXPECT_TRUE(dialog.Validate());
    Type(Field(dialog), wxString(" Sommer am Meer ") + wxString('x', 300));
    EXPECT_EQ(Warning(dialog)->GetForegroundColour(), FixtureColour("warning"));
    {
        DialogAnswers answers;
        answers.Answer(wxID_OK);
        EXPECT_FALSE(dialog.Validate());
    }
    EXPECT_EQ(box->GetText(), "Urlaub");
}
