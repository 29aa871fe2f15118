/*
 * Queues the expected answers and hands them out from Enter in the order they were added. Each
 * answer is either an immediate code or an action posted to run inside the shown dialog's loop.
 * The destructor fails the test for any answer left over.
 */
#include "DialogAnswers.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>

#include <utility>

DialogAnswers::DialogAnswers(Filter which) : m_which(std::move(which))
{
    Register();
}

DialogAnswers::~DialogAnswers()
{
    // Unregistered first, so no dialog reaches the hook while the leftovers are reported.
    Unregister();
    if (!m_expected.empty())
        ADD_FAILURE() << m_expected.size() << " expected modal dialog(s) never came";
}

DialogAnswers& DialogAnswers::Answer(int code)
{
    m_expected.push_back({code, Action()});
    return *this;
}

DialogAnswers& DialogAnswers::AnswerShown(const Action& action)
{
    m_expected.push_back({wxID_NONE, action});
    return *this;
}

int DialogAnswers::Enter(wxDialog* dialog)
{
    // Returning wxID_NONE lets the dialog go on to the next hook, and then to showing.
    if (m_expected.empty() || (m_which && !m_which(*dialog)))
        return wxID_NONE;
    const Expected expected = m_expected.front();
    m_expected.pop_front();
    // Counts every dialog this object takes an answer for, whether it is shown or not.
    ++m_shown;
    if (!expected.action)
        return expected.code;
    // Runs once the dialog's own loop handles events, so that the dialog is
    // shown and modal when the action presses its buttons.
    dialog->CallAfter([dialog, action = expected.action] { RunAction(dialog, action); });
    return wxID_NONE;
}

void DialogAnswers::RunAction(wxDialog* dialog, const Action& action)
{
    const int code = action(*dialog);
    // An action that already ended the dialog is not checked for its code.
    if (!dialog->IsModal())
        return;
    if (code == wxID_NONE) {
        ADD_FAILURE() << "the action left the dialog \"" << dialog->GetTitle() << "\" open; it is cancelled";
        dialog->EndModal(wxID_CANCEL);
        return;
    }
    dialog->EndModal(code);
}
