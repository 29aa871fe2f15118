// The spelling dialog's controls and answers, and the interactive correction
// walking a text through it with the user's answers.
#include "dialogs/InteractiveWordCorrection.h"
#include "dialogs/SpellingDialog.h"

#include "controls/CustomTextCtrl.h"
#include "platform/SpellChecker.h"

#include "support/StringArray.h"
#include "support/windows/DialogAnswers.h"
#include "support/windows/Screenshot.h"
#include "support/windows/StyledFrameTest.h"
#include "support/windows/WindowEvents.h"

#include <gtest/gtest.h>
#include <wx/listbox.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {
// Offset between a button's reported id and the id of the visible window that is clicked.
const int kVisibleButtonOffset = 11000;

CustomTextCtrl* WordField(wxWindow& dialog)
{
    // Null if no window has ID_WORD or it is not a CustomTextCtrl; only the first test asserts
    // this before use.
    return dynamic_cast<CustomTextCtrl*>(dialog.FindWindow(SpellingDialog::ID_WORD));
}

wxListBox* SuggestionList(wxWindow& dialog)
{
    return dynamic_cast<wxListBox*>(dialog.FindWindow(SpellingDialog::ID_SUGGESTIONS));
}

// Copies the list's strings into a vector so EXPECT_EQ can compare them and print any difference.
std::vector<wxString> Entries(wxWindow& dialog)
{
    std::vector<wxString> entries;
    for (const wxString& entry : SuggestionList(dialog)->GetStrings())
        entries.push_back(entry);
    return entries;
}

void ClickButton(wxWindow& dialog, int id)
{
    SendClick(dialog.FindWindow(id + kVisibleButtonOffset), wxPoint(5, 5));
}

// Picks the suggestion as a click on the list does; a double click also
// reports the activation.
void PickSuggestion(wxWindow& dialog, int index, bool doubleClick)
{
    wxListBox* list = SuggestionList(dialog);
    // SetSelection raises no event by itself, so the list events are sent by hand below.
    list->SetSelection(index);
    for (wxEventType type : {wxEVT_LISTBOX, wxEVT_LISTBOX_DCLICK}) {
        // The selection event always goes first; the double-click event follows only when asked
        // for.
        if (type == wxEVT_LISTBOX_DCLICK && !doubleClick)
            break;
        wxCommandEvent event(type, list->GetId());
        event.SetEventObject(list);
        event.SetInt(index);
        list->GetEventHandler()->ProcessEvent(event);
    }
}

// Rejects the words in its map and proposes their suggestions.
class FakeChecker : public SpellChecker
{
public:
    explicit FakeChecker(std::map<wxString, wxArrayString> rejected) : m_rejected(std::move(rejected)) {}
    // Every word not in the map counts as correct.
    bool IsCorrect(const wxString& word) override { return m_rejected.count(word) == 0; }
    // at() throws std::out_of_range for a word not in the map, so only rejected words may be asked
    // about; "Xyzzy" is rejected with no suggestions.
    wxArrayString GetSuggestions(const wxString& word) override { return m_rejected.at(word); }

private:
    std::map<wxString, wxArrayString> m_rejected;
};

class SpellingDialogGuiTest : public StyledFrameTest
{
};
}

