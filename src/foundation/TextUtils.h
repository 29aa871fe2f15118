// Small text helpers shared across the program.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// The format applied to sixteen byte values (client ids, MD5 digests).
wxString FormatSixteenBytes(const wxString& format, const unsigned char* bytes);
// a − b: the sort callback for integer arrays.
int CompareIntegers(int a, int b);
// An empty list of names, for lookups that find no list.
const wxArrayString& NoNames();
// Exact, case-sensitive equality.
bool StringEquals(const wxString& a, const wxString& b);
// Switches the toolkit's logging off; called once at start-up on the main thread.
void DisableLogging();
