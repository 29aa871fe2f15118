// The demo tenant's price list against the demo layouts: every layout and
// cover priced, and a table of prices worked out by hand from the list.
#include "catalogue/Country.h"
#include "catalogue/CustomerTexts.h"
#include "catalogue/DiscountList.h"
#include "catalogue/LayoutParser.h"
#include "catalogue/PageLayoutMap.h"
#include "catalogue/PriceListFile.h"
#include "catalogue/PriceModel.h"
#include "catalogue/ResourceRegistry.h"
#include "catalogue/UserPrefs.h"
#include "catalogue/UserPrefsFile.h"
#include "foundation/StatefulParser.h"
#include "ExpectFees.h"
#include "support/FreshProcess.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/wfstream.h>

#include <memory>
#include <string>
#include <vector>

namespace {
const char* const kPriceList = "data/demo/prices/lorvanta-prices.xml";

std::unique_ptr<PageLayoutMap> DemoLayouts()
{
    // Parses the source-tree layout file directly with LayoutParser. A parse error fails only
    // through EXPECT and still returns whatever TakePageLayouts hands back, which SetUp then
    // checks for null.
    wxFileInputStream stream(SourcePath("data/demo/layout.xml"));
    LayoutParser reader;
    StatefulParser parser(&reader);
    EXPECT_TRUE(parser.Parse(stream)) << parser.GetErrorMessage();
    return std::unique_ptr<PageLayoutMap>(reader.TakePageLayouts());
}

class DemoPriceListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_layouts = DemoLayouts();
        ASSERT_NE(m_layouts, nullptr);
        // Preferences load before the price list, which received their address at construction.
        m_prefs.Load();
        ASSERT_TRUE(m_prices.Load());
        // A raw pointer taken from m_prices after a successful Load, used by the tests while the
        // fixture lives.
        m_model = m_prices.GetPriceModel();
    }

    // Both helpers dereference the lookup result, so callers must pass layout and cover names that
    // exist in the demo files.
    const PageLayout& Layout(const char* name) const { return *m_layouts->Get(name); }
    const Cover& CoverOf(const char* layout, const char* cover) const { return *Layout(layout).GetCovers().Get(cover); }

    // Members are initialised in declaration order, so m_folder exists before m_prefs takes a path
    // from it, and m_prefs exists before m_prices stores its address.
    TempDir m_folder;
    std::unique_ptr<PageLayoutMap> m_layouts;
    UserPrefsFile m_prefs{m_folder.Path("lorvanta.xml")};
    PriceListFile m_prices{SourcePath(kPriceList), &m_prefs};
    PriceModel* m_model = nullptr;
};
}

TEST_F(DemoPriceListTest, EveryLayoutAndCoverIsPricedForItsPageCounts)
{
    ASSERT_EQ(m_layouts->GetCount(), 12u);
    for (size_t i = 0; i < m_layouts->GetCount(); ++i) {
        const PageLayout& layout = *m_layouts->GetAt(i);
        const CoverMap& covers = layout.GetCovers();
        for (size_t j = 0; j < covers.GetCount(); ++j) {
            const Cover& cover = *covers.GetAt(j);
            const std::string what = std::string(layout.GetName().utf8_str()) + "/" + cover.GetName().utf8_str().data();
            // CoverPrices gives the copy counts priced for this cover. The first of them is then
            // used to ask for the page counts priced at that copy count.
            const wxArrayInt& copyCounts = m_model->CoverPrices(layout, cover);
            ASSERT_FALSE(copyCounts.IsEmpty()) << what;
            const wxArrayInt& pageCounts = m_model->CopyCountPrices(layout, cover, copyCounts[0]);
            ASSERT_FALSE(pageCounts.IsEmpty()) << what;
            // Non-book products only need some price; their page counts are not checked against a
            // range.
            if (layout.GetProductType() != ProductType::Book)
                continue;
            // Books are priced for every page count the layout allows, and for nothing else.
            std::vector<int> allowed;
            // For A4-hoch, 24 to 96 in steps of 4 gives 24, 28 and so on up to 96, nineteen
            // counts. Any extra or missing price entry fails the vector comparison.
            for (unsigned long pages = layout.GetMinPages(); pages <= layout.GetMaxPages();
                 pages += layout.GetPageIncrement())
                allowed.push_back(static_cast<int>(pages));
            EXPECT_EQ(std::vector<int>(pageCounts.begin(), pageCounts.end()), allowed) << what;
        }
    }
}

