// The program's colour chooser: the toolkit's full colour dialog titled
// "Farbe wählen" (the window manager places it: the toolkit's native colour
// dialog cannot be moved), offering the user's 16 custom colours, which it stores back in the
// preferences when the user confirms. Start-up installs it as the editor's
// chooser (SetColourChooser), so callers keep asking ChooseColour.
#pragma once

#include <wx/colour.h>

class wxWindow;

class CustomColourChooser
{
public:
    // The chosen colour, or an invalid colour when the user cancels (the
    // custom colours then stay as they were). The dialog starts on initial,
    // or on white when initial is invalid.
    static wxColour ChooseColour(wxWindow* parent, const wxColour& initial);
};
