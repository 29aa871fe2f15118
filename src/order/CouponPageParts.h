// What the order summary and the single-order campaign page share: the
// e-mail opt-in row, the question about a typed code not yet redeemed, the
// imprint and the price-list link.
#pragma once

#include <wx/colour.h>

class CustomerData;
class wxRadioButton;
class wxSizer;
class wxString;
class wxWindow;

// "Ja" (yesId, selected) and "Nein" (yesId + 1) in a row, then "(bitte
// anklicken)" in noteColour.
wxSizer* MakeOptInRow(wxWindow* parent, int yesId, const wxColour& noteColour);
// Leaving with text in the code field: asks whether to redeem it and, on
// Yes, queues a click of the redeem button to page. The page stays.
void AskToRedeemTypedCode(wxWindow* page, int redeemId);
// Stores the opt-in of the row at yesId into the record; false, with the
// message, when neither button is selected.
bool StoreOptIn(wxWindow* page, int yesId, CustomerData& record);
// The imprint over page, through the application.
void ShowOrderImprint(wxWindow* page);
// The tenant's price list in the browser; a warning when none starts.
void OpenPriceList(wxWindow* page);
// The tenant's id written "%u"; empty without a tenant.
wxString TenantAgency();
