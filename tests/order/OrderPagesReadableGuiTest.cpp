// The order pages as a customer sees them on the demo tenant, looked at with
// the readable-window check: the cart holding the demo's A4 hard-cover book
// under a long name with an "&", ten copies of it so that the quantity
// discount shows, with a coupon on it, and a second book, so that a percent
// coupon applies to the order;
// the customer-data page with each delivery choice, the payment page with
// each payment kind, the summary, and the export page with each way.
#include "book/Book.h"
#include "catalogue/Coupon.h"
#include "catalogue/CustomerData.h"
#include "catalogue/UserPrefs.h"
#include "dialogs/MainDialog.h"
#include "order/CouponDialog.h"
#include "order/CustomerDataDialog.h"
#include "order/OrderBasket.h"
#include "order/PaymentDialog.h"
#include "order/ShoppingCartDialog.h"
#include "order/export/ExportDialog.h"
#include "order/model/OrderData.h"
#include "workmodes/WorkModes.h"

#include "../book/DemoTenantWindowTest.h"
#include "BasketCoupons.h"
#include "OrderPageDriving.h"
#include "support/BurnDrives.h"
#include "support/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
constexpr int kCopies = 10;
constexpr int kFirstSpin = 6901;
constexpr int kPrepayment = 4;
const int kDeliveryChoices[] = {6200, 6201, 6202};
const int kPaymentKinds[] = {6400, 6401, 6402, 6403, 6404};
const int kWays[] = {ExportDialog::ID_UPLOAD, ExportDialog::ID_DISC, ExportDialog::ID_FOLDER};
const char* const kProductCoupon = "SOMMER";
const char* const kOrderCoupon = "MEER10";

class OrderPagesReadableGuiTest : public DemoTenantWindowTest
{
protected:
    void SetUp() override
    {
        DemoTenantWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        RegisterWorkModes();
        for (int kind = 0; kind < 7; ++kind)
            m_shell->workModes.push_back(FindWorkMode(kind));
        CustomerAddress& billing = m_record.GetBillingAddress();
        billing.SetLastname("Mustermann");
        billing.SetCountry("Deutschland");
    }

    // The five pages in their host, as the order workflow makes them.
    MainDialog* MakeOrderDialog(OrderBasket& basket)
    {
        auto* host = new MainDialog(false, m_style.get(), m_frame, "Warenkorb");
        host->AddPage(new ShoppingCartDialog(m_style.get(), host, basket));
        host->AddPage(new CustomerDataDialog(m_style.get(), host, m_record));
        host->AddPage(new PaymentDialog(m_style.get(), host, m_record));
        host->AddPage(new CouponDialog(m_style.get(), host, basket, m_record, m_order));
        host->AddPage(new ExportDialog(m_style.get(), host, m_order));
        return host;
    }

    void ExpectReadableWith(MainDialog& host, const int (&choices)[3], const wxString& page)
    {
        for (const int choice : choices) {
            if (!host.GetCurrentPage()->FindWindow(choice))
                continue;
            ClickRadio(*host.GetCurrentPage(), choice);
            EXPECT_TRUE(IsReadable(host, wxString::Format("%s %d", page, choice)));
        }
    }

    CustomerData m_record;
    std::unique_ptr<OrderData> m_order;
};
}

TEST_F(OrderPagesReadableGuiTest, EveryOrderPageWithEveryWayAndPaymentKindIsReadable)
{
    // The disc way is offered where a drive is.
    ScopedEnvironmentVariable drive(kBurnDriveVariable, StdioDrive(m_folder.Path("disc.iso")));
    OrderBasket basket(*m_shell->prices, kPrepayment, "Deutschland");
    BasketCoupons coupons;
    coupons.Add(kProductCoupon, "A4-hoch", {{Coupon::kFixed, 500}});
    coupons.Add(kOrderCoupon, "A4-hoch", {{Coupon::kPercent, 1000}});
    coupons.Install(basket);
    ASSERT_TRUE(basket.AddProduct(LoadBook(SaveDemoBook(kLongName, "A4-hoch", "hard", 24))));
    // A second book without a coupon of its own lets the percent coupon
    // apply to the order.
    ASSERT_TRUE(basket.AddProduct(LoadBook(SaveDemoBook("Urlaub", "A4-hoch", "hard", 24))));

    MainDialog* host = MakeOrderDialog(basket);
    ShowOnScreen(*host);
    ChangeSpin(*host->GetCurrentPage(), kFirstSpin, kCopies);
    HandlePendingEvents();
    basket.AddCoupon(kProductCoupon);
    basket.AddCoupon(kOrderCoupon);
    EXPECT_TRUE(IsReadable(*host, "Warenkorb"));

    host->Next();
    ExpectReadableWith(*host, kDeliveryChoices, "Kundendaten");
    ClickRadio(*host->GetCurrentPage(), kDeliveryChoices[0]);
    host->Next();
    for (const int kind : kPaymentKinds) {
        ClickRadio(*host->GetCurrentPage(), kind);
        EXPECT_TRUE(IsReadable(*host, wxString::Format("Zahlung %d", kind)));
    }
    m_record.SetPaymentKind(kPrepayment);
    host->Next();
    EXPECT_TRUE(IsReadable(*host, "Ihre Bestellung"));
    host->Next();
    ExpectReadableWith(*host, kWays, wxString::FromUTF8("Übertragung"));
    host->Destroy();
}
