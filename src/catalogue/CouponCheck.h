// The check of a coupon code with the tenant's coupon service, whose answers
// are kept for the rest of the run. GUI thread only.
#pragma once

#include <wx/string.h>

class CouponList;

// Asks the coupon service about the code (normalised, see
// NormalizeCouponCode) for the product's layout, binding and page count (a
// decimal text). Answers the granted coupons, or null when the service
// refused the code or could not be asked. The list belongs to the cache and
// lives to the end of the run. A granted or refused code is not asked again
// for the same product; a failed request is.
CouponList* CheckCoupon(const wxString& layout, const wxString& binding, const wxString& pages,
                        const wxString& code);
