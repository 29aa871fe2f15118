// Coupon answers for the basket tests without the coupon service: per code
// and page layout the coupons granted, handed to the basket as its coupon
// lookup. Header only.
#pragma once

#include "book/Book.h"
#include "book/BookRoot.h"
#include "catalogue/CouponList.h"
#include "catalogue/PageLayout.h"
#include "order/OrderBasket.h"
#include "order/ProductEntry.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

class BasketCoupons
{
public:
    // (type, amount) pairs, in the service's order.
    using Grant = std::vector<std::pair<int, int>>;

    void Add(const wxString& code, const wxString& layout, const Grant& coupons)
    {
        auto list = std::make_unique<CouponList>();
        for (const auto& coupon : coupons)
            list->Append(new Coupon(coupon.first, 900, coupon.second, wxString(), wxString()));
        m_lists[code][layout] = std::move(list);
    }

    const CouponList* Find(const wxString& code, const ProductEntry& entry) const
    {
        const auto byCode = m_lists.find(code);
        if (byCode == m_lists.end())
            return nullptr;
        const auto found = byCode->second.find(entry.GetDocument().GetRoot().GetPageLayout().GetName());
        return found == byCode->second.end() ? nullptr : found->second.get();
    }

    void Install(OrderBasket& basket) const
    {
        basket.SetCouponLookup([this](const wxString& code, const ProductEntry& entry) { return Find(code, entry); });
    }

private:
    std::map<wxString, std::map<wxString, std::unique_ptr<CouponList>>> m_lists;
};
