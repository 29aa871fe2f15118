// Face name to its style information, in registration order; the font
// registry's map owns its values.
#pragma once

#include "foundation/OrderedMap.h"
#include "render/FontInfo.h"

class FontInfoMap : public OrderedMap<FontInfo>
{
};
