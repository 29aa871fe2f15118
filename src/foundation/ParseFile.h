#pragma once

#include <wx/string.h>

class ParserDelegate;

// Reads the XML file at path through the root delegate. False when the file
// cannot be opened or is not well-formed. Opening errors are not logged:
// callers treat a missing or unreadable file as one that is not there.
bool ParseFile(const wxString& path, ParserDelegate* root);
