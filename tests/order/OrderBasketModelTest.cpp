// The basket against an independent model of its recompute
// (basket_model.py): generated baskets of products, quantities, options,
// coupon codes, payment kinds and countries, every answer and sum compared.

#include "order/OrderBasket.h"

#include "book/Book.h"
#include "catalogue/Coupon.h"
#include "catalogue/ItemPrice.h"
#include "catalogue/ShippingFees.h"
#include "order/ProductEntry.h"
#include "order/ShipmentEntry.h"

#include "../book/StubApplicationShell.h"
#include "BasketCoupons.h"
#include "BasketProducts.h"
#include "TablePriceModel.h"
#include "support/RunTool.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {
// Countries and groups are drawn by index 0 to 2; layouts run L0 to L7, codes C0 to C9, and
// kBaskets baskets are generated in one run.
const char* const kCountries[] = {"DE", "AT", "CH"};
const char* const kGroups[] = {"A", "B", "C"};
constexpr int kLayouts = 8;
constexpr int kCodes = 10;
constexpr int kBaskets = 300;

// Writes JSON by hand: the texts here are plain ASCII names.
class Json
{
public:
    // Returns the text built so far without clearing the stream.
    std::string Take() { return m_out.str(); }
    Json& Raw(const std::string& text)
    {
        m_out << text;
        return *this;
    }
    // Writes the quoted key and colon; commas between items are the caller's job, and each writer
    // adds them from its index or a first flag.
    Json& Key(const std::string& key) { return Raw("\"" + key + "\":"); }
    // Written without escaping, so only texts without quotes or backslashes keep the JSON valid.
    Json& Text(const wxString& text) { return Raw("\"" + text.ToStdString() + "\""); }
    Json& Number(long long value) { return Raw(std::to_string(value)); }
    Json& Flag(bool value) { return Raw(value ? "true" : "false"); }

private:
    std::ostringstream m_out;
};

// A fixed seed gives the same tables and baskets on each run with the same standard library, so a
// disagreement can be reproduced.
class Generator
{
public:
    explicit Generator(unsigned seed) : m_random(seed) {}
    // Inclusive at both ends: Between(-1, 2) yields −1, 0, 1 or 2.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    // Chance(60) is true for draws 1 to 60 out of 100.
    bool Chance(int percent) { return Between(1, 100) <= percent; }

private:
    std::mt19937 m_random;
};

class OrderBasketModelTest : public testing::Test
{
protected:
    // The shell takes the products' work modes; one seeded generator feeds MakeTables, MakeCoupons
    // and RunBasket in that order.
    OrderBasketModelTest() : m_shell(nullptr), m_generate(20261214) { m_shell.workModes = m_products.WorkModes(); }

    void MakeTables(Json& json);
    void MakeCoupons(Json& json);
    void RunBasket(Json& json, int number);
    static void WriteResult(Json& json, OrderBasket& basket, const std::vector<int>& answers);

    BasketProducts m_products;
    StubApplicationShell m_shell;
    TablePriceModel m_prices;
    BasketCoupons m_coupons;
    Generator m_generate;
};

