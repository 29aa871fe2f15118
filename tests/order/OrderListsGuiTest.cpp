/*
 * Checks the two order lists drawn over an OrderBasket in a shown styled frame: PricesListBox with
 * the sum rows and ProductListBox with one row per product. Each test fills a basket from the
 * fixture's price table, then builds a list that reads the basket on UpdateList. Its child
 * controls are inspected by fixed ids: price rows are label/amount pairs from 6501 with the total
 * at 6499/6500, and product rows start at 6606 in steps of 11. Remove buttons are skinned
 * ButtonHelper windows clicked through their CustomButton, and BoxAnswers answers the message
 * boxes they raise.
 */
#include "order/PricesListBox.h"
#include "order/ProductListBox.h"

#include "book/Book.h"
#include "book/persistence/BookFiles.h"
#include "catalogue/Coupon.h"
#include "controls/ButtonHelper.h"
#include "controls/CustomButton.h"
#include "controls/ProgramEvents.h"
#include "order/OrderBasket.h"

#include "../book/StubApplicationShell.h"
#include "BasketCoupons.h"
#include "BasketProducts.h"
#include "TablePriceModel.h"
#include "support/TempDir.h"
#include "support/windows/BoxAnswers.h"
#include "support/windows/CommandRecorder.h"
#include "support/windows/Screenshot.h"
#include "support/windows/StyledFrameTest.h"

#include <wx/frame.h>

#include <string>
#include <vector>

namespace {
// Payment codes used as the last part of the band keys; only these two have bands.
constexpr int kCashOnDelivery = 0;
constexpr int kInvoice = 2;

// Books of 1500 (with 10.5 % off from 2 copies), of 2000 (300 off) and of
// 4000 (discount on the invoice) and cards of 3000 at 7 % VAT; cash on
// delivery costs 400 and 100 extra in Germany, an invoice nothing; nothing
// ships to Switzerland.
class OrderListsGuiTest : public StyledFrameTest
{
protected:
    OrderListsGuiTest() : m_shell(nullptr)
    {
        m_shell.workModes = m_products.WorkModes();
        // 1050 is 10.5 % in hundredths, from 2 copies: on 2 × 1500 = 3000 it takes 315, leaving
        // 2685.
        Product("buch15", 1500, "buch", 1900).discount = std::make_shared<Discount>(2, Discount::kPercent, 1050);
        // A fixed 300 from one copy: 2000 leaves 1700.
        Product("buch20", 2000, "buch", 1900).discount = std::make_shared<Discount>(1, Discount::kFixed, 300);
        // A manual discount gets a label but no amount; its row is expected to say it appears on
        // the invoice.
        Product("buch40", 4000, "buch", 1900).discount = std::make_shared<Discount>(1, Discount::kManual, 1);
        Product("karte30", 3000, "karte", 700);
        // A surcharge of 0 lets the option be set without changing the price.
        m_prices.products["buch15"].options = {{"Material", {{"matt", 0}}}};
        for (const char* group : {"buch", "karte"}) {
            // Each group gets one band per payment; no CH key exists, so a Swiss basket cannot
            // ship.
            m_prices.bands[wxString::Format("%s/DE/%d", group, kCashOnDelivery)] = {{100000, 490, 690, 0, 400, 100}};
            m_prices.bands[wxString::Format("%s/DE/%d", group, kInvoice)] = {{100000, 490, 690, 0, 0, 0}};
        }
        for (const char* layout : {"buch15", "buch20", "buch40", "karte30"}) {
            m_coupons.Add("FIX500", layout, {{Coupon::kFixed, 500}});
            m_coupons.Add("VERSAND", layout, {{Coupon::kShipping, 1}});
            m_coupons.Add("PROZ10", layout, {{Coupon::kPercent, 1000}});
        }
    }

    TablePriceModel::Product& Product(const wxString& layout, int price, const wxString& group, int vat)
    {
        TablePriceModel::Product& product = m_prices.products[layout];
        product.pricePerCopy = price;
        product.weightPerCopy = 500;
        product.group = group;
        product.vatRate = vat;
        return product;
    }

    // Replaces the fixture's basket; lists are built over *m_basket, so each test makes its basket
    // before any list. The count keeps paths apart, and a row shows the name without folder or
    // extension, e.g. "buch15 Nr 0".
    OrderBasket& MakeBasket(int payment, const wxString& country, const std::vector<const char*>& layouts)
    {
        m_basket = std::make_unique<OrderBasket>(m_prices, payment, country);
        m_coupons.Install(*m_basket);
        for (const char* layout : layouts) {
            const wxString path = wxString::Format("/daten/%s Nr %zu.lv", layout, m_basket->GetProductCount());
            EXPECT_TRUE(m_basket->AddProduct(m_products.MakeBook(layout, path)));
        }
        return *m_basket;
    }