TEST_F(DemoPriceListTest, HandComputedProductPrices)
{
    // Amounts are in cents and weights in grams. vat is in hundredths of a percent, so 1900 is 19
    // % and 700 is 7 %.
    const struct {
        const char* layout;
        const char* cover;
        unsigned pages;
        unsigned copies;
        const char* option;
        const char* value;
        // -1 with weight 0 marks an unpriced row: 26 pages falls between the 4-page steps, 100
        // exceeds the maximum of 96, and postkarte-a6 at 26 copies and klappkarte-a6 at 2 pages
        // are expected to be unpriced as well.
        int price;
        int weight;
        int vat;
        const char* group;
        // The discount is reported separately from the price. For 96 pages times 10 copies, the
        // item gives 83950 and 2000 rather than a net amount.
        int discount;
    } cases[] = {
        // 24 pages: 2995, 900 g + 150 g packing
        {"A4-hoch", "hard", 24, 1, nullptr, nullptr, 2995, 1050, 1900, "buch", 0},
        // the 24-page entry prices high gloss itself: 2995 + 300
        {"A4-hoch", "hard", 24, 1, "Material", "Hochglanz", 3295, 1050, 1900, "buch", 0},
        // 28 pages: 3295 + the layout-wide 250 for high gloss
        {"A4-hoch", "hard", 28, 1, "Material", "Hochglanz", 3545, 1150, 1900, "buch", 0},
        {"A4-hoch", "hard", 28, 1, "Material", "ColorMatch", 3295, 1150, 1900, "buch", 0},
        // 48 pages with gold embossing, 5 copies: (4795 + 500) × 5 = 26475; 1500 × 5 + 150;
        // 5 % off: lround(1323.75) = 1324
        {"A4-hoch", "hard", 48, 5, "Praegung", "Gold", 26475, 7650, 1900, "buch", 1324},
        // 96 pages, 10 copies: 8395 × 10; 2700 × 10 + 200; the first 10-copy rule: 20,00 off
        {"A4-hoch", "hard", 96, 10, nullptr, nullptr, 83950, 27200, 1900, "buch", 2000},
        // 50 copies reach the manual rule, which takes nothing off
        {"A4-hoch", "hard", 24, 50, nullptr, nullptr, 149750, 45150, 1900, "buch", 0},
        // layflat: 3595 + 1000, 1100 + 100 + 150
        {"A4-hoch", "layflat", 32, 1, nullptr, nullptr, 4595, 1350, 1900, "buch", 0},
        // stapled, 4 copies: 1495 × 4, 500 × 4 + 100; below the first rule
        {"A4-hoch", "heft", 24, 4, nullptr, nullptr, 5980, 2100, 1900, "buch", 0},
        {"A4-hoch", "hard", 26, 1, nullptr, nullptr, -1, 0, 1900, "buch", 0},
        {"A4-hoch", "hard", 100, 1, nullptr, nullptr, -1, 0, 1900, "buch", 0},
        {"quadrat-30", "hard", 24, 1, nullptr, nullptr, 3495, 1250, 1900, "buch", 0},
        // 120 pages: 2495 + 48 × 120, 800 + 48 × 50 + 120
        {"quadrat-30", "soft", 120, 1, nullptr, nullptr, 8255, 3320, 1900, "buch", 0},
        // 40 pages, 3 copies: (2495 + 8 × 120) × 3; (800 + 400) × 3 + 120; 10 %: lround(1036.5) = 1037
        {"quadrat-30", "soft", 40, 3, nullptr, nullptr, 10365, 3720, 1900, "buch", 1037},
        {"quadrat-30", "soft", 24, 1, "Material", "Hochglanz", 2895, 920, 1900, "buch", 0},
        // calendars at 7 %; 3 copies earn 3,00 off
        {"wand-a3", "Spiralbindung", 12, 1, nullptr, nullptr, 2495, 700, 700, "kalender", 0},
        {"wand-a3", "Spiralbindung", 12, 3, nullptr, nullptr, 7485, 1900, 700, "kalender", 300},
        // a desk calendar counts the upper and the lower page of each month
        {"tisch-a5", "Spiralbindung", 24, 2, nullptr, nullptr, 2990, 680, 700, "kalender", 0},
        // cards and flipcharts: totals for a set of copies
        {"postkarte-a6", "keine", 2, 25, nullptr, nullptr, 1990, 550, 1900, "karte", 0},
        {"postkarte-a6", "keine", 2, 26, nullptr, nullptr, -1, 0, 1900, "karte", 0},
        {"postkarte-quadrat", "keine", 2, 10, nullptr, nullptr, 1190, 270, 1900, "karte", 0},
        {"grusskarte-a6", "keine", 2, 50, nullptr, nullptr, 4990, 1600, 1900, "karte", 0},
        {"klappkarte-a6", "keine", 4, 50, nullptr, nullptr, 6990, 2100, 1900, "karte", 0},
        {"klappkarte-a6", "keine", 2, 50, nullptr, nullptr, -1, 0, 1900, "karte", 0},
        {"flipchart-a4", "schwarz", 2, 5, nullptr, nullptr, 10990, 3200, 1900, "karte", 0},
        {"flipchart-a5", "weiss", 2, 1, nullptr, nullptr, 1990, 500, 1900, "karte", 0},
        // canvases per copy: 8990 × 2, 3200 × 2 + 500
        {"leinwand-60x40", "4cm", 1, 2, nullptr, nullptr, 17980, 6900, 1900, "wand", 0},
        {"leinwand-30x20", "keine", 1, 1, nullptr, nullptr, 2990, 1100, 1900, "wand", 0},
    };
    for (const auto& c : cases) {
        // The label names layout, cover, pages, copies and any option value, so a failing row can
        // be found in the table.
        const std::string what = std::string(c.layout) + "/" + c.cover + " " + std::to_string(c.pages) + " pages x" +
                                 std::to_string(c.copies) + (c.option ? std::string(" ") + c.value : "");
        StringMap options;
        // Rows without an option pass an empty map, never a null pointer.
        if (c.option)
            options[c.option] = c.value;
        std::unique_ptr<ItemPrice> item(
            m_model->PriceItem(Layout(c.layout), CoverOf(c.layout, c.cover), c.pages, c.copies, &options));
        EXPECT_EQ(item->GetPrice().GetAmount(), c.price) << what;
        EXPECT_EQ(item->GetWeight(), c.weight) << what;
        EXPECT_EQ(item->GetVatRate(), c.vat) << what;
        EXPECT_EQ(item->GetGroup(), c.group) << what;
        EXPECT_EQ(item->GetDiscount().GetAmount(), c.discount) << what;
        EXPECT_EQ(item->GetPrice().GetCurrency(), "EUR") << what;
    }
    // The 96-page, ten-copy total after its 20,00 discount is 81950 cents, formatted with the
    // currency code first and a comma as the decimal separator.
    EXPECT_EQ(FormatMoney(Money(83950 - 2000, "EUR")), "EUR 819,50");
}

