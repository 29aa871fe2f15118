// The third page of the order dialog "Warenkorb": the payment kinds the
// delivery country allows (cash on delivery only while the order goes to the
// billing address), the bank data of a direct debit with the customer's
// consent and an online check of the BIC, or the credit-card data. It writes
// the chosen kind and its data into the order's working copy of the customer
// data; what it stored before a refusal stays there. The consent box is
// never stored.
#pragma once

#include "dialogs/MainDialogPlugin.h"

class CustomComboBox;
class CustomPanel;
class CustomerData;
class wxCheckBox;
class wxCommandEvent;
class wxFlexGridSizer;
class wxRadioButton;
class wxSizer;
class wxTextCtrl;

class PaymentDialog : public MainDialogPlugin
{
public:
    // The record is not owned and outlives the page.
    PaymentDialog(const GuiStyle* style, MainDialog* host, CustomerData& record);

    // Offers the kinds the delivery address allows and selects one.
    void OnEnter() override;
    bool OnLeave() override;

    // Shows the bank or card fields of the selected kind and enables only them.
    void UpdateDetails();

private:
    static constexpr size_t kKinds = 5;

    wxSizer* MakeKindColumn();
    wxSizer* MakeDetails();
    wxFlexGridSizer* MakeBankGrid();
    wxFlexGridSizer* MakeCardGrid();
    wxTextCtrl* MakeText(int id, unsigned long maxLength, const wxString& value);

    // The radio button of the selected, offered kind; -1 for none.
    int SelectedButton() const;
    wxString Text(int id) const;
    bool Refuse(const wxString& message);
    // The steps of OnLeave for a debit and for a card.
    bool StoreBankAccount();
    bool CheckBankCode();
    bool StoreCreditCard();
    void OnRadio(wxCommandEvent& event);

    CustomerData& m_record;
    CustomPanel* m_panel = nullptr;
    wxSizer* m_kindColumn = nullptr;
    wxSizer* m_details = nullptr;
    wxRadioButton* m_buttons[kKinds] = {};
    wxCheckBox* m_consent = nullptr;
    CustomComboBox* m_cardType = nullptr;
};
