/*
 * Fills a fixed set of label and amount rows from the basket's price figures, with the total in
 * the footer. The constructor makes every row once, hides them and sets an item count of 1.
 * UpdateList hides the rows again and fills them in order from the top. It then sets the item
 * count to the rows used plus the footer, which ItemSizer relies on to map items to sizers.
 */
#include "order/PricesListBox.h"

#include "catalogue/Money.h"
#include "controls/CustomText.h"
#include "order/OrderBasket.h"

#include <wx/sizer.h>

namespace {
constexpr int kFirstRowId = 6501;
constexpr int kTotalLabelId = 6499;
constexpr int kTotalAmountId = 6500;
const wxString kNoAmount = "--,--";

// label, flexible space, amount.
wxBoxSizer* Line(wxWindow* label, wxWindow* amount)
{
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    line->Add(label, 0, wxALIGN_CENTER_VERTICAL);
    line->AddStretchSpacer();
    line->Add(amount, 0, wxALIGN_CENTER_VERTICAL);
    return line;
}
}

PricesListBox::PricesListBox(const OrderBasket& basket, wxWindow* parent, wxWindowID id, const wxPoint& position,
                             const wxSize& size, long style, const wxString& name)
    : OrderListBox(parent, id, position, size, style, name), m_basket(basket)
{
    for (size_t r = 0; r < kRows; ++r) {
        // Row r uses ids 6501 + 2r and the next one; for example, row 2 gets 6505 and 6506.
        const int base = kFirstRowId + 2 * static_cast<int>(r);
        m_labels[r] = new CustomText(this, base, wxString());
        m_amounts[r] = new CustomText(this, base + 1, kNoAmount);
        Row(r).Add(Line(m_labels[r], m_amounts[r]), 0, wxEXPAND);
    }
    wxFont bold = GetFont().Bold();
    m_totalLabel = new CustomText(this, kTotalLabelId, "Gesamtbetrag");
    m_totalAmount = new CustomText(this, kTotalAmountId, kNoAmount);
    m_totalLabel->SetFont(bold);
    m_totalAmount->SetFont(bold);
    Footer().Add(Line(m_totalLabel, m_totalAmount), 0, wxEXPAND);
    HideRows();
    SetItemCount(1);
}

wxSizer& PricesListBox::ItemSizer(size_t n) const
{
    // Every item but the last is a row. With 3 filled rows the count is 4, so items 0 to 2 are
    // rows and item 3 is the footer.
    return n + 1 < GetItemCount() && n < kRows ? static_cast<wxSizer&>(Row(n)) : Footer();
}

wxString PricesListBox::Amount(int amount) const
{
    return FormatMoney(Money(amount, m_basket.GetCurrency()));
}

void PricesListBox::Fill(size_t& row, const wxString& label, const wxString& amount)
{
    // More rows than the list holds are left out.
    if (row >= kRows)
        return;
    m_labels[row]->SetLabelText(label);
    m_amounts[row]->SetLabelText(amount);
    // Rows stay hidden until filled, since UpdateList hides all of them first.
    Row(row).ShowItems(true);
    ++row;
}

void PricesListBox::UpdateList()
{
    // Freezing holds back repaints while the rows change.
    Freeze();
    HideRows();
    size_t rows = 0;
    // Without valid prices and fees, no rows are shown and the footer reports that shipping is not
    // possible.
    if (m_basket.ArePricesValid() && m_basket.AreFeesValid()) {
        Fill(rows, wxString::FromUTF8("Ihre gewählten Produkte"), Amount(m_basket.GetGoodsAfterDiscount()));
        Fill(rows, "Sendungen", wxString::Format("%u", static_cast<unsigned>(m_basket.GetShipmentCount())));
        Fill(rows, "Versandkosten", Amount(m_basket.GetShippingTotal()));
        if (m_basket.GetPaymentFee() > 0)
            Fill(rows, "Nachnahme", Amount(m_basket.GetPaymentFee()));
        Fill(rows, "Zwischensumme", Amount(m_basket.GetSubtotal()));
        // One row per VAT rate. The rate is in hundredths of a percent, so 1900 is shown as
        // 19,00%.
        for (const auto& vat : m_basket.GetVatByRate())
            Fill(rows, wxString::Format("Enthaltene USt %u,%02u%%", vat.first / 100, vat.first % 100),
                 Amount(vat.second));
        if (m_basket.GetExtraFee() > 0)
            Fill(rows, wxString::FromUTF8("Nachnahme-Übermittlungsentgelt\n(direkt an den Boten zu zahlen)"),
                 Amount(m_basket.GetExtraFee()));
        m_totalLabel->SetLabelText("Gesamtbetrag");
        m_totalAmount->SetLabelText(Amount(m_basket.GetGrandTotal()));
    } else {
        m_totalLabel->SetLabelText(wxString::FromUTF8("Versand nicht möglich!"));
        m_totalAmount->SetLabelText(kNoAmount);
    }
    // The rows plus one for the footer; the same count drives ItemSizer.
    SetItemCount(rows + 1);
    Thaw();
    RefreshAll();
}
