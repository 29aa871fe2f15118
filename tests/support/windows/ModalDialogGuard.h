// The last hook asked before a modal dialog shows, so that no test hangs on
// a dialog nobody answers. A message box or a native file or folder dialog
// that reaches it came unexpectedly (a test answers those with DialogAnswers
// or wxTEST_DIALOG): it fails the running test and answers wxID_CANCEL
// without showing. Any other dialog shows (tests run their own dialogs),
// but one still open after kTimeLimitMs fails the test and is cancelled.
// The window test programs install one for their whole run.
#pragma once

#include <wx/modalhook.h>

#include <map>
#include <memory>

class wxTimer;

class ModalDialogGuard : public wxModalDialogHook
{
public:
    static constexpr int kTimeLimitMs = 60000;

    ModalDialogGuard();
    ~ModalDialogGuard() override;

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    std::map<wxDialog*, std::unique_ptr<wxTimer>> m_watches;
};
