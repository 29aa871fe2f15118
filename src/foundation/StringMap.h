// The plain string-to-string hash map of the program (query parameters,
// resource texts). Iteration follows the hash order.
#pragma once

#include <wx/hashmap.h>
#include <wx/string.h>

WX_DECLARE_STRING_HASH_MAP(wxString, StringMap);
