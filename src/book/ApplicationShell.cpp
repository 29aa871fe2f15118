/*
 * Holds the installed shell in a file-wide pointer, cleared by a destroyed shell only while it is
 * still the installed one, and supplies the default main window and the empty imprint and tutorial
 * actions.
 */
#include "book/ApplicationShell.h"

#include <wx/app.h>

namespace {
ApplicationShell* g_shell = nullptr;
}

ApplicationShell::~ApplicationShell()
{
    if (g_shell == this)
        g_shell = nullptr;
}

ApplicationShell* ApplicationShell::Get()
{
    return g_shell;
}

void ApplicationShell::Set(ApplicationShell* shell)
{
    g_shell = shell;
}

wxWindow* ApplicationShell::GetMainWindow() const
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

void ApplicationShell::ShowImprint(wxWindow*)
{
}

void ApplicationShell::ShowTutorial(wxWindow*, const wxString&)
{
}
