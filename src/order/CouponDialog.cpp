/*
 * Lays out the basket page in two columns: the product list with the coupon-code field, and the
 * price list with the discount link, contact button and e-mail opt-in. Redeeming a code and any
 * BasketChangedEvent refill both lists through ShowBasket, which enables the forward button only
 * while goods prices and fees are valid. OnLeave checks the page in a fixed order and then
 * BuildOrder turns the basket into a new OrderData with taxes, totals, shipping, the promotion
 * code, one position per product and invoice lines for products and fees.
 */
#include "order/CouponDialog.h"

#include "catalogue/CouponCode.h"
#include "catalogue/CustomerData.h"
#include "catalogue/ResourceRegistry.h"
#include "controls/ControlDecorator.h"
#include "controls/CustomButton2.h"
#include "controls/CustomButton4.h"
#include "controls/CustomPanel.h"
#include "controls/CustomText.h"
#include "controls/CustomTextCtrl.h"
#include "controls/GuiStyle.h"
#include "controls/ProgramEvents.h"
#include "dialogs/DialogParts.h"
#include "order/CouponPageParts.h"
#include "order/OrderBasket.h"
#include "order/OrderMessage.h"
#include "order/OrderPageLayout.h"
#include "order/PricesListBox.h"
#include "order/ProductEntry.h"
#include "order/ProductListBox.h"
#include "order/model/OrderData.h"
#include "workmodes/WorkMode.h"

#include <wx/sizer.h>

namespace {
// kRedeem is passed again to AskToRedeemTypedCode and kOptInYes to StoreOptIn, so these ids must
// stay those of the controls made below.
enum {
    kProductList = 6799,
    kRedeem = 6801,
    kCode = 6802,
    kPriceList = 6803,
    kContact = 6804,
    kPriceLink = 6805,
    kOptInYes = 6807,
};
constexpr int kGap = 8;
}

CouponDialog::CouponDialog(const GuiStyle* style, MainDialog* host, OrderBasket& basket, CustomerData& record,
                           std::unique_ptr<OrderData>& order)
    : MainDialogPlugin(style, host), m_basket(basket), m_record(record), m_order(order)
{
    SetLabel("Warenkorb");
    ControlDecorator* frame = DialogParts::MakeTwoColumnSection(
        *style, this, "Ihre Bestellung", [this](wxWindow* panel) { return MakeProductColumn(panel); },
        [this](wxWindow* panel) { return MakePriceColumn(panel); });

    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(frame, 1, wxEXPAND);
    // The last button of the step layout is kept as the forward button that ShowBasket enables and
    // disables.
    m_forward = LayOutStepPage(*this, content).back();
    Bind(wxEVT_BUTTON, &CouponDialog::OnRedeem, this, kRedeem);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowOrderImprint(this); }, kContact);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenPriceList(this); }, kPriceLink);
    // Any BasketChangedEvent reaching the page refills both lists and the forward button's state.
    Bind(BasketChangedEvent, [this](wxCommandEvent&) { ShowBasket(); });
    // ShowBasket uses m_forward, so this call must follow LayOutStepPage.
    ShowBasket();
}

wxSizer* CouponDialog::MakeProductColumn(wxWindow* parent)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_products = new ProductListBox(m_basket, GetStyle(), parent, kProductList, wxDefaultPosition, wxDefaultSize, 0,
                                    "ProductListBox");
    column->Add(m_products, 1, wxEXPAND);
    column->AddSpacer(kGap);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new CustomText(parent, wxID_ANY, "Aktionscode:"), 0, wxALIGN_CENTER_VERTICAL);
    row->AddSpacer(kGap);
    m_code = new CustomTextCtrl(GetStyle(), parent, kCode, wxString());
    // Codes longer than ten characters cannot be typed.
    m_code->SetMaxLength(10);
    row->Add(m_code, 1, wxALIGN_CENTER_VERTICAL);
    row->AddSpacer(kGap);
    row->Add(GetStyle()->CreateButton(parent, kRedeem, wxS("Einlösen")), 0, wxALIGN_CENTER_VERTICAL);
    column->Add(row, 0, wxEXPAND);
    column->AddSpacer(kGap);
    return column;
}

