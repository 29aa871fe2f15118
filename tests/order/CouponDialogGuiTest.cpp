/*
 * Drives the coupon summary page through its widgets and checks the boxes it shows, the coupon
 * lookups it causes and the order record it builds on leaving. The constructor sets up prices, the
 * shipping band and the coupon table once. SetUp then builds a basket whose coupon lookup logs
 * each code before asking the table. Page() shows the page lazily, so products put in before its
 * first call are already in the basket when the page enters. Restart throws away page and basket
 * so that one test can run several cases in turn.
 */
#include "order/CouponDialog.h"

#include "book/Book.h"
#include "catalogue/Coupon.h"
#include "catalogue/CustomerData.h"
#include "controls/ProgramEvents.h"
#include "order/OrderBasket.h"
#include "order/ProductEntry.h"
#include "order/model/OrderData.h"

#include "../book/StubApplicationShell.h"
#include "BasketCoupons.h"
#include "BasketProducts.h"
#include "OrderPageDriving.h"
#include "TablePriceModel.h"
#include "support/windows/BoxAnswers.h"
#include "support/windows/StyledFrameTest.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

namespace {
enum { kRedeem = 6801, kCode = 6802, kContact = 6804, kOptInNo = 6808 };
// The payment kind given to both the record and the basket; the shipping band key "G/DE/2" below
// ends in the same number, as "G/DE/0" does for kind 0 in ProductCouponsAndPaymentFee.
constexpr int kInvoice = 2;
const char kInvalid[] = "Der Gutscheincode konnte nicht bestätigt werden, bitte prüfen Sie die Eingabe.\nEntweder "
                        "haben Sie keine Internetverbindung oder der Code ist nicht korrekt.";
const char kNotBest[] = "Der Gutscheincode wurde nicht angewandt, weil er weniger Rabatt gewähren würde, als die "
                        "bereits eingelösten Gutscheine.";
const char kOneOnly[] = "Sie können für diese Bestellung maximal einen Gutschein einlösen.";
const char kTwoOnly[] = "Sie können für diese Bestellung maximal 2 Gutscheine einlösen.";
const char kDisplacing[] = "Der Gutscheincode hat einen bereits eingelösten Code ersetzt, weil er mehr Rabatt gewährt.";
const char kOnceOnly[] = "Sie können einen Gutscheincode nur ein Mal pro Bestellung einlösen.";
const char kInvalidProduct[] = "Mindestens ein Produkt ist ungültig.\nBitte entfernen Sie das ungültige Produkt.";
const char kRedeemFirst[] = "Sie haben einen Gutscheincode eingegeben, der noch nicht eingelöst wurde.\nBitte lösen Sie "
                            "den Gutschein ein oder löschen Sie den Code, bevor Sie fortfahren.\n\nSoll der Gutschein "
                            "jetzt eingelöst werden?";

// The summary page over a basket of photo books of 2990 ("buchA", with a
// paper option) and 1500 ("buchB") at 19 % VAT, sent on invoice to Germany
// for 590; the coupons: KLEIN (100 off) and GROSS (500 off) for buchA only,
// BEIDE (200 off) for both, PROZ10 (10 % off the order) for both.
class CouponDialogGuiTest : public StyledFrameTest
{
protected:
    CouponDialogGuiTest() : m_shell(nullptr)
    {
        m_shell.workModes = m_products.WorkModes();
        m_prices.products["buchA"].pricePerCopy = 2990;
        m_prices.products["buchA"].options = {{"Papier", {{"matt", 0}, {"glanz", 0}}}};
        m_prices.products["buchB"].pricePerCopy = 1500;
        m_prices.bands["G/DE/2"] = {{100000, 590, 590, 0, 0, 0}};
        m_coupons.Add("KLEIN", "buchA", {{Coupon::kFixed, 100}});
        m_coupons.Add("GROSS", "buchA", {{Coupon::kFixed, 500}});
        // BEIDE and PROZ10 are entered once per layout so they apply to both books, while KLEIN
        // and GROSS exist for buchA only; the counting rules in the cases below depend on this.
        for (const char* layout : {"buchA", "buchB"}) {
            m_coupons.Add("BEIDE", layout, {{Coupon::kFixed, 200}});
            m_coupons.Add("PROZ10", layout, {{Coupon::kPercent, 1000}});
        }
        m_record.SetPaymentKind(kInvoice);
        m_record.GetBillingAddress().SetCountry("DE");
    }

    void SetUp() override
    {
        StyledFrameTest::SetUp();
        SetUpBasket();
    }

