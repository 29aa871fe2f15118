/*
 * Builds the cart list's fixed pool of rows once; Rebuild then shows as many rows as the basket
 * has products and refills their controls and the subtotal. Each control's id encodes its row and
 * its role, so the handlers bound on the list turn an event's id back into a basket entry through
 * EntryOf and change the basket by the entry's file path. Option boxes carry an OptionRecord as
 * client data, which FillOptions drops and ShowOption sets again on every refill. After a change
 * the list does not redraw itself; it posts a BasketChangedEvent through TellPage.
 */
#include "order/CartListBox.h"

#include "book/Book.h"
#include "book/BookRoot.h"
#include "catalogue/Cover.h"
#include "catalogue/ItemPrice.h"
#include "catalogue/Money.h"
#include "catalogue/PageLayout.h"
#include "controls/CheckBoxText.h"
#include "controls/CustomButton2.h"
#include "controls/CustomCheckBox.h"
#include "controls/CustomComboBox.h"
#include "controls/CustomSpinCtrl.h"
#include "controls/CustomText.h"
#include "controls/GuiStyle.h"
#include "controls/ProgramEvents.h"
#include "order/OrderBasket.h"
#include "order/OrderMessage.h"
#include "order/ProductEntry.h"
#include "workmodes/WorkMode.h"

#include <wx/checkbox.h>
#include <wx/clntdata.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

#include <algorithm>

namespace {
constexpr int kFirstRowId = 6901;
// Each row reserves 16 ids: the six fixed controls at offsets 0 to 5 and the ten option boxes at 6
// to 15, so box k of row i has id 6907 + 16 × i + k.
constexpr int kRowIds = 16;
// Offsets of a row's controls from its base id.
constexpr int kSpinOffset = 0;
constexpr int kCopiesOffset = 1;
constexpr int kNameOffset = 2;
constexpr int kDescriptionOffset = 3;
constexpr int kPriceOffset = 4;
constexpr int kRemoveOffset = 5;
constexpr int kFirstOptionOffset = 6;
// The footer ids lie just below the first row's base, so EntryOf gets a negative relative id for
// them and returns no entry.
constexpr int kSubtotalLabelId = 6899;
constexpr int kSubtotalId = 6900;
constexpr int kQuantityWidth = 64;
// Upper bound of the spin control and of the clamp in OnSpin.
constexpr unsigned kMaxQuantity = 100;
// Shown for an amount that is unknown or invalid, and the starting text of new name and
// description labels.
const wxString kNoAmount = "--,--";
// Row items of option box k: the gap at 2k + 3, its line at 2k + 4.
constexpr size_t kFirstOptionItem = 3;

// What an option box stands for, kept as the box's client data until the
// next rebuild.
class OptionRecord : public wxClientData
{
public:
    OptionRecord(const wxString& option, const wxString& firstValue, bool firstIsNo)
        : m_option(option), m_firstValue(firstValue), m_firstIsNo(firstIsNo)
    {
    }
    const wxString& GetOption() const { return m_option; }
    const wxString& GetFirstValue() const { return m_firstValue; }
    bool IsFirstNo() const { return m_firstIsNo; }

private:
    wxString m_option;
    wxString m_firstValue;
    bool m_firstIsNo;
};

// The quantity controls are 64 pixels wide where the toolkit's own buttons
// leave room for a three-digit number; where they take more (the desktop's
// spin buttons lie side by side), the control keeps the width it needs, as
// a narrower one would show its buttons without the number.
void KeepReadable(wxControl* control)
{
    // The width a three-digit entry needs, including the control's own parts; the minimum width
    // becomes the largest of 64, this and the best width, with the height left to the sizer.
    const int needed = control->GetSizeFromTextSize(control->GetTextExtent("100")).x;
    control->SetMinSize(wxSize(std::max({kQuantityWidth, needed, control->GetBestSize().x}), -1));
}

bool HasCopyCountChoice(const ProductEntry& entry)
{
    // A product without a work mode has no copy-count choice and gets the spin control.
    return entry.GetWorkMode() && entry.GetWorkMode()->HasCopyCountChoice();
}

// Shows or hides both the gap and the line of one option box, so a hidden box leaves no empty
// space in the row.
void ShowOptionItems(wxSizer& row, size_t box, bool show)
{
    row.Show(kFirstOptionItem + 2 * box, show);
    row.Show(kFirstOptionItem + 2 * box + 1, show);
}
}

