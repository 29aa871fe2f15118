// The texts the page canvas shows, for the readable-window check: the label
// bands of the editing view it shows (the active one of a composite), where
// its legend decorator wrote them at its last drawing.
#pragma once

#include "support/windows/PlacedText.h"

// The probe of the page canvas (PageEditor); false for any other window.
bool PlaceCanvasTexts(wxWindow& window, std::vector<PlacedText>& texts);
