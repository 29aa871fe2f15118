// Feeds arbitrary bytes to the reader of the coupon service's answers and
// asks every coupon read for its value on a few bases, the extremes included.
#include "catalogue/Coupon.h"
#include "catalogue/CouponList.h"
#include "catalogue/CouponParser.h"

#include <wx/init.h>
#include <wx/mstream.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer initializer;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    wxMemoryInputStream stream(data, size);
    std::unique_ptr<CouponList> coupons(ReadCouponList(stream));
    if (!coupons)
        return 0;
    // A list is handed out only with coupons in it, and none of them is worth 0.
    if (coupons->IsEmpty())
        std::abort();
    for (const Coupon* coupon : *coupons) {
        if (coupon->GetAmount() == 0)
            std::abort();
        for (int base : {0, 1, 3999, INT_MAX, INT_MIN})
            coupon->Value(base);
    }
    return 0;
}
