/*
 * Shows modal message boxes captioned with the shell's display name, or with the wxApp display
 * name when no shell is installed. Each box is parented to the shell's main window, or else to the
 * app's top window.
 */
#include "editor/EditorMessages.h"

#include "book/ApplicationShell.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

namespace {

int ShowBox(const wxString& text, long style)
{
    const ApplicationShell* shell = ApplicationShell::Get();
    const wxString caption = shell ? shell->GetDisplayName() : wxTheApp->GetAppDisplayName();
    return wxMessageBox(text, caption, style, GetEditorMainWindow());
}

} // namespace

wxWindow* GetEditorMainWindow()
{
    if (const ApplicationShell* shell = ApplicationShell::Get())
        return shell->GetMainWindow();
    // Null when no wxApp exists; the message box then has no parent.
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

void ShowEditorWarning(const wxString& text)
{
    ShowBox(text, wxOK | wxICON_EXCLAMATION);
}

void ShowEditorNote(const wxString& text)
{
    ShowBox(text, wxOK | wxICON_INFORMATION);
}

bool AskEditorQuestion(const wxString& text)
{
    return ShowBox(text, wxYES_NO | wxICON_QUESTION) == wxYES;
}
