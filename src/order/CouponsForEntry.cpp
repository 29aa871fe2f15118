/*
 * Passes a code to CheckCoupon together with three facts about the entry's document: its
 * page-layout name, its cover name and its product page count as text.
 */
#include "order/CouponsForEntry.h"

#include "book/Book.h"
#include "book/BookRoot.h"
#include "catalogue/CouponCheck.h"
#include "catalogue/Cover.h"
#include "catalogue/PageLayout.h"
#include "order/ProductEntry.h"

const CouponList* CouponsForEntry(const wxString& code, const ProductEntry& entry)
{
    const BookRoot& root = entry.GetDocument().GetRoot();
    return CheckCoupon(root.GetPageLayout().GetName(), root.GetCover().GetName(),
                       wxString::Format("%u", root.GetProductPageCount()), code);
}