TEST_F(SpellingDialogGuiTest, HasItsControlsInTheirPlaces)
{
    SpellingDialog dialog(m_style.get(), m_frame, "Rechtschreibung");
    EXPECT_EQ(dialog.GetName(), "textBox");
    EXPECT_EQ(dialog.GetTitle(), "Rechtschreibung");
    EXPECT_TRUE(dialog.HasFlag(wxCLIP_CHILDREN));
    EXPECT_FALSE(dialog.HasFlag(wxRESIZE_BORDER));
    ASSERT_NE(WordField(dialog), nullptr);
    ASSERT_NE(SuggestionList(dialog), nullptr);
    EXPECT_EQ(WordField(dialog)->GetName(), "CustomTextCtrl");
    EXPECT_EQ(SuggestionList(dialog)->GetName(), "listBox");
    EXPECT_FALSE(SuggestionList(dialog)->HasMultipleSelection());

    const wxRect field = WordField(dialog)->GetRect();
    const wxRect list = SuggestionList(dialog)->GetRect();
    // The field sits 4 pixels from the top left, and the list starts 4 pixels below the field's
    // last row.
    EXPECT_EQ(field.GetPosition(), wxPoint(4, 4));
    EXPECT_EQ(list.GetLeft(), field.GetLeft());
    EXPECT_EQ(list.GetTop(), field.GetBottom() + 1 + 4);

    const struct
    {
        int id;
        const char* label;
    } buttons[] = {{6002, "Ersetzen"},
                   {6003, "Überspringen"},
                   {6004, "Alle ersetzen"},
                   {6005, "Alle überspringen"},
                   {wxID_CANCEL, "Abbrechen"}};
    // Buttons are stacked in this order from y 4, each starting 4 pixels below the one before: a
    // button at top 4 and height 30 puts the next at 38.
    int top = 4;
    for (const auto& expected : buttons) {
        SCOPED_TRACE(expected.label);
        wxWindow* button = dialog.FindWindow(expected.id + kVisibleButtonOffset);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetLabel(), wxString::FromUTF8(expected.label));
        const wxRect rect = button->GetRect();
        EXPECT_GE(rect.GetWidth(), 120);
        EXPECT_EQ(rect.GetTop(), top);
        // Each button starts 4 pixels right of the field and ends 4 pixels from the dialog's right
        // edge.
        EXPECT_EQ(rect.GetLeft(), field.GetRight() + 1 + 4);
        EXPECT_EQ(rect.GetRight() + 1 + 4, dialog.GetClientSize().GetWidth());
        top = rect.GetBottom() + 1 + 4;
    }
}

TEST_F(SpellingDialogGuiTest, ShowsTheWordAndItsSuggestionsWithNoneSelected)
{
    SpellingDialog dialog(m_style.get(), m_frame, "Rechtschreibung");
    dialog.SetWord("Helo");
    dialog.SetSuggestions(StringArray({"Hello", "Halo", "Held"}));
    EXPECT_EQ(WordField(dialog)->GetValue(), "Helo");
    // Until a suggestion is picked, the replacement is the word shown in the field.
    EXPECT_EQ(dialog.GetReplacement(), "Helo");
    EXPECT_EQ(Entries(dialog), (std::vector<wxString>{"Hello", "Halo", "Held"}));
    EXPECT_EQ(SuggestionList(dialog)->GetSelection(), wxNOT_FOUND);

    PickSuggestion(dialog, 1, false);
    EXPECT_EQ(dialog.GetReplacement(), "Halo");

    // The next word replaces the last one's suggestions; none leaves the list empty.
    dialog.SetWord("Xyzzy");
    dialog.SetSuggestions(wxArrayString());
    // A new word resets the replacement to itself, even after a pick.
    EXPECT_EQ(dialog.GetReplacement(), "Xyzzy");
    EXPECT_TRUE(Entries(dialog).empty());
}

TEST_F(SpellingDialogGuiTest, EachButtonEndsTheDialogWithItsCode)
{
    SpellingDialog dialog(m_style.get(), m_frame, "Rechtschreibung");
    // The same dialog is shown once per button; int(wxID_CANCEL) gives the list a single element
    // type.
    for (int id : {6002, 6003, 6004, 6005, int(wxID_CANCEL)}) {
        SCOPED_TRACE(id);
        DialogAnswers answers;
        answers.AnswerShown([id](wxDialog& shown) {
            ClickButton(shown, id);
            return int(wxID_NONE);
        });
        EXPECT_EQ(dialog.ShowModal(), id);
    }
}