    // Sizes and shows the frame before any test builds lists on it.
    void SetUp() override
    {
        StyledFrameTest::SetUp();
        m_frame->SetSize(wxRect(200, 100, 440, 640));
        m_frame->Show();
    }

    // The list is a child of the frame, so the frame destroys it; UpdateList runs here so labels
    // can be read at once.
    PricesListBox* MakePrices()
    {
        auto* list = new PricesListBox(*m_basket, m_frame, wxID_ANY, wxPoint(0, 0), wxSize(360, 400), 0,
                                       "PricesListBox");
        list->UpdateList();
        return list;
    }

    ProductListBox* MakeProducts()
    {
        auto* list = new ProductListBox(*m_basket, m_style.get(), m_frame, wxID_ANY, wxPoint(0, 0),
                                        wxSize(420, 600), 0, "ProductListBox");
        list->UpdateList();
        return list;
    }

    // Label and amount of the shown price rows, then the total's.
    static std::vector<std::string> PriceRows(const PricesListBox& list)
    {
        std::vector<std::string> rows;
        // Ten label/amount pairs, 6501/6502 up to 6519/6520; only rows whose label is shown are
        // collected.
        for (int id = 6501; id < 6521; id += 2) {
            const wxWindow* label = list.FindWindow(id);
            if (label->IsShown())
                rows.push_back((label->GetLabel() + " = " + list.FindWindow(id + 1)->GetLabel()).utf8_string());
        }
        // The total row is always appended, even when it says shipping is impossible.
        rows.push_back((list.FindWindow(6499)->GetLabel() + " = " + list.FindWindow(6500)->GetLabel()).utf8_string());
        return rows;
    }

    static wxString Text(const wxWindow& list, int id) { return list.FindWindow(id)->GetLabel(); }
    // A skinned button counts by its visible part.
    static bool Shown(const wxWindow& list, int id)
    {
        wxWindow* window = list.FindWindow(id);
        auto* helper = dynamic_cast<ButtonHelper*>(window);
        return helper ? helper->GetCustomButton()->IsShown() : window->IsShown();
    }

    // Clicks the skinned remove button with the id.
    static void ClickRemove(wxWindow& list, int id)
    {
        auto* helper = dynamic_cast<ButtonHelper*>(list.FindWindow(id));
        ASSERT_TRUE(helper);
        // A click just inside the button's corner.
        SendClick(helper->GetCustomButton(), wxPoint(5, 5));
    }

    BasketProducts m_products;
    StubApplicationShell m_shell;
    TablePriceModel m_prices;
    BasketCoupons m_coupons;
    std::unique_ptr<OrderBasket> m_basket;
};
}

TEST_F(OrderListsGuiTest, PriceRowsInOrderWithAndWithoutCashOnDeliveryFee)
{
    // Goods 2000 − 300 and 3000; shipping 490 twice; the card's shipment is
    // the larger and brings the fees. Subtotal 5080 + 400; VAT shares of
    // 1700 and 3000 in 6080: 2199 → 351 and 3881 → 254.
    MakeBasket(kCashOnDelivery, "DE", {"buch20", "karte30"});
    PricesListBox* list = MakePrices();
    EXPECT_EQ(PriceRows(*list), (std::vector<std::string>{
                                    "Ihre gewählten Produkte = EUR 47,00", "Sendungen = 2", "Versandkosten = EUR 9,80",
                                    "Nachnahme = EUR 4,00", "Zwischensumme = EUR 60,80",
                                    "Enthaltene USt 19,00% = EUR 3,51", "Enthaltene USt 7,00% = EUR 2,54",
                                    "Nachnahme-Übermittlungsentgelt\n(direkt an den Boten zu zahlen) = EUR 1,00",
                                    "Gesamtbetrag = EUR 61,80"}));
    // Nine rows, the two fee rows included.
    EXPECT_EQ(list->GetItemCount(), 9u);
    EXPECT_EQ(list->GetWindowStyleFlag() & wxBORDER_MASK, wxBORDER_NONE);

    // With an invoice the fees drop: subtotal 4700 + 980 = 5680, split by goods 1700:3000 into
    // about 2055 and 3625, giving VAT 328 at 19 % and 237 at 7 %; the fee rows are hidden, leaving
    // 7.
    m_basket->SetPayment(kInvoice, "DE");
    list->UpdateList();
    EXPECT_EQ(PriceRows(*list), (std::vector<std::string>{
                                    "Ihre gewählten Produkte = EUR 47,00", "Sendungen = 2", "Versandkosten = EUR 9,80",
                                    "Zwischensumme = EUR 56,80", "Enthaltene USt 19,00% = EUR 3,28",
                                    "Enthaltene USt 7,00% = EUR 2,37", "Gesamtbetrag = EUR 56,80"}));
    EXPECT_EQ(list->GetItemCount(), 7u);

    // Without a CH band a single row replaces all sums.
    m_basket->SetPayment(kInvoice, "CH");
    list->UpdateList();
    EXPECT_EQ(PriceRows(*list), (std::vector<std::string>{"Versand nicht möglich! = --,--"}));
    EXPECT_EQ(list->GetItemCount(), 1u);
}

