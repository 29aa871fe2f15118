/*
 * A wizard page that fills the order's customer record from two framed columns: billing address
 * with contact data, and delivery address with a three-way choice. The constructor fills the
 * fields from the record. Radio events of the delivery choice and of both salutation groups run
 * UpdateDeliveryControls, which enables the fields the choice needs and swaps the street row for
 * the Packstation row. OnLeave writes the fields back, billing first, and stops with a warning at
 * the first gap. Fields are found again through FindWindow by the ids below, so each id must stay
 * unique within the dialog.
 */
#include "order/CustomerDataDialog.h"

#include "book/ApplicationShell.h"
#include "catalogue/Country.h"
#include "catalogue/CustomerData.h"
#include "catalogue/ResourceRegistry.h"
#include "catalogue/UserPrefs.h"
#include "controls/ControlDecorator.h"
#include "controls/CustomComboBox.h"
#include "controls/CustomPanel.h"
#include "controls/CustomRadioGroup.h"
#include "controls/CustomText.h"
#include "controls/CustomTextCtrl.h"
#include "controls/GuiStyle.h"
#include "controls/InfoPanel.h"
#include "dialogs/DialogParts.h"
#include "order/OrderMessage.h"
#include "order/OrderPageLayout.h"

#include <wx/regex.h>
#include <wx/sizer.h>

namespace {
// The window ids: the billing section, then the delivery section.
enum {
    kCompany = 6203,
    kGender = 6204,
    // Each salutation group takes three consecutive button ids from its Male value. kMale covers
    // 6205 to 6207 and kDeliveryMale 6222 to 6224, which is why the next ids start at 6208 and
    // 6225.
    kMale = 6205,
    kTitle = 6208,
    kFirstName = 6209,
    kLastName = 6210,
    kNameAddition = 6211,
    kStreet = 6212,
    kHouseNumber = 6213,
    kZip = 6214,
    kCity = 6215,
    kCountry = 6216,
    kTelephone = 6217,
    kMobile = 6218,
    kEMail = 6219,
    // The delivery group id, then its three button ids; the group's selection is compared against
    // those button ids.
    kDeliveryChoice = 6199,
    kToBilling = 6200,
    kToOther = 6201,
    kToPackstation = 6202,
    kDeliveryCompany = 6220,
    kDeliveryGender = 6221,
    kDeliveryMale = 6222,
    kDeliveryTitle = 6225,
    kDeliveryFirstName = 6226,
    kDeliveryLastName = 6227,
    kDeliveryNameAddition = 6228,
    kDeliveryStreet = 6229,
    kDeliveryHouseNumber = 6230,
    kPackstation = 6231,
    kDeliveryZip = 6232,
    kDeliveryCity = 6233,
    kDeliveryCountry = 6234,
    kNameAdditionLabel = 6235,
};
// The delivery grid's items of the street row and of the Packstation row.
constexpr size_t kStreetItem = 12;
// With two columns, each row takes two items: Firma 0–1, Anrede 2–3, Titel 4–5, Vorname 6–7,
// Nachname 8–9, name addition 10–11, street 12–13 and Packstation 14–15. A row added above these
// in MakeDeliverySection shifts both numbers.
constexpr size_t kPackstationItem = 14;
// kGap separates grid rows and the two fields of a Pair; kSectionGap separates the two columns.
constexpr int kGap = 4;
constexpr int kSectionGap = 20;
// Telephone numbers are typed as people write them, with blanks, brackets,
// "/", "-" and a leading "+": their fields take the written form whole (a
// maximum length of 0 sets no limit), and the check counts the digits kept
// (the "+" kept as "00"), at most 15.
constexpr unsigned long kWrittenNumber = 0;

// Used by both address columns. UpdateDeliveryControls swaps the delivery label to kPostNumberText
// for a Packstation, where that field carries the post number.
const char* const kNameAdditionText = "Etage, c/o etc.";
const char* const kPostNumberText = "PostNummer *";
// Shown after any failed IsValid check and for a Packstation without a post number.
const wchar_t* const kIncomplete = L"Bitte füllen Sie die mit einem Stern (*) markierten Felder mit gültigen Werten aus.";

wxFlexGridSizer* Grid()
{
    // Two columns, label and field, with kGap between rows and 8 between label and field; only the
    // field column grows.
    auto* grid = new wxFlexGridSizer(2, kGap, 8);
    grid->AddGrowableCol(1);
    return grid;
}

// control is either a window or a sizer such as a Pair. The dynamic_cast picks the matching Add
// overload, and anything that is not a window is taken as a sizer.
void AddRow(wxFlexGridSizer* grid, wxWindow* label, wxObject* control)
{
    grid->Add(label, 0, wxALIGN_CENTER_VERTICAL);
    if (auto* window = dynamic_cast<wxWindow*>(control))
        grid->Add(window, 0, wxEXPAND);
    else
        grid->Add(static_cast<wxSizer*>(control), 0, wxEXPAND);
}

// Two fields in one row, the stretching one first or second.
wxSizer* Pair(wxWindow* first, int firstProportion, wxWindow* second, int secondProportion)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(first, firstProportion, wxEXPAND);
    row->AddSpacer(kGap);
    row->Add(second, secondProportion, wxEXPAND);
    return row;
}