wxSizer* CouponDialog::MakePriceColumn(wxWindow* parent)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_prices = new PricesListBox(m_basket, parent, kPriceList, wxDefaultPosition, wxDefaultSize, 0, "PricesListBox");
    column->Add(m_prices, 1, wxEXPAND);
    column->AddSpacer(kGap);
    column->Add(new CustomText(parent, wxID_ANY, wxS("Die gültigen Mengenrabatte finden Sie auf der Preisliste unter")),
                0);
    column->Add(new CustomButton4(GetStyle(), parent, kPriceLink, "> " + ResourceRegistry::GetString("url-price-label")),
                0);
    column->AddSpacer(kGap);
    auto* contact = new wxBoxSizer(wxHORIZONTAL);
    contact->Add(new CustomText(parent, wxID_ANY, wxS("Bei besonderen Wünschen nehmen Sie bitte\ndirekt Kontakt mit "
                                                      "uns auf.")),
                 1, wxALIGN_CENTER_VERTICAL);
    contact->Add(GetStyle()->CreateButton(parent, kContact, "Kontakt"), 0, wxALIGN_CENTER_VERTICAL);
    column->Add(contact, 0, wxEXPAND);
    column->AddSpacer(kGap);
    column->Add(new CustomText(parent, wxID_ANY, wxS("Sie dürfen mich per E-mail über aktuelle Aktionen informieren")),
                0);
    // The opt-in row gets kOptInYes, the id StoreOptIn is given in OnLeave.
    column->Add(MakeOptInRow(parent, kOptInYes, GetStyle()->GetWarningColour()), 0);
    column->AddSpacer(kGap);
    return column;
}

bool CouponDialog::IsPriced() const
{
    // Both goods prices and fees must be valid; the forward button and OnLeave depend on this.
    return m_basket.ArePricesValid() && m_basket.AreFeesValid();
}

void CouponDialog::ShowBasket()
{
    m_products->UpdateList();
    m_prices->UpdateList();
    m_forward->Enable(IsPriced());
}

void CouponDialog::OnEnter()
{
    m_basket.SetPayment(m_record.GetPaymentKind(), m_record.GetDeliveryAddress().GetCountry());
    ShowBasket();
}

void CouponDialog::OnRedeem(wxCommandEvent&)
{
    // The field is cleared whatever the outcome, so OnLeave, which stays while the field holds
    // text, does not stop on a code already tried.
    Redeem(NormalizeCouponCode(m_code->GetValue()));
    m_code->Clear();
}

void CouponDialog::Redeem(const wxString& code)
{
    // A code already in the basket is refused with a warning before AddCoupon is called; an empty
    // code after normalizing does nothing.
    if (m_basket.HasCoupon(code)) {
        ShowOrderWarning(this, wxS("Sie können einen Gutscheincode nur ein Mal pro Bestellung einlösen."));
        return;
    }
    if (code.empty())
        return;
    // The status message comes first, then both lists show the basket as changed by the coupon.
    ShowStatus(m_basket.AddCoupon(code));
    ShowBasket();
}

void CouponDialog::ShowStatus(int status)
{
    switch (status) {
    case OrderBasket::kCouponInvalid:
        ShowOrderWarning(this, wxS("Der Gutscheincode konnte nicht bestätigt werden, bitte prüfen Sie die Eingabe.\n"
                                   "Entweder haben Sie keine Internetverbindung oder der Code ist nicht korrekt."));
        break;
    case OrderBasket::kCouponNotBest:
        ShowOrderWarning(this, wxS("Der Gutscheincode wurde nicht angewandt, weil er weniger Rabatt gewähren würde, "
                                   "als die bereits eingelösten Gutscheine."));
        break;
    // The allowed number of coupons equals the product count: three products give "maximal 3
    // Gutscheine", and one product uses the singular text.
    case OrderBasket::kCouponNoProduct: {
        const size_t products = m_basket.GetProductCount();
        ShowOrderInformation(this, products == 1 ? wxString(wxS("Sie können für diese Bestellung maximal einen "
                                                                "Gutschein einlösen."))
                                                 : wxString::Format(wxS("Sie können für diese Bestellung maximal %u "
                                                                        "Gutscheine einlösen."),
                                                                    static_cast<unsigned>(products)));
        break;
    }
    case OrderBasket::kCouponDisplacing:
        ShowOrderInformation(this, wxS("Der Gutscheincode hat einen bereits eingelösten Code ersetzt, weil er mehr "
                                       "Rabatt gewährt."));
        break;
    // Any other status shows no message.
    default:
        break;
    }
}

