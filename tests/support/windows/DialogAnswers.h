// Answers the modal dialogs a test expects, in the order they come. A
// dialog can be answered without being shown (ShowModal returns the code at
// once; the form for message boxes and the toolkit's native dialogs), or be
// shown and handled by an action that runs inside its modal loop: press its
// buttons, fill its controls, look at it. A dialog that comes when no
// answer is left falls through to the test program's guard
// (ModalDialogGuard). Answers left over at the end fail the test.
//
// Made for one kind of dialog (For<T>), it answers only dialogs of that
// class and lets the others pass: message boxes to a BoxAnswers, a download
// dialog to run as it would.
//
// wxTEST_DIALOG and wxExpectModal<T> (wx/testing.h) serve as well; the two
// can be combined, the one made last is asked first.
#pragma once

#include <wx/modalhook.h>

#include <deque>
#include <functional>

class DialogAnswers : public wxModalDialogHook
{
public:
    // Runs on the shown dialog; gives the code to end it with, or wxID_NONE
    // when the action itself ended the dialog (by pressing a button).
    using Action = std::function<int(wxDialog& dialog)>;
    // Whether a dialog is one to answer.
    using Filter = std::function<bool(wxDialog& dialog)>;

    // Answers every dialog, or only those the filter picks.
    explicit DialogAnswers(Filter which = Filter());
    ~DialogAnswers() override;

    // The next dialog is not shown and answers code.
    DialogAnswers& Answer(int code);
    // The next dialog is shown and handled by action.
    DialogAnswers& AnswerShown(const Action& action);

    int GetShownCount() const { return m_shown; }

    template <class T>
    static Filter For()
    {
        return [](wxDialog& dialog) { return dynamic_cast<T*>(&dialog) != nullptr; };
    }

protected:
    int Enter(wxDialog* dialog) override;

private:
    struct Expected
    {
        int code;
        Action action;
    };

    static void RunAction(wxDialog* dialog, const Action& action);

    Filter m_which;
    std::deque<Expected> m_expected;
    int m_shown = 0;
};
