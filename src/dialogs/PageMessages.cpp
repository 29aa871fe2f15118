/*
 * Thin wrappers around wxMessageBox that differ only in buttons and icon; each one uses the shared
 * caption and puts the box over the given page.
 */
#include "dialogs/PageMessages.h"

#include "book/ApplicationShell.h"

#include <wx/msgdlg.h>

namespace {
int Show(wxWindow* page, const wxString& text, long style)
{
    return wxMessageBox(text, PageMessages::Caption(), style, page);
}
}

namespace PageMessages {

wxString Caption()
{
    const ApplicationShell* shell = ApplicationShell::Get();
    // Before a shell exists, the caption is empty instead of dereferencing null.
    return shell ? shell->GetDisplayName() : wxString();
}

void Warn(wxWindow* page, const wxString& text)
{
    Show(page, text, wxOK | wxICON_EXCLAMATION);
}

void Inform(wxWindow* page, const wxString& text)
{
    Show(page, text, wxOK | wxICON_INFORMATION);
}

bool Ask(wxWindow* page, const wxString& text)
{
    // Only Yes counts as true; No or any other way of closing the box gives false.
    return Show(page, text, wxYES_NO | wxICON_QUESTION) == wxYES;
}

} // namespace PageMessages
