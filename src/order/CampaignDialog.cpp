/*
 * Shows the order step of the order flow: the item price for the book, a quantity control, a
 * coupon code entry and a grid of amounts. The constructor reads the base price and VAT rate,
 * builds the columns and, when there is no price, disables the inputs and the forward control.
 * UpdatePrice builds a new EntryPrice from the current quantity, the payment kind and the coupons
 * redeemed so far. It runs on entering the page, on each quantity change and after a redeemed
 * code. OnRedeem accepts at most one code and stores its coupon list. OnLeave moves on only when a
 * typed code has been redeemed, the opt-in is stored and the price is valid; it then writes the
 * campaign code and fills the caller's OrderData.
 */
#include "order/CampaignDialog.h"

#include "book/ApplicationShell.h"
#include "book/Book.h"
#include "book/BookRoot.h"
#include "catalogue/CouponCheck.h"
#include "catalogue/CouponCode.h"
#include "catalogue/CouponList.h"
#include "catalogue/Cover.h"
#include "catalogue/CustomerData.h"
#include "catalogue/ItemPrice.h"
#include "catalogue/Money.h"
#include "catalogue/PageLayout.h"
#include "catalogue/PriceModel.h"
#include "catalogue/ResourceRegistry.h"
#include "catalogue/ShippingFees.h"
#include "controls/ControlDecorator.h"
#include "controls/CustomButton2.h"
#include "controls/CustomComboBox.h"
#include "controls/CustomPanel.h"
#include "controls/CustomSpinCtrl.h"
#include "controls/CustomText.h"
#include "controls/CustomTextCtrl.h"
#include "controls/GuiStyle.h"
#include "controls/InfoPanel.h"
#include "dialogs/DialogParts.h"
#include "order/CouponPageParts.h"
#include "order/EntryPrice.h"
#include "order/OrderMessage.h"
#include "order/OrderPageLayout.h"
#include "order/model/OrderData.h"
#include "workmodes/WorkMode.h"

#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

namespace {
// Ids for FindWindow. kPrice through kTotal (6107 to 6115) must stay contiguous and all name
// amount labels, because UpdatePrice walks that range to blank them.
enum {
    kCode = 6099,
    kQuantity = 6100,
    kRedeem = 6101,
    kCountText = 6102,
    kContact = 6103,
    kOptInYes = 6105,
    kPrice = 6107,
    kCouponDiscount = 6108,
    kQuantityDiscount = 6109,
    kShipping = 6110,
    kPaymentFee = 6111,
    kSum = 6112,
    kVat = 6113,
    kExtraFee = 6114,
    kTotal = 6115,
    kCouponNote = 6116,
    kSpecialPriceNote = 6117,
    kPriceLink = 6118,
};
constexpr int kGap = 8;
// Shown in every amount label while no valid price exists.
const wxString kNoAmount = "--,--";

// Null when no application shell exists, so each use of m_workMode checks it first.
WorkMode* CurrentWorkMode()
{
    const ApplicationShell* shell = ApplicationShell::Get();
    return shell ? shell->GetCurrentWorkMode() : nullptr;
}

bool HasCopyCountChoice(const WorkMode* workMode)
{
    return workMode && workMode->HasCopyCountChoice();
}

// Each amount on the page is an integer formatted as euros through FormatMoney.
wxString Amount(int amount)
{
    return FormatMoney(Money(amount, "EUR"));
}
}