TEST_F(SpellingDialogGuiTest, DoubleClickedSuggestionReplaces)
{
    SpellingDialog dialog(m_style.get(), m_frame, "Rechtschreibung");
    dialog.SetWord("Helo");
    dialog.SetSuggestions(StringArray({"Hello", "Halo"}));
    DialogAnswers answers;
    answers.AnswerShown([](wxDialog& shown) {
        PickSuggestion(shown, 1, true);
        return int(wxID_NONE);
    });
    // A double click ends the dialog as if Ersetzen had been pressed, with the picked suggestion
    // as replacement.
    EXPECT_EQ(dialog.ShowModal(), SpellingDialog::ID_REPLACE);
    EXPECT_EQ(dialog.GetReplacement(), "Halo");
}

TEST_F(SpellingDialogGuiTest, InteractiveCorrectionTurnsTheUsersAnswersIntoTheText)
{
    // What the user does in the dialog: edit the word (empty: leave it),
    // pick a suggestion (-1: none), then press a button or close it.
    struct Step
    {
        const char* word;
        std::vector<wxString> offered;
        const char* typed;
        int picked;
        int button;
    };
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
        const char* result;
        bool cancelled;
    };
    const std::vector<wxString> helo = {"Hello", "Halo"};
    const std::vector<wxString> wrold = {"World"};
    // In the first row, Helo is replaced by the typed Hallo, Wrold by the picked World, and Xyzzy
    // is skipped. The cancel row stops on the second word, and its result is the unchanged text
    // although Helo had already been replaced.
    const Case cases[] = {
        {"replace typed, replace picked, skip",
         {{"Helo", helo, "Hallo", -1, 6002}, {"Wrold", wrold, "", 0, 6002}, {"Xyzzy", {}, "", -1, 6003}},
         "Hallo, World! Xyzzy.", false},
        {"replace all", {{"Helo", helo, "", 1, 6004}}, "Halo, World! Xyzzy.", false},
        {"skip all", {{"Helo", helo, "Hallo", -1, 6002}, {"Wrold", wrold, "", -1, 6005}},
         "Hallo, Wrold! Xyzzy.", false},
        {"cancel", {{"Helo", helo, "Hallo", -1, 6002}, {"Wrold", wrold, "", 0, wxID_CANCEL}},
         "Helo, Wrold! Xyzzy.", true},
        // Closed without a button: also cancelled.
        {"closed", {{"Helo", helo, "", -1, wxID_CLOSE}}, "Helo, Wrold! Xyzzy.", true},
    };
    // Rejects exactly the three words of the text; Xyzzy has no suggestions, so its list is empty.
    FakeChecker checker({{"Helo", StringArray({"Hello", "Halo"})}, {"Wrold", StringArray({"World"})},
                         {"Xyzzy", wxArrayString()}});
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A fresh correction per row, so no state is carried between rows.
        InteractiveWordCorrection correction(m_style.get(), m_frame);
        EXPECT_EQ(correction.GetDialog()->GetTitle(), wxString::FromUTF8("Rechtschreibprüfung"));
        DialogAnswers answers;
        for (const Step& step : row.steps) {
            // One answer is added per step, in the order the words come; each checks the word and
            // suggestions shown before acting.
            answers.AnswerShown([&step](wxDialog& shown) {
                EXPECT_EQ(WordField(shown)->GetValue(), step.word);
                EXPECT_EQ(Entries(shown), step.offered);
                // An empty typed string leaves the field as the dialog set it.
                if (*step.typed)
                    WordField(shown)->SetValue(step.typed);
                if (step.picked >= 0)
                    PickSuggestion(shown, step.picked, false);
                // Returning wxID_CLOSE ends the modal run with that code without pressing any
                // button.
                if (step.button == wxID_CLOSE)
                    return int(wxID_CLOSE);
                ClickButton(shown, step.button);
                return int(wxID_NONE);
            });
        }
        // CorrectText gives the text with the accepted replacements; IsCancelled tells whether the
        // run was abandoned.
        EXPECT_EQ(checker.CorrectText("Helo, Wrold! Xyzzy.", correction), row.result);
        EXPECT_EQ(correction.IsCancelled(), row.cancelled);
    }
}
