/*
 * Checks a typed coupon code character by character and upper-cases it.
 */
#include "catalogue/CouponCode.h"

namespace {
bool IsCouponCharacter(wxUniChar c)
{
    // ASCII ranges only, so accented letters are rejected.
    return c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
}

wxString NormalizeCouponCode(const wxString& code)
{
    for (wxUniChar c : code) {
        // A single bad character rejects the whole code; nothing is stripped out.
        if (!IsCouponCharacter(c))
            return wxString();
    }
    return code.Upper();
}
