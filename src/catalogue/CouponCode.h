// What the user typed as a coupon code, made fit to send.
#pragma once

#include <wx/string.h>

// The code in upper case when every character is "-", a digit or an ASCII
// letter; otherwise, and for an empty code, the empty text.
wxString NormalizeCouponCode(const wxString& code);
