/*
 * Implements the page-count dialog. The constructor builds the list, then the check box from the
 * book root's page-number flag, then the layout. FillList and GetPageCount each ask the price
 * model for the one-copy count list, so a row index stands for the same entry of that list in
 * both, and RowText prices each count for one copy. The dialog only reports the chosen count and
 * the check box state, which the caller reads.
 */
#include "dialogs/ChangePriceDialog.h"

#include "book/Book.h"
#include "book/BookRoot.h"
#include "catalogue/PriceModel.h"
#include "controls/CustomButton2.h"
#include "controls/GuiStyle.h"

#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <memory>

namespace {
const wxSize kClientSize(300, 300);
const int kSideMargin = 4;
const int kButtonGap = 4;
}

ChangePriceDialog::ChangePriceDialog(const Book& book, const PriceModel& prices, const GuiStyle* style,
                                     wxWindow* parent, const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN | wxBORDER_NONE,
               "textBox"),
      m_book(book),
      m_prices(prices),
      m_list(nullptr),
      m_pageNumbers(nullptr)
{
    style->ApplyToDialog(this);
    m_list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator,
                           "listBox");
    FillList();
    m_pageNumbers = new wxCheckBox(this, wxID_ANY, "Seitenzahlen drucken", wxDefaultPosition, wxDefaultSize, 0,
                                   wxDefaultValidator, "check");
    m_pageNumbers->SetValue(book.GetRoot().HasPageNumbers());
    LayOut(style);
    SetClientSize(kClientSize);
    Centre(wxBOTH);
}

// The page counts are the table's for one copy, in its order; the row of
// the book's current page count is chosen (the last such row), else the
// first.
void ChangePriceDialog::FillList()
{
    const wxArrayInt& counts = m_prices.CopyCountPricesFor(m_book, 1);
    const unsigned current = m_book.GetRoot().GetPageCount();
    int selected = 0;
    for (size_t i = 0; i < counts.GetCount(); ++i) {
        // The price list's counts are unsigned; the table keeps their bits.
        const auto count = static_cast<unsigned>(counts[i]);
        if (count == current)
            selected = static_cast<int>(i);
        m_list->Append(RowText(count));
    }
    // An empty count list leaves the list with no selection, for which GetPageCount answers 0;
    // selecting row 0 of an empty list would be out of range.
    if (!counts.IsEmpty())
        m_list->SetSelection(selected);
}

wxString ChangePriceDialog::RowText(unsigned pageCount) const
{
    // The price is owned here and freed on return; a null result counts as no price, like one
    // whose HasPrice is false.
    const std::unique_ptr<ItemPrice> price(m_prices.ItemPriceForPageCount(m_book, pageCount, 1, nullptr));
    // A count the list cannot price (its total beyond the money range) says
    // so instead of showing the "no price" mark as an amount.
    const wxString amount =
        price && price->HasPrice() ? FormatMoney(price->GetPrice()) : wxString::FromUTF8("nicht verfügbar");
    return wxString::Format("%u Seiten (%s)", pageCount, amount);
}

void ChangePriceDialog::LayOut(const GuiStyle* style)
{
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(style->CreateButton(this, wxID_CANCEL, "Abbrechen"));
    buttons->AddSpacer(kButtonGap);
    buttons->Add(style->CreateButton(this, wxID_OK, "OK"));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(4);
    column->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Bitte wählen Sie eine Seitenanzahl:"),
                                 wxDefaultPosition, wxDefaultSize, 0, "staticText"));
    column->AddSpacer(4);
    column->Add(m_list, 1, wxEXPAND);
    column->AddSpacer(8);
    column->Add(m_pageNumbers);
    column->AddSpacer(8);
    column->Add(buttons, 0, wxEXPAND);
    column->AddSpacer(8);

    auto* outer = new wxBoxSizer(wxHORIZONTAL);
    // The column fills the width less kSideMargin (4 pixels) on each side; the list is its one
    // child that stretches, so it takes the spare height.
    outer->Add(column, 1, wxEXPAND | wxLEFT | wxRIGHT, kSideMargin);
    SetSizer(outer);
}

unsigned ChangePriceDialog::GetPageCount() const
{
    // The counts are asked for again instead of kept, so the row index must still point into the
    // same list the rows were made from: row 2 of the counts {24, 32, 48} answers 48.
    const wxArrayInt& counts = m_prices.CopyCountPricesFor(m_book, 1);
    const int row = m_list->GetSelection();
    // No row chosen (wxNOT_FOUND) and a row past the list's end both answer 0.
    if (row == wxNOT_FOUND || static_cast<size_t>(row) >= counts.GetCount())
        return 0;
    return static_cast<unsigned>(counts[row]);
}

bool ChangePriceDialog::IsPrintPageNumbers() const
{
    return m_pageNumbers->GetValue();
}