// Returns the Country that MakeCountries stored as the item's client data; null when nothing is
// selected.
const Country* Selected(const CustomComboBox& countries)
{
    const int item = countries.GetSelection();
    return item == wxNOT_FOUND ? nullptr : static_cast<const Country*>(countries.GetClientData(item));
}
}

CustomerDataDialog::CustomerDataDialog(const GuiStyle* style, MainDialog* host, CustomerData& record)
    : MainDialogPlugin(style, host), m_record(record)
{
    SetLabel("Warenkorb");
    // The two frames share the width.
    auto* sections = new wxGridSizer(1, 2, 0, kSectionGap);
    sections->Add(MakeBillingSection(), 1, wxEXPAND);
    sections->Add(MakeDeliverySection(), 1, wxEXPAND);
    LayOutStepPage(*this, sections);
    // The handlers are bound on the group ids, so a click on any button of these three groups
    // lands in OnChoice.
    for (const int group : {kDeliveryChoice, kGender, kDeliveryGender})
        Bind(wxEVT_RADIOBUTTON, &CustomerDataDialog::OnChoice, this, group);
    // Applies the starting delivery choice, so the enabled fields and the visible row match it
    // before the page is first shown.
    UpdateDeliveryControls();
}

wxTextCtrl* CustomerDataDialog::MakeText(wxWindow* parent, int id, unsigned long maxLength, const wxString& value)
{
    auto* text = new CustomTextCtrl(GetStyle(), parent, id, value);
    text->SetMaxLength(maxLength);
    return text;
}

CustomRadioGroup* CustomerDataDialog::MakeGender(wxWindow* parent, int id, int firstButton, int gender)
{
    auto* group = new CustomRadioGroup(GetStyle(), parent, id, wxHORIZONTAL);
    group->AddButton(firstButton, "Herr");
    group->AddButton(firstButton + 1, "Frau");
    group->AddButton(firstButton + 2, "Familie");
    // A stored gender outside 0 to 2 leaves no button selected, and the later store step refuses
    // it.
    if (gender >= 0 && gender <= 2)
        group->SetSelection(firstButton + gender);
    return group;
}

CustomComboBox* CustomerDataDialog::MakeCountries(wxWindow* parent, int id, const wxString& stored)
{
    auto* countries = new CustomComboBox(parent, id, wxDefaultPosition, wxDefaultSize, wxCB_DROPDOWN | wxCB_READONLY);
    const ApplicationShell* shell = ApplicationShell::Get();
    const UserPrefs* prefs = shell ? shell->GetUserPrefs() : nullptr;
    // Without preferences the list stays empty, and StoreCountry then refuses to leave the page.
    if (!prefs)
        return countries;
    const CountryMap& table = prefs->GetCountries();
    for (const wxString& key : table.GetKeys()) {
        Country* country = table.Get(key);
        const int item = countries->Append(country->GetDisplayName(), country);
        // Item 0 is selected as a fallback, and a later entry whose name equals the stored one
        // replaces it. For example, a stored name found at item 3 selects item 3, while a name not
        // in the table keeps item 0.
        if (item == 0 || country->GetName() == stored)
            countries->SetSelection(item);
    }
    return countries;
}

