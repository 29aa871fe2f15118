/*
 * Builds the payment page of the order dialog and moves its values between the controls and the
 * customer record. The constructor lays out two equal columns: the kind radio buttons with their
 * descriptions, and a details area that holds a bank grid and a card grid. OnEnter enables only
 * the kinds the delivery country allows and checks one of them. Each radio click calls
 * UpdateDetails to swap and enable the matching fields. OnLeave stores the selected kind, then
 * runs the debit or card steps; each refusal shows a warning and returns false.
 */
#include "order/PaymentDialog.h"

#include "book/ApplicationShell.h"
#include "catalogue/BICCheck.h"
#include "catalogue/Country.h"
#include "catalogue/CustomerData.h"
#include "catalogue/CustomerTexts.h"
#include "catalogue/PriceModel.h"
#include "catalogue/ResourceRegistry.h"
#include "catalogue/UserPrefs.h"
#include "controls/ControlDecorator.h"
#include "controls/CustomCheckBox.h"
#include "controls/CustomComboBox.h"
#include "controls/CustomPanel.h"
#include "controls/CustomRadioButton.h"
#include "controls/CustomText.h"
#include "controls/CustomTextCtrl.h"
#include "controls/GuiStyle.h"
#include "controls/InfoPanel.h"
#include "controls/RadioButtonText.h"
#include "controls/WrappingText.h"
#include "dialogs/DialogParts.h"
#include "foundation/IBAN.h"
#include "order/OrderMessage.h"
#include "order/OrderPageLayout.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

namespace {
// Control ids of the detail fields and the consent box. The five kind buttons take 6400 to 6404,
// so the field ids start right after them.
enum {
    kConsent = 6399,
    kFirstKindButton = 6400,
    kAccountOwner = 6405,
    kIban = 6406,
    kBic = 6407,
    kBankName = 6408,
    kCardType = 6409,
    kCardOwner = 6410,
    kCardNumber = 6411,
    kCheckNumber = 6412,
    kValidTo = 6413,
};
// Kind codes as stored with SetPaymentKind and as asked of the country with FindPaymentMethod.
enum PaymentKind { kCashOnDelivery = 0, kDebit = 1, kInvoice = 2, kCard = 3, kPrepayment = 4 };
// The kinds by radio button, top to bottom: 6400 + index.
constexpr int kKindOfButton[] = {kCashOnDelivery, kInvoice, kDebit, kCard, kPrepayment};
// The order in which the kinds are offered; the last offered one is the
// topmost button, the fallback selection.
constexpr int kOfferOrder[] = {kPrepayment, kCard, kDebit, kInvoice, kCashOnDelivery};
// Through kKindOfButton, button 6402 (index 2) is the debit kind and 6403 (index 3) the card kind.
constexpr int kDebitButton = kFirstKindButton + 2;
constexpr int kCardButton = kFirstKindButton + 3;
// Detail area items.
constexpr size_t kBankItem = 0;
// Item 1 of m_details is the card grid, item 0 the bank grid and item 2 the closing spacer.
constexpr size_t kCardItem = 1;
// Pixels between the kind rows and between the grid cells.
constexpr int kGap = 8;
// A card number typed as printed: 16 digits in four groups, with blanks or
// "-" between them, which go before the card rules run.
constexpr unsigned long kPrintedCardNumber = 19;

int ButtonOfKind(int kind)
{
    // Linear search of kKindOfButton. For example, kDebit (1) sits at index 2 and yields 6402; an
    // unknown kind gives wxNOT_FOUND.
    for (int index = 0; index < 5; ++index)
        if (kKindOfButton[index] == kind)
            return kFirstKindButton + index;
    return wxNOT_FOUND;
}

// The country the order goes to, from the preferences' table; null when
// it is not there.
const Country* DeliveryCountry(const CustomerData& record)
{
    const CustomerAddress& delivery = record.GetDeliveryAddress();
    const ApplicationShell* shell = ApplicationShell::Get();
    // Either link may be missing. Each null ends in a null country, which OnEnter treats as
    // offering no kind.
    const UserPrefs* prefs = shell ? shell->GetUserPrefs() : nullptr;
    return prefs ? prefs->GetCountries().Get(delivery.GetCountry()) : nullptr;
}

wxString AgreementText()
{
    wxString text = ResourceRegistry::GetString("agree");
    ApplicationShell* shell = ApplicationShell::Get();
    const PriceModel* prices = shell ? shell->EnsureCurrentPrices() : nullptr;
    // Without a price model the placeholder becomes empty rather than staying in the text.
    text.Replace("${address}", prices ? prices->Address() : wxString());
    return text;
}

wxFlexGridSizer* Grid()
{
    // Two columns, label and field, 8 pixels apart both ways; only the field column takes spare
    // width.
    auto* grid = new wxFlexGridSizer(2, kGap, kGap);
    grid->AddGrowableCol(1);
    return grid;
}
}

