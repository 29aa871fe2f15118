// The texts of the toolkit's controls and of the program's skinned ones, for
// the readable-window check: static texts, check boxes and radio buttons by
// their labels, text fields, combo boxes and spin controls by their values,
// the skinned buttons by their labels, info panels by their wrapped texts
// and picture lists by the names in their rows.
#pragma once

#include "PlacedText.h"

// The probe of these controls; false for any other window.
bool PlaceControlTexts(wxWindow& window, std::vector<PlacedText>& texts);
