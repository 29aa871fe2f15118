#include "order/CampaignDialog.h"

#include "book/Book.h"
#include "catalogue/CustomerData.h"
#include "catalogue/WebRequest.h"
#include "controls/CustomSpinCtrl.h"
#include "foundation/URL.h"
#include "order/model/OrderData.h"

#include "../book/StubApplicationShell.h"
#include "BasketProducts.h"
#include "OrderPageDriving.h"
#include "TablePriceModel.h"
#include "support/TempDir.h"
#include "support/windows/BoxAnswers.h"
#include "support/windows/StyledFrameTest.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/ffile.h>
#include <wx/textctrl.h>
#include <wx/time.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
enum {
    kCode = 6099,
    kQuantity = 6100,
    kRedeem = 6101,
    kCountText = 6102,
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
};
constexpr int kCashOnDelivery = 0;
const char kInvalid[] = "Der Gutscheincode konnte nicht bestätigt werden, bitte prüfen Sie die Eingabe.\nEntweder "
                        "haben Sie keine Internetverbindung oder der Code ist nicht korrekt.";
const char kOneCodeOnly[] = "Sie können maximal einen Aktionscode pro Bestellung einlösen.";

// The campaign page for one photo book, paid cash on delivery: 2000 a copy
// at 19 % VAT, shipping 490 by DHL, a cash-on-delivery fee of 300 and 200
// for the courier. "rabatt" books take 10 % off from 2 copies, "sonder"
// books have their discount on the invoice, "ohne" books have no price.
// The coupon service is a stand-in that counts its requests: FIX5 grants
// 500 off, PROZ10 10 %, any other code nothing.
class CampaignDialogGuiTest : public StyledFrameTest
{
protected:
    CampaignDialogGuiTest() : m_shell(nullptr)
    {
        m_shell.workModes = m_products.WorkModes();
        m_shell.workMode = &m_products.WorkModeOf(ProductType::Book);
        for (const char* layout : {"kamp", "kamp-einmal", "kamp-falsch", "kamp-order", "kamp-frage", "kamp-start",
                                   "rabatt", "sonder", "karte"}) {
            TablePriceModel::Product& product = m_prices.products[layout];
            product.pricePerCopy = 2000;
            product.shippingFee = 490;
            product.paymentFee = 300;
            product.extraFee = 200;
            product.shippingMethod = 1;
        }
        m_prices.products["rabatt"].discount = std::make_shared<Discount>(2, Discount::kPercent, 1000);
        m_prices.products["sonder"].discount = std::make_shared<Discount>(1, Discount::kManual, 1);
        m_prices.products["karte"].copyCounts = {1, 5, 10};
        m_record.SetPaymentKind(kCashOnDelivery);
        SetWebRequestRunner([this](const URL& url) { return AnswerCoupon(url); });
    }
    ~CampaignDialogGuiTest() override { SetWebRequestRunner({}); }

    wxString AnswerCoupon(const URL& url)
    {
        StringMap parameters = url.GetParameters();
        const wxString code = parameters["code"];
        m_requests.push_back(code);
        const std::map<wxString, wxString> granted = {{"FIX5", R"(<Discount type="fixed" amount="500"/>)"},
                                                      {"PROZ10", R"(<Discount type="percent" amount="1000"/>)"}};
        const auto found = granted.find(code);
        const wxString path = m_dir.Path(wxString::Format("antwort%zu.xml", m_requests.size()));
        wxFFile(path, "w").Write(wxString::Format(R"(<?xml version="1.0"?><Coupon mandant="900">%s</Coupon>)",
                                                  found == granted.end() ? wxString() : found->second));
        return path;
    }

    // The page for a new book of the layout (a fresh name per test keeps the
    // coupon answers of other tests out).
    CampaignDialog& Open(const wxString& layout, unsigned copyCount = 0)
    {
        m_book = m_products.MakeBook(layout, "/daten/" + layout + ".lv", ProductType::Book, copyCount);
        m_page = ShowOrderPage<CampaignDialog>(m_style.get(), m_frame, m_prices, *m_book, m_record, m_order);
        m_page->OnEnter();
        return *m_page;
    }

    void TearDown() override
    {
        StyledFrameTest::TearDown();
        m_order.reset();
        if (m_book)
            m_book->DecRef();
    }

    wxString Label(int id) { return m_page->FindWindow(id)->GetLabel(); }
    bool Enabled(int id) { return m_page->FindWindow(id)->IsEnabled(); }
    wxTextCtrl& Code() { return *dynamic_cast<wxTextCtrl*>(m_page->FindWindow(kCode)); }
    bool Red(int id) { return m_page->FindWindow(id)->GetForegroundColour() == *wxRED; }

    // Types the code and redeems it; the message expected, or none for "".
    void Redeem(const char* code, const char* message)
    {
        BoxAnswers answers;
        if (*message)
            answers.Answer(wxID_OK);
        Code().ChangeValue(wxString::FromUTF8(code));
        SendClick(m_page->FindWindow(kRedeem + kVisibleButtonOffset), wxPoint(5, 5));
        HandlePendingEvents();
        if (!*message)
            return;
        ASSERT_EQ(answers.boxes.size(), 1u);
        EXPECT_EQ(answers.boxes[0].message, wxString::FromUTF8(message));
        EXPECT_TRUE(answers.boxes[0].style & wxICON_EXCLAMATION);
    }

