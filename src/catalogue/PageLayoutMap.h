// Every product layout of the tenant by name, in the order of the names'
// first appearance in the layout file. The map owns its layouts.
#pragma once

#include "catalogue/PageLayout.h"
#include "foundation/OrderedMap.h"

class PageLayoutMap : public OrderedMap<PageLayout>
{
public:
    PageLayoutMap() { SetOwnsValues(true); }
};
