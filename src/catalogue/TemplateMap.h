// Template packages by name, in the order their names were first read; the
// owner decides whether the map deletes its packages.
#pragma once

#include "catalogue/TemplatePackage.h"
#include "foundation/OrderedMap.h"

class TemplateMap : public OrderedMap<TemplatePackage>
{
};
