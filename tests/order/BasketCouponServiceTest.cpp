// The basket's coupons from the demo tenant's coupon service (the stand-in
// on loopback): granted codes apply, every kind of refusal or failure gives
// status 1 and leaves the sums as they were.

#include "order/OrderBasket.h"

#include "book/Book.h"
#include "catalogue/WebRequest.h"
#include "order/ProductEntry.h"

#include "../book/StubApplicationShell.h"
#include "BasketProducts.h"
#include "TablePriceModel.h"
#include "support/DownloadNow.h"
#include "support/FreshProcess.h"
#include "support/NoSystemProxy.h"
#include "support/TempDir.h"
#include "support/TenantProgramFolder.h"
#include "support/WebServer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {
// A photo book of 3000 ("A4-hoch", which the code NURBUCH fits) and a wall
// picture of 2000 ("wand-a3"), shipped together for 490 per product count.
class BasketCouponServiceTest : public testing::Test
{
protected:
    BasketCouponServiceTest() : m_shell(nullptr)
    {
        m_shell.workModes = m_products.WorkModes();
        for (const auto& product : {std::make_pair("A4-hoch", 3000), std::make_pair("wand-a3", 2000)}) {
            m_prices.products[product.first].pricePerCopy = product.second;
            m_prices.products[product.first].weightPerCopy = 500;
        }
        m_prices.bands["G/DE/0"] = {{100000, 490, 490, 0, 0, 0}};
    }
    ~BasketCouponServiceTest() override { SetWebRequestRunner({}); }

    bool CodesOfEveryKind();

    NoSystemProxy m_noProxy;
    WebServer m_server;
    TempDir m_program;
    BasketProducts m_products;
    StubApplicationShell m_shell;
    TablePriceModel m_prices;
};

bool BasketCouponServiceTest::CodesOfEveryKind()
{
    if (!EnterTenantProgramFolder(m_server, m_program, "files/preise.xml"))
        return false;
    SetWebRequestRunner(DownloadNow);
    const struct
    {
        const char* code;
        int status;
        const char* bookCoupon;    // "code:amount" of the photo book
        const char* pictureCoupon; // of the wall picture
        int grandTotal;            // 3000 + 2000 + 490 without a coupon
    } cases[] = {
        {"FIX5", 4, "FIX5:500", ":0", 4990},
        {"NURBUCH", 4, "NURBUCH:300", ":0", 5190},
        {"KOMBI", 4, "KOMBI:1000", ":0", 4000},
        {"VERSAND", 4, "VERSAND:0", ":0", 5000},
        {"PROZ10", 4, ":0", ":0", 4990},
        {"FREMD", 1, ":0", ":0", 5490},
        {"LEER", 1, ":0", ":0", 5490},
        {"KAPUTT", 1, ":0", ":0", 5490},
        {"FEHLER", 1, ":0", ":0", 5490},
        {"UNBEKANNT", 1, ":0", ":0", 5490},
    };
    bool ok = true;
    for (const auto& c : cases) {
        OrderBasket basket(m_prices, 0, "DE");
        basket.AddProduct(m_products.MakeBook("A4-hoch", "/b/buch.lv"));
        basket.AddProduct(m_products.MakeBook("wand-a3", "/b/bild.lv"));
        const int status = basket.AddCoupon(c.code);
        const auto coupon = [](const ProductEntry& entry) {
            return entry.GetCouponCode().ToStdString() + ":" + std::to_string(entry.GetCouponAmount());
        };
        const std::string book = coupon(basket.GetProduct(0)), picture = coupon(basket.GetProduct(1));
        if (status != c.status || book != c.bookCoupon || picture != c.pictureCoupon ||
            basket.GetGrandTotal() != c.grandTotal || basket.HasCoupon(c.code) != (c.status == 4)) {
            std::fprintf(stderr, "%s: status %d, coupons %s %s, total %d\n", c.code, status, book.c_str(),
                         picture.c_str(), basket.GetGrandTotal());
            ok = false;
        }
    }
    return ok;
}
}

TEST_F(BasketCouponServiceTest, CodesOfEveryKindFromTheCouponService)
{
    EXPECT_IN_FRESH_PROCESS(CodesOfEveryKind());
}