CampaignDialog::CampaignDialog(const GuiStyle* style, MainDialog* host, const PriceModel& priceModel,
                               Book& document, CustomerData& record, std::unique_ptr<OrderData>& order)
    : MainDialogPlugin(style, host), m_priceModel(priceModel), m_document(document), m_record(record),
      m_order(order), m_workMode(CurrentWorkMode())
{
    // The book's copy count is priced only when the work mode offers that choice; otherwise one
    // copy is priced.
    const unsigned copies = HasCopyCountChoice(m_workMode) ? document.GetRoot().GetCopyCount() : 1;
    const std::unique_ptr<ItemPrice> price(priceModel.ItemPriceFor(document, copies, nullptr));
    // Without a price, m_price and m_vatRate keep their initial values.
    if (price && price->HasPrice()) {
        m_price = price->GetPrice().GetAmount();
        m_vatRate = price->GetVatRate();
    }

    SetLabel("Warenkorb");
    CustomPanel* panel = nullptr;
    ControlDecorator* frame = DialogParts::MakeSection(*style, this, "Ihre Bestellung", panel);
    auto* columns = new wxGridSizer(1, 2, 0, 20);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(MakeInfo(panel), 1, wxEXPAND);
    left->AddSpacer(kGap);
    left->Add(MakeQuantity(panel), 0, wxEXPAND);
    left->AddSpacer(kGap);
    left->Add(MakeCode(panel), 0, wxEXPAND);
    columns->Add(left, 1, wxEXPAND);
    columns->Add(MakeAmounts(panel), 1, wxEXPAND);
    panel->SetSizer(columns);
    frame->SetControl(panel);

    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(frame, 1, wxEXPAND);
    // The last control LayOutStepPage answers is kept as m_forward. It is disabled together with
    // the inputs when there is no price.
    m_forward = LayOutStepPage(*this, content).back();
    // MakeQuantity and MakeCode always create the kQuantity, kCode and kRedeem windows, so each
    // FindWindow here finds its window.
    if (!HasPrice())
        for (wxWindow* window : {FindWindow(kQuantity), FindWindow(kCode), FindWindow(kRedeem),
                                 static_cast<wxWindow*>(m_forward)})
            window->Disable();
    Bind(wxEVT_BUTTON, &CampaignDialog::OnRedeem, this, kRedeem);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowOrderImprint(this); }, kContact);
    // Only one quantity control exists, a spin control or a combo box, so both event kinds are
    // bound to the same id.
    Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { UpdatePrice(); }, kQuantity);
    Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { UpdatePrice(); }, kQuantity);
    // Both notes start white; ShowAmounts turns them red when they apply.
    SetNoteColour(kCouponNote, false);
    SetNoteColour(kSpecialPriceNote, false);
    // Fills the amounts at once, so the placeholders show only when the price is invalid.
    UpdatePrice();
}

CampaignDialog::~CampaignDialog() = default;

wxSizer* CampaignDialog::MakeInfo(wxWindow* parent)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* info = new InfoPanel(GetStyle(), parent);
    info->SetMinSize(wxSize(-1, 100));
    // With a price, the info shows the order text and the work mode's text for the document;
    // without one, a notice that the page count is no longer offered.
    if (HasPrice())
        info->SetText(wxString::Format("%s\n\n%s\n", ResourceRegistry::GetString("orderinfo"),
                                       m_workMode ? m_workMode->GetInfoText(m_document) : wxString()));
    else
        info->SetText(wxS("Die Seitenzahl Ihrer Bestellung wird von uns nicht mehr angeboten.\n\nBitte ändern Sie "
                          "die Seitenzahl und versuchen Sie es erneut."));
    column->Add(info, 1, wxEXPAND);
    // Without a price the column stops here, with no price-list text or link.
    if (!HasPrice())
        return column;
    column->AddSpacer(kGap);
    column->Add(new CustomText(parent, wxID_ANY, wxS("Die gültigen Mengenrabatte finden Sie auf der Preisliste unter")),
                0);
    column->Add(new wxHyperlinkCtrl(parent, kPriceLink, ResourceRegistry::GetString("url-price-label"),
                                    ResourceRegistry::GetString("url-price")),
                0);
    return column;
}

