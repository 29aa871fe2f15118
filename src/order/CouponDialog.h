// The fourth page of the order dialog "Warenkorb", titled "Ihre
// Bestellung": the basket's products and price sums, the redeeming of
// coupon codes, the e-mail opt-in and the links to the price list and the
// imprint. Leaving it forwards builds the order record the export page
// writes, replacing any record of an earlier pass.
#pragma once

#include "dialogs/MainDialogPlugin.h"

#include <memory>

class CustomButton2;
class CustomerData;
class OrderBasket;
class OrderData;
class PricesListBox;
class ProductListBox;
class wxCommandEvent;
class wxSizer;
class wxTextCtrl;

class CouponDialog : public MainDialogPlugin
{
public:
    // Basket and record are not owned and outlive the page; order is where
    // the workflow keeps the order record, which the page replaces.
    CouponDialog(const GuiStyle* style, MainDialog* host, OrderBasket& basket, CustomerData& record,
                 std::unique_ptr<OrderData>& order);

    // Prices the basket for the payment kind and delivery country chosen.
    void OnEnter() override;
    bool OnLeave() override;

private:
    wxSizer* MakeProductColumn(wxWindow* parent);
    wxSizer* MakePriceColumn(wxWindow* parent);
    // Refills both lists and enables "Weiter >" while the basket is priced.
    void ShowBasket();
    bool IsPriced() const;
    void OnRedeem(wxCommandEvent& event);
    void Redeem(const wxString& code);
    void ShowStatus(int status);
    void BuildOrder();
    void AddProductPositions(OrderData& order) const;
    void AddFeePositions(OrderData& order) const;

    OrderBasket& m_basket;
    CustomerData& m_record;
    std::unique_ptr<OrderData>& m_order;
    ProductListBox* m_products = nullptr;
    PricesListBox* m_prices = nullptr;
    wxTextCtrl* m_code = nullptr;
    CustomButton2* m_forward = nullptr;
};
