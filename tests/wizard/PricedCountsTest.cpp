// The counts the new-product pages offer with their prices, checked against
// labels written by hand from the demo tenant's price list, and the rules for
// unpriced counts, the copy count 0 and the limit on a generated list.
#include "catalogue/Cover.h"
#include "catalogue/PageLayout.h"
#include "catalogue/PriceListFile.h"
#include "catalogue/UserPrefsFile.h"
#include "wizard/PricedCounts.h"

#include "support/PriceListText.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Layouts and covers are looked up in the price list by name only.
struct Product
{
    explicit Product(const char* layoutName, const char* coverName)
        : layout(ProductType::Book, layoutName, wxSize(200, 100), wxSize(100, 100), wxSize(100, 100), 0, 0, 300, 2,
                 1, 100, 1, false),
          cover(coverName, CoverType::Hard, wxSize(200, 100), wxSize(100, 100), wxSize(100, 100))
    {
    }
    PageLayout layout;
    Cover cover;
};

std::vector<std::string> Labels(const std::vector<PricedCount>& counts)
{
    std::vector<std::string> labels;
    for (const PricedCount& count : counts)
        labels.push_back(count.label.utf8_string());
    return labels;
}

std::vector<unsigned> Counts(const std::vector<PricedCount>& counts)
{
    std::vector<unsigned> numbers;
    for (const PricedCount& count : counts)
        numbers.push_back(count.count);
    return numbers;
}

class DemoPricedCountsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_prefs.Load();
        ASSERT_TRUE(m_prices.Load());
    }

    const PriceModel& Prices() const { return *m_prices.GetPriceModel(); }

    TempDir m_folder;
    UserPrefsFile m_prefs{m_folder.Path("lorvanta.xml")};
    PriceListFile m_prices{SourcePath("data/demo/prices/lorvanta-prices.xml"), &m_prefs};
};

TEST_F(DemoPricedCountsTest, LabelsPageCountsOfOneCopyWithTheirPrices)
{
    const Product book("A4-hoch", "hard");
    const std::vector<PricedCount> counts = PricedCounts::PageCounts(Prices(), book.layout, book.cover, 3);
    EXPECT_EQ(Labels(counts),
              (std::vector<std::string>{"24 Seiten (EUR 29,95)", "28 Seiten (EUR 32,95)", "32 Seiten (EUR 35,95)"}));
    EXPECT_EQ(Counts(counts), (std::vector<unsigned>{24, 28, 32}));
    EXPECT_EQ(PricedCounts::PageCounts(Prices(), book.layout, book.cover).size(), 19u) << "24 to 96 in steps of 4";
}

TEST_F(DemoPricedCountsTest, LabelsCopyCountsWithThePriceOfAllCopies)
{
    const struct
    {
        const char* layout;
        unsigned pages;
        std::vector<std::string> labels;
    } cases[] = {
        {"postkarte-a6", 2, {"10 Stück (EUR 9,90)", "25 Stück (EUR 19,90)", "50 Stück (EUR 34,90)"}},
        {"klappkarte-a6", 4, {"10 Stück (EUR 19,90)", "25 Stück (EUR 39,90)", "50 Stück (EUR 69,90)"}},
        // Folding cards are priced at four pages only.
        {"klappkarte-a6", 2, {}},
    };
    for (const auto& c : cases) {
        const Product card(c.layout, "keine");
        EXPECT_EQ(Labels(PricedCounts::CopyCounts(Prices(), card.layout, card.cover, c.pages)), c.labels)
            << c.layout << " at " << c.pages << " pages";
    }
}

// 35 priced page counts in the file's own disorder, among them counts
// without a price and the count 0: the 30 smallest priced ones are offered.
TEST(PricedCountsTest, OffersTheSmallestPricedCountsUpToTheLimit)
{
    std::string counts = R"(<PageCount count="0" price="100" weight="1" packing="0"/>
                            <PageCount count="3" price="-1" weight="1" packing="0"/>
                            <PageCount count="5" price="-250" weight="1" packing="0"/>)";
    for (int count = 40; count >= 6; --count)
        counts += "<PageCount count=\"" + std::to_string(count) + "\" price=\"" + std::to_string(count * 100) +
                  "\" weight=\"1\" packing=\"0\"/>";
    const auto prices = ReadPriceList(OneCoverPriceList("buch", "hard", counts));
    ASSERT_TRUE(prices);
    const Product book("buch", "hard");

    const std::vector<PricedCount> offered = PricedCounts::PageCounts(*prices, book.layout, book.cover, 30);
    ASSERT_EQ(offered.size(), 30u);
    EXPECT_EQ(offered.front().label, "6 Seiten (EUR 6,00)");
    EXPECT_EQ(offered.back().label, "35 Seiten (EUR 35,00)");
    EXPECT_EQ(PricedCounts::PageCounts(*prices, book.layout, book.cover).size(), 35u);
    EXPECT_TRUE(PricedCounts::PageCounts(*prices, book.layout, Product("buch", "soft").cover).empty())
        << "a cover the price list lacks";
}

// The copy count 0 stands for the table of any number of copies.
TEST(PricedCountsTest, LeavesOutTheCopyCountZeroAndUnpricedCopyCounts)
{
    const auto prices = ReadPriceList(OneCoverPriceList("karte", "keine", R"(
        <PageCount count="2" price="50" weight="1" packing="0"/>
        <CopyCount count="10"><PageCount count="2" price="990" weight="1" packing="0"/></CopyCount>
        <CopyCount count="20"><PageCount count="2" price="-1" weight="1" packing="0"/></CopyCount>)"));
    ASSERT_TRUE(prices);
    const Product card("karte", "keine");
    EXPECT_EQ(Labels(PricedCounts::CopyCounts(*prices, card.layout, card.cover, 2)),
              (std::vector<std::string>{"10 Stück (EUR 9,90)"}));
}

} // namespace
