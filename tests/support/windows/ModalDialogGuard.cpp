#include "ModalDialogGuard.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>

std::set<wxDialog*>& ModalDialogGuard::ExpectedDialogs()
{
    static std::set<wxDialog*> dialogs;
    return dialogs;
}

int ModalDialogGuard::Enter(wxDialog* dialog)
{
    if (ExpectedDialogs().erase(dialog))
        return wxID_NONE;
    wxString what = wxString::Format("%s \"%s\"", dialog->GetClassInfo()->GetClassName(), dialog->GetTitle());
    if (const auto* message = dynamic_cast<wxMessageDialogBase*>(dialog))
        what += wxString::Format(" saying \"%s\"", message->GetMessage());
    ADD_FAILURE() << "unexpected modal dialog " << what << "; cancelled";
    return wxID_CANCEL;
}
