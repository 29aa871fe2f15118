// The book factory's products whose spines carry text boxes (hard and
// layflat covers), and every demo product at its smallest page count priced
// with the demo price list. Text boxes need a display.
#include "DemoProducts.h"

#include "book/BookRoot.h"
#include "book/containers/Spine.h"
#include "book/elements/TextElement.h"
#include "catalogue/PageLayout.h"
#include "catalogue/PageLayoutMap.h"
#include "catalogue/PriceListFile.h"
#include "catalogue/PriceModel.h"
#include "catalogue/UserPrefsFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using BookFactoryGuiTest = DemoProductsTest;

TEST_F(BookFactoryGuiTest, BoundCoversGetTwoCoverPagesAndTheSpineForThePageCount)
{
    const struct {
        const char* layout;
        const char* cover;
        unsigned pages;
        const char* root;
        int spineWidth;
        // The page count the root ends up with: asking for 47 pages gives 48, and 23 gives 24.
        unsigned innerPages;
    } cases[] = {
        {"A4-hoch", "hard", 24, "HardcoverRoot", 59, 24},
        // From 48 pages on the wider spine of the cover.
        {"A4-hoch", "hard", 47, "HardcoverRoot", 94, 48},
        {"A4-hoch", "layflat", 23, "LayflatRoot", 71, 24},
        {"quadrat-30", "hard", 24, "HardcoverRoot", 59, 24},
    };
    for (const auto& c : cases) {
        // Names the row, for example "A4-hoch hard 24", in any failure, because every row runs the
        // same expectations.
        SCOPED_TRACE(std::string(c.layout) + " " + c.cover + " " + std::to_string(c.pages));
        HeldBook book = Make(c.layout, c.cover, c.pages);
        // A failed ASSERT returns from the whole test body, so the rows after it are skipped.
        ASSERT_TRUE(book);
        const BookRoot& root = book->GetRoot();
        EXPECT_EQ(root.GetClassInfo()->GetClassName(), wxString(c.root));
        EXPECT_EQ(root.GetCoverPageCount(), 2u);
        ASSERT_TRUE(root.GetSpine());
        EXPECT_EQ(root.GetSpine()->GetSize().x, c.spineWidth);
        // The element count is checked first so that GetElement(0) is never reached on an empty
        // spine.
        ASSERT_EQ(root.GetSpine()->GetElementCount(), 1u);
        EXPECT_TRUE(dynamic_cast<TextElement*>(root.GetSpine()->GetElement(0)));
        EXPECT_EQ(root.GetPageCount(), c.innerPages);
        EXPECT_EQ(root.GetProductPageCount(), c.innerPages);
    }
}

TEST_F(BookFactoryGuiTest, EveryDemoProductAtItsSmallestPageCountHasAPrice)
{
    // The preferences are read from a fresh temporary folder, so no file left from an earlier run
    // is loaded.
    TempDir folder;
    UserPrefsFile prefs(folder.Path("lorvanta.xml"));
    prefs.Load();
    PriceListFile prices(SourcePath("data/demo/prices/lorvanta-prices.xml"), &prefs);
    ASSERT_TRUE(prices.Load());
    const PriceModel& model = *prices.GetPriceModel();
    const PageLayoutMap& layouts = m_factory->GetLayouts();
    // Fixing the count at 12 makes a lost layout fail here instead of shrinking the loop
    // unnoticed.
    ASSERT_EQ(layouts.GetCount(), 12u);
    for (size_t i = 0; i < layouts.GetCount(); ++i) {
        const PageLayout& layout = *layouts.GetAt(i);
        for (const wxString& cover : layout.GetCovers().GetKeys()) {
            const std::string what = (layout.GetName() + "/" + cover).utf8_string();
            // An empty variant name is passed, and each cover is built at the layout's own minimum
            // page count.
            HeldBook book(m_factory->CreateBook(layout.GetName(), "", cover, layout.GetMinPages()));
            ASSERT_TRUE(book) << what;
            // The price model lists copy counts for the product, and an empty list ends the test,
            // since the first entry is read next.
            const wxArrayInt& copyCounts = model.CoverPricesFor(*book);
            ASSERT_FALSE(copyCounts.IsEmpty()) << what;
            // The first listed copy count is priced when it is above zero, for example 50 gives 50
            // copies, while 0 or a negative entry falls back to 1 copy.
            const unsigned copies = copyCounts[0] > 0 ? unsigned(copyCounts[0]) : 1;
            // The caller owns the returned price, and the unique_ptr frees it at the end of each
            // pass.
            std::unique_ptr<ItemPrice> price(model.ItemPriceFor(*book, copies, nullptr));
            ASSERT_TRUE(price) << what;
            EXPECT_GT(price->GetPrice().GetAmount(), 0)
                << what << " with " << book->GetRoot().GetProductPageCount() << " pages";
        }
    }
}
