// The first page of the order dialog "Warenkorb": the basket's products in
// a CartListBox, a button that adds further product files, and "Bestellen",
// enabled while every product is priced and refusing to go on until every
// document's pictures and fonts are in place and each product's work mode
// agrees.
#pragma once

#include "dialogs/MainDialogPlugin.h"

class CartListBox;
class CustomButton2;
class OrderBasket;
class wxCommandEvent;
class wxSizer;

class ShoppingCartDialog : public MainDialogPlugin
{
public:
    // The basket is not owned and outlives the page.
    ShoppingCartDialog(const GuiStyle* style, MainDialog* host, OrderBasket& basket);

    void OnEnter() override;
    bool OnLeave() override;

    CartListBox* GetCartList() const { return m_list; }

    // The folder the file selector starts in, shared by every cart page of
    // the run: that of the last chosen file, empty after a cancelled choice.
    static const wxString& GetStartFolder();

private:
    wxSizer* MakeProductColumn(wxWindow* parent);
    wxSizer* MakeHelpColumn(wxWindow* parent);
    // Rebuilds the list and enables "Bestellen" exactly when the basket is priced.
    void ShowBasket();
    void OnAddProduct(wxCommandEvent& event);
    void AddProduct(const wxString& path);
    void OnBasketChanged(wxCommandEvent& event);

    OrderBasket& m_basket;
    CartListBox* m_list = nullptr;
    CustomButton2* m_orderButton = nullptr;
};
