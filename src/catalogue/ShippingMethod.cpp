/*
 * Converts the shipping-method keywords of the weight bands to their numeric codes and back,
 * comparing the text with exact case.
 */
#include "catalogue/ShippingMethod.h"

bool ParseShippingMethod(const wxString& text, int& method)
{
    if (text == "Post")
        method = kShippingPost;
    else if (text == "DHL")
        method = kShippingDHL;
    else
        return false;
    return true;
}

wxString ShippingMethodName(int method)
{
    switch (method) {
    case kShippingPost: return "Post";
    case kShippingDHL: return "DHL";
    default: return wxString();
    }
}
