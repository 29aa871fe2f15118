// The last hook asked before a modal dialog shows: any dialog that reaches
// it came unexpectedly. It fails the running test and answers wxID_CANCEL
// without showing the dialog, so the test goes on instead of hanging. The
// window test programs install one for their whole run.
#pragma once

#include <wx/modalhook.h>

#include <set>

class ModalDialogGuard : public wxModalDialogHook
{
public:
    ModalDialogGuard() { Register(); }

    // A hook that lets the dialog show (its Enter answers wxID_NONE, so the
    // guard is asked next) says so first; the guard then lets it pass once.
    static void ExpectShown(wxDialog* dialog) { ExpectedDialogs().insert(dialog); }

protected:
    int Enter(wxDialog* dialog) override;

private:
    static std::set<wxDialog*>& ExpectedDialogs();
};