// Layouts L0 to L7 (L7 unpriced) at three VAT rates in three groups, some
// with a quantity-discount rule of each type and a priced option; bands for
// most group, country and payment kind triples, none for some.
void OrderBasketModelTest::MakeTables(Json& json)
{
    // VAT rates in hundredths of a percent: 0, 7 % and 19 %.
    const int rates[] = {0, 700, 1900};
    json.Key("products").Raw("{");
    // Only kLayouts − 1 layouts get prices, leaving L7 out so that baskets can hold an unpriced
    // product.
    for (int i = 0; i < kLayouts - 1; ++i) {
        TablePriceModel::Product& product = m_prices.products[wxString::Format("L%d", i)];
        // A multiple of 250 up to 2500 plus 0 to 99, for example 4 × 250 + 37 = 1037.
        product.pricePerCopy = m_generate.Between(0, 10) * 250 + m_generate.Between(0, 99);
        product.vatRate = rates[m_generate.Between(0, 2)];
        product.weightPerCopy = m_generate.Between(1, 9) * 100;
        product.group = kGroups[m_generate.Between(0, 2)];
        product.options = {{"Material", {{"matt", 150}, {"glanz", 0}}}};
        // −1 leaves the layout without a rule; otherwise the value is passed as the Discount type,
        // with percent amounts of 500 to 2500 and other amounts of 100 to 900.
        const int ruleType = m_generate.Between(-1, 2);
        if (ruleType >= 0) {
            const int amount = ruleType == Discount::kPercent ? m_generate.Between(500, 2500) : m_generate.Between(100, 900);
            product.discount = std::make_shared<Discount>(m_generate.Between(1, 3), ruleType, amount);
        }
        // Each product is mirrored into the JSON with the values the table got, and the discount
        // is written as null when absent.
        json.Raw(i ? "," : "").Text(wxString::Format("L%d", i)).Raw(":{");
        json.Key("price").Number(product.pricePerCopy).Raw(",").Key("vat").Number(product.vatRate).Raw(",");
        json.Key("weight").Number(product.weightPerCopy).Raw(",").Key("group").Text(product.group).Raw(",");
        json.Key("options").Raw("{\"Material\":{\"matt\":150,\"glanz\":0}},").Key("discount");
        if (product.discount)
            json.Raw("{").Key("type").Number(product.discount->GetType()).Raw(",").Key("amount")
                .Number(product.discount->GetAmount()).Raw(",").Key("count")
                .Number(static_cast<long long>(product.discount->GetBookCount())).Raw("}}");
        else
            json.Raw("null}");
    }
    json.Raw("},").Key("bands").Raw("{");
    bool first = true;
    for (const char* group : kGroups) {
        for (const char* country : kCountries) {
            for (int payment = 0; payment < 3; ++payment) {
                // About one triple in ten gets no bands, so some baskets meet a group, country and
                // payment with nothing to price their shipping.
                if (m_generate.Chance(10))
                    continue;
                // Key as group/country/payment, e.g. "B/AT/1".
                const wxString key = wxString::Format("%s/%s/%d", group, country, payment);
                std::vector<TablePriceModel::Band>& bands = m_prices.bands[key];
                json.Raw(first ? "" : ",").Text(key).Raw(":[");
                first = false;
                for (int b = 0; b < 2; ++b) {
                    // Two bands per key: the first with a max weight of 100 to 2000, the second
                    // with 5000; payment and extra fees are drawn only for payment 0.
                    const TablePriceModel::Band band{b == 0 ? m_generate.Between(1, 20) * 100 : 5000,
                                                     m_generate.Between(0, 12) * 100,
                                                     m_generate.Between(0, 15) * 100,
                                                     m_generate.Between(0, 1),
                                                     payment == 0 ? m_generate.Between(0, 6) * 100 : 0,
                                                     payment == 0 ? m_generate.Between(0, 3) * 100 : 0};
                    bands.push_back(band);
                    json.Raw(b ? ",{" : "{").Key("max").Number(band.maxWeight).Raw(",").Key("fee").Number(band.fee);
                    json.Raw(",").Key("fee2").Number(band.fee2).Raw(",").Key("method").Number(band.method);
                    json.Raw(",").Key("payment").Number(band.paymentFee).Raw(",").Key("extra").Number(band.extraFee);
                    json.Raw("}");
                }
                json.Raw("]");
            }
        }
    }
    json.Raw("},");
}

