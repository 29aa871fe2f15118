/*
 * Builds the cart page from two columns: the CartListBox on the left, and the add button with the
 * help text on the right. ShowBasket is the single refresh path. It runs on construction, on
 * entering the page, on a BasketChangedEvent and after a product is added, and it rebuilds the
 * list and sets whether "Bestellen" is enabled. Adding goes through a file selector whose start
 * folder is a function-local static shared by every cart page. OnLeave holds the customer on the
 * page until prices, document files and work modes all pass.
 */
#include "order/ShoppingCartDialog.h"

#include "book/Book.h"
#include "book/document/CheckBookFiles.h"
#include "book/persistence/BookFiles.h"
#include "catalogue/ResourceRegistry.h"
#include "controls/ControlDecorator.h"
#include "controls/CustomButton2.h"
#include "controls/CustomPanel.h"
#include "controls/CustomText.h"
#include "controls/GuiStyle.h"
#include "controls/InfoPanel.h"
#include "controls/ProgramEvents.h"
#include "dialogs/DialogParts.h"
#include "order/CartListBox.h"
#include "order/OrderBasket.h"
#include "order/OrderMessage.h"
#include "order/OrderPageLayout.h"
#include "order/ProductEntry.h"
#include "workmodes/WorkMode.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

namespace {
// The add button is bound to kAddProductId. kListId is the list's window id.
constexpr int kAddProductId = 7000;
constexpr int kListId = 6999;

// A function-local static, so the folder lasts across order dialogs for as long as the program
// runs. It starts empty.
wxString& StartFolder()
{
    static wxString folder;
    return folder;
}
}

ShoppingCartDialog::ShoppingCartDialog(const GuiStyle* style, MainDialog* host, OrderBasket& basket)
    : MainDialogPlugin(style, host), m_basket(basket)
{
    SetLabel("Warenkorb");
    ControlDecorator* frame = DialogParts::MakeTwoColumnSection(
        *style, this, "Warenkorb", [this](wxWindow* panel) { return MakeProductColumn(panel); },
        [this](wxWindow* panel) { return MakeHelpColumn(panel); });

    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(frame, 1, wxEXPAND);
    // LayOutOrderPage returns the buttons in the order given, so back() is "Bestellen", which
    // ShowBasket enables and disables.
    m_orderButton =
        LayOutOrderPage(*this, content, {{wxID_CANCEL, wxS("Schließen")}, {wxID_FORWARD, "Bestellen"}}).back();
    Bind(wxEVT_BUTTON, &ShoppingCartDialog::OnAddProduct, this, kAddProductId);
    // Bound without an id, so every BasketChangedEvent that reaches the page rebuilds it, such as
    // one propagating up from the list.
    Bind(BasketChangedEvent, &ShoppingCartDialog::OnBasketChanged, this);
    ShowBasket();
}

wxSizer* ShoppingCartDialog::MakeProductColumn(wxWindow* parent)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new CustomText(parent, wxID_ANY, "Sie haben folgende Produkte in Ihrem Warenkorb:"), 0);
    column->AddSpacer(8);
    m_list = new CartListBox(m_basket, GetStyle(), parent, kListId, wxDefaultPosition, wxDefaultSize, 0,
                             "ProductListBox");
    column->Add(m_list, 1, wxEXPAND);
    column->AddSpacer(12);
    return column;
}

wxSizer* ShoppingCartDialog::MakeHelpColumn(wxWindow* parent)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(20);
    column->Add(GetStyle()->CreateButton(parent, kAddProductId, wxS("Weiteres Produkt hinzufügen...")), 0);
    column->AddSpacer(12);
    auto* help = new InfoPanel(GetStyle(), parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, "InfoPanel");
    help->SetText(ResourceRegistry::GetString("cart-help"));
    column->Add(help, 1, wxEXPAND);
    column->AddSpacer(12);
    return column;
}

const wxString& ShoppingCartDialog::GetStartFolder()
{
    return StartFolder();
}

void ShoppingCartDialog::OnEnter()
{
    ShowBasket();
}

void ShoppingCartDialog::ShowBasket()
{
    m_list->Rebuild();
    m_orderButton->Enable(m_basket.ArePricesValid());
}

void ShoppingCartDialog::OnBasketChanged(wxCommandEvent&)
{
    ShowBasket();
}

void ShoppingCartDialog::OnAddProduct(wxCommandEvent&)
{
    // A full basket is refused before the selector opens, so the customer does not pick a file
    // that cannot be added.
    if (!m_basket.CanAddProduct()) {
        ShowOrderWarning(this, wxS("Sie haben die maximale Anzahl an Produkten erreicht.\nFalls Sie weitere "
                                   "Produkte bestellen möchten, geben Sie bitte eine separate Bestellung auf."));
        return;
    }
    const wxString path = wxFileSelector(_("Select a file"), StartFolder(), wxString(), wxString(), "*.lv",
                                         wxFD_OPEN | wxFD_FILE_MUST_EXIST, this);
    // A chosen file sets the next start folder to its directory. A cancelled selector returns an
    // empty path, and the folder is reset to empty.
    StartFolder() = path.empty() ? wxString() : wxFileName(path).GetPath();
    // A file already in the order is refused before it is loaded a second time.
    if (m_basket.ContainsFile(path)) {
        ShowOrderWarning(this, wxS("Das gewählte Dokument ist schon Teil der Bestellung."));
        return;
    }
    if (!path.empty())
        AddProduct(path);
}

void ShoppingCartDialog::AddProduct(const wxString& path)
{
    Book* document = LoadBook(path);
    // The loader's own last error is the message, with the path as the box title.
    if (!document) {
        wxMessageBox(GetLastBookError(), path, wxOK | wxICON_EXCLAMATION, this);
        return;
    }
    // The basket did not take the document, so it is released. Nothing changed, so no refresh is
    // needed.
    if (!m_basket.AddProduct(document)) {
        ReleaseBook(document);
        return;
    }
    ShowBasket();
}

bool ShoppingCartDialog::OnLeave()
{
    // Leaving the page is refused while any product lacks a valid price. ShowBasket already keeps
    // "Bestellen" disabled in that state.
    if (!m_basket.ArePricesValid()) {
        ShowOrderWarning(this, wxS("Mindestens ein Produkt ist ungültig.\nBitte entfernen Sie das ungültige Produkt."));
        return false;
    }
    // Products are checked in basket order, and the first failure stops the loop with the customer
    // still on this page.
    for (size_t i = 0; i < m_basket.GetProductCount(); ++i) {
        const ProductEntry& entry = m_basket.GetProduct(i);
        // The order checks without asking: a report keeps the customer here.
        if (CheckBookFiles(entry.GetDocument(), this, false) != kBookFilesComplete)
            return false;
        // A product without a work mode skips this check. One with a work mode must agree before
        // the order goes on.
        if (entry.GetWorkMode() && !entry.GetWorkMode()->CheckBeforeOrder(entry.GetDocument(), this))
            return false;
    }
    return true;
}
