/*
 * Builds and reads the small pieces that the coupon and order pages share. The opt-in row takes
 * two consecutive ids, and StoreOptIn later finds the same buttons on the page by those ids, so
 * both calls need the same yesId and a page that contains the row. The redeem question posts a
 * button click instead of calling a handler. The imprint and the price list go out through the
 * application shell and the default browser.
 */
#include "order/CouponPageParts.h"

#include "book/ApplicationShell.h"
#include "catalogue/CustomerData.h"
#include "catalogue/Mandant.h"
#include "catalogue/ResourceRegistry.h"
#include "controls/CustomRadioButton.h"
#include "controls/CustomText.h"
#include "order/OrderMessage.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace {
// Null when no window has the id or the window is not a wxRadioButton; StoreOptIn uses the result
// unchecked, so each id given to it must name a radio button.
wxRadioButton* Radio(wxWindow* page, int id)
{
    return dynamic_cast<wxRadioButton*>(page->FindWindow(id));
}
}

wxSizer* MakeOptInRow(wxWindow* parent, int yesId, const wxColour& noteColour)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* yes = new CustomRadioButton(parent, yesId, "Ja", true);
    // The row starts on Ja, so a page whose user never touches it stores an opt-in of true.
    yes->m_radioButton->SetValue(true);
    row->Add(yes, 0, wxALIGN_CENTER_VERTICAL);
    row->AddSpacer(12);
    // Nein takes yesId + 1, so that id must stay free on the page; StoreOptIn looks for it there.
    row->Add(new CustomRadioButton(parent, yesId + 1, "Nein"), 0, wxALIGN_CENTER_VERTICAL);
    row->AddSpacer(12);
    auto* note = new CustomText(parent, wxID_ANY, "(bitte anklicken)");
    note->SetForegroundColour(noteColour);
    row->Add(note, 0, wxALIGN_CENTER_VERTICAL);
    return row;
}

void AskToRedeemTypedCode(wxWindow* page, int redeemId)
{
    if (!AskOrderQuestion(page, wxS("Sie haben einen Gutscheincode eingegeben, der noch nicht eingelöst wurde.\n"
                                    "Bitte lösen Sie den Gutschein ein oder löschen Sie den Code, bevor Sie "
                                    "fortfahren.\n\nSoll der Gutschein jetzt eingelöst werden?")))
        return;
    // A queued click reaches the redeem handler only after the current handler has returned. The
    // event is created on the heap because QueueEvent takes ownership of it.
    auto* click = new wxCommandEvent(wxEVT_BUTTON, redeemId);
    // Handlers that read the event object see the redeem button, as they would after a real click.
    click->SetEventObject(page->FindWindow(redeemId));
    page->GetEventHandler()->QueueEvent(click);
}

bool StoreOptIn(wxWindow* page, int yesId, CustomerData& record)
{
    const bool yes = Radio(page, yesId)->GetValue();
    // Nein is only read when Ja is off; with neither selected the record stays untouched.
    if (!yes && !Radio(page, yesId + 1)->GetValue()) {
        ShowOrderWarning(page, wxS("Bitte geben Sie an, ob wir Sie über aktuelle Aktionen informieren dürfen."));
        return false;
    }
    record.GetCommunication().SetOptIn(yes);
    return true;
}

void ShowOrderImprint(wxWindow* page)
{
    // Without a shell nothing is shown and no warning appears.
    if (ApplicationShell* shell = ApplicationShell::Get())
        shell->ShowImprint(page);
}

void OpenPriceList(wxWindow* page)
{
    // The warning follows only a false return from the launch, not a page that fails to load.
    if (!wxLaunchDefaultBrowser(ResourceRegistry::GetString("url-price")))
        ShowOrderWarning(page, "Browser konnte nicht gestartet werden.");
}

wxString TenantAgency()
{
    const Mandant* tenant = ResourceRegistry::GetTenant();
    // A tenant id of 42 gives "42".
    return tenant ? wxString::Format("%u", static_cast<unsigned>(tenant->GetId())) : wxString();
}