wxSizer* CampaignDialog::MakeQuantity(wxWindow* parent)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new CustomText(parent, wxID_ANY, "Anzahl:"), 0, wxALIGN_CENTER_VERTICAL);
    row->AddSpacer(kGap);
    // Without a copy-count choice, a spin control from 1 to 100 starting at 1.
    if (!HasCopyCountChoice(m_workMode)) {
        row->Add(new CustomSpinCtrl(GetStyle(), parent, kQuantity, wxString(), wxDefaultPosition, wxDefaultSize,
                                    wxSP_ARROW_KEYS, 1, 100, 1),
                 0);
        return row;
    }
    auto* counts = new CustomComboBox(parent, kQuantity, wxDefaultPosition, wxDefaultSize,
                                      wxCB_DROPDOWN | wxCB_READONLY);
    // Once the price model has expired the combo box stays empty. If the book's copy count is not
    // among the entries, no entry is selected, and GetQuantity then answers 0.
    if (!m_priceModel.IsExpired())
        for (const int count : m_priceModel.CoverPricesFor(m_document))
            counts->Append(wxString::Format("%u", static_cast<unsigned>(count)));
    counts->SetStringSelection(wxString::Format("%u", m_document.GetRoot().GetCopyCount()));
    row->Add(counts, 0);
    return row;
}

wxSizer* CampaignDialog::MakeCode(wxWindow* parent)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new CustomText(parent, wxID_ANY,
                               "Falls Sie einen Aktionscode erhalten haben,\ngeben Sie ihn bitte hier ein:"),
                0);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_code = new CustomTextCtrl(GetStyle(), parent, kCode, m_record.GetCampaign().GetCampaignCode());
    // Codes are at most ten characters.
    m_code->SetMaxLength(10);
    row->Add(m_code, 1, wxALIGN_CENTER_VERTICAL);
    row->AddSpacer(kGap);
    row->Add(GetStyle()->CreateButton(parent, kRedeem, wxS("Einlösen")), 0, wxALIGN_CENTER_VERTICAL);
    column->Add(row, 0, wxEXPAND);
    column->Add(new CustomText(parent, kCouponNote, wxS("Gutschein ist nicht gültig bei Mengenrabatt.")), 0);
    column->AddSpacer(kGap);
    column->Add(new CustomText(parent, wxID_ANY, wxS("Sie dürfen mich per E-mail über aktuelle Aktionen informieren")),
                0);
    column->Add(MakeOptInRow(parent, kOptInYes, *wxRED), 0);
    column->AddSpacer(kGap);
    auto* contact = new wxBoxSizer(wxHORIZONTAL);
    contact->Add(new CustomText(parent, wxID_ANY, wxS("Bei besonderen Wünschen nehmen Sie bitte\ndirekt Kontakt mit "
                                                      "uns auf.")),
                 1, wxALIGN_CENTER_VERTICAL);
    contact->Add(GetStyle()->CreateButton(parent, kContact, "Kontakt"), 0, wxALIGN_CENTER_VERTICAL);
    column->Add(contact, 0, wxEXPAND);
    return column;
}

