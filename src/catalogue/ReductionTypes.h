// The type texts shared by coupons and quantity discounts: the first two
// are common, the third differs ("shipping" for a coupon, "manual" for a
// discount).
#pragma once

#include <wx/string.h>

// Matches text case-sensitively against "fixed", "percent" and third; on a
// match stores 0, 1 or 2 into type and returns true.
bool ParseReductionType(const wxString& text, const wchar_t* third, int& type);
// lround(base × amount / 10000) for type 1, the amount for type 0, else 0.
int ReductionValue(int type, int amount, int base);
