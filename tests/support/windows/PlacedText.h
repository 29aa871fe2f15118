// A text a window shows, as the readable-window check looks at it: where the
// whole text would stand, where it may stand, and how its contrast is
// measured. Probes tell the texts of a window; ControlTexts.h has those of
// the toolkit's controls and the program's own.
#pragma once

#include "TextContrast.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>
#include <vector>

class wxWindow;

struct PlacedText
{
    wxString text;
    // In the window's client coordinates.
    wxRect needed;
    wxRect room;
    // Drawn shortened on purpose, ending in an ellipsis: its width may be cut.
    bool shortened = false;
    // Where the text's strokes lie on the screen, when not needed: the
    // contrast is measured there, within room.
    wxRect inkArea;
    // Measures the contrast where the window paints the text into pictures
    // of its own, instead of on the screen.
    std::function<TextContrast()> contrast;
};

// Adds the texts window shows; false when the probe does not know the window.
using TextProbe = std::function<bool(wxWindow& window, std::vector<PlacedText>& texts)>;
