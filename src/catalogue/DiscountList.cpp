/*
 * Instantiates the wxWidgets list type that the header declares for Discount records.
 */
#include "catalogue/DiscountList.h"

#include <wx/listimpl.cpp>

WX_DEFINE_LIST(DiscountListBase);
