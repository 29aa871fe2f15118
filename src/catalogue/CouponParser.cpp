/*
 * Parses a coupon answer with a small state machine. Coupon at the top level opens a new list and
 * records the tenant. Each Discount directly under it appends one coupon. Every other element
 * drops to the skip state. ReadCouponList drives the parse and takes the list.
 */
#include "catalogue/CouponParser.h"

#include "catalogue/CouponList.h"
#include "catalogue/MoneyMath.h"
#include "foundation/StatefulParser.h"
#include "foundation/XMLAttributes.h"
#include "foundation/XMLExportable.h"

#include <wx/stream.h>

namespace {
// kSkip ignores an element, kCoupon is inside Coupon, and kDiscount is inside an accepted
// Discount.
enum State { kSkip = 0, kCoupon = 1, kDiscount = 2 };
}

CouponParser::CouponParser() = default;

CouponParser::~CouponParser() = default;

int CouponParser::StartElement(int state, const wxString& name, const wxArrayString& attributes,
                               ParserDelegate** sub)
{
    if (state == kSkip && name == "Coupon") {
        wxString tenant;
        // A missing mandant attribute gives tenant -1.
        m_tenantId = FindAttribute(attributes, "mandant", &tenant)
                         ? AmountFromLong(XMLExportable::ParseLong(tenant))
                         : -1;
        // A later Coupon element replaces the list read so far.
        m_coupons.reset(new CouponList);
        return kCoupon;
    }
    // Discount counts only directly inside Coupon; anything nested deeper falls to kSkip.
    if (state == kCoupon && name == "Discount")
        return StartDiscount(attributes);
    return kSkip;
}

int CouponParser::StartDiscount(const wxArrayString& attributes)
{
    const int amount = AmountFromLong(XMLExportable::ParseLong(GetAttribute(attributes, "amount")));
    // A Discount without attributes, or with amount 0, is skipped and adds no coupon.
    if (attributes.IsEmpty() || amount == 0)
        return kSkip;
    int type = Coupon::kFixed;
    // An unrecognised type text leaves the coupon fixed.
    Coupon::ParseType(GetAttribute(attributes, "type"), type);
    m_coupons->Append(new Coupon(type, m_tenantId, amount, GetAttribute(attributes, "provides"),
                                 GetAttribute(attributes, "requires")));
    return kDiscount;
}

CouponList* CouponParser::TakeCouponList()
{
    // Hands over ownership; a second call returns null.
    return m_coupons.release();
}

CouponList* ReadCouponList(wxInputStream& stream)
{
    if (!stream.IsOk())
        return nullptr;
    CouponParser reader;
    StatefulParser parser(&reader);
    // On a parse error the partial list is freed along with the reader.
    if (!parser.Parse(stream))
        return nullptr;
    std::unique_ptr<CouponList> coupons(reader.TakeCouponList());
    // An empty list is freed here and reported as null.
    if (!coupons || coupons->IsEmpty())
        return nullptr;
    return coupons.release();
}