TEST_F(DemoPriceListTest, HandComputedShippingAndPaymentFees)
{
    const struct {
        const char* group;
        int weight;
        // Wide strings let Österreich be written with a universal character name.
        const wchar_t* country;
        int kind;
        unsigned count;
        // Entries of -1 mark shipments the list gives no fees for, such as 40000 g of books or
        // cash on delivery to Schweiz.
        ExpectedFees fees;
    } cases[] = {
        // cash on delivery: 3,50 net = 2,00 passed on + lround(150 × 1.19) = 179
        {"buch", 1350, L"Deutschland", kPaymentCashOnDelivery, 1, {0, 0, 495, 179, 200}},
        // the lightest band charges 1,99 net: lround(199 × 1.19) = 237
        {"buch", 900, L"Deutschland", kPaymentCashOnDelivery, 1, {0, 0, 395, 237, 0}},
        {"buch", 900, L"Deutschland", kPaymentCashOnDelivery, 2, {0, 0, 595, 237, 0}},
        {"buch", 1350, L"Deutschland", kPaymentDirectDebit, 1, {0, 0, 495, 0, 0}},
        {"buch", 27200, L"Deutschland", kPaymentCreditCard, 1, {1, 0, 695, 150, 0}},
        {"kalender", 700, L"\u00d6sterreich", kPaymentInvoice, 1, {0, 0, 895, 237, 0}},
        {"wand", 6900, L"Schweiz", kPaymentPrepayment, 2, {1, 0, 1895, 0, 0}},
        {"karte", 550, L"Belgien", kPaymentPrepayment, 3, {0, 0, 1295, 0, 0}},
        {"karte", 2500, L"Niederlande", kPaymentCreditCard, 1, {0, 0, 1195, 150, 0}},
        {"buch", 40000, L"Deutschland", kPaymentPrepayment, 1, {0, 0, -1, -1, -1}},
        {"buch", 500, L"Schweiz", kPaymentCashOnDelivery, 1, {0, 0, -1, -1, -1}},
        {"buch", 500, L"Luxemburg", kPaymentPrepayment, 1, {0, 0, -1, -1, -1}},
    };
    // With the same weight and country, a count of 2 instead of 1 raises the third fee value from
    // 395 to 595, so count takes part in the fees.
    for (const auto& c : cases) {
        const std::string what = std::string(c.group) + " " + std::to_string(c.weight) + " " +
                                 wxString(c.country).utf8_str().data() + " " + std::to_string(c.kind) + " x" +
                                 std::to_string(c.count);
        ExpectFees(m_model->ShipmentFees(c.group, c.weight, c.country, c.kind, c.count), c.fees, what);
    }

    // ItemFees starts from layout, cover, pages and copies. Its second value matches the VAT rate
    // of the item table, 1900 for books and cards and 700 for calendars, and the unpriced 26-page
    // book gives -1 fees.
    const struct {
        const char* layout;
        const char* cover;
        unsigned pages;
        unsigned copies;
        int kind;
        ExpectedFees fees;
    } single[] = {
        // 1500 × 5 + 150 = 7650 g: the DHL band of photo books
        {"A4-hoch", "hard", 48, 5, kPaymentCashOnDelivery, {1, 1900, 695, 179, 200}},
        {"postkarte-a6", "keine", 2, 10, kPaymentPrepayment, {0, 1900, 495, 0, 0}},
        {"wand-a3", "Spiralbindung", 12, 1, kPaymentCreditCard, {0, 700, 495, 150, 0}},
        {"A4-hoch", "hard", 26, 1, kPaymentPrepayment, {0, 1900, -1, -1, -1}},
        {"leinwand-30x20", "2cm", 1, 1, kPaymentGiropay, {0, 1900, -1, -1, -1}},
    };
    for (const auto& c : single) {
        const std::string what = std::string(c.layout) + "/" + c.cover + " x" + std::to_string(c.copies);
        ExpectFees(m_model->ItemFees(Layout(c.layout), CoverOf(c.layout, c.cover), c.pages, c.copies, c.kind), c.fees,
                   what);
    }
}

