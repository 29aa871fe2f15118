/*
 * Shows one fixed block of controls per basket product, built once, with the goods subtotal and a
 * percent coupon in the footer. UpdateList fills as many rows as ShowProductRows reports, each
 * from its ProductEntry, and shows or hides the optional lines per row. A remove button, in a row
 * or in the footer, asks for confirmation and removes that coupon from the basket. It then posts a
 * basket-changed event.
 */
#include "order/ProductListBox.h"

#include "book/Book.h"
#include "catalogue/Discount.h"
#include "catalogue/ItemPrice.h"
#include "catalogue/Money.h"
#include "controls/CustomButton2.h"
#include "controls/CustomText.h"
#include "controls/GuiStyle.h"
#include "controls/ProgramEvents.h"
#include "order/OrderBasket.h"
#include "order/ProductEntry.h"
#include "workmodes/WorkMode.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

namespace {
constexpr int kFirstRowId = 6606;
// Each row reserves 11 ids from 6606 + 11 × row; offsets 0 to 8 are used, offset 7 being the
// remove button.
constexpr int kRowIds = 11;
// Row 0's remove button is 6613 and row 1's is 6624.
constexpr int kFirstRemoveId = kFirstRowId + 7;
constexpr int kSubtotalLabelId = 6599;
constexpr int kSubtotalId = 6600;
constexpr int kPercentLabelId = 6601;
constexpr int kPercentId = 6602;
constexpr int kPercentRemoveId = 6603;
const wxString kNoAmount = "--,--";
// Row items that show or hide together.
constexpr size_t kMaterialItem = 3;
constexpr size_t kDiscountItem = 5;
constexpr size_t kCouponItem = 7;
// Footer items of the percent coupon.
constexpr size_t kPercentItem = 1;

// A line filling the width: the stretching text first, then the others
// after 4 pixels each; everything centred vertically.
wxBoxSizer* Line(std::initializer_list<wxWindow*> windows)
{
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    bool first = true;
    for (wxWindow* window : windows) {
        if (!first)
            line->AddSpacer(4);
        // Only the first window gets proportion 1, so it takes the spare width and pushes the rest
        // to the right.
        line->Add(window, first ? 1 : 0, wxALIGN_CENTER_VERTICAL);
        first = false;
    }
    return line;
}

// Shows or hides the 4-pixel gap at item and the line after it.
void ShowPair(wxSizer& sizer, size_t item, bool show)
{
    // The spacer and its line are toggled together, so a hidden line leaves no extra gap.
    sizer.Show(item, show);
    sizer.Show(item + 1, show);
}

CustomText* RedText(wxWindow* parent, int id)
{
    auto* text = new CustomText(parent, id, kNoAmount);
    text->SetForegroundColour(*wxRED);
    return text;
}
}

ProductListBox::ProductListBox(OrderBasket& basket, const GuiStyle* guiStyle, wxWindow* parent, wxWindowID id,
                               const wxPoint& position, const wxSize& size, long style, const wxString& name)
    : OrderListBox(parent, id, position, size, style | wxALWAYS_SHOW_SB, name), m_basket(basket)
{
    SetTopLines(true);
    // All kRows rows are built up front; UpdateList only fills and shows them.
    for (size_t i = 0; i < kRows; ++i)
        MakeRow(guiStyle, i);
    MakeFooter(guiStyle);
    HideRows();
    // The percent coupon line starts hidden until the basket has a percent discount.
    ShowPair(Footer(), kPercentItem, false);
    // One item: the footer alone.
    SetItemCount(1);
    Bind(wxEVT_BUTTON, &ProductListBox::OnButton, this);
}