    void SetQuantity(int quantity) { ChangeSpin(*m_page, kQuantity, quantity); }

    BasketProducts m_products;
    StubApplicationShell m_shell;
    TablePriceModel m_prices;
    TempDir m_dir;
    std::vector<wxString> m_requests;
    CustomerData m_record;
    std::unique_ptr<OrderData> m_order;
    Book* m_book = nullptr;
    CampaignDialog* m_page = nullptr;
};

std::string Euro(const char* amount)
{
    return std::string("EUR ") + amount;
}
}

TEST_F(CampaignDialogGuiTest, ShowsPricesAndUpdatesThemOnNewQuantity)
{
    Open("kamp");
    EXPECT_EQ(Label(kCountText), "1 Lorvanta");
    const std::vector<std::pair<int, std::string>> one = {
        {kPrice, Euro("20,00")},    {kCouponDiscount, Euro("0,00")}, {kQuantityDiscount, Euro("0,00")},
        {kShipping, Euro("4,90")},  {kPaymentFee, Euro("3,00")},     {kExtraFee, Euro("2,00")},
        {kSum, Euro("27,90")},      {kVat, Euro("4,45")},            {kTotal, Euro("29,90")}};
    for (const auto& amount : one)
        EXPECT_EQ(Label(amount.first), amount.second) << amount.first;
    SetQuantity(3);
    EXPECT_EQ(Label(kCountText), "3 Lorvantas");
    EXPECT_EQ(Label(kPrice), Euro("60,00"));
    EXPECT_EQ(Label(kSum), Euro("67,90"));
    EXPECT_EQ(Label(kTotal), Euro("69,90"));
    EXPECT_FALSE(Red(kCouponNote));
    EXPECT_FALSE(Red(kSpecialPriceNote));
}

// One code per order: after FIX5 the field and the button are disabled, and
// a further redemption is refused without asking the service.
TEST_F(CampaignDialogGuiTest, RedeemsOneCodeOnly)
{
    Open("kamp-einmal");
    Redeem("fix5", "");
    EXPECT_EQ(m_requests, std::vector<wxString>{"FIX5"});
    EXPECT_EQ(Label(kCouponDiscount), Euro("-5,00"));
    EXPECT_EQ(Label(kSum), Euro("22,90"));
    EXPECT_FALSE(Enabled(kCode));
    EXPECT_FALSE(Enabled(kRedeem + kVisibleButtonOffset));
    {
        BoxAnswers answers;
        answers.Answer(wxID_OK);
        wxCommandEvent click(wxEVT_BUTTON, kRedeem);
        m_page->ProcessWindowEvent(click);
        ASSERT_EQ(answers.boxes.size(), 1u);
        EXPECT_EQ(answers.boxes[0].message, wxString::FromUTF8(kOneCodeOnly));
    }
    EXPECT_EQ(m_requests.size(), 1u);
}

// A code with a blank anywhere is no code: the refusal comes without a
// request. A code the service refuses leaves the field open for another.
TEST_F(CampaignDialogGuiTest, RefusesCodesWithoutOrAfterAsking)
{
    Open("kamp-falsch");
    for (const char* code : {"fix 5", " fix5", "fix5 ", ""})
        Redeem(code, kInvalid);
    EXPECT_TRUE(m_requests.empty());
    Redeem("nix", kInvalid);
    EXPECT_EQ(m_requests, std::vector<wxString>{"NIX"});
    EXPECT_TRUE(Enabled(kCode));
    EXPECT_EQ(Label(kCouponDiscount), Euro("0,00"));
}

// A percent coupon takes nothing off beside a quantity discount: the coupon
// note turns red; a discount stated on the invoice turns the other note red.
TEST_F(CampaignDialogGuiTest, RedNotes)
{
    Open("rabatt");
    Redeem("proz10", "");
    EXPECT_EQ(Label(kCouponDiscount), Euro("-2,00"));
    EXPECT_FALSE(Red(kCouponNote));
    SetQuantity(2);
    EXPECT_TRUE(Red(kCouponNote));
    EXPECT_EQ(Label(kCouponDiscount), Euro("0,00"));
    EXPECT_EQ(Label(kQuantityDiscount), Euro("-4,00"));
    EXPECT_FALSE(Red(kSpecialPriceNote));
    // Without the coupon taking effect the order carries no campaign code.
    ExpectLeave(*m_page, "");
    EXPECT_EQ(m_record.GetCampaign().GetCampaignCode(), "");
    EXPECT_EQ(m_order->GetPosition(0)->GetPromotionCode(), "");

    m_page->GetHost()->Destroy();
    HandlePendingEvents();
    m_book->DecRef();
    Open("sonder");
    EXPECT_TRUE(Red(kSpecialPriceNote));
    EXPECT_FALSE(Red(kCouponNote));
}

