#include "order/OrderMessage.h"

#include "book/ApplicationShell.h"

#include <wx/msgdlg.h>

namespace {
wxString Caption()
{
    const ApplicationShell* shell = ApplicationShell::Get();
    return shell ? shell->GetDisplayName() : wxString();
}
}

void ShowOrderWarning(wxWindow* parent, const wxString& text)
{
    wxMessageBox(text, Caption(), wxOK | wxICON_EXCLAMATION, parent);
}

void ShowOrderInformation(wxWindow* parent, const wxString& text)
{
    wxMessageBox(text, Caption(), wxOK | wxICON_INFORMATION, parent);
}

bool AskOrderQuestion(wxWindow* parent, const wxString& text)
{
    return wxMessageBox(text, Caption(), wxYES_NO | wxICON_QUESTION, parent) == wxYES;
}