TEST_F(OrderListsGuiTest, ProductRowsShowDiscountsCouponsAndMaterial)
{
    OrderBasket& basket = MakeBasket(kInvoice, "DE", {"buch15", "buch20", "buch40", "karte30"});
    // Two copies put buch15 at 30,00 and bring its 10.5 % discount into play.
    basket.SetQuantity(basket.GetProduct(0).GetFilePath(), 2);
    basket.SetOption(basket.GetProduct(0).GetFilePath(), "Material", "matt");
    EXPECT_EQ(basket.AddCoupon("FIX500"), 4);  // on the book of 4000
    // The books' shipment has the larger fee: its first product without a
    // coupon frees it.
    EXPECT_EQ(basket.AddCoupon("VERSAND"), 4);
    ProductListBox* list = MakeProducts();
    EXPECT_EQ(list->GetItemCount(), 5u);

    // Bases of the first four rows, 11 ids apart: +0 name, +1 quantity and kind, +2 price, +3/+4
    // discount, +5/+6 coupon, +7 remove button, +8 a further text line.
    const int row0 = 6606, row1 = 6617, row2 = 6628, row3 = 6639;
    EXPECT_EQ(Text(*list, row0), "buch15 Nr 0");
    EXPECT_TRUE(list->FindWindow(row0)->GetFont().GetWeight() == wxFONTWEIGHT_BOLD);
    EXPECT_EQ(Text(*list, row0 + 1), "2 x Fotobuch");
    EXPECT_EQ(Text(*list, row0 + 2), "EUR 30,00");
    EXPECT_TRUE(Shown(*list, row0 + 8));
    EXPECT_EQ(Text(*list, row0 + 8), "Keine Druckoptimierung");
    EXPECT_EQ(Text(*list, row0 + 3), "Mengenrabatt 10,50%");
    EXPECT_EQ(Text(*list, row0 + 4), "EUR 3,15");
    EXPECT_EQ(Text(*list, row1 + 3), "Mengenrabatt");
    EXPECT_EQ(Text(*list, row1 + 4), "EUR 3,00");
    EXPECT_FALSE(Shown(*list, row1 + 8));
    EXPECT_EQ(Text(*list, row2 + 3), "Mengenrabatt wird auf der Rechnung ausgewiesen");
    EXPECT_EQ(Text(*list, row2 + 4), "");
    EXPECT_EQ(Text(*list, row2 + 5), "Aktionscode FIX500");
    EXPECT_EQ(Text(*list, row2 + 6), "EUR 5,00");
    // The coupon amount is drawn in red.
    EXPECT_EQ(list->FindWindow(row2 + 6)->GetForegroundColour(), *wxRED);
    EXPECT_FALSE(Shown(*list, row3 + 3));
    // The shipping coupon sits on the first book and shows no amount, but its remove button is
    // shown.
    EXPECT_EQ(Text(*list, row0 + 5), "Aktionscode VERSAND: Versandkostenfrei");
    EXPECT_EQ(Text(*list, row0 + 6), "");
    EXPECT_TRUE(Shown(*list, row0 + 7));
    EXPECT_FALSE(Shown(*list, row1 + 5));
    EXPECT_FALSE(Shown(*list, row3 + 7));
    // Goods 2685 + 1700 + 3500 + 3000.
    EXPECT_EQ(Text(*list, 6600), "EUR 108,85");
    EXPECT_FALSE(Shown(*list, 6601));
    EXPECT_FALSE(Shown(*list, 6606 + 11 * 4)); // no fifth product

    TempDir folder;
    // The screenshot goes to a temporary folder; the test only checks that it could be written.
    EXPECT_TRUE(SaveScreenshot(m_frame, folder.Path("products.png")));
}

TEST_F(OrderListsGuiTest, UnpricedProductsShowNoAmounts)
{
    MakeBasket(kInvoice, "DE", {"buch20", "unbekannt"});
    ProductListBox* list = MakeProducts();
    // Row 1's price and the goods total both show dashes once a product is unpriced.
    EXPECT_EQ(Text(*list, 6617 + 2), "--,--");
    EXPECT_EQ(Text(*list, 6600), "--,--");
}

