// Bitmaps by name in the order they were first put in; owning or not as the
// holder decides (the resource registry's cache does not own, the template
// previews do).
#pragma once

#include "foundation/OrderedMap.h"

#include <wx/bitmap.h>

class BitmapMap : public OrderedMap<wxBitmap>
{
};