wxWindow* CustomerDataDialog::MakeBillingSection()
{
    CustomPanel* panel = nullptr;
    ControlDecorator* frame = DialogParts::MakeSection(*GetStyle(), this, "Rechnungsanschrift", panel);
    const CustomerAddress& billing = m_record.GetBillingAddress();
    const CustomerCommunication& communication = m_record.GetCommunication();
    auto label = [panel](const wxString& text) { return new CustomText(panel, wxID_ANY, text); };

    wxFlexGridSizer* grid = Grid();
    AddRow(grid, label("Firma"), MakeText(panel, kCompany, 60, billing.GetCompany()));
    // Kept as a member because StoreBilling reads the salutation from the group directly.
    m_billingGender = MakeGender(panel, kGender, kMale, billing.GetGender());
    AddRow(grid, label("Anrede *"), m_billingGender);
    AddRow(grid, label("Titel"), MakeText(panel, kTitle, 40, billing.GetTitle()));
    AddRow(grid, label("Vorname"), MakeText(panel, kFirstName, 40, billing.GetFirstname()));
    AddRow(grid, label("Nachname *"), MakeText(panel, kLastName, 40, billing.GetLastname()));
    AddRow(grid, label(kNameAdditionText), MakeText(panel, kNameAddition, 40, billing.GetNameAddition()));
    AddRow(grid, label(wxS("Straße/Nr. *")),
           Pair(MakeText(panel, kStreet, 40, billing.GetStreet()), 1,
                MakeText(panel, kHouseNumber, 5, billing.GetHouseNumber()), 0));
    AddRow(grid, label("PLZ/Ort *"),
           Pair(MakeText(panel, kZip, 5, billing.GetZip()), 0, MakeText(panel, kCity, 40, billing.GetCity()), 1));
    m_billingCountry = MakeCountries(panel, kCountry, billing.GetCountry());
    AddRow(grid, label("Land *"), m_billingCountry);
    AddRow(grid, label("Telefon *"), MakeText(panel, kTelephone, kWrittenNumber, communication.GetTelephone()));
    AddRow(grid, label("Handy"), MakeText(panel, kMobile, kWrittenNumber, communication.GetMobile()));
    AddRow(grid, label("E-Mail *"), MakeText(panel, kEMail, 100, communication.GetEMail()));

    auto* warning = new InfoPanel(GetStyle(), panel);
    warning->SetText(wxS("Bitte beachten: Eine Zustellung an eine Postfachadresse\nist nicht möglich."));
    warning->SetForegroundColour(GetStyle()->GetWarningColour());

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(label("Bitte geben Sie Ihren Namen und Ihre Anschrift ein:"), 0);
    column->AddSpacer(8);
    column->Add(grid, 0, wxEXPAND);
    column->AddSpacer(8);
    column->Add(warning, 1, wxEXPAND);
    panel->SetSizer(column);
    frame->SetControl(panel);
    return frame;
}

