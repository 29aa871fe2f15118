/*
 * Keeps one process-wide chooser function and runs it on request; when none is installed,
 * ChooseColour falls back to the toolkit's modal colour dialog. An invalid starting colour becomes
 * white before either path sees it.
 */
#include "editor/ColourChooser.h"

#include <wx/colordlg.h>

namespace {
ColourChooser& InstalledChooser()
{
    static ColourChooser chooser;
    return chooser;
}

wxColour AskWithColourDialog(wxWindow* parent, const wxColour& initial)
{
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(initial);
    wxColourDialog dialog(parent, &data);
    dialog.SetTitle(wxString::FromUTF8("Farbe wählen"));
    if (dialog.ShowModal() != wxID_OK)
        return wxColour();
    return dialog.GetColourData().GetColour();
}
}

void SetColourChooser(ColourChooser chooser)
{
    InstalledChooser() = std::move(chooser);
}

wxColour ChooseColour(wxWindow* parent, const wxColour& initial)
{
    const wxColour start = initial.IsOk() ? initial : *wxWHITE;
    const ColourChooser& chooser = InstalledChooser();
    // An empty std::function tests false, so installing an empty chooser brings back the dialog.
    return chooser ? chooser(parent, start) : AskWithColourDialog(parent, start);
}