PaymentDialog::PaymentDialog(const GuiStyle* style, MainDialog* host, CustomerData& record)
    : MainDialogPlugin(style, host), m_record(record)
{
    SetLabel("Warenkorb");
    // The section is made first: m_panel, passed to it, is the parent of every control that
    // MakeKindColumn and MakeDetails create.
    ControlDecorator* frame = DialogParts::MakeSection(*style, this, "Warenkorb", m_panel);
    // Two columns of half the width each.
    auto* columns = new wxGridSizer(1, 2, 0, 20);
    columns->Add(MakeKindColumn(), 1, wxEXPAND);
    columns->Add(MakeDetails(), 1, wxEXPAND);
    m_panel->SetSizer(columns);
    frame->SetControl(m_panel);

    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(frame, 1, wxEXPAND);
    LayOutStepPage(*this, content);
    // Radio clicks anywhere on the page reach OnRadio, which refreshes the details.
    Bind(wxEVT_RADIOBUTTON, &PaymentDialog::OnRadio, this);
    // Until OnEnter runs, the first button (cash on delivery) is checked. So this call leaves the
    // bank grid shown and disables every detail field.
    UpdateDetails();
}

wxSizer* PaymentDialog::MakeKindColumn()
{
    // Item 0 is the heading. Each kind then adds three items (spacer, radio, description), so kind
    // index i owns items 3i+1 to 3i+3, which OnEnter shows or hides together.
    m_kindColumn = new wxBoxSizer(wxVERTICAL);
    m_kindColumn->Add(new CustomText(m_panel, wxID_ANY, wxS("Bitte wählen Sie Ihre Zahlungsweise:")), 0);
    for (size_t index = 0; index < kKinds; ++index) {
        const wxString name = PaymentMethodName(kKindOfButton[index]);
        // Ids follow the button order, 6400 + index; only index 0 starts checked.
        auto* radio = new CustomRadioButton(m_panel, kFirstKindButton + static_cast<int>(index), name, index == 0);
        radio->m_label->SetFont(radio->m_label->GetFont().Bold());
        // Only the inner radio control is kept, since its value and enabled state decide
        // SelectedButton.
        m_buttons[index] = radio->m_radioButton;
        auto* description = new wxBoxSizer(wxHORIZONTAL);
        description->AddSpacer(20);
        // Each kind's description is looked up under its display name, as paymentinfo-<name>.
        description->Add(new WrappingText(m_panel, wxID_ANY,
                                          ResourceRegistry::GetString(wxString::Format("paymentinfo-%s", name))),
                         1);
        m_kindColumn->AddSpacer(kGap);
        m_kindColumn->Add(radio, 0);
        m_kindColumn->Add(description, 0, wxEXPAND);
    }
    m_kindColumn->AddSpacer(kGap);
    auto* info = new InfoPanel(GetStyle(), m_panel);
    info->SetText(ResourceRegistry::GetString("paymentinfo"));
    // The info panel takes the column's spare height below the last kind.
    m_kindColumn->Add(info, 1, wxEXPAND);
    return m_kindColumn;
}

