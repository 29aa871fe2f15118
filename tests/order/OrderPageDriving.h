// Runs an order page as the order dialog would, in a shown host dialog over
// the test's frame, and drives it as a customer: radio buttons clicked, the
// page left forwards with the message box it answers with.
#pragma once

#include "dialogs/MainDialog.h"
#include "dialogs/MainDialogPlugin.h"

#include "../dialogs/DialogDriving.h"
#include "support/windows/WindowEvents.h"
#include "support/windows/BoxAnswers.h"

#include <gtest/gtest.h>
#include <wx/radiobut.h>

// The page, made with the arguments after the style and host, as the only
// page of a host shown on screen.
template <class Page, class... Arguments>
Page* ShowOrderPage(const GuiStyle* style, wxWindow* parent, Arguments&... arguments)
{
    auto* host = new MainDialog(false, style, parent, "Warenkorb");
    auto* page = new Page(style, host, arguments...);
    host->AddPage(page);
    ShowOnScreen(*host);
    return page;
}

// The radio button is clicked; what it reports has been handled.
inline void ClickRadio(wxWindow& page, int id)
{
    auto* button = dynamic_cast<wxRadioButton*>(page.FindWindow(id));
    ASSERT_TRUE(button) << id;
    button->SetValue(true);
    wxCommandEvent clicked(wxEVT_RADIOBUTTON, id);
    clicked.SetEventObject(button);
    clicked.SetInt(1);
    button->ProcessWindowEvent(clicked);
    HandlePendingEvents();
}

// The page refuses to be left with the message (a warning captioned with
// the program's name), or lets go when the message is empty.
inline void ExpectLeave(MainDialogPlugin& page, const char* message)
{
    if (!*message) {
        EXPECT_TRUE(page.OnLeave());
        return;
    }
    BoxAnswers answers;
    answers.Answer(wxID_OK);
    EXPECT_FALSE(page.OnLeave());
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].message, wxString::FromUTF8(message));
    EXPECT_EQ(answers.boxes[0].caption, "Lorvanta-Designer");
    EXPECT_TRUE(answers.boxes[0].style & wxICON_EXCLAMATION);
}
