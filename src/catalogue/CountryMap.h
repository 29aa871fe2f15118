// The countries by name, in the order they were first put in. A new map is
// empty and does not own its countries.
#pragma once

#include "catalogue/Country.h"
#include "foundation/OrderedMap.h"

class CountryMap : public OrderedMap<Country>
{
};