    void SetUpBasket()
    {
        m_basket = std::make_unique<OrderBasket>(m_prices, kInvoice, "DE");
        // Every code the basket looks up is logged first, so a test can compare the log's size
        // before and after to prove a rule was decided without asking the coupon table.
        m_basket->SetCouponLookup([this](const wxString& code, const ProductEntry& entry) {
            m_lookups.push_back(code);
            return m_coupons.Find(code, entry);
        });
    }

    void Put(const wxString& layout)
    {
        ASSERT_TRUE(m_basket->AddProduct(m_products.MakeBook(layout, "/daten/" + layout + ".lv")));
    }

    CouponDialog& Page()
    {
        // The page is made on first use only, so later calls reuse the same page and its state;
        // RefusesUnpricedBasket relies on both products being in before ForwardEnabled first
        // creates it.
        if (!m_page) {
            m_page = ShowOrderPage<CouponDialog>(m_style.get(), m_frame, *m_basket, m_record, m_order);
            m_page->OnEnter();
        }
        return *m_page;
    }

    wxTextCtrl& Code() { return *dynamic_cast<wxTextCtrl*>(Page().FindWindow(kCode)); }
    void Click(int id) { SendClick(Page().FindWindow(id + kVisibleButtonOffset), wxPoint(5, 5)); }
    bool ForwardEnabled() { return Page().FindWindow(wxID_FORWARD + kVisibleButtonOffset)->IsEnabled(); }

    // Types the code and redeems it, expecting the message (none for "")
    // with the icon; the entry is emptied.
    void Redeem(const char* code, const char* message = "", long icon = 0)
    {
        BoxAnswers answers;
        if (*message)
            answers.Answer(wxID_OK);
        Code().ChangeValue(wxString::FromUTF8(code));
        Click(kRedeem);
        HandlePendingEvents();
        // Each redemption empties the entry, whether the code was taken or refused.
        EXPECT_EQ(Code().GetValue(), "") << code;
        if (!*message)
            return;
        ASSERT_EQ(answers.boxes.size(), 1u);
        EXPECT_EQ(answers.boxes[0].message, wxString::FromUTF8(message));
        EXPECT_EQ(answers.boxes[0].caption, "Lorvanta-Designer");
        // Masking both icon bits checks the exact icon: 0 demands neither, and a box with the
        // wrong one of the two fails.
        EXPECT_EQ(answers.boxes[0].style & (wxICON_EXCLAMATION | wxICON_INFORMATION), icon);
    }

    // A new basket and page.
    void Restart()
    {
        if (m_page)
            m_page->GetHost()->Destroy();
        // The pending events are processed so the destroyed page is really gone before the pointer
        // is dropped and a new basket replaces the one it showed; m_order is kept.
        HandlePendingEvents();
        m_page = nullptr;
        m_lookups.clear();
        SetUpBasket();
    }

    BasketProducts m_products;
    StubApplicationShell m_shell;
    TablePriceModel m_prices;
    BasketCoupons m_coupons;
    std::vector<wxString> m_lookups;
    std::unique_ptr<OrderBasket> m_basket;
    CustomerData m_record;
    std::unique_ptr<OrderData> m_order;
    CouponDialog* m_page = nullptr;
};
}

