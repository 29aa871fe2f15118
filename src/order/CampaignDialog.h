// An order page for exactly one document, without a shopping cart: the
// product with its quantity, one promotion code, the e-mail opt-in and the
// document's prices as it would be ordered alone. Leaving it forwards builds
// an order record with the one position, replacing any earlier record. No
// window of the program shows it; it stands ready as an alternative order
// page.
#pragma once

#include "dialogs/MainDialogPlugin.h"

#include <memory>

class Book;
class CouponList;
class CustomButton2;
class CustomerData;
class EntryPrice;
class OrderData;
class PriceModel;
class WorkMode;
class wxCommandEvent;
class wxFlexGridSizer;
class wxSizer;
class wxTextCtrl;

class CampaignDialog : public MainDialogPlugin
{
public:
    // Price model, document and record are not owned and outlive the page;
    // order is where the workflow keeps the order record.
    CampaignDialog(const GuiStyle* style, MainDialog* host, const PriceModel& priceModel, Book& document,
                   CustomerData& record, std::unique_ptr<OrderData>& order);
    ~CampaignDialog() override;

    void OnEnter() override;
    bool OnLeave() override;

private:
    bool HasPrice() const { return m_price >= 0; }
    wxSizer* MakeInfo(wxWindow* parent);
    wxSizer* MakeQuantity(wxWindow* parent);
    wxSizer* MakeCode(wxWindow* parent);
    wxFlexGridSizer* MakeAmounts(wxWindow* parent);
    unsigned GetQuantity() const;
    std::unique_ptr<EntryPrice> MakeEntryPrice() const;
    void UpdatePrice();
    void ShowAmounts(const EntryPrice& price);
    void SetAmount(int id, const wxString& text);
    void SetNoteColour(int id, bool red);
    void OnRedeem(wxCommandEvent& event);
    void BuildOrder(const EntryPrice& price, unsigned quantity);

    const PriceModel& m_priceModel;
    Book& m_document;
    CustomerData& m_record;
    std::unique_ptr<OrderData>& m_order;
    // The current work mode when the page was made; null without one.
    WorkMode* m_workMode;
    wxString m_redeemedCode;
    // The coupon service's answer for the redeemed code (its cache owns it).
    const CouponList* m_coupons = nullptr;
    // Of the document's price when the page was made; -1 without a price.
    int m_price = -1;
    int m_vatRate = 0;
    wxTextCtrl* m_code = nullptr;
    CustomButton2* m_forward = nullptr;
};
