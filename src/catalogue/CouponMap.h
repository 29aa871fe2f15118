// Coupon answers by query text, in the order they were asked. The map does
// not own its lists.
#pragma once

#include "catalogue/CouponList.h"
#include "foundation/OrderedMap.h"

class CouponMap : public OrderedMap<CouponList>
{
};
