// Reads the coupon service's answer, a Coupon element with Discount children,
// into a list of coupons.
#pragma once

#include "foundation/ParserDelegate.h"

#include <memory>

class CouponList;
class wxInputStream;

class CouponParser : public ParserDelegate
{
public:
    CouponParser();
    ~CouponParser() override;

    int StartElement(int state, const wxString& name, const wxArrayString& attributes,
                     ParserDelegate** sub) override;

    // The coupons read (possibly none), or null when the root was not
    // Coupon; the caller owns the list.
    CouponList* TakeCouponList();

private:
    int StartDiscount(const wxArrayString& attributes);

    std::unique_ptr<CouponList> m_coupons;
    int m_tenantId = -1;
};

// The coupons of a coupon document; null when the stream is not usable, the
// XML is not well-formed, the root is not Coupon or no coupon was read. The
// caller owns the list.
CouponList* ReadCouponList(wxInputStream& stream);
