// File name to picture proxy, in the order the names were first asked for.
// The map holds one reference to each proxy and never deletes them itself
// (the owning flag stays off); its owner releases them.
#pragma once

#include "foundation/OrderedMap.h"
#include "render/ImageProxy.h"

class ImageProxyMap : public OrderedMap<ImageProxy>
{
};
