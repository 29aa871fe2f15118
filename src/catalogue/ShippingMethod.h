// The shipping-method keywords of the price list's weight bands.
#pragma once

#include <wx/string.h>

enum ShippingMethodKind { kShippingPost = 0, kShippingDHL = 1 };

// The keyword of a method: 0 "Post", 1 "DHL", any other value the empty text.
wxString ShippingMethodName(int method);
// "Post" gives 0, "DHL" gives 1 (exact case); any other text gives false and
// leaves method unchanged.
bool ParseShippingMethod(const wxString& text, int& method);