wxWindow* CustomerDataDialog::MakeDeliverySection()
{
    CustomPanel* panel = nullptr;
    ControlDecorator* frame = DialogParts::MakeSection(*GetStyle(), this, "Lieferanschrift", panel);
    const CustomerAddress& delivery = m_record.GetShippingAddress();
    auto label = [panel](const wxString& text) { return new CustomText(panel, wxID_ANY, text); };

    // No button is selected here. Both UpdateDeliveryControls and StoreDelivery treat any
    // selection other than kToOther or kToPackstation as delivery to the billing address.
    m_deliveryChoice = new CustomRadioGroup(GetStyle(), panel, kDeliveryChoice, wxVERTICAL);
    m_deliveryChoice->AddButton(kToBilling, "an die Rechnungsanschrift");
    m_deliveryChoice->AddButton(kToOther, "an eine abweichende Anschrift");
    m_deliveryChoice->AddButton(kToPackstation, "an eine Packstation");

    m_deliveryGrid = Grid();
    wxFlexGridSizer* grid = m_deliveryGrid;
    AddRow(grid, label("Firma"), MakeText(panel, kDeliveryCompany, 60, delivery.GetCompany()));
    m_deliveryGender = MakeGender(panel, kDeliveryGender, kDeliveryMale, delivery.GetGender());
    AddRow(grid, label("Anrede *"), m_deliveryGender);
    AddRow(grid, label("Titel"), MakeText(panel, kDeliveryTitle, 40, delivery.GetTitle()));
    AddRow(grid, label("Vorname"), MakeText(panel, kDeliveryFirstName, 40, delivery.GetFirstname()));
    AddRow(grid, label("Nachname *"), MakeText(panel, kDeliveryLastName, 40, delivery.GetLastname()));
    // Kept as a member so UpdateDeliveryControls can rename it to "PostNummer *" for a
    // Packstation.
    m_nameAdditionLabel = new CustomText(panel, kNameAdditionLabel, kNameAdditionText);
    AddRow(grid, m_nameAdditionLabel, MakeText(panel, kDeliveryNameAddition, 40, delivery.GetNameAddition()));
    AddRow(grid, label(wxS("Straße/Nr. *")),
           Pair(MakeText(panel, kDeliveryStreet, 40, delivery.GetStreet()), 1,
                MakeText(panel, kDeliveryHouseNumber, 5, delivery.GetHouseNumber()), 0));
    // StorePackstation keeps the Packstation number as the house number, so this field starts from
    // the stored house number.
    AddRow(grid, label("Packstation *"), MakeText(panel, kPackstation, 40, delivery.GetHouseNumber()));
    AddRow(grid, label("PLZ/Ort *"),
           Pair(MakeText(panel, kDeliveryZip, 5, delivery.GetZip()), 0,
                MakeText(panel, kDeliveryCity, 40, delivery.GetCity()), 1));
    m_deliveryCountry = MakeCountries(panel, kDeliveryCountry, delivery.GetCountry());
    AddRow(grid, label("Land *"), m_deliveryCountry);

    // The tenant's note on shipping stands below the delivery address: the
    // billing column has no height left for it.
    auto* shipment = new InfoPanel(GetStyle(), panel);
    shipment->SetText(ResourceRegistry::GetString("shipment"));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(label("An welche Anschrift soll Ihre Bestellung geliefert werden?"), 0);
    column->AddSpacer(8);
    column->Add(m_deliveryChoice, 0);
    column->AddSpacer(8);
    column->Add(grid, 0, wxEXPAND);
    column->AddSpacer(8);
    column->Add(shipment, 1, wxEXPAND);
    panel->SetSizer(column);
    frame->SetControl(panel);
    return frame;
}

void CustomerDataDialog::OnChoice(wxCommandEvent&)
{
    UpdateDeliveryControls();
}

void CustomerDataDialog::UpdateDeliveryControls()
{
    const int choice = m_deliveryChoice->GetSelection();
    const bool other = choice == kToOther;
    const bool packstation = choice == kToPackstation;
    // These fields serve both another address and a Packstation. The Packstation field serves only
    // a Packstation; street, house number and country serve only another address.
    for (const int id : {kDeliveryCompany, kDeliveryGender, kDeliveryTitle, kDeliveryFirstName, kDeliveryLastName,
                         kDeliveryNameAddition, kDeliveryZip, kDeliveryCity})
        FindWindow(id)->Enable(other || packstation);
    FindWindow(kPackstation)->Enable(packstation);
    for (const int id : {kDeliveryStreet, kDeliveryHouseNumber, kDeliveryCountry})
        FindWindow(id)->Enable(other);

    m_nameAdditionLabel->SetLabel(packstation ? kPostNumberText : kNameAdditionText);
    // For a Packstation, items 12 and 13 (the street row) are hidden and items 14 and 15 shown;
    // any other choice does the reverse.
    m_deliveryGrid->Show(kStreetItem, !packstation);
    m_deliveryGrid->Show(kStreetItem + 1, !packstation);
    m_deliveryGrid->Show(kPackstationItem, packstation);
    m_deliveryGrid->Show(kPackstationItem + 1, packstation);
    if (!packstation && !m_deliveryCountry->IsListEmpty())
        m_deliveryCountry->SetSelection(0);
    // Recomputes the sizes after rows were shown or hidden; otherwise the hidden row would keep
    // its space.
    Layout();
}

wxString CustomerDataDialog::Text(int id) const
{
    // id must name a field made by MakeText, since the cast is not checked.
    return static_cast<wxTextCtrl*>(FindWindow(id))->GetValue();
}

bool CustomerDataDialog::Refuse(const wxString& message)
{
    ShowOrderWarning(this, message);
    return false;
}

