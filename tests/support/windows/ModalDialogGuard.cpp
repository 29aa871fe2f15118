/*
 * Is asked about every modal dialog. Dialogs that only a person could end are failed and cancelled
 * at once. Any other dialog gets a one-shot timer, kept per dialog until Exit erases it, which
 * destroys and so stops the timer.
 */
#include "ModalDialogGuard.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>

namespace {
wxString Describe(wxDialog* dialog)
{
    // Class name and title, plus the message text for message boxes.
    wxString what = wxString::Format("%s \"%s\"", dialog->GetClassInfo()->GetClassName(), dialog->GetTitle());
    if (const auto* message = dynamic_cast<wxMessageDialogBase*>(dialog))
        what += wxString::Format(" saying \"%s\"", message->GetMessage());
    return what;
}

// Dialogs that need a person: nothing in a test ends them.
bool WaitsForAPerson(wxDialog* dialog)
{
    return dynamic_cast<wxMessageDialogBase*>(dialog) || dynamic_cast<wxFileDialogBase*>(dialog) ||
           dynamic_cast<wxDirDialogBase*>(dialog);
}
}

ModalDialogGuard::ModalDialogGuard()
{
    Register();
}

ModalDialogGuard::~ModalDialogGuard() = default;

int ModalDialogGuard::Enter(wxDialog* dialog)
{
    if (WaitsForAPerson(dialog)) {
        ADD_FAILURE() << "unexpected modal dialog " << Describe(dialog) << "; cancelled";
        return wxID_CANCEL;
    }
    auto watch = std::make_unique<wxTimer>();
    watch->Bind(wxEVT_TIMER, [dialog](wxTimerEvent&) {
        ADD_FAILURE() << "modal dialog " << Describe(dialog) << " still open after " << kTimeLimitMs
                      << " ms; cancelled";
        if (dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
    });
    watch->StartOnce(kTimeLimitMs);
    m_watches[dialog] = std::move(watch);
    return wxID_NONE;
}

void ModalDialogGuard::Exit(wxDialog* dialog)
{
    // Keyed by dialog, so an ended dialog's watch is destroyed before it can fire.
    m_watches.erase(dialog);
}
