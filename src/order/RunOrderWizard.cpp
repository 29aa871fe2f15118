/*
 * Runs one order from start to end. It fetches current prices and copies the stored customer data,
 * then fills a basket from the stored cart files and shows the five order pages modally. The pages
 * edit only the copy and the basket. Once the dialog ends, an order that went through writes the
 * copy back through KeepCustomerData. A cancelled order instead rewrites the stored cart from the
 * basket.
 */
#include "order/RunOrderWizard.h"

#include "book/ApplicationShell.h"
#include "book/Book.h"
#include "book/persistence/BookFiles.h"
#include "catalogue/CustomerData.h"
#include "catalogue/PriceModel.h"
#include "catalogue/UserPrefs.h"
#include "dialogs/MainDialog.h"
#include "order/CouponDialog.h"
#include "order/CustomerDataDialog.h"
#include "order/OrderBasket.h"
#include "order/OrderMessage.h"
#include "order/PaymentDialog.h"
#include "order/ProductEntry.h"
#include "order/ShoppingCartDialog.h"
#include "order/export/ExportDialog.h"
#include "order/model/OrderData.h"

#include <wx/msgdlg.h>

#include <memory>

namespace {
// The shell's prices count only when present and not expired. Otherwise the customer is warned and
// the null return stops RunOrderWizard before any dialog opens.
const PriceModel* CurrentPrices(ApplicationShell& shell, wxWindow* parent)
{
    const PriceModel* prices = shell.EnsureCurrentPrices();
    if (prices && !prices->IsExpired())
        return prices;
    ShowOrderWarning(parent, wxString::FromUTF8("Es konnten keine aktuellen Preise ermittelt werden.\nBitte stellen "
                                                "Sie sicher, dass eine Internetverbindung besteht und versuchen Sie es "
                                                "erneut."));
    return nullptr;
}

// The documents of the stored cart go into the basket; a file that does
// not load is named and skipped.
void FillBasket(OrderBasket& basket, const wxArrayString& cart, wxWindow* parent)
{
    // Each stored path is loaded on its own, so one unreadable file costs only that product. A
    // skipped path never reaches the basket, so a cancelled run drops it from the stored cart.
    for (const wxString& path : cart) {
        Book* document = LoadBook(path);
        if (!document) {
            wxMessageBox(wxString::FromUTF8("Ein Produkt konnte nicht geladen werden. Bitte stellen Sie sicher, daß "
                                            "der entsprechende Datenträger verfügbar ist."),
                         path, wxOK | wxICON_EXCLAMATION, parent);
            continue;
        }
        // A false return means the basket did not take the document, so it is released here. On
        // success the basket keeps it.
        if (!basket.AddProduct(document))
            ReleaseBook(document);
    }
}

// Runs the five order pages; the dialog's end code.
int RunOrderPages(const GuiStyle* style, wxWindow* parent, OrderBasket& basket, CustomerData& record,
                  std::unique_ptr<OrderData>& order)
{
    // The coupon page fills the shared order pointer and the export page reads it, so the coupon
    // page must come before the export page.
    MainDialog dialog(false, style, parent, "Warenkorb");
    dialog.AddPage(new ShoppingCartDialog(style, &dialog, basket));
    dialog.AddPage(new CustomerDataDialog(style, &dialog, record));
    dialog.AddPage(new PaymentDialog(style, &dialog, record));
    dialog.AddPage(new CouponDialog(style, &dialog, basket, record, order));
    dialog.AddPage(new ExportDialog(style, &dialog, order));
    return dialog.ShowModal();
}
}

// Without a shell or user preferences the wizard returns false without showing anything.
bool RunOrderWizard(wxWindow* parent)
{
    ApplicationShell* shell = ApplicationShell::Get();
    UserPrefs* prefs = shell ? shell->GetUserPrefs() : nullptr;
    if (!prefs)
        return false;
    const PriceModel* prices = CurrentPrices(*shell, parent);
    if (!prices)
        return false;
    // The pages work on this copy, so a cancelled order leaves the stored customer data as it was.
    CustomerData record(prefs->GetCustomerData());
    // The basket is priced with the payment kind and delivery country that the copy holds when the
    // wizard starts.
    OrderBasket basket(*prices, record.GetPaymentKind(), record.GetDeliveryAddress().GetCountry());
    // A reference into the preferences, so clearing and refilling it below changes the stored cart
    // itself.
    wxArrayString& cart = prefs->GetCartFiles();
    FillBasket(basket, cart, parent);

    std::unique_ptr<OrderData> order;
    const int code = RunOrderPages(shell->GetGuiStyle(), parent, basket, record, order);
    // The order refers to documents that the basket owns, and it is dropped here, before the
    // basket goes out of scope.
    order.reset();
    cart.Clear();
    // A nonzero end code counts as an order that went through: the data entered is kept and the
    // cart stays empty.
    if (code != 0) {
        KeepCustomerData(record, prefs->GetCustomerData());
        return true;
    }
    // After a cancel the cart holds the basket's file paths in basket order, including products
    // added during the run.
    for (size_t i = 0; i < basket.GetProductCount(); ++i)
        cart.Add(basket.GetProduct(i).GetFilePath());
    return false;
}

void KeepCustomerData(const CustomerData& entered, CustomerData& stored)
{
    // Each field is copied one by one. Parts of the stored record that are not named here keep
    // their stored values.
    stored.GetBillingAddress().Assign(entered.GetBillingAddress());
    stored.GetShippingAddress().Assign(entered.GetShippingAddress());
    const CustomerCommunication& typed = entered.GetCommunication();
    CustomerCommunication& communication = stored.GetCommunication();
    communication.SetTelephone(typed.GetTelephone());
    communication.SetMobile(typed.GetMobile());
    communication.SetEMail(typed.GetEMail());
    communication.SetOptIn(typed.GetOptIn());
    const BankAccount& account = entered.GetBankAccount();
    BankAccount& kept = stored.GetBankAccount();
    kept.SetAccountOwner(account.GetAccountOwner());
    kept.SetAccountNumber(account.GetAccountNumber());
    kept.SetBankCode(account.GetBankCode());
    kept.SetBankName(account.GetBankName());
    kept.SetIBAN(account.GetIBAN());
    kept.SetBIC(account.GetBIC());
    // The trimming runs on the stored account after all setters have run, so the entered record
    // passed in keeps its full values.
    kept.DropLastFourCharacters();
}
