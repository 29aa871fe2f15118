// The coupons the coupon service grants a code for one product of the basket.
#pragma once

class CouponList;
class ProductEntry;
class wxString;

// CheckCoupon with the document's page-layout name, cover name and product
// page count. Null when the code gives no coupon for the product; the list
// belongs to the coupon cache.
const CouponList* CouponsForEntry(const wxString& code, const ProductEntry& entry);
