// The readable-window check: a shown window, looked at on the screen as a
// person sees it, shows every text whole and readable. It fails for each
// text of a shown control that does not fit (it needs more than the room
// it has, or it reaches outside its parent's client area), that overlaps
// another text the same window paints, that loses an "&" to the toolkit's
// mnemonics, or whose colour has a contrast ratio below 3:1 against its
// background (WCAG 2 relative luminance; disabled controls are exempt, as
// WCAG exempts inactive ones). Each failure names the window, the control
// and its text; a failed check saves the screen picture under
// failed-pictures/. With LORVANTA_WINDOW_PICTURES naming a folder, every
// window checked is saved there as "<name>.png" for a person to look at.
#pragma once

#include "PlacedText.h"

#include <gtest/gtest.h>

class wxWindow;

// The lowest contrast ratio a text may have.
constexpr double kLeastContrast = 3.0;

// Shows window (a top-level window) on the screen with the keyboard focus,
// lets it paint, and checks every text of its shown children. probe, when given, is asked
// before the probe of the controls (ControlTexts.h) for the texts of
// windows that paint their own.
testing::AssertionResult IsReadable(wxWindow& window, const wxString& name, const TextProbe& probe = TextProbe());