CartListBox::CartListBox(OrderBasket& basket, const GuiStyle* guiStyle, wxWindow* parent, wxWindowID id,
                         const wxPoint& position, const wxSize& size, long style, const wxString& name)
    : OrderListBox(parent, id, position, size, style | wxALWAYS_SHOW_SB, name), m_basket(basket)
{
    SetTopLines(true);
    // Every row is created here and Rebuild only refills them; ItemSizer and EntryOf ignore
    // products beyond kRows.
    for (size_t i = 0; i < kRows; ++i)
        MakeRow(guiStyle, i);
    MakeFooter();
    // Rows start hidden with one item, which ItemSizer maps to the footer while the basket is
    // empty.
    HideRows();
    SetItemCount(1);
    // Events of the row controls propagate up to the list, so one handler per event type serves
    // every row and tells the rows apart by id.
    Bind(wxEVT_SPINCTRL, &CartListBox::OnSpin, this);
    Bind(wxEVT_COMBOBOX, &CartListBox::OnCopies, this);
    Bind(wxEVT_CHECKBOX, &CartListBox::OnOption, this);
    Bind(wxEVT_BUTTON, &CartListBox::OnButton, this);
}

void CartListBox::MakeRow(const GuiStyle* guiStyle, size_t index)
{
    // Example: row 2 gets base 6933, so its spin control is 6933 and its remove button 6938.
    const int base = kFirstRowId + kRowIds * static_cast<int>(index);
    RowControls& row = m_controls[index];
    row.spin = new CustomSpinCtrl(guiStyle, this, base + kSpinOffset, "1", wxDefaultPosition,
                                  wxDefaultSize, wxSP_ARROW_KEYS, 1, kMaxQuantity, 1, "CustomSpinCtrl");
    row.copies = new CustomComboBox(this, base + kCopiesOffset, wxDefaultPosition, wxDefaultSize,
                                    wxCB_DROPDOWN | wxCB_READONLY, wxDefaultValidator, "CustomComboBox");
    // Both quantity controls sit in the same place; FillQuantity shows only one of them.
    KeepReadable(row.spin);
    KeepReadable(row.copies);
    row.name = MakeYieldingText(base + kNameOffset, kNoAmount);
    row.name->SetFont(GetFont().Bold());
    row.description = MakeYieldingText(base + kDescriptionOffset, kNoAmount);
    row.price = new CustomText(this, base + kPriceOffset, kNoAmount);
    wxWindow* remove = guiStyle->CreateButton(this, base + kRemoveOffset, "Entf.");

    auto* first = new wxBoxSizer(wxHORIZONTAL);
    first->Add(row.copies, 0, wxALIGN_CENTER_VERTICAL);
    first->Add(row.spin, 0, wxALIGN_CENTER_VERTICAL);
    first->AddSpacer(4);
    first->Add(row.name, 1, wxALIGN_CENTER_VERTICAL);
    auto* second = new wxBoxSizer(wxHORIZONTAL);
    second->Add(row.description, 1, wxALIGN_CENTER_VERTICAL);
    second->AddSpacer(4);
    second->Add(remove, 0, wxALIGN_CENTER_VERTICAL);
    second->AddSpacer(4);
    second->Add(row.price, 0, wxALIGN_CENTER_VERTICAL);

    // Item order in the row sizer: first line, gap, second line, then a gap and a line per option
    // box, as ShowOptionItems counts them.
    wxBoxSizer& sizer = Row(index);
    sizer.Add(first, 0, wxEXPAND);
    sizer.AddSpacer(4);
    sizer.Add(second, 0, wxEXPAND);
    for (size_t k = 0; k < kOptionBoxes; ++k) {
        // The box and its label are kept per row so that ShowOption can fill them on each refill.
        auto* option = new CustomCheckBox(this, base + kFirstOptionOffset + static_cast<int>(k), wxString());
        row.options[k] = {option->m_checkBox, option->m_label};
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        line->Add(option, 1);
        sizer.AddSpacer(4);
        sizer.Add(line, 0, wxEXPAND);
    }
}

void CartListBox::MakeFooter()
{
    m_subtotal = new CustomText(this, kSubtotalId, kNoAmount);
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    line->Add(new CustomText(this, kSubtotalLabelId, "Zwischensumme"), 1);
    line->AddSpacer(4);
    line->Add(m_subtotal, 0);
    Footer().Add(line, 0, wxEXPAND);
}