wxFlexGridSizer* CampaignDialog::MakeAmounts(wxWindow* parent)
{
    // Two columns: labels on the left, which grows, and amounts aligned right.
    auto* grid = new wxFlexGridSizer(2, kGap / 2, kGap);
    grid->AddGrowableCol(0);
    // Adds a label and an amount label; the amount label carries the id that UpdatePrice and
    // ShowAmounts address.
    auto row = [&](const wxString& label, int id, bool bold = false) {
        auto* text = new CustomText(parent, wxID_ANY, label);
        auto* amount = new CustomText(parent, id, kNoAmount);
        if (bold) {
            text->SetFont(text->GetFont().Bold());
            amount->SetFont(amount->GetFont().Bold());
        }
        grid->Add(text, 0);
        grid->Add(amount, 0, wxALIGN_RIGHT);
    };
    auto* heading = new CustomText(parent, wxID_ANY, "Ihre Bestellung:");
    heading->SetFont(heading->GetFont().Bold());
    grid->Add(heading, 0);
    grid->AddSpacer(0);
    // The count text and price are added by hand because ShowAmounts replaces the count text with
    // the work mode's wording.
    grid->Add(new CustomText(parent, kCountText, "Kein Produkt"), 0);
    grid->Add(new CustomText(parent, kPrice, kNoAmount), 0, wxALIGN_RIGHT);
    row("Rabatt", kQuantityDiscount);
    row("Versand", kShipping);
    row("Gutschrift", kCouponDiscount);
    row("Nachnahme", kPaymentFee);
    row("Summe", kSum);
    // m_vatRate is in hundredths of a percent: 1900 gives "Inkl. MwSt. 19,00%", 700 gives "7,00%".
    row(HasPrice() ? wxString::Format("Inkl. MwSt. %u,%02u%%", static_cast<unsigned>(m_vatRate / 100),
                                      static_cast<unsigned>(m_vatRate % 100))
                   : wxString("Inkl. MwSt."),
        kVat);
    row(wxS("Nachnahme-Übermittlungsentgelt\n(an den Boten zu zahlen)"), kExtraFee);
    row("Gesamtbetrag", kTotal, true);
    grid->Add(new CustomText(parent, kSpecialPriceNote, wxS("Wenn Sie einen Sonderpreis vereinbart haben,\nwird "
                                                            "dieser auf Ihrer Rechnung berücksichtigt.")),
              0);
    return grid;
}

// The combo box's text is parsed, and any text that is not a number answers 0. The spin control's
// value is used as it stands.
unsigned CampaignDialog::GetQuantity() const
{
    wxWindow* quantity = FindWindow(kQuantity);
    if (auto* counts = dynamic_cast<CustomComboBox*>(quantity)) {
        unsigned long count = 0;
        return counts->GetValue().ToULong(&count) ? static_cast<unsigned>(count) : 0;
    }
    return static_cast<unsigned>(static_cast<CustomSpinCtrl*>(quantity)->GetValue());
}

// m_coupons stays null until a code is redeemed, so this also prices an order with no coupon.
std::unique_ptr<EntryPrice> CampaignDialog::MakeEntryPrice() const
{
    return std::make_unique<EntryPrice>(m_document, m_priceModel, m_document.GetRoot().GetProductPageCount(),
                                        GetQuantity(), m_record.GetPaymentKind(), m_coupons);
}

void CampaignDialog::OnEnter()
{
    UpdatePrice();
}

void CampaignDialog::UpdatePrice()
{
    // A new price is built on each call, so changes to quantity, payment kind or coupons all show.
    const std::unique_ptr<EntryPrice> price = MakeEntryPrice();
    if (price->IsValid()) {
        ShowAmounts(*price);
    } else {
        // Blanks the whole contiguous id range, the count text excepted.
        for (int id = kPrice; id <= kTotal; ++id)
            SetAmount(id, kNoAmount);
    }
    Layout();
}

void CampaignDialog::ShowAmounts(const EntryPrice& price)
{
    FindWindow(kCountText)->SetLabel(m_workMode ? m_workMode->GetCountText(GetQuantity()) : wxString());
    // Red only when a coupon list was redeemed but EntryPrice did not apply it.
    SetNoteColour(kCouponNote, m_coupons && !price.IsCouponApplied());
    SetNoteColour(kSpecialPriceNote, price.IsDiscountOnInvoice());
    // Both discounts are negated so that they show as deductions.
    const std::pair<int, int> amounts[] = {{kPrice, price.GetPrice()},
                                           {kCouponDiscount, -price.GetCouponDiscount()},
                                           {kQuantityDiscount, -price.GetQuantityDiscount()},
                                           {kShipping, price.GetShipping()},
                                           {kPaymentFee, price.GetPaymentFee()},
                                           {kExtraFee, price.GetExtraFee()},
                                           {kSum, price.GetNetWithPaymentFee()},
                                           {kVat, price.GetNetWithPaymentFeeVat()},
                                           {kTotal, price.GetTotal()}};
    for (const auto& amount : amounts)
        SetAmount(amount.first, Amount(amount.second));
}

void CampaignDialog::SetAmount(int id, const wxString& text)
{
    FindWindow(id)->SetLabel(text);
}