TEST_F(DemoPriceListTest, ListDataDiscountsAndOptions)
{
    // List-wide data: the currency every item carried, an expiry not yet reached, a non-empty
    // message and an address naming the demo sender.
    EXPECT_EQ(m_model->Currency(), "EUR");
    EXPECT_EQ(m_model->Expires(), 4102444800LL);
    EXPECT_FALSE(m_model->IsExpired());
    EXPECT_FALSE(m_model->Message().empty());
    EXPECT_TRUE(m_model->Address().Contains("Lorvanta Demo"));
    // Country names are ordered, with Deutschland first and Belgien last among five.
    const wxArrayString& countries = m_model->CountryNames();
    ASSERT_EQ(countries.GetCount(), 5u);
    EXPECT_EQ(countries[0], "Deutschland");
    EXPECT_EQ(countries[4], "Belgien");
    EXPECT_EQ(m_model->FindCountry("Deutschland")->GetDisplayName(), "Deutschland (DE)");

    // A4-hoch carries four discount rules. postkarte-a6 has none, reported as null rather than as
    // an empty list.
    const DiscountList* discounts = m_model->Discounts(Layout("A4-hoch"));
    ASSERT_NE(discounts, nullptr);
    EXPECT_EQ(discounts->GetCount(), 4u);
    EXPECT_EQ(m_model->Discounts(Layout("postkarte-a6")), nullptr);

    // The hard cover offers three options, Praegung first and Material last, while the canvas
    // cover offers only one.
    const wxArrayString& options = m_model->CoverOptions(Layout("A4-hoch"), CoverOf("A4-hoch", "hard"));
    ASSERT_EQ(options.GetCount(), 3u);
    EXPECT_EQ(options[0], "Praegung");
    EXPECT_EQ(options[2], "Material");
    EXPECT_EQ(m_model->CoverOptions(Layout("leinwand-30x20"), CoverOf("leinwand-30x20", "keine")).GetCount(), 1u)
        << "every priced cover offers the standard material";
    // The folding card's priced copy counts are 10, 25 and 50, which matches its 50-copy row in
    // the item table.
    EXPECT_EQ(std::vector<int>(m_model->CoverPrices(Layout("klappkarte-a6"), CoverOf("klappkarte-a6", "keine")).begin(),
                               m_model->CoverPrices(Layout("klappkarte-a6"), CoverOf("klappkarte-a6", "keine")).end()),
              (std::vector<int>{10, 25, 50}));
}

