// The products of the shopping-cart page: per product its quantity (a spin
// control, or a combo box of the price list's copy counts for products sold
// by the copy count), its name, description and price, a remove button and
// up to ten check boxes for the price options; the goods subtotal below.
// The controls of row i carry the ids 6901 + 16 × i onward. Every change
// the list makes to the basket posts a BasketChangedEvent to the list,
// which travels up to the page.
#pragma once

#include "order/OrderListBox.h"

#include <array>

class CheckBoxText;
class CustomComboBox;
class CustomSpinCtrl;
class CustomText;
class GuiStyle;
class OrderBasket;
class ProductEntry;
class UserOption;
class wxCheckBox;
class wxCommandEvent;
class wxSpinEvent;

class CartListBox : public OrderListBox
{
public:
    static constexpr size_t kOptionBoxes = 10;

    // The basket and the style are not owned and outlive the list.
    CartListBox(OrderBasket& basket, const GuiStyle* guiStyle, wxWindow* parent, wxWindowID id,
                const wxPoint& position, const wxSize& size, long style, const wxString& name);

    // Refills every row and the subtotal from the basket.
    void Rebuild();

protected:
    wxSizer& ItemSizer(size_t n) const override;

private:
    struct OptionBox {
        wxCheckBox* box;
        CheckBoxText* label;
    };
    struct RowControls {
        CustomSpinCtrl* spin;
        CustomComboBox* copies;
        CustomText* name;
        CustomText* description;
        CustomText* price;
        std::array<OptionBox, kOptionBoxes> options;
    };

    void MakeRow(const GuiStyle* guiStyle, size_t index);
    void MakeFooter();
    void FillRow(size_t index, const ProductEntry& entry);
    void FillQuantity(size_t index, const ProductEntry& entry);
    void FillOptions(size_t index, const ProductEntry& entry);
    void ShowOption(size_t index, size_t box, const UserOption& option, const ProductEntry& entry);

    // The entry of the row that the control with id belongs to, when id is
    // the control at offset within a row and that row shows a product.
    ProductEntry* EntryOf(int id, int offset) const;
    void OnSpin(wxSpinEvent& event);
    void OnCopies(wxCommandEvent& event);
    void OnOption(wxCommandEvent& event);
    void OnButton(wxCommandEvent& event);
    void TellPage();

    OrderBasket& m_basket;
    std::array<RowControls, kRows> m_controls;
    CustomText* m_subtotal;
};
