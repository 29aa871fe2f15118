// Text comparison for sorting file names as people read them: digit runs
// compare by value ("img9" before "img10"), punctuation and blanks are skipped.
#pragma once

#include <wx/string.h>

// Negative, zero or positive as a sorts before, with or after b.
int CompareNatural(const wxString& a, const wxString& b);
