// Drives the controls of the element editing dialogs as a user would: spin
// values typed, tool buttons clicked, check boxes and drop-down entries
// chosen, and a modal run ended with OK.
#pragma once

#include "controls/CustomSpinCtrl.h"

#include "support/windows/DialogAnswers.h"
#include "support/windows/WindowEvents.h"
#include "support/WaitForEvents.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/stattext.h>

#include <functional>

// The visible dialog button of an id (GuiStyle::CreateButton).
constexpr int kVisibleButtonOffset = 11000;

inline CustomSpinCtrl* Spin(wxWindow& dialog, int id)
{
    return dynamic_cast<CustomSpinCtrl*>(dialog.FindWindow(id));
}

// The static text of the dialog whose label starts with start.
inline wxStaticText* FindTextStartingWith(wxWindow& dialog, const wxString& start)
{
    wxWindowList windows = dialog.GetChildren();
    for (auto it = windows.begin(); it != windows.end(); ++it) {
        auto* text = dynamic_cast<wxStaticText*>(*it);
        if (text && text->GetLabel().StartsWith(start))
            return text;
        for (wxWindow* child : (*it)->GetChildren())
            windows.push_back(child);
    }
    return nullptr;
}

// Shows the dialog (modeless), as clicks need it on screen.
inline void ShowOnScreen(wxDialog& dialog)
{
    dialog.Show();
    WaitForEvents([&] { return dialog.IsShownOnScreen(); }, 5000);
}

// The value typed into the spin control: its text changes, which the
// control reports.
inline void ChangeSpin(wxWindow& dialog, int id, int value)
{
    CustomSpinCtrl* spin = Spin(dialog, id);
    spin->SetValueWithoutEvent(value);
    wxCommandEvent typed(wxEVT_TEXT, id);
    typed.SetEventObject(spin);
    typed.SetString(wxString::Format("%d", value));
    spin->ProcessWindowEvent(typed);
}

inline void ClickTool(wxWindow& dialog, int id)
{
    SendClick(dialog.FindWindow(id), wxPoint(5, 5));
}

// The check box is clicked into the state checked.
inline void SetCheck(wxWindow& dialog, int id, bool checked)
{
    auto* box = dynamic_cast<wxCheckBox*>(dialog.FindWindow(id));
    ASSERT_TRUE(box) << id;
    box->SetValue(checked);
    wxCommandEvent event(wxEVT_CHECKBOX, id);
    event.SetEventObject(box);
    event.SetInt(checked);
    box->ProcessWindowEvent(event);
}

// The entry of the drop-down list at index is chosen.
inline void ChooseEntry(wxWindow& dialog, int id, int index)
{
    auto* list = dynamic_cast<wxComboBox*>(dialog.FindWindow(id));
    ASSERT_TRUE(list) << id;
    list->SetSelection(index);
    wxCommandEvent event(wxEVT_COMBOBOX, id);
    event.SetEventObject(list);
    event.SetInt(index);
    list->ProcessWindowEvent(event);
}

// Runs the dialog modally: the user does what change says and presses OK.
inline void RunToOk(wxDialog& dialog, const std::function<void()>& change)
{
    DialogAnswers answers;
    answers.AnswerShown([&](wxDialog& shown) {
        change();
        SendClick(shown.FindWindow(wxID_OK + kVisibleButtonOffset), wxPoint(5, 5));
        return static_cast<int>(wxID_NONE);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
}
