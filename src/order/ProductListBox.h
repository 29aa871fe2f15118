// The ordered products of the order summary page: per product its name, the
// quantity with the product's description, the price, a note on the
// material, the quantity discount and the coupon applied, with a button that
// takes the coupon off again; below them the goods subtotal and the percent
// coupon with its own button. The controls of product row i carry the ids
// 6606 + 11 × i onward; a removed coupon posts a BasketChangedEvent to the
// list, which travels up to the page.
#pragma once

#include "order/OrderListBox.h"

#include <array>

class CustomText;
class GuiStyle;
class OrderBasket;
class ProductEntry;
class wxCommandEvent;

class ProductListBox : public OrderListBox
{
public:
    // The basket and the style are not owned and outlive the list.
    ProductListBox(OrderBasket& basket, const GuiStyle* guiStyle, wxWindow* parent, wxWindowID id,
                   const wxPoint& position, const wxSize& size, long style, const wxString& name);

    // Refills every item from the basket. (Not the toolkit's Update, the
    // immediate repaint, which scrolling calls on its own.)
    void UpdateList();

protected:
    wxSizer& ItemSizer(size_t n) const override;

private:
    struct RowControls {
        CustomText* name;
        CustomText* description;
        CustomText* price;
        CustomText* discountLabel;
        CustomText* discount;
        CustomText* couponLabel;
        CustomText* coupon;
        CustomText* material;
    };

    void MakeRow(const GuiStyle* guiStyle, size_t index);
    void MakeFooter(const GuiStyle* guiStyle);
    void FillRow(size_t index, const ProductEntry& entry);
    void FillDiscount(size_t index, const ProductEntry& entry);
    void FillCoupon(size_t index, const ProductEntry& entry);
    wxString Amount(int amount) const;
    void OnButton(wxCommandEvent& event);
    // Asks the question; on Yes takes the code off and tells the page.
    void RemoveCoupon(const wxString& question, const wxString& code);

    OrderBasket& m_basket;
    std::array<RowControls, kRows> m_controls;
    CustomText* m_subtotal;
    CustomText* m_percentLabel;
    CustomText* m_percent;
};