wxSizer& CartListBox::ItemSizer(size_t n) const
{
    // Any index at or beyond the shown products yields the footer; the cast gives both branches of
    // the conditional one type.
    return n < m_basket.GetProductCount() && n < kRows ? static_cast<wxSizer&>(Row(n)) : Footer();
}

void CartListBox::Rebuild()
{
    // Freeze and Thaw keep the refill from being drawn step by step; RefreshAll then redraws the
    // list once.
    Freeze();
    const size_t count = ShowProductRows(m_basket.GetProductCount());
    for (size_t i = 0; i < count; ++i)
        FillRow(i, m_basket.GetProduct(i));
    // The goods total in the basket's currency, or "--,--" while the basket reports its prices
    // invalid.
    m_subtotal->SetLabelText(m_basket.ArePricesValid()
                                 ? FormatMoney(Money(m_basket.GetGoodsTotal(), m_basket.GetCurrency()))
                                 : kNoAmount);
    // The subtotal text may change width, so the footer is laid out again.
    Footer().Layout();
    Thaw();
    RefreshAll();
}

void CartListBox::FillRow(size_t index, const ProductEntry& entry)
{
    const RowControls& row = m_controls[index];
    const Book& document = entry.GetDocument();
    FillQuantity(index, entry);
    // GetName drops directory and extension, so a path ending in Album.abc shows Album.
    row.name->SetLabelText(wxFileName(entry.GetFilePath()).GetName());
    row.description->SetLabelText(entry.GetWorkMode() ? entry.GetWorkMode()->GetDescription(document) : wxString());
    const ItemPrice* price = entry.GetItemPrice();
    // A missing price or a negative amount shows "--,--".
    row.price->SetLabelText(price && price->GetPrice().GetAmount() >= 0 ? FormatMoney(price->GetPrice()) : kNoAmount);
    FillOptions(index, entry);
}

void CartListBox::FillQuantity(size_t index, const ProductEntry& entry)
{
    const RowControls& row = m_controls[index];
    const bool copyCounts = HasCopyCountChoice(entry);
    row.copies->Show(copyCounts);
    row.spin->Show(!copyCounts);
    if (!copyCounts) {
        // Setting the value without an event keeps the refill from reaching OnSpin and writing the
        // quantity back.
        row.spin->SetValueWithoutEvent(static_cast<int>(entry.GetQuantity()));
        return;
    }
    // The items are rebuilt each time because the copy counts the basket offers depend on the
    // entry's document.
    row.copies->Clear();
    for (const int copies : m_basket.CopyCountsFor(entry.GetDocument())) {
        // Each item keeps its copy count as client data, which OnCopies reads back; when the
        // entry's quantity is not among the counts, no item is selected.
        const int item = row.copies->Append(wxString::Format("%u", static_cast<unsigned>(copies)),
                                            reinterpret_cast<void*>(static_cast<intptr_t>(copies)));
        if (static_cast<unsigned>(copies) == entry.GetQuantity())
            row.copies->SetSelection(item);
    }
}

void CartListBox::FillOptions(size_t index, const ProductEntry& entry)
{
    RowControls& row = m_controls[index];
    for (size_t k = 0; k < kOptionBoxes; ++k) {
        // Every box loses its record and is hidden first, so a box left from a product with more
        // options neither shows nor acts, since OnOption ignores boxes without a record.
        row.options[k].box->SetClientObject(nullptr);
        ShowOptionItems(Row(index), k, false);
    }
    const BookRoot& root = entry.GetDocument().GetRoot();
    size_t k = 0;
    // Boxes fill in order, page-layout options before cover options, skipping options the entry
    // does not carry or that have no values; options past the tenth box are not shown.
    for (const UserOptionList* options : {&root.GetPageLayout().GetUserOptions(), &root.GetCover().GetUserOptions()}) {
        for (const auto& option : *options) {
            if (k == kOptionBoxes)
                return;
            if (entry.GetOptions().find(option->GetName()) == entry.GetOptions().end() || option->GetValues().empty())
                continue;
            ShowOption(index, k, *option, entry);
            ++k;
        }
    }
}