wxTextCtrl* PaymentDialog::MakeText(int id, unsigned long maxLength, const wxString& value)
{
    auto* text = new CustomTextCtrl(GetStyle(), m_panel, id, value);
    // Caps the typed input: 34 for an IBAN, 11 for a BIC, 3 for the check number and 10 for a
    // YYYY-MM-DD date.
    text->SetMaxLength(maxLength);
    return text;
}

wxSizer* PaymentDialog::MakeDetails()
{
    m_details = new wxBoxSizer(wxVERTICAL);
    m_details->Add(MakeBankGrid(), 1, wxEXPAND);
    m_details->Add(MakeCardGrid(), 0, wxEXPAND);
    m_details->AddSpacer(20);
    // The card grid starts hidden, so the bank grid shows until a card is selected.
    m_details->Show(kCardItem, false);
    return m_details;
}

wxFlexGridSizer* PaymentDialog::MakeBankGrid()
{
    const BankAccount& account = m_record.GetBankAccount();
    wxFlexGridSizer* grid = Grid();
    // Adds a vertically centred label cell and a field cell stretched to the column width.
    auto row = [this, grid](const wxString& label, wxWindow* control) {
        grid->Add(new CustomText(m_panel, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(control, 0, wxEXPAND);
    };
    row("Kontoinhaber", MakeText(kAccountOwner, 100, account.GetAccountOwner()));
    row("Kreditinstitut", MakeText(kBankName, 100, account.GetBankName()));
    row("IBAN", MakeText(kIban, 34, account.GetIBAN()));
    // The order keeps the IBAN without its last four characters for the
    // next order: the customer completes it.
    if (!account.GetIBAN().empty()) {
        auto* hint = new CustomText(m_panel, wxID_ANY, wxS("(bitte ergänzen Sie die letzen 4 Ziffern)"));
        hint->SetForegroundColour(GetStyle()->GetWarningColour());
        row(wxString(), hint);
    }
    // The BIC label sits beside a note. The field itself goes in the next row under the note, with
    // an empty cell on the left.
    row("BIC", new CustomText(m_panel, wxID_ANY, wxS("(nur nötig, wenn IBAN nicht mit DE beginnt)")));
    grid->AddSpacer(0);
    grid->Add(MakeText(kBic, 11, account.GetBIC()), 0, wxEXPAND);
    // Two spacers fill one whole row, as vertical space before the consent box.
    grid->AddSpacer(kGap);
    grid->AddSpacer(kGap);
    auto* consent = new CustomCheckBox(m_panel, kConsent, "Ja,");
    // The inner check box is kept for StoreBankAccount's consent test; its value is not written to
    // the record.
    m_consent = consent->m_checkBox;
    grid->AddSpacer(0);
    grid->Add(consent, 0);
    auto* agreement = new InfoPanel(GetStyle(), m_panel);
    agreement->SetText(AgreementText());
    grid->AddSpacer(0);
    grid->Add(agreement, 1, wxEXPAND);
    // Half the item count minus one is the last row, the agreement. Without the hint there are 16
    // items, so row 7 grows; with the hint there are 18 items and row 8 grows.
    grid->AddGrowableRow(grid->GetItemCount() / 2 - 1);
    return grid;
}

wxFlexGridSizer* PaymentDialog::MakeCardGrid()
{
    const CreditCard& card = m_record.GetCreditCard();
    wxFlexGridSizer* grid = Grid();
    auto row = [this, grid](const wxString& label, wxWindow* control) {
        grid->Add(new CustomText(m_panel, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(control, 0, wxEXPAND);
    };
    m_cardType = new CustomComboBox(m_panel, kCardType, wxDefaultPosition, wxDefaultSize,
                                    wxCB_DROPDOWN | wxCB_READONLY);
    // Combo indices 0 to 3, in this order, are what StoreCreditCard maps to the stored card type.
    for (const char* type : {"VISA", "American Express", "Eurocard", "Diners Club"})
        m_cardType->Append(type);
    row("Institut", m_cardType);
    row("Karteninhaber", MakeText(kCardOwner, 100, card.GetCardOwner()));
    row("Kartennummer", MakeText(kCardNumber, kPrintedCardNumber, card.GetCardNumber()));
    row(wxS("Prüfnummer"), MakeText(kCheckNumber, 3, card.GetCVV2()));
    const wxDateTime& validTo = card.GetValidTo();
    // A stored date is shown as YYYY-MM-DD; an unset date leaves the field empty.
    row(wxS("Gültig bis"), MakeText(kValidTo, 10, validTo.IsValid() ? validTo.Format("%Y-%m-%d") : wxString()));
    return grid;
}

void PaymentDialog::OnRadio(wxCommandEvent& event)
{
    UpdateDetails();
    // Skipping keeps the radio event travelling on to other handlers.
    event.Skip();
}

void PaymentDialog::OnEnter()
{
    const Country* country = DeliveryCountry(m_record);
    // An empty shipping address means the goods go to the billing address, the only case that
    // allows cash on delivery.
    const bool toBillingAddress = m_record.GetShippingAddress().IsEmpty();
    int stored = wxNOT_FOUND;
    int last = wxNOT_FOUND;
    // kOfferOrder walks the buttons from the bottom up, so last ends as the topmost offered
    // button.
    for (const int kind : kOfferOrder) {
        const int button = ButtonOfKind(kind);
        const size_t index = static_cast<size_t>(button - kFirstKindButton);
        const bool offered =
            country && country->FindPaymentMethod(kind) && (kind != kCashOnDelivery || toBillingAddress);
        m_buttons[index]->Enable(offered);
        // Items 3i+1 to 3i+3 are the spacer, radio and description of button index i; for example,
        // i = 2 gives items 7 to 9.
        for (size_t item = 3 * index + 1; item <= 3 * index + 3; ++item)
            m_kindColumn->Show(item, offered);
        if (!offered)
            continue;
        last = button;
        // The record's earlier choice wins while it is still offered.
        if (kind == m_record.GetPaymentKind())
            stored = button;
    }
    // Example: prepayment, card and invoice are offered and the record holds a debit. Stored stays
    // wxNOT_FOUND and last is the invoice button, 6401, so invoice is checked.
    const int select = stored != wxNOT_FOUND ? stored : last;
    // With no country or no offered kind, nothing is checked here. The disabled buttons then make
    // SelectedButton report none.
    if (select != wxNOT_FOUND)
        static_cast<wxRadioButton*>(FindWindow(select))->SetValue(true);
    // Relayout closes the gaps left by hidden kinds.
    m_kindColumn->Layout();
    UpdateDetails();
}

void PaymentDialog::UpdateDetails()
{
    const int selected = SelectedButton();
    // Any other kind keeps whichever grid is already visible; the loops below still disable all of
    // its fields.
    if (selected == kDebitButton || selected == kCardButton) {
        m_details->Show(kBankItem, selected == kDebitButton);
        m_details->Show(kCardItem, selected == kCardButton);
    }
    for (const int id : {kConsent, kAccountOwner, kIban, kBic, kBankName})
        FindWindow(id)->Enable(selected == kDebitButton);
    for (const int id : {kCardType, kCardOwner, kCardNumber, kCheckNumber, kValidTo})
        FindWindow(id)->Enable(selected == kCardButton);
    m_details->Layout();
    m_panel->Layout();
}

int PaymentDialog::SelectedButton() const
{
    for (size_t index = 0; index < kKinds; ++index)
        if (m_buttons[index]->GetValue() && m_buttons[index]->IsEnabled())
            return kFirstKindButton + static_cast<int>(index);
    return wxNOT_FOUND;
}

wxString PaymentDialog::Text(int id) const
{
    // The id must name a text control, as every field id from MakeText does.
    return static_cast<wxTextCtrl*>(FindWindow(id))->GetValue();
}

bool PaymentDialog::Refuse(const wxString& message)
{
    // Returning false lets callers end with return Refuse(...), which keeps the page open.
    ShowOrderWarning(this, message);
    return false;
}

bool PaymentDialog::OnLeave()
{
    const int selected = SelectedButton();
    if (selected == wxNOT_FOUND)
        return Refuse(wxS("Bitte wählen Sie eine Zahlungsweise."));
    // The kind is stored before the details are checked, so it stays in the record when a check
    // refuses.
    const int kind = kKindOfButton[static_cast<size_t>(selected - kFirstKindButton)];
    m_record.SetPaymentKind(kind);
    if (kind == kDebit) {
        if (!StoreBankAccount())
            return false;
    } else {
        // Data of the other kinds is cleared, so only the chosen kind's details remain.
        m_record.GetBankAccount().Clear();
    }
    if (kind != kCard) {
        m_record.GetCreditCard().Clear();
        // A debit that passed its checks also ends here, after the card data is cleared.
        return true;
    }
    return StoreCreditCard();
}

bool PaymentDialog::StoreBankAccount()
{
    // Consent is tested first; without it, nothing of the account is written.
    if (!m_consent->GetValue())
        return Refuse(wxS("Bitte geben Sie uns Ihr Einverständnis zur Abbuchung des Betrages."));
    // The IBAN is checked before any field is written, and the record gets its normalized form.
    const IBAN iban(Text(kIban));
    if (!iban.IsValid())
        return Refuse(wxS("Bitte überprüfen Sie die IBAN."));
    BankAccount& account = m_record.GetBankAccount();
    account.SetAccountOwner(Text(kAccountOwner));
    account.SetIBAN(iban.GetNormalized());
    // Blanks at both ends are cut from the BIC, so an all-blank entry counts as empty in
    // CheckBankCode.
    account.SetBIC(Text(kBic).Strip(wxString::both));
    account.SetBankName(Text(kBankName));
    // The fields are already in the record when this fails, so the typed values remain there.
    if (!account.IsValid())
        return Refuse(wxS("Bitte prüfen Sie, ob alle Felder ausgefüllt wurden bzw. geben Sie eine gültige "
                          "Bankverbindung ein."));
    return CheckBankCode();
}

bool PaymentDialog::CheckBankCode()
{
    const BankAccount& account = m_record.GetBankAccount();
    // A foreign IBAN needs a BIC, which is accepted as typed without CheckBIC. For example, an
    // IBAN starting with AT and an empty BIC is refused.
    const wxString invalid = wxS("Bitte geben Sie eine gültige BIC an.");
    // A German account needs no BIC; one that is given is asked about.
    if (!account.GetIBAN().StartsWith("DE"))
        return account.GetBIC().empty() ? Refuse(invalid) : true;
    if (account.GetBIC().empty())
        return true;
    // For a German IBAN with a BIC, CheckBIC decides. A valid result passes, an invalid one
    // refuses, and any other result asks whether to go on and passes on Yes.
    switch (CheckBIC(account.GetBIC())) {
    case kBICValid:
        return true;
    case kBICInvalid:
        return Refuse(invalid);
    default:
        return AskOrderQuestion(this, wxS("Wir konnten Ihre Bankverbindung nicht prüfen.\nMöchten Sie dennoch "
                                          "fortfahren?"));
    }
}

bool PaymentDialog::StoreCreditCard()
{
    CreditCard& card = m_record.GetCreditCard();
    const int type = m_cardType->GetSelection();
    // Selections 1 to 3 are stored as they are; 0 and -1 (nothing selected) both become 0, the
    // first type.
    card.SetCardType(type >= 1 && type <= 3 ? type : 0);
    // All card fields are written before the date is checked, so a refusal leaves them in the
    // record.
    card.SetCardNumber(Text(kCardNumber));
    card.SetCardOwner(Text(kCardOwner));
    card.SetCVV2(Text(kCheckNumber));
    // Whatever follows a date the parser recognised at the start is ignored.
    wxDateTime validTo;
    wxString::const_iterator end;
    // ParseDate fails only when no date is recognised at the start of the text.
    if (!validTo.ParseDate(Text(kValidTo), &end))
        return Refuse(wxS("Bitte geben Sie ein gültiges Ablaufdatum an."));
    card.SetValidTo(validTo);
    // CreditCard::IsValid judges the fields stored above.
    if (!card.IsValid())
        return Refuse("Bitte geben Sie gültige Kreditkartendaten an.");
    return true;
}
