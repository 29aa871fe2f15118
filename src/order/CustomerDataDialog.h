// The second page of the order dialog "Warenkorb": the customer's billing
// address with telephone and e-mail, and where the order goes (the billing
// address, another address or a Packstation). It edits the order's working
// copy of the customer data and is left forwards only when the addresses and
// the communication data are complete and valid; what it stored before a
// refusal stays in the record.
#pragma once

#include "dialogs/MainDialogPlugin.h"

class CustomComboBox;
class CustomerAddress;
class CustomerData;
class CustomRadioGroup;
class CustomText;
class wxCommandEvent;
class wxFlexGridSizer;
class wxSizer;
class wxTextCtrl;

class CustomerDataDialog : public MainDialogPlugin
{
public:
    // The record is not owned and outlives the page.
    CustomerDataDialog(const GuiStyle* style, MainDialog* host, CustomerData& record);

    bool OnLeave() override;

    // Enables the delivery fields the delivery choice needs and shows the
    // street or the Packstation row.
    void UpdateDeliveryControls();

private:
    wxWindow* MakeBillingSection();
    wxWindow* MakeDeliverySection();
    wxTextCtrl* MakeText(wxWindow* parent, int id, unsigned long maxLength, const wxString& value);
    CustomRadioGroup* MakeGender(wxWindow* parent, int id, int firstButton, int gender);
    CustomComboBox* MakeCountries(wxWindow* parent, int id, const wxString& stored);

    wxString Text(int id) const;
    // The steps of OnLeave; each false after telling the customer why.
    bool StoreBilling();
    bool StoreDelivery();
    bool StorePackstation(CustomerAddress& delivery);
    bool StoreCountry(const CustomComboBox& countries, CustomerAddress& address);
    bool Refuse(const wxString& message);
    void OnChoice(wxCommandEvent& event);

    CustomerData& m_record;
    CustomRadioGroup* m_billingGender = nullptr;
    CustomComboBox* m_billingCountry = nullptr;
    CustomRadioGroup* m_deliveryChoice = nullptr;
    CustomRadioGroup* m_deliveryGender = nullptr;
    CustomComboBox* m_deliveryCountry = nullptr;
    CustomText* m_nameAdditionLabel = nullptr;
    wxFlexGridSizer* m_deliveryGrid = nullptr;
};
