/*
 * Shows wxColourDialog in full mode. The user's custom colours are loaded from the preferences
 * before the dialog opens and are written back only after OK. Without a shell or preferences the
 * dialog still works, but its custom colours are neither loaded nor kept.
 */
#include "order/CustomColourChooser.h"

#include "book/ApplicationShell.h"
#include "catalogue/UserPrefs.h"

#include <wx/colordlg.h>

namespace {
UserPrefs* Prefs()
{
    const ApplicationShell* shell = ApplicationShell::Get();
    return shell ? shell->GetUserPrefs() : nullptr;
}
}

wxColour CustomColourChooser::ChooseColour(wxWindow* parent, const wxColour& initial)
{
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(initial.IsOk() ? initial : *wxWHITE);
    UserPrefs* prefs = Prefs();
    if (prefs)
        prefs->GetCustomColours(data);
    wxColourDialog dialog(parent, &data);
    dialog.SetTitle(wxString::FromUTF8("Farbe wählen"));
    if (dialog.ShowModal() != wxID_OK)
        return wxColour();
    const wxColourData& chosen = dialog.GetColourData();
    if (prefs)
        prefs->SetCustomColours(chosen);
    return chosen.GetColour();
}