// Each case fills a fresh basket, applies the earlier codes through the basket directly rather
// than the page, then redeems one code on the page. For example, with buchA alone and GROSS
// applied, KLEIN meets the one-coupon limit; with both books, GROSS and BEIDE already reach the
// limit of two.
TEST_F(CouponDialogGuiTest, RedeemingShowsTheMessageOfEachStatus)
{
    const struct Case {
        std::vector<const char*> layouts;
        std::vector<const char*> earlier;
        const char* code;
        const char* message;
        long icon;
    } cases[] = {
        {{"buchA", "buchB"}, {}, "nix", kInvalid, wxICON_EXCLAMATION},
        {{"buchA", "buchB"}, {"GROSS"}, "KLEIN", kNotBest, wxICON_EXCLAMATION},
        {{"buchA"}, {"GROSS"}, "KLEIN", kOneOnly, wxICON_INFORMATION},
        {{"buchA", "buchB"}, {"GROSS", "BEIDE"}, "KLEIN", kTwoOnly, wxICON_INFORMATION},
        {{"buchA", "buchB"}, {}, "gross", "", 0},
        {{"buchA", "buchB"}, {"KLEIN"}, "GROSS", kDisplacing, wxICON_INFORMATION},
        {{"buchA", "buchB"}, {"GROSS"}, "gross", kOnceOnly, wxICON_EXCLAMATION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Restart();
        for (const char* layout : c.layouts)
            Put(layout);
        Page();
        for (const char* code : c.earlier)
            EXPECT_EQ(m_basket->AddCoupon(code), OrderBasket::kCouponApplied);
        // Taken after the earlier codes so that only the lookups caused by this redemption are
        // compared.
        const size_t lookups = m_lookups.size();
        Redeem(c.code, c.message, c.icon);
        // The once-only rule asks nothing and changes nothing.
        if (c.message == kOnceOnly) {
            EXPECT_EQ(m_lookups.size(), lookups);
        }
    }
}

// A code typed in lower case is redeemed in upper case; one holding a blank
// anywhere normalises to nothing and asks nothing of the coupon service.
TEST_F(CouponDialogGuiTest, NormalisesTypedCodes)
{
    Put("buchA");
    Put("buchB");
    Page();
    // A tab counts as a blank too, and since nothing is looked up the basket's codes stay empty
    // after each of these attempts.
    for (const char* code : {"pro z10", " proz10", "proz10 ", "PROZ10\t"}) {
        SCOPED_TRACE(code);
        Redeem(code);
        EXPECT_TRUE(m_lookups.empty());
        EXPECT_TRUE(m_basket->GetCouponCodes().IsEmpty());
    }
    Redeem("proz10");
    EXPECT_EQ(m_basket->GetPercentCouponCode(), "PROZ10");
    // 10 % of the order 2990 + 1500 = 4490 gives 449.
    EXPECT_EQ(m_basket->GetPercentDiscount(), 449);
}

// The two-product order: the products at 2990 and 1500, 449 off the order,
// shipping 590 and no payment fee make four invoice lines and a total of 4631.
TEST_F(CouponDialogGuiTest, LeavingBuildsTheOrderRecord)
{
    Put("buchA");
    Put("buchB");
    ASSERT_TRUE(m_basket->SetOption("/daten/buchA.lv", "Papier", "glanz"));
    Page();
    Redeem("proz10");
    ExpectLeave(Page(), "");
    ASSERT_TRUE(m_order);
    const OrderData& order = *m_order;
    // 2990 + 1500 − 449 + 590 = 4631.
    EXPECT_EQ(order.GetTotal(), 4631);
    int64_t vat = 0;
    // The expected VAT per rate comes from the basket itself, so this checks that the record
    // agrees with the basket rather than a fixed amount.
    for (const auto& rate : m_basket->GetVatByRate()) {
        EXPECT_EQ(order.GetTax(rate.first), rate.second);
        vat += rate.second;
    }
    EXPECT_GT(vat, 0);
    EXPECT_EQ(order.GetSubtotal(), 4631 - vat);
    EXPECT_EQ(order.GetPromotionCode(), "PROZ10");
    EXPECT_TRUE(order.IsConsistent());

    const struct {
        const char* text;
        int amount;
    } lines[] = {{"1 x Fotobuch", 2990}, {"1 x Fotobuch", 1500}, {"Gutschein", -449}, {"Versand", 590}};
    ASSERT_EQ(order.GetInvoicePositionCount(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const InvoicePosition& line = *order.GetInvoicePosition(i);
        EXPECT_EQ(line.GetText(), lines[i].text) << i;
        EXPECT_EQ(line.GetUnitPrice(), lines[i].amount) << i;
        EXPECT_EQ(line.GetTotal(), lines[i].amount) << i;
        EXPECT_EQ(line.GetQuantity(), 1) << i;
    }
    ASSERT_EQ(order.GetPositionCount(), 2u);
    EXPECT_EQ(order.GetPosition(0)->GetProductVariant(), "buchA");
    EXPECT_EQ(order.GetPosition(0)->GetAttributes(), (PositionAttributes{{"Papier", "glanz"}}));
    EXPECT_EQ(order.GetPosition(1)->GetFileName(), "buchB.lv");
    EXPECT_TRUE(order.GetPosition(1)->GetAttributes().empty());

    // Back from the export page and on again: one new record, nothing added twice.
    const OrderData* first = m_order.get();
    Page().OnEnter();
    ExpectLeave(Page(), "");
    EXPECT_NE(m_order.get(), first);
    EXPECT_EQ(m_order->GetPositionCount(), 2u);
    EXPECT_EQ(m_order->GetInvoicePositionCount(), 4u);
}

// Product coupons go with their positions and lower the product lines; the
// cash-on-delivery fee becomes its own line.
TEST_F(CouponDialogGuiTest, ProductCouponsAndPaymentFee)
{
    m_prices.bands["G/DE/0"] = {{100000, 590, 590, 0, 350, 200}};
    m_record.SetPaymentKind(0);
    Put("buchA");
    Put("buchB");
    Page();
    Redeem("GROSS");
    Redeem("BEIDE");
    ExpectLeave(Page(), "");
    ASSERT_TRUE(m_order);
    EXPECT_EQ(m_order->GetPosition(0)->GetPromotionCode(), "GROSS");
    EXPECT_EQ(m_order->GetPosition(1)->GetPromotionCode(), "BEIDE");
    EXPECT_EQ(m_order->GetPromotionCode(), "");
    const int lines[] = {2490, 1300, 590, 350};
    ASSERT_EQ(m_order->GetInvoicePositionCount(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(m_order->GetInvoicePosition(i)->GetTotal(), lines[i]) << i;
    EXPECT_EQ(m_order->GetInvoicePosition(3)->GetText(), "Nachnahme");
    // The extra fee is paid to the courier, outside the order's total.
    EXPECT_EQ(m_order->GetTotal(), 2490 + 1300 + 590 + 350);
    EXPECT_TRUE(m_order->IsConsistent());
}

TEST_F(CouponDialogGuiTest, OptInAndCampaignCodeGoIntoTheRecord)
{
    Put("buchB");
    // A campaign code already in the record is cleared on leaving this page, and opt-in is set
    // when no radio was touched.
    m_record.GetCampaign().SetCampaignCode("ALT");
    ExpectLeave(Page(), "");
    EXPECT_TRUE(m_record.GetCommunication().GetOptIn());
    EXPECT_EQ(m_record.GetCampaign().GetCampaignCode(), "");
    ClickRadio(Page(), kOptInNo);
    ExpectLeave(Page(), "");
    EXPECT_FALSE(m_record.GetCommunication().GetOptIn());
}

// A code typed but not redeemed stops "Weiter >" with the question; Yes
// redeems it once the question is closed, and the next "Weiter >" goes on.
TEST_F(CouponDialogGuiTest, TypedCodeIsRedeemedBeforeLeaving)
{
    Put("buchA");
    Put("buchB");
    Page();
    // No leaves the code unredeemed, so the loop types it again; both answers stop the leave, and
    // only Yes redeems, which happens when the pending events run after the box closes.
    for (const int answer : {wxID_NO, wxID_YES}) {
        Code().ChangeValue("proz10");
        BoxAnswers answers;
        answers.Answer(answer);
        EXPECT_FALSE(Page().OnLeave());
        HandlePendingEvents();
        ASSERT_EQ(answers.boxes.size(), 1u);
        EXPECT_EQ(answers.boxes[0].message, wxString::FromUTF8(kRedeemFirst));
        EXPECT_TRUE(answers.boxes[0].style & wxICON_QUESTION);
    }
    EXPECT_EQ(Code().GetValue(), "");
    EXPECT_EQ(m_basket->GetPercentCouponCode(), "PROZ10");
    // No record exists yet because neither OnLeave call went through.
    EXPECT_EQ(m_order, nullptr);
    ExpectLeave(Page(), "");
    EXPECT_EQ(m_order->GetPromotionCode(), "PROZ10");
}

// A product without a price keeps "Weiter >" disabled and the page refuses.
TEST_F(CouponDialogGuiTest, RefusesUnpricedBasket)
{
    Put("buchA");
    // "ohnePreis" has no entry in the price model; the basket still takes it, and the page then
    // refuses it as invalid.
    Put("ohnePreis");
    EXPECT_FALSE(ForwardEnabled());
    ExpectLeave(Page(), kInvalidProduct);
    EXPECT_EQ(m_order, nullptr);
    ASSERT_TRUE(m_basket->RemoveProduct("/daten/ohnePreis.lv"));
    // After changing the basket behind the page's back, the test sends the basket-changed event
    // itself so the page works out the forward button again.
    wxCommandEvent changed(BasketChangedEvent);
    Page().ProcessWindowEvent(changed);
    EXPECT_TRUE(ForwardEnabled());
}

TEST_F(CouponDialogGuiTest, ContactOpensTheImprint)
{
    Put("buchA");
    Click(kContact);
    // The stub shell counts each time the imprint is opened.
    EXPECT_EQ(m_shell.imprints, 1);
}
