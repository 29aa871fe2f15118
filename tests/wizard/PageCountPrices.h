// A price list for the wizard pages' tests: the same page counts for every
// layout and cover, one copy of n pages costing 1000 + 10 × n cents, and
// the counts in `unpriced` listed without a price. Everything else is empty.
#pragma once

#include "catalogue/Money.h"
#include "catalogue/PriceModel.h"

#include <initializer_list>
#include <set>

class PageCountPrices : public PriceModel
{
public:
    explicit PageCountPrices(std::initializer_list<int> counts) { SetCounts(counts); }

    void SetCounts(std::initializer_list<int> counts)
    {
        m_counts.Clear();
        for (int count : counts)
            m_counts.Add(count);
    }

    // The price text of a count as the pages show it.
    static wxString PriceText(int pages) { return FormatMoney(Money(1000 + 10 * pages, "EUR")); }

    std::set<int> unpriced;

    const wxString& Currency() const override { return m_currency; }
    long long Expires() const override { return 0; }
    wxString Message() const override { return wxString(); }
    wxString Address() const override { return wxString(); }
    const wxArrayString& CountryNames() const override { return m_names; }
    const Country* FindCountry(const wxString&) const override { return nullptr; }
    const wxArrayInt& CoverPrices(const PageLayout&, const Cover&) const override { return m_copies; }
    const wxArrayInt& CopyCountPrices(const PageLayout&, const Cover&, unsigned) const override { return m_counts; }
    const DiscountList* Discounts(const PageLayout&) const override { return nullptr; }
    const wxArrayString& CoverOptions(const PageLayout&, const Cover&) const override { return m_names; }
    Money OptionPrice(const PageLayout&, const Cover&, unsigned, unsigned, const wxString&,
                      const wxString&) const override
    {
        return Money(0, m_currency);
    }
    ItemPrice* PriceItem(const PageLayout&, const Cover&, unsigned pageCount, unsigned copies,
                         const StringMap*) const override
    {
        const int amount = unpriced.count(static_cast<int>(pageCount)) ? -1 : 1000 + 10 * int(pageCount);
        return new ItemPrice(Money(amount, m_currency), 1900, 0, wxString(), nullptr, Money(0, m_currency));
    }
    ShippingFees* ShipmentFees(const wxString&, int, const wxString&, int, unsigned) const override
    {
        return nullptr;
    }
    ShippingFees* ItemFees(const PageLayout&, const Cover&, unsigned, unsigned, int) const override { return nullptr; }

private:
    wxString m_currency = "EUR";
    wxArrayInt m_counts;
    wxArrayInt m_copies;
    wxArrayString m_names;
};
