/*
 * Instantiates the wx list type that CouponList builds on.
 */
#include "catalogue/CouponList.h"

#include <wx/listimpl.cpp>

WX_DEFINE_LIST(CouponListBase);
