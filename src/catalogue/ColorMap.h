// Named colours of the resource archive (a plain hash map, no key order).
#pragma once

#include <wx/colour.h>
#include <wx/hashmap.h>
#include <wx/string.h>

WX_DECLARE_STRING_HASH_MAP(wxColour, ColorMap);
