// The order workflow: one order from the stored shopping cart through the
// order pages, in a modal dialog over parent.
#pragma once

class CustomerData;
class wxWindow;

// True when the order went through; false when it was cancelled or did not
// start. Afterwards the stored cart is empty after an order that went
// through, and holds the order's products after a cancelled one.
bool RunOrderWizard(wxWindow* parent);

// What an order that went through keeps of the data the customer entered:
// the addresses, the communication data with the opt-in and the bank
// account, whose number and IBAN lose their last four characters. Payment
// kind, credit card and campaign stay as stored.
void KeepCustomerData(const CustomerData& entered, CustomerData& stored);
