// A plain set of texts (layout names, for one), on the toolkit's string hash.
#pragma once

#include <wx/hashset.h>
#include <wx/string.h>

WX_DECLARE_HASH_SET(wxString, wxStringHash, wxStringEqual, StringSet);