bool CustomerDataDialog::StoreCountry(const CustomComboBox& countries, CustomerAddress& address)
{
    const Country* country = Selected(countries);
    if (!country)
        return Refuse("Bitte geben Sie ein Land an.");
    // The country is written before the zip check, so it stays in the record even when the zip is
    // refused.
    address.SetCountry(country->GetName());
    const auto length = static_cast<size_t>(country->GetPostcodeLength());
    // The zip must have exactly the country's postcode length. With a length of 4, "12345" is
    // refused with "Die PLZ muss 4-stellig sein."
    if (address.GetZip().length() != length)
        return Refuse(wxString::Format("Die PLZ muss %u-stellig sein.", static_cast<unsigned>(length)));
    return true;
}

bool CustomerDataDialog::OnLeave()
{
    // Short-circuits: the delivery part is neither checked nor stored once billing was refused.
    return StoreBilling() && StoreDelivery();
}

bool CustomerDataDialog::StoreBilling()
{
    CustomerAddress& billing = m_record.GetBillingAddress();
    billing.SetCompany(Text(kCompany));
    // Subtracting the first button id turns the selection into 0, 1 or 2 (Herr, Frau, Familie),
    // and any other value is refused. The company is already stored at this point.
    const int gender = m_billingGender->GetSelection() - kMale;
    if (gender < 0 || gender > 2)
        return Refuse("Bitte geben Sie eine Anrede an.");
    billing.SetGender(gender);
    billing.SetTitle(Text(kTitle));
    billing.SetFirstname(Text(kFirstName));
    billing.SetLastname(Text(kLastName));
    billing.SetNameAddition(Text(kNameAddition));
    billing.SetStreet(Text(kStreet));
    billing.SetHouseNumber(Text(kHouseNumber));
    billing.SetZip(Text(kZip));
    billing.SetCity(Text(kCity));
    // Country and zip are checked before the contact data is read, so a refusal here leaves the
    // previous telephone and e-mail in the record.
    if (!StoreCountry(*m_billingCountry, billing))
        return false;
    CustomerCommunication& communication = m_record.GetCommunication();
    communication.SetTelephone(Text(kTelephone));
    communication.SetMobile(Text(kMobile));
    communication.SetEMail(Text(kEMail));
    if (!billing.IsValid() || !communication.IsValid())
        return Refuse(kIncomplete);
    return true;
}

bool CustomerDataDialog::StoreDelivery()
{
    CustomerAddress& delivery = m_record.GetShippingAddress();
    const int choice = m_deliveryChoice->GetSelection();
    // Delivery to the billing address, or no choice at all, empties the shipping address and
    // passes.
    if (choice != kToOther && choice != kToPackstation) {
        delivery.Clear();
        return true;
    }
    delivery.SetCompany(Text(kDeliveryCompany));
    const int gender = m_deliveryGender->GetSelection() - kDeliveryMale;
    if (gender < 0 || gender > 2)
        return Refuse("Bitte geben Sie eine Anrede an.");
    delivery.SetGender(gender);
    delivery.SetTitle(Text(kDeliveryTitle));
    delivery.SetFirstname(Text(kDeliveryFirstName));
    delivery.SetLastname(Text(kDeliveryLastName));
    delivery.SetNameAddition(Text(kDeliveryNameAddition));
    if (choice == kToPackstation) {
        if (!StorePackstation(delivery))
            return false;
    } else {
        delivery.SetStreet(Text(kDeliveryStreet));
        delivery.SetHouseNumber(Text(kDeliveryHouseNumber));
    }
    // Zip and city are read for both another address and a Packstation.
    delivery.SetZip(Text(kDeliveryZip));
    delivery.SetCity(Text(kDeliveryCity));
    if (!StoreCountry(*m_deliveryCountry, delivery))
        return false;
    if (!delivery.IsValid())
        return Refuse(kIncomplete);
    return true;
}

bool CustomerDataDialog::StorePackstation(CustomerAddress& delivery)
{
    // The customer's post number travels as the name addition.
    if (delivery.GetNameAddition().empty())
        return Refuse(kIncomplete);
    // The street becomes the fixed word "Packstation", and the number from the Packstation field
    // becomes the house number.
    delivery.SetStreet("Packstation");
    delivery.SetHouseNumber(Text(kPackstation));
    // Static, so the pattern is compiled once. It needs one or more digits and nothing else, so an
    // empty number is refused as well.
    static const wxRegEx digits("^[0-9]+$");
    if (!digits.Matches(delivery.GetHouseNumber()))
        return Refuse("Die Packstation-Nummer muss aus Ziffern bestehen.");
    return true;
}