TEST_F(OrderListsGuiTest, RowControlsCarryTheIdsOfTheirBase)
{
    // An empty basket still gets prebuilt rows: rows 0 and 9 are checked, each with controls
    // base+0 to base+8 as children of the list.
    MakeBasket(kInvoice, "DE", {});
    ProductListBox* products = MakeProducts();
    for (int row : {0, 9}) {
        const int base = 6606 + 11 * row;
        for (int k = 0; k <= 8; ++k) {
            const wxWindow* control = products->FindWindow(base + k);
            ASSERT_TRUE(control) << base + k;
            EXPECT_EQ(control->GetParent(), products);
            // Only offset 7, the remove button, is a skinned button.
            EXPECT_EQ(k == 7, control->IsKindOf(wxCLASSINFO(ButtonHelper))) << base + k;
        }
    }
    EXPECT_EQ(Text(*products, 6599), "Zwischensumme");
    // 6603 is the percent coupon's remove button, as the remove test clicks it.
    EXPECT_TRUE(products->FindWindow(6603)->IsKindOf(wxCLASSINFO(ButtonHelper)));
    EXPECT_TRUE(products->GetWindowStyleFlag() & wxALWAYS_SHOW_SB);
    PricesListBox* prices = MakePrices();
    // Every price id from the total up to the last pair exists, shown or not.
    for (int id = 6499; id <= 6520; ++id)
        EXPECT_TRUE(prices->FindWindow(id)) << id;
    // An empty basket has no valid prices.
    EXPECT_EQ(Text(*prices, 6499), wxString::FromUTF8("Versand nicht möglich!"));
}

// The remove buttons ask first and tell the page only when a coupon came off.
TEST_F(OrderListsGuiTest, RemoveButtonsAskAndPostOnlyWhenACouponWentOff)
{
    OrderBasket& basket = MakeBasket(kInvoice, "DE", {"karte30", "buch20"});
    EXPECT_EQ(basket.AddCoupon("FIX500"), 4);
    ProductListBox* list = MakeProducts();
    CommandRecorder changes(m_frame, {BasketChangedEvent});
    // Remove button of row 0 (6606 + 7), the card, which must carry FIX500 as asserted below.
    const int karteRemove = 6613;
    ASSERT_EQ(basket.GetProduct(0).GetCouponCode(), "FIX500");
    {
        BoxAnswers answers;
        // Declining leaves the coupon in place and posts no event.
        answers.Answer(wxID_NO);
        ClickRemove(*list, karteRemove);
        HandlePendingEvents();
        ASSERT_EQ(answers.boxes.size(), 1u);
        EXPECT_EQ(answers.boxes[0].message, "Gutschein entfernen?");
        EXPECT_EQ(answers.boxes[0].style & (wxYES_NO | wxICON_QUESTION), wxYES_NO | wxICON_QUESTION);
    }
    EXPECT_TRUE(basket.HasCoupon("FIX500"));
    EXPECT_TRUE(changes.GetCommands().empty());
    {
        BoxAnswers answers;
        answers.Answer(wxID_YES);
        ClickRemove(*list, karteRemove);
        HandlePendingEvents();
    }
    EXPECT_FALSE(basket.HasCoupon("FIX500"));
    ASSERT_EQ(changes.GetCommands().size(), 1u);
    // The posted event carries the product list as its object.
    EXPECT_EQ(changes.GetCommands()[0].object, list);
    // Pressed again before the page redrew: nothing left to take off.
    {
        BoxAnswers answers;
        answers.Answer(wxID_YES);
        ClickRemove(*list, karteRemove);
        HandlePendingEvents();
    }
    EXPECT_EQ(changes.GetCommands().size(), 1u);

    EXPECT_EQ(basket.AddCoupon("PROZ10"), 4);
    // Redrawing shows the percent row at 6601/6602 with its remove button at 6603.
    list->UpdateList();
    EXPECT_TRUE(Shown(*list, 6601));
    EXPECT_EQ(Text(*list, 6601), "Aktionscode PROZ10");
    EXPECT_EQ(Text(*list, 6602), "EUR 4,70"); // 10 % of 1700 + 3000
    {
        BoxAnswers answers;
        answers.Answer(wxID_YES);
        // The percent coupon's box has its own message, and answering yes posts a second event.
        ClickRemove(*list, 6603);
        HandlePendingEvents();
        ASSERT_EQ(answers.boxes.size(), 1u);
        EXPECT_EQ(answers.boxes[0].message, "Rabattgutschein entfernen?");
    }
    EXPECT_FALSE(basket.HasCoupon("PROZ10"));
    EXPECT_EQ(changes.GetCommands().size(), 2u);
}