void ProductListBox::MakeRow(const GuiStyle* guiStyle, size_t index)
{
    const int base = kFirstRowId + kRowIds * static_cast<int>(index);
    RowControls& row = m_controls[index];
    row.name = MakeYieldingText(base, wxString());
    row.name->SetFont(GetFont().Bold());
    row.description = MakeYieldingText(base + 1, wxString());
    row.price = new CustomText(this, base + 2, kNoAmount);
    row.discountLabel = MakeYieldingText(base + 3, wxString());
    row.discount = RedText(this, base + 4);
    row.couponLabel = MakeYieldingText(base + 5, wxString());
    row.coupon = RedText(this, base + 6);
    wxWindow* remove = guiStyle->CreateButton(this, base + 7, "Entf.");
    // A fixed note, shown only when the entry has a Material option chosen.
    row.material = new CustomText(this, base + 8, "Keine Druckoptimierung");

    wxBoxSizer& sizer = Row(index);
    sizer.Add(Line({row.name}), 0, wxEXPAND);
    sizer.AddSpacer(4);
    sizer.Add(Line({row.description, row.price}), 0, wxEXPAND);
    sizer.AddSpacer(4);
    sizer.Add(Line({row.material}), 0, wxEXPAND);
    sizer.AddSpacer(4);
    sizer.Add(Line({row.discountLabel, row.discount}), 0, wxEXPAND);
    sizer.AddSpacer(4);
    sizer.Add(Line({row.couponLabel, remove, row.coupon}), 0, wxEXPAND);
}

void ProductListBox::MakeFooter(const GuiStyle* guiStyle)
{
    m_subtotal = new CustomText(this, kSubtotalId, kNoAmount);
    m_percentLabel = new CustomText(this, kPercentLabelId, wxString());
    m_percent = RedText(this, kPercentId);
    wxWindow* remove = guiStyle->CreateButton(this, kPercentRemoveId, "Entf.");
    Footer().Add(Line({new CustomText(this, kSubtotalLabelId, "Zwischensumme"), m_subtotal}), 0, wxEXPAND);
    Footer().AddSpacer(4);
    Footer().Add(Line({m_percentLabel, remove, m_percent}), 0, wxEXPAND);
}

wxSizer& ProductListBox::ItemSizer(size_t n) const
{
    // Items map to rows while below both the product count and kRows. With 2 products, items 0 and
    // 1 are rows and item 2 is the footer.
    return n < m_basket.GetProductCount() && n < kRows ? static_cast<wxSizer&>(Row(n)) : Footer();
}

wxString ProductListBox::Amount(int amount) const
{
    return FormatMoney(Money(amount, m_basket.GetCurrency()));
}

void ProductListBox::UpdateList()
{
    Freeze();
    const size_t count = ShowProductRows(m_basket.GetProductCount());
    for (size_t i = 0; i < count; ++i)
        FillRow(i, m_basket.GetProduct(i));
    const bool valid = m_basket.ArePricesValid() && m_basket.AreFeesValid();
    // Invalid prices or fees show --,-- instead of the goods total.
    m_subtotal->SetLabelText(valid ? Amount(m_basket.GetGoodsTotal()) : kNoAmount);
    const bool percent = m_basket.GetPercentDiscount() != 0;
    // The labels are rewritten only when shown; a hidden line keeps its last text.
    if (percent) {
        m_percentLabel->SetLabelText(wxString::Format("Aktionscode %s", m_basket.GetPercentCouponCode()));
        m_percent->SetLabelText(Amount(m_basket.GetPercentDiscount()));
    }
    ShowPair(Footer(), kPercentItem, percent);
    Thaw();
    RefreshAll();
}

void ProductListBox::FillRow(size_t index, const ProductEntry& entry)
{
    const RowControls& row = m_controls[index];
    const Book& document = entry.GetDocument();
    // Only the file name without folder or extension is shown; for example, a path ending in
    // Urlaub.book shows Urlaub.
    row.name->SetLabelText(wxFileName(entry.GetFilePath()).GetName());
    const WorkMode* workMode = entry.GetWorkMode();
    row.description->SetLabelText(wxString::Format("%u x %s", entry.GetQuantity(),
                                               workMode ? workMode->GetDescription(document) : wxString()));
    // The entry must already have a price from a recompute. A negative amount is shown as --,--.
    const int price = entry.GetItemPrice()->GetPrice().GetAmount();
    row.price->SetLabelText(price < 0 ? kNoAmount : Amount(price));
    // Any non-empty Material option shows the line.
    ShowPair(Row(index), kMaterialItem, !entry.GetOption("Material").empty());
    FillDiscount(index, entry);
    FillCoupon(index, entry);
}