void CartListBox::ShowOption(size_t index, size_t box, const UserOption& option, const ProductEntry& entry)
{
    const OptionBox& controls = m_controls[index].options[box];
    const UserOptionValue& first = *option.GetValues().front();
    // Example with a first value whose text is "Nein": an entry holding that value shows an
    // unticked box, any other value, empty included, a ticked one; for other options the box is
    // ticked exactly when the entry holds the first value.
    const bool firstIsNo = first.GetText() == "Nein";
    controls.label->SetLabelText(option.GetDisplayName());
    controls.box->SetClientObject(new OptionRecord(option.GetName(), first.GetName(), firstIsNo));
    controls.box->SetValue((entry.GetOption(option.GetName()) == first.GetName()) != firstIsNo);
    ShowOptionItems(Row(index), box, true);
}

ProductEntry* CartListBox::EntryOf(int id, int offset) const
{
    // Example: box 3 of row 2 has id 6942; with offset 6 the relative id is 35, and 35 / 16 gives
    // row 2.
    const int relative = id - kFirstRowId - offset;
    if (relative < 0)
        return nullptr;
    // The offset within the row is not checked here; OnSpin and OnButton check it themselves.
    const size_t row = static_cast<size_t>(relative / kRowIds);
    return row < m_basket.GetProductCount() && row < kRows ? &m_basket.GetProduct(row) : nullptr;
}

void CartListBox::OnSpin(wxSpinEvent& event)
{
    // Only the control at offset 0 of a row is a quantity spin control.
    ProductEntry* entry = (event.GetId() - kFirstRowId) % kRowIds == kSpinOffset ? EntryOf(event.GetId(), kSpinOffset)
                                                                                  : nullptr;
    // A product sold by copy count takes its quantity from the combo box only.
    if (!entry || HasCopyCountChoice(*entry))
        return;
    // Clamps the position to 0 through 100 before it reaches the basket.
    const unsigned quantity = std::min(static_cast<unsigned>(std::max(event.GetPosition(), 0)), kMaxQuantity);
    // The page is told only when the basket reports a change.
    if (m_basket.SetQuantity(entry->GetFilePath(), quantity))
        TellPage();
}

void CartListBox::OnCopies(wxCommandEvent& event)
{
    ProductEntry* entry = EntryOf(event.GetId(), kCopiesOffset);
    if (!entry || !HasCopyCountChoice(*entry))
        return;
    const size_t row = static_cast<size_t>(event.GetId() - kFirstRowId) / kRowIds;
    const CustomComboBox* copies = m_controls[row].copies;
    const int item = copies->GetSelection();
    // With nothing selected the quantity stays as it is.
    if (item == wxNOT_FOUND)
        return;
    const auto quantity = static_cast<unsigned>(reinterpret_cast<intptr_t>(copies->GetClientData(item)));
    if (m_basket.SetQuantity(entry->GetFilePath(), quantity))
        TellPage();
}

void CartListBox::OnOption(wxCommandEvent& event)
{
    // The event object is the check box itself; its record comes from the last ShowOption on that
    // row.
    auto* box = dynamic_cast<wxCheckBox*>(event.GetEventObject());
    ProductEntry* entry = EntryOf(event.GetId(), kFirstOptionOffset);
    const auto* record = box ? static_cast<const OptionRecord*>(box->GetClientObject()) : nullptr;
    if (!entry || !record)
        return;
    // A box over a first value "Nein" reads the other way round: ticked
    // means the option is wanted, so the stored value is none.
    const wxString value = box->GetValue() == record->IsFirstNo() ? wxString() : record->GetFirstValue();
    m_basket.SetOption(entry->GetFilePath(), record->GetOption(), value);
    TellPage();
}

void CartListBox::OnButton(wxCommandEvent& event)
{
    // Only ids at offset 5 of a row are remove buttons; any other button event is skipped so it
    // continues to the list's parents.
    const int relative = event.GetId() - kFirstRowId - kRemoveOffset;
    ProductEntry* entry = relative % kRowIds == 0 ? EntryOf(event.GetId(), kRemoveOffset) : nullptr;
    if (!entry) {
        event.Skip();
        return;
    }
    // Nothing is removed unless the user confirms.
    if (!AskOrderQuestion(this, "Produkt entfernen?"))
        return;
    if (m_basket.RemoveProduct(entry->GetFilePath()))
        TellPage();
}

void CartListBox::TellPage()
{
    // Posted rather than processed at once, so the page handles it only after the current
    // control's handler has returned.
    wxCommandEvent changed(BasketChangedEvent, GetId());
    changed.SetEventObject(this);
    wxPostEvent(this, changed);
}