// The order charges the "Summe" the customer saw, the cash-on-delivery fee
// included, with that amount's VAT: 2000 + 490 − 500 + 300 = 2290, of which
// 366 VAT at 19 %.
TEST_F(CampaignDialogGuiTest, OrderChargesTheShownSum)
{
    Open("kamp-order");
    Redeem("fix5", "");
    ExpectLeave(*m_page, "");
    ASSERT_TRUE(m_order);
    EXPECT_EQ(Label(kSum), Euro("22,90"));
    EXPECT_EQ(m_order->GetTotal(), 2290);
    EXPECT_EQ(m_order->GetTax(1900), 366);
    EXPECT_EQ(m_order->GetTaxes().size(), 1u);
    EXPECT_EQ(m_order->GetSubtotal(), 2290 - 366);
    EXPECT_EQ(m_order->GetShippingMethod(), 1);
    EXPECT_EQ(m_order->GetAgency(), "900");
    EXPECT_EQ(m_order->GetInvoicePositionCount(), 0u);
    ASSERT_EQ(m_order->GetPositionCount(), 1u);
    EXPECT_EQ(m_order->GetPosition(0)->GetCopyCount(), 1);
    EXPECT_EQ(m_order->GetPosition(0)->GetPromotionCode(), "FIX5");
    EXPECT_EQ(m_record.GetCampaign().GetCampaignCode(), "FIX5");
    EXPECT_TRUE(m_record.GetCommunication().GetOptIn());

    // Leaving again replaces the record.
    ClickRadio(*m_page, 6106);
    SetQuantity(2);
    ExpectLeave(*m_page, "");
    EXPECT_EQ(m_order->GetPositionCount(), 1u);
    EXPECT_EQ(m_order->GetPosition(0)->GetCopyCount(), 2);
    EXPECT_FALSE(m_record.GetCommunication().GetOptIn());
}

// A code typed but not redeemed is asked about; Yes redeems it.
TEST_F(CampaignDialogGuiTest, TypedCodeIsRedeemedBeforeLeaving)
{
    Open("kamp-frage");
    Code().ChangeValue("fix5");
    {
        BoxAnswers answers;
        answers.Answer(wxID_YES);
        EXPECT_FALSE(m_page->OnLeave());
        HandlePendingEvents();
        ASSERT_EQ(answers.boxes.size(), 1u);
        EXPECT_TRUE(answers.boxes[0].style & wxICON_QUESTION);
    }
    EXPECT_EQ(m_requests, std::vector<wxString>{"FIX5"});
    ExpectLeave(*m_page, "");
    EXPECT_EQ(m_order->GetPosition(0)->GetPromotionCode(), "FIX5");
}

// The record's campaign code stands in the field at the start.
TEST_F(CampaignDialogGuiTest, StartsWithTheRecordsCampaignCode)
{
    m_record.GetCampaign().SetCampaignCode("FIX5");
    Open("kamp-start");
    EXPECT_EQ(Code().GetValue(), "FIX5");
}

TEST_F(CampaignDialogGuiTest, DocumentWithoutPriceHasNoWayForward)
{
    Open("ohne");
    for (const int id : {int(kQuantity), int(kCode), kRedeem + kVisibleButtonOffset, wxID_FORWARD + kVisibleButtonOffset})
        EXPECT_FALSE(Enabled(id)) << id;
    for (int id = kPrice; id <= kTotal; ++id)
        EXPECT_EQ(Label(id), "--,--") << id;
    EXPECT_EQ(Label(kCountText), "Kein Produkt");
    for (const int note : {kCouponNote, kSpecialPriceNote})
        EXPECT_EQ(m_page->FindWindow(note)->GetForegroundColour(), *wxWHITE) << note;
}

// A work mode with a copy-count choice offers the price list's counts, the
// stored one selected.
TEST_F(CampaignDialogGuiTest, OffersCopyCountsOfThePriceList)
{
    m_shell.workMode = &m_products.WorkModeOf(ProductType::Foldingcard);
    m_prices.expires = wxGetLocalTime() + 3600;
    Open("karte", 5);
    auto* counts = dynamic_cast<wxComboBox*>(m_page->FindWindow(kQuantity));
    ASSERT_TRUE(counts);
    ASSERT_EQ(counts->GetCount(), 3u);
    EXPECT_EQ(counts->GetString(0) + counts->GetString(1) + counts->GetString(2), "1510");
    EXPECT_EQ(counts->GetValue(), "5");
    EXPECT_EQ(Label(kPrice), Euro("100,00"));
    ChooseEntry(*m_page, kQuantity, 2);
    EXPECT_EQ(Label(kPrice), Euro("200,00"));
}

// An expired price list offers no counts.
TEST_F(CampaignDialogGuiTest, ExpiredPriceListOffersNoCopyCounts)
{
    m_shell.workMode = &m_products.WorkModeOf(ProductType::Foldingcard);
    Open("karte", 5);
    auto* counts = dynamic_cast<wxComboBox*>(m_page->FindWindow(kQuantity));
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->GetCount(), 0u);
}
