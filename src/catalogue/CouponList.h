// An owning list of Coupon records: deleting the list or a node deletes the
// record.
#pragma once

#include "catalogue/Coupon.h"

#include <wx/list.h>

WX_DECLARE_LIST(Coupon, CouponListBase);

class CouponList : public CouponListBase
{
public:
    CouponList() { DeleteContents(true); }
};