// Codes C0 to C9, each granting some layouts one of the coupon lists the
// service answers: fixed, percent, shipping, or one with a shipping coupon.
void OrderBasketModelTest::MakeCoupons(Json& json)
{
    json.Key("coupons").Raw("{");
    for (int c = 0; c < kCodes; ++c) {
        const wxString code = wxString::Format("C%d", c);
        json.Raw(c ? "," : "").Text(code).Raw(":{");
        bool first = true;
        for (int l = 0; l < kLayouts; ++l) {
            // Each layout, L7 included, has a 60 % chance of being granted something by this code.
            if (!m_generate.Chance(60))
                continue;
            BasketCoupons::Grant grant;
            // Kinds 0 and 3 grant a fixed coupon and kinds 1 and 4 a percent one; kinds 2 to 4 add
            // a shipping coupon, so kind 3 is fixed plus shipping and kind 4 is percent plus
            // shipping.
            const int kind = m_generate.Between(0, 4);
            if (kind == 0 || kind == 3)
                grant.emplace_back(Coupon::kFixed, m_generate.Between(1, 40) * 100);
            if (kind == 1 || kind == 4)
                grant.emplace_back(Coupon::kPercent, m_generate.Between(1, 30) * 100);
            if (kind >= 2)
                grant.emplace_back(Coupon::kShipping, 1);
            const wxString layout = wxString::Format("L%d", l);
            // Registered in m_coupons for installing into each basket, and mirrored as [type,
            // amount] pairs.
            m_coupons.Add(code, layout, grant);
            json.Raw(first ? "" : ",").Text(layout).Raw(":[");
            first = false;
            for (size_t g = 0; g < grant.size(); ++g)
                json.Raw(g ? ",[" : "[").Number(grant[g].first).Raw(",").Number(grant[g].second).Raw("]");
            json.Raw("]");
        }
        json.Raw("}");
    }
    json.Raw("},");
}

void OrderBasketModelTest::RunBasket(Json& json, int number)
{
    // Every basket starts on payment 0 and DE and gets its drawn payment and country through
    // SetPayment only after its products are in.
    OrderBasket basket(m_prices, 0, "DE");
    m_coupons.Install(basket);
    const int payment = m_generate.Between(0, 2);
    const char* country = kCountries[m_generate.Between(0, 2)];
    json.Raw(number ? ",{" : "{").Key("payment").Number(payment).Raw(",").Key("country").Text(country).Raw(",");
    json.Key("products").Raw("[");
    // Zero to six products, so empty baskets occur.
    const int count = m_generate.Between(0, 6);
    for (int p = 0; p < count; ++p) {
        const wxString layout = wxString::Format("L%d", m_generate.Between(0, kLayouts - 1));
        // The path is unique per basket and product, since SetQuantity and SetOption find the
        // entry by its path.
        const wxString path = wxString::Format("/b/%d-%d.lv", number, p);
        ASSERT_TRUE(basket.AddProduct(m_products.MakeBook(layout, path)));
        const unsigned quantity = static_cast<unsigned>(m_generate.Between(1, 4));
        basket.SetQuantity(path, quantity);
        // About 30 % matt, then 30 % of the rest glanz (21 % overall), otherwise empty.
        const char* material = m_generate.Chance(30) ? "matt" : m_generate.Chance(30) ? "glanz" : "";
        basket.SetOption(path, "Material", material);
        json.Raw(p ? ",{" : "{").Key("layout").Text(layout).Raw(",").Key("quantity").Number(quantity).Raw(",");
        json.Key("options").Raw("{");
        // The option goes into the JSON only when the entry reports option names, so the model
        // sees what the basket accepted.
        if (basket.GetProduct(p).GetOptionNames().GetCount())
            json.Key("Material").Text(material);
        json.Raw("}}");
    }
    json.Raw("],");
    basket.SetPayment(payment, country);
    std::vector<int> answers;
    json.Key("codes").Raw("[");
    // Codes are drawn with repeats, so duplicates reach AddCoupon, and each answer is kept in call
    // order for the model.
    const int codes = m_generate.Between(0, 5);
    for (int c = 0; c < codes; ++c) {
        const wxString code = wxString::Format("C%d", m_generate.Between(0, kCodes - 1));
        json.Raw(c ? "," : "").Text(code);
        answers.push_back(basket.AddCoupon(code));
    }
    json.Raw("],").Key("result").Raw("{");
    WriteResult(json, basket, answers);
    json.Raw("}}");
}