TEST(PriceListFileTest, BrokenFilesLeaveNoModel)
{
    TempDir folder;
    // The file does not exist yet, so the first Load exercises the missing-file case before any
    // model has been built.
    const wxString path = folder.Path("lorvanta-cache7.xml");
    UserPrefsFile prefs(folder.Path("lorvanta.xml"));
    prefs.Load();
    PriceListFile prices(path, &prefs);
    EXPECT_FALSE(prices.Load()) << "missing file";
    EXPECT_EQ(prices.GetPriceModel(), nullptr);

    wxFileInputStream demo(SourcePath(kPriceList));
    ASSERT_TRUE(demo.IsOk());
    // The whole demo list is read into bytes, sized by GetLength, so the broken variants can be
    // cut from it.
    std::string bytes(demo.GetLength(), '\0');
    demo.Read(&bytes[0], bytes.size());
    // The length argument keeps all three NUL bytes; the const char* constructor would stop at the
    // first one and give an empty string.
    const std::string broken[] = {
        bytes.substr(0, bytes.size() / 2),            // truncated
        bytes.substr(0, bytes.find("</PriceList>")),  // no end tag
        "<html><body>404</body></html>",              // another document
        "<PriceList><PageLayout name=\"A4-hoch\" tax=\"1900\"/></PriceList>", // no currency
        std::string("\0\0\0", 3),
        "",
    };
    for (const std::string& document : broken) {
        // The good list is written back first through a temporary stream closed at the end of the
        // statement. Each failing Load therefore follows a successful one and must drop a live
        // model.
        wxFileOutputStream(path).WriteAll(bytes.data(), bytes.size());
        ASSERT_TRUE(prices.Load());
        ASSERT_NE(prices.GetPriceModel(), nullptr);
        {
            wxFileOutputStream out(path);
            out.WriteAll(document.data(), document.size());
        }
        EXPECT_FALSE(prices.Load()) << document.substr(0, 40);
        EXPECT_EQ(prices.GetPriceModel(), nullptr) << "nothing of the earlier list stays";
    }
}

namespace {
// The countries of the price list and of the demo archive reach the
// preferences; the price list's definitions win, and a country nobody named
// for display is not offered.
bool CountriesAreMergedIntoThePreferences()
{
    // Works in a copy of the built archive inside a fresh working directory, so code that looks
    // for resource.db there finds the demo archive.
    TempDir program;
    if (!wxCopyFile(BinaryPath("program/resource.db"), program.Path("resource.db")) ||
        !wxSetWorkingDirectory(program.GetPath()))
        return false;
    UserPrefsFile prefs(program.Path("lorvanta.xml"));
    prefs.Load();
    // A country named by neither source is merged in before the price list loads. The exact key
    // comparison below shows it is gone afterwards.
    Country stale("Atlantis", 3);
    stale.SetDisplayName("Atlantis");
    prefs.GetUserPrefs()->MergeCountry(stale);
    PriceListFile prices(SourcePath(kPriceList), &prefs);
    if (!prices.Load())
        return false;
    const CountryMap& countries = prefs.GetUserPrefs()->GetCountries();
    // Keys must appear in exactly this order and number. Belgien is not among them, although the
    // price model's CountryNames includes it.
    const wxString expected[] = {"Deutschland", L"\u00d6sterreich", "Schweiz", "Niederlande", "Luxemburg"};
    if (countries.GetCount() != std::size(expected))
        return false;
    for (size_t i = 0; i < countries.GetCount(); ++i) {
        if (countries.GetKey(i) != expected[i])
            return false;
    }
    const Country& germany = *countries.Get("Deutschland");
    const Country& netherlands = *countries.Get("Niederlande");
    // Spot checks on merged definitions: display name and postcode length 5 for Deutschland,
    // length 4 for Niederlande, and which payment kinds each country accepts.
    return germany.GetDisplayName() == "Deutschland (DE)" && germany.GetPostcodeLength() == 5 &&
           germany.FindPaymentMethod(kPaymentGiropay) && netherlands.GetPostcodeLength() == 4 &&
           netherlands.FindPaymentMethod(kPaymentPrepayment) && netherlands.FindPaymentMethod(kPaymentCreditCard) &&
           !netherlands.FindPaymentMethod(kPaymentInvoice) &&
           countries.Get("Luxemburg")->FindPaymentMethod(kPaymentPrepayment);
}
}

TEST(PriceListFileTest, CountriesOfPriceListAndArchiveReachThePreferences)
{
    // Runs in a fresh process because the helper changes the working directory.
    EXPECT_IN_FRESH_PROCESS(CountriesAreMergedIntoThePreferences());
}
