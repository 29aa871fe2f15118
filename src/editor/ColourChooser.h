// The colour chooser that the editor's views and the element dialogs open.
// Choosing a colour belongs to the ordering side, which keeps the user's
// custom colours and places the chooser by the main window; it puts its
// chooser in at start-up. Until then the toolkit's colour dialog asks.
#pragma once

#include <wx/colour.h>

#include <functional>

class wxWindow;

// Answers the chosen colour, or an invalid colour when the user cancelled.
using ColourChooser = std::function<wxColour(wxWindow* parent, const wxColour& initial)>;

// Replaces the chooser; an empty one brings back the toolkit's dialog.
void SetColourChooser(ColourChooser chooser);

// Runs the chooser on parent, starting from initial (white when invalid).
wxColour ChooseColour(wxWindow* parent, const wxColour& initial);
