// The entries of a zip archive by name ("/" between folders), in archive
// order.
#pragma once

#include "foundation/OrderedMap.h"

#include <wx/zipstrm.h>

class ZipEntryMap : public OrderedMap<wxZipEntry>
{
};
