// An owning list of Discount records: deleting the list or a node deletes the
// record.
#pragma once

#include "catalogue/Discount.h"

#include <wx/list.h>

WX_DECLARE_LIST(Discount, DiscountListBase);

class DiscountList : public DiscountListBase
{
public:
    DiscountList() { DeleteContents(true); }
};