void OrderBasketModelTest::WriteResult(Json& json, OrderBasket& basket, const std::vector<int>& answers)
{
    CouponStatusMap statuses;
    // Recompute fills the status list per code, and every getter below reads the recomputed state.
    basket.Recompute(&statuses);
    json.Key("answers").Raw("[");
    for (size_t i = 0; i < answers.size(); ++i)
        json.Raw(i ? "," : "").Number(answers[i]);
    json.Raw("],").Key("pricesValid").Flag(basket.ArePricesValid()).Raw(",");
    json.Key("feesValid").Flag(basket.AreFeesValid()).Raw(",").Key("goods").Number(basket.GetGoodsTotal()).Raw(",");
    json.Key("percentCode").Text(basket.GetPercentCouponCode()).Raw(",");
    json.Key("percentDiscount").Number(basket.GetPercentDiscount()).Raw(",");
    json.Key("freeShipping").Flag(basket.IsFreeShipping()).Raw(",");
    json.Key("goodsAfter").Number(basket.GetGoodsAfterDiscount()).Raw(",");
    json.Key("method").Number(basket.GetShippingMethod()).Raw(",").Key("shipping").Number(basket.GetShippingTotal());
    json.Raw(",").Key("payment").Number(basket.GetPaymentFee()).Raw(",").Key("subtotal").Number(basket.GetSubtotal());
    json.Raw(",").Key("extra").Number(basket.GetExtraFee()).Raw(",").Key("grand").Number(basket.GetGrandTotal());
    json.Raw(",").Key("vat").Raw("[");
    for (size_t i = 0; i < basket.GetVatByRate().size(); ++i)
        json.Raw(i ? ",[" : "[").Number(basket.GetVatByRate()[i].first).Raw(",").Number(basket.GetVatByRate()[i].second).Raw("]");
    json.Raw("],").Key("codes").Raw("[");
    for (size_t i = 0; i < basket.GetCouponCodes().GetCount(); ++i)
        json.Raw(i ? "," : "").Text(basket.GetCouponCodes()[i]);
    json.Raw("],").Key("statuses").Raw("[");
    for (size_t i = 0; i < statuses.size(); ++i)
        json.Raw(i ? ",[" : "[").Text(statuses[i].first).Raw(",").Number(statuses[i].second).Raw("]");
    json.Raw("],").Key("entries").Raw("[");
    for (size_t i = 0; i < basket.GetProductCount(); ++i) {
        const ProductEntry& entry = basket.GetProduct(i);
        json.Raw(i ? ",{" : "{").Key("code").Text(entry.GetCouponCode()).Raw(",").Key("amount").Number(entry.GetCouponAmount());
        json.Raw(",").Key("price").Number(entry.GetItemPrice()->GetPrice().GetAmount()).Raw(",");
        json.Key("discount").Number(entry.GetItemPrice()->GetDiscount().GetAmount()).Raw("}");
    }
    json.Raw("],").Key("shipments").Raw("[");
    for (size_t i = 0; i < basket.GetShipmentCount(); ++i) {
        const ShipmentEntry& shipment = basket.GetShipment(i);
        json.Raw(i ? ",{" : "{").Key("key").Text(shipment.GetKey()).Raw(",").Key("weight").Number(shipment.GetWeight());
        json.Raw(",").Key("goods").Number(shipment.GetGoods()).Raw(",").Key("surplus").Number(shipment.GetSurplus());
        json.Raw(",").Key("code").Text(shipment.GetShippingCouponCode()).Raw(",");
        json.Key("fee").Number(shipment.GetShippingFee()).Raw("}");
    }
    json.Raw("]");
}
}

TEST_F(OrderBasketModelTest, GeneratedBasketsAgreeWithTheModel)
{
    Json json;
    json.Raw("{");
    MakeTables(json);
    MakeCoupons(json);
    json.Key("baskets").Raw("[");
    for (int i = 0; i < kBaskets; ++i) {
        RunBasket(json, i);
        ASSERT_FALSE(HasFatalFailure());
    }
    json.Raw("]}");
    std::string report;
    // The JSON goes to basket_model.py through RunTool; a nonzero exit fails the test with the
    // script's report, which is printed in either case.
    const int status = RunTool({"python3", SourcePath("tests/order/basket_model.py").ToStdString()}, json.Take(), &report);
    EXPECT_EQ(status, 0) << report;
    std::printf("%s", report.c_str());
}