void CampaignDialog::SetNoteColour(int id, bool red)
{
    wxWindow* note = FindWindow(id);
    // The colour is the note's only difference between shown and not applicable.
    note->SetForegroundColour(red ? *wxRED : *wxWHITE);
    note->Refresh();
}

void CampaignDialog::OnRedeem(wxCommandEvent&)
{
    // Once a code has been redeemed, further codes are refused before the text is read.
    if (!m_redeemedCode.empty()) {
        ShowOrderWarning(this, wxS("Sie können maximal einen Aktionscode pro Bestellung einlösen."));
        return;
    }
    const wxString code = NormalizeCouponCode(m_code->GetValue());
    if (!code.empty()) {
        const BookRoot& root = m_document.GetRoot();
        // The coupon is checked against the layout name, the cover name and the product page
        // count.
        const CouponList* coupons = CheckCoupon(root.GetPageLayout().GetName(), root.GetCover().GetName(),
                                                wxString::Format("%u", root.GetProductPageCount()), code);
        // Only a non-null, non-empty list counts as accepted; anything else leaves the state
        // unchanged.
        if (coupons && !coupons->IsEmpty()) {
            m_coupons = coupons;
            m_redeemedCode = code;
            UpdatePrice();
        }
    }
    // After success the code entry and button are disabled, so the redeemed code cannot change.
    if (!m_redeemedCode.empty()) {
        m_code->Disable();
        FindWindow(kRedeem)->Disable();
        return;
    }
    // Reached both for an empty code and for a rejected one.
    ShowOrderWarning(this, wxS("Der Gutscheincode konnte nicht bestätigt werden, bitte prüfen Sie die Eingabe.\n"
                               "Entweder haben Sie keine Internetverbindung oder der Code ist nicht korrekt."));
}

bool CampaignDialog::OnLeave()
{
    // A typed but unredeemed code keeps the user on the page until they decide about it.
    if (m_redeemedCode.empty() && !m_code->GetValue().empty()) {
        AskToRedeemTypedCode(this, kRedeem);
        return false;
    }
    if (!StoreOptIn(this, kOptInYes, m_record))
        return false;
    const std::unique_ptr<EntryPrice> price = MakeEntryPrice();
    // Leaving with an invalid price would give an order without amounts.
    if (!price->IsValid())
        return false;
    // The code is stored only when the price actually applied it; otherwise the record's code is
    // cleared. BuildOrder reads it back for the position, so this must come first.
    m_record.GetCampaign().SetCampaignCode(price->IsCouponApplied() ? m_redeemedCode : wxString());
    BuildOrder(*price, GetQuantity());
    return true;
}

void CampaignDialog::BuildOrder(const EntryPrice& price, unsigned quantity)
{
    // Replaces any order built by an earlier visit to this step.
    m_order = std::make_unique<OrderData>(m_record);
    OrderData& order = *m_order;
    order.SetAgency(TenantAgency());
    // The order charges what the page showed as "Summe": the cash-on-delivery
    // fee included.
    const int vat = price.GetNetWithPaymentFeeVat();
    order.SetTotal(price.GetNetWithPaymentFee());
    // Subtotal is the net with payment fee minus its VAT: 11900 with 1900 VAT gives 10000.
    order.SetSubtotal(price.GetNetWithPaymentFee() - vat);
    order.SetTax(price.GetVatRate(), vat);
    const std::unique_ptr<ShippingFees> fees(m_priceModel.ItemFeesFor(m_document, quantity, m_record.GetPaymentKind()));
    // Without fees for this quantity and payment kind, the shipping method is 0.
    order.SetShippingMethod(fees ? fees->GetMethod() : 0);
    auto* position = new OrderPosition(m_document, quantity);
    // Reads the code stored by OnLeave just before, so each position carries the applied code or
    // none.
    position->SetPromotionCode(m_record.GetCampaign().GetCampaignCode());
    order.AddPosition(position);
}