bool CouponDialog::OnLeave()
{
    // The checks run in this order: valid prices, no typed code left, a stored opt-in; the first
    // that fails keeps the user on the page.
    if (!IsPriced()) {
        ShowOrderWarning(this, wxS("Mindestens ein Produkt ist ungültig.\nBitte entfernen Sie das ungültige Produkt."));
        return false;
    }
    // A typed but unredeemed code keeps the user here; AskToRedeemTypedCode receives the redeem
    // button's id.
    if (!m_code->GetValue().empty()) {
        AskToRedeemTypedCode(this, kRedeem);
        return false;
    }
    if (!StoreOptIn(this, kOptInYes, m_record))
        return false;
    // The record's campaign code is emptied before the new order is built from the record.
    m_record.GetCampaign().SetCampaignCode(wxString());
    BuildOrder();
    return true;
}

void CouponDialog::BuildOrder()
{
    // Assigning a new record destroys any record of an earlier pass.
    m_order = std::make_unique<OrderData>(m_record);
    OrderData& order = *m_order;
    order.SetAgency(TenantAgency());
    // Example: a basket subtotal of 11900 with 1900 tax at one rate gives an order total of 11900
    // and an order subtotal of 10000, so the basket's subtotal is treated as including tax.
    int64_t taxes = 0;
    for (const auto& vat : m_basket.GetVatByRate()) {
        order.SetTax(vat.first, vat.second);
        taxes += vat.second;
    }
    order.SetTotal(m_basket.GetSubtotal());
    order.SetSubtotal(static_cast<int32_t>(m_basket.GetSubtotal() - taxes));
    order.SetShippingMethod(m_basket.GetShippingMethod());
    order.SetPromotionCode(m_basket.GetPercentCouponCode());
    AddProductPositions(order);
    AddFeePositions(order);
}

void CouponDialog::AddProductPositions(OrderData& order) const
{
    for (size_t i = 0; i < m_basket.GetProductCount(); ++i) {
        const ProductEntry& entry = m_basket.GetProduct(i);
        // One order position per product with its quantity and coupon code; options with an empty
        // value are not set as attributes.
        auto* position = new OrderPosition(entry.GetDocument(), entry.GetQuantity());
        position->SetPromotionCode(entry.GetCouponCode());
        for (const wxString& name : entry.GetOptionNames()) {
            const wxString value = entry.GetOption(name);
            if (!value.empty())
                position->SetAttribute(name, value);
        }
        order.AddPosition(position);
        const WorkMode* workMode = entry.GetWorkMode();
        // Example: 3 copies give the text "3 x " followed by the work mode's description; the
        // product's net amount is both the unit and the line price with a count of 1.
        const wxString text = wxString::Format("%u x %s", entry.GetQuantity(),
                                               workMode ? workMode->GetDescription(entry.GetDocument()) : wxString());
        const auto net = static_cast<int32_t>(entry.GetNet());
        order.AddInvoicePosition(new InvoicePosition(text, net, 1, net));
    }
}

void CouponDialog::AddFeePositions(OrderData& order) const
{
    // The percent discount is negated so it lowers the invoice; a fee of zero adds no line, so
    // only charges that apply appear.
    const std::pair<const char*, int> fees[] = {{"Gutschein", -m_basket.GetPercentDiscount()},
                                                {"Versand", m_basket.GetShippingTotal()},
                                                {"Nachnahme", m_basket.GetPaymentFee()}};
    for (const auto& fee : fees)
        if (fee.second != 0)
            order.AddInvoicePosition(new InvoicePosition(fee.first, fee.second, 1, fee.second));
}
