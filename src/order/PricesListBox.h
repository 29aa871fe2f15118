// The price rows of an order, from the goods sum to the total: shipments,
// shipping, the cash-on-delivery fee, the subtotal, the VAT contained per
// rate and the extra fee, with "Gesamtbetrag" below. Shown on the order
// summary page beside the product list, refilled by Update after every
// change of the basket. Row r's label has the id 6501 + 2 × r, its amount
// the next; the total's label 6499, its amount 6500.
#pragma once

#include "order/OrderListBox.h"

#include <array>

class CustomText;
class OrderBasket;

class PricesListBox : public OrderListBox
{
public:
    // The basket is not owned and outlives the list.
    PricesListBox(const OrderBasket& basket, wxWindow* parent, wxWindowID id, const wxPoint& position,
                  const wxSize& size, long style, const wxString& name);

    // Refills the rows from the basket. (Not the toolkit's Update, the
    // immediate repaint, which scrolling calls on its own.)
    void UpdateList();

protected:
    wxSizer& ItemSizer(size_t n) const override;

private:
    // Fills the next free row; false when all rows are taken.
    void Fill(size_t& row, const wxString& label, const wxString& amount);
    wxString Amount(int amount) const;

    const OrderBasket& m_basket;
    std::array<CustomText*, kRows> m_labels;
    std::array<CustomText*, kRows> m_amounts;
    CustomText* m_totalLabel;
    CustomText* m_totalAmount;
};
