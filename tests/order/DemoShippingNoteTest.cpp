// The demo tenant's shipping note, which the start page and the customer
// page show, against what the demo's own price list charges for a cart.
#include "order/OrderBasket.h"

#include "book/DemoProducts.h"
#include "catalogue/CustomerTexts.h"
#include "catalogue/PriceListFile.h"
#include "catalogue/ResourceStore.h"
#include "catalogue/UserPrefsFile.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace {
// An amount as the note writes it: "3,95 Euro".
wxString InEuro(int cents)
{
    return wxString::Format("%d,%02d Euro", cents / 100, cents % 100);
}

// Carts of demo products priced by the demo's price list, delivered in
// Germany and paid by direct debit (no payment fee).
class DemoShippingNoteTest : public DemoProductsTest
{
protected:
    void SetUp() override
    {
        DemoProductsTest::SetUp();
        if (HasFatalFailure())
            return;
        m_prefs.Load();
        ASSERT_TRUE(m_priceList.Load());
        m_cart = std::make_unique<OrderBasket>(*m_priceList.GetPriceModel(), kPaymentDirectDebit, "Deutschland");
    }

    void Put(const char* layout, const char* cover, unsigned pages)
    {
        HeldBook book = Make(layout, cover, pages);
        ASSERT_TRUE(book);
        book->SetPath(m_folder.Path(wxString(layout) + ".lv"));
        ASSERT_TRUE(m_cart->AddProduct(book.release()));
    }

    static wxString ShippingNote()
    {
        return ResourceStore(BinaryPath("program/resource.db"), BinaryPath("program/no-origin.db"))
            .GetString("shipment");
    }

    TempDir m_folder;
    UserPrefsFile m_prefs{m_folder.Path("lorvanta.xml")};
    PriceListFile m_priceList{SourcePath("data/demo/prices/lorvanta-prices.xml"), &m_prefs};
    std::unique_ptr<OrderBasket> m_cart;
};
}

// A photo book (29,95) and a wall calendar (24,95) make 54,90 of goods, two
// shipments of 4,95 and 3,95: the note promises no free shipping the list
// does not give, and names the least shipping the list charges in Germany,
// that of the calendar alone.
TEST_F(DemoShippingNoteTest, TheNoteTellsWhatTheDemoPriceListChargesForShipping)
{
    const wxString note = ShippingNote();
    ASSERT_FALSE(note.empty());

    Put("wand-a3", "Spiralbindung", 12);
    ASSERT_TRUE(m_cart->ArePricesValid() && m_cart->AreFeesValid());
    const int least = m_cart->GetShippingTotal();
    EXPECT_EQ(least, 395);
    Put("A4-hoch", "hard", 24);
    ASSERT_TRUE(m_cart->ArePricesValid() && m_cart->AreFeesValid());
    EXPECT_EQ(m_cart->GetGoodsTotal(), 5490);
    EXPECT_EQ(m_cart->GetShippingTotal(), 890);

    EXPECT_EQ(note.Find("Versandkostenfrei"), wxNOT_FOUND)
        << note << "\nyet a cart of " << InEuro(m_cart->GetGoodsTotal()) << " pays "
        << InEuro(m_cart->GetShippingTotal()) << " for shipping";
    EXPECT_NE(note.Find("Versandkosten innerhalb Deutschlands ab " + InEuro(least)), wxNOT_FOUND) << note;
}