void ProductListBox::FillDiscount(size_t index, const ProductEntry& entry)
{
    const ItemPrice& price = *entry.GetItemPrice();
    const Discount* rule = price.GetDiscountRule();
    // An entry without a discount rule hides the discount line and its spacer.
    ShowPair(Row(index), kDiscountItem, rule != nullptr);
    if (!rule)
        return;
    const RowControls& row = m_controls[index];
    const wxString amount = Amount(price.GetDiscount().GetAmount());
    switch (rule->GetType()) {
    // A manual discount has no amount here; only the note is shown.
    case Discount::kManual:
        row.discountLabel->SetLabelText("Mengenrabatt wird auf der Rechnung ausgewiesen");
        row.discount->SetLabelText(wxString());
        break;
    case Discount::kPercent:
        // The rule's amount is in hundredths of a percent, so 500 reads 5,00%.
        row.discountLabel->SetLabelText(
            wxString::Format("Mengenrabatt %u,%02u%%", rule->GetAmount() / 100, rule->GetAmount() % 100));
        row.discount->SetLabelText(amount);
        break;
    default:
        row.discountLabel->SetLabelText("Mengenrabatt");
        row.discount->SetLabelText(amount);
        break;
    }
}

void ProductListBox::FillCoupon(size_t index, const ProductEntry& entry)
{
    const wxString& code = entry.GetCouponCode();
    ShowPair(Row(index), kCouponItem, !code.empty());
    if (code.empty())
        return;
    const RowControls& row = m_controls[index];
    // A coupon with an amount shows it in red beside the code.
    if (entry.GetCouponAmount() != 0) {
        row.couponLabel->SetLabelText(wxString::Format("Aktionscode %s", code));
        row.coupon->SetLabelText(Amount(entry.GetCouponAmount()));
    } else {
        // A shipping coupon: no amount of its own.
        row.couponLabel->SetLabelText(wxString::Format("Aktionscode %s: Versandkostenfrei", code));
        row.coupon->SetLabelText(wxString());
    }
}

void ProductListBox::OnButton(wxCommandEvent& event)
{
    const int id = event.GetId();
    // The footer's button removes the percent coupon.
    if (id == kPercentRemoveId) {
        RemoveCoupon("Rabattgutschein entfernen?", m_basket.GetPercentCouponCode());
        return;
    }
    // Row buttons sit 11 ids apart from 6613. Id 6624 gives offset 11, which is row 1; id 6610
    // gives offset -3 and is passed on.
    const int offset = id - kFirstRemoveId;
    const size_t index = static_cast<size_t>(offset / kRowIds);
    // Ids that are not a remove button, or that point past the products, are skipped on to other
    // handlers.
    if (offset < 0 || offset % kRowIds != 0 || index >= m_basket.GetProductCount()) {
        event.Skip();
        return;
    }
    RemoveCoupon("Gutschein entfernen?", m_basket.GetProduct(index).GetCouponCode());
}

void ProductListBox::RemoveCoupon(const wxString& question, const wxString& code)
{
    // The caption is the application's display name, or empty without an application object.
    const wxString caption = wxTheApp ? wxTheApp->GetAppDisplayName() : wxString();
    if (wxMessageBox(question, caption, wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return;
    // When the basket removes nothing, no event is sent.
    if (!m_basket.RemoveCoupon(code))
        return;
    wxCommandEvent changed(BasketChangedEvent, GetId());
    changed.SetEventObject(this);
    // The event is queued, so its handlers run after this button handler returns; it carries the
    // list's id.
    wxPostEvent(this, changed);
}
