// Shape or graphic definitions by name, in document order.
#pragma once

#include "catalogue/ShapeDefinition.h"
#include "foundation/OrderedMap.h"

class ShapeDefinitionMap : public OrderedMap<ShapeDefinition>
{
};
