// The tenant's layout file "layout.xml" in the resource archive: reading its
// product layouts, and the digest that documents record to know which layout
// definitions they were made with.
#pragma once

#include <wx/string.h>

class PageLayoutMap;
class wxInputStream;

// The valid layouts of the archive's layout file, lengths times unitScale;
// null when the member is missing, is not well-formed XML, has another root
// element or holds no valid layout. The caller owns the map.
PageLayoutMap* LoadPageLayouts(long unitScale);
// As LoadPageLayouts, from a layout file's bytes.
PageLayoutMap* ReadPageLayouts(wxInputStream& stream, long unitScale);

// The MD5 digest of the layout file's bytes as stored in the archive, as 32
// lower-case hexadecimal digits; empty when the member is missing.
wxString LayoutTemplateHash();
// The MD5 digest of the rest of a stream.
wxString StreamDigest(wxInputStream& stream);
