// The book factory over the demo tenant's layouts, made as the application
// makes it: the root chosen by product and cover type, the pages, cover
// pages and spine a new product starts with, the layouts that can stand in
// for one another, and unknown names. The covers whose spines carry text
// (hard and layflat) need a display and are BookFactoryGuiTest's.
#include "DemoProducts.h"

#include "book/BookRoot.h"
#include "book/containers/Spine.h"
#include "book/roots/PostcardRoot.h"
#include "catalogue/LayoutVariant.h"
#include "catalogue/PageLayout.h"
#include "catalogue/PageLayoutMap.h"
#include "catalogue/SpineVariant.h"
#include "support/Md5sum.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

class BookFactoryTest : public DemoProductsTest
{
protected:
    std::set<std::string> Compatible(const char* name) const
    {
        std::set<std::string> names;
        const std::unique_ptr<StringSet> layouts = m_factory->GetCompatibleLayouts(name);
        for (const wxString& layout : *layouts)
            names.insert(layout.utf8_string());
        return names;
    }
};

}

TEST_F(BookFactoryTest, ChoosesTheRootAndAddsThePagesAProductStartsWith)
{
    const struct {
        const char* layout;
        const char* variant;
        const char* cover;
        unsigned pages;
        const char* root;
        unsigned coverPages;
        int spineWidth; // -1: no spine
        unsigned innerPages;
        unsigned productPages;
    } cases[] = {
        // The separate soft cover is bound like a hard one, with a spine;
        // 23 pages are rounded up to 24.
        {"quadrat-30", "", "soft", 23, "HardcoverRoot", 2, 40, 24, 24},
        // Printed with the block: the first two pages are the cover.
        {"A4-hoch", "Standard", "heft", 24, "SoftcoverRoot", 2, -1, 24, 24},
        {"wand-a3", "Grossschrift", "Spiralbindung", 12, "CalendarRoot", 1, -1, 12, 12},
        // A desk calendar has an upper and a lower page for each month.
        {"tisch-a5", "", "Spiralbindung", 12, "FacingCalendarRoot", 2, -1, 24, 24},
        // A folding card has its four pages and then the pages asked for;
        // folded across, its outside is the first and last page of the block.
        {"klappkarte-a6", "", "keine", 0, "SoftcoverRoot", 2, -1, 4, 4},
        {"klappkarte-a6", "", "keine", 1, "SoftcoverRoot", 2, -1, 6, 6},
        {"postkarte-a6", "", "keine", 0, "PostcardRoot", 2, -1, 0, 2},
        {"grusskarte-a6", "", "keine", 0, "PostcardRoot", 2, -1, 0, 2},
        {"flipchart-a5", "", "weiss", 0, "PostcardRoot", 2, -1, 0, 2},
        // A canvas has one side; the inner pages it cannot take are not kept.
        {"leinwand-30x20", "", "2cm", 0, "PostcardRoot", 1, -1, 0, 1},
        {"leinwand-60x40", "", "keine", 3, "PostcardRoot", 1, -1, 0, 1},
    };
    const wxString digest = Md5sum(SourcePath("data/demo/layout.xml").utf8_string());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.cover);
        HeldBook book = Make(c.layout, c.cover, c.pages, c.variant);
        ASSERT_TRUE(book);
        const BookRoot& root = book->GetRoot();
        EXPECT_EQ(root.GetClassInfo()->GetClassName(), wxString(c.root));
        EXPECT_EQ(root.GetPageLayout().GetName(), c.layout);
        EXPECT_EQ(root.GetCover().GetName(), c.cover);
        EXPECT_EQ(root.GetCoverPageCount(), c.coverPages);
        EXPECT_EQ(root.GetSpine() ? root.GetSpine()->GetSize().x : -1, c.spineWidth);
        EXPECT_EQ(root.GetPageCount(), c.innerPages);
        EXPECT_EQ(root.GetProductPageCount(), c.productPages);
        EXPECT_EQ(root.GetBarcodeCaption(), "Lorvanta Demo");
        EXPECT_EQ(book->GetTemplateHash(), digest);
        EXPECT_EQ(book->GetImageProxyFactory(), &m_pictures);
        EXPECT_EQ(book->GetRefCount(), 1);
    }
}

TEST_F(BookFactoryTest, GreetingCardsAloneHaveADesignableBack)
{
    for (const char* layout : {"grusskarte-a6", "postkarte-a6", "flipchart-a4", "leinwand-30x20"}) {
        const PageLayout* found = m_factory->FindLayout(layout);
        ASSERT_TRUE(found);
        HeldBook book(m_factory->CreateBookByName(layout, "", found->GetCovers().GetKey(0)));
        const auto* root = dynamic_cast<PostcardRoot*>(&book->GetRoot());
        ASSERT_TRUE(root) << layout;
        EXPECT_EQ(root->IsBackDesignable(), std::string(layout) == "grusskarte-a6") << layout;
    }
}

TEST_F(BookFactoryTest, UnknownVariantFallsBackToTheDefaultAndUnknownLayoutOrCoverMakesNoBook)
{
    HeldBook fallback(m_factory->CreateBook("wand-a3", "Riesenschrift", "Spiralbindung", 12));
    ASSERT_TRUE(fallback);
    ASSERT_TRUE(fallback->GetRoot().GetLayoutVariant());
    EXPECT_EQ(fallback->GetRoot().GetLayoutVariant()->GetName(), "Standard");

    HeldBook named(m_factory->CreateBookByName("wand-a3", "Grossschrift", "Spiralbindung"));
    ASSERT_TRUE(named);
    EXPECT_EQ(named->GetRoot().GetLayoutVariant()->GetName(), "Grossschrift");
    EXPECT_EQ(named->GetRoot().GetPageCount(), 0u);
    EXPECT_EQ(named->GetRoot().GetCoverPageCount(), 0u);

    EXPECT_EQ(m_factory->CreateBook("wand-a2", "", "Spiralbindung", 12), nullptr);
    EXPECT_EQ(m_factory->CreateBook("wand-a3", "", "hard", 12), nullptr);
    EXPECT_EQ(m_factory->CreateBookByName("", "", ""), nullptr);
    EXPECT_EQ(m_factory->CreateBookForLayout(nullptr, "", "hard"), nullptr);
}

TEST_F(BookFactoryTest, CompatibleLayoutsAreAsLargeOfTheSameTypeAndShape)
{
    // Larger in both directions and within 10 % of the aspect ratio; the
    // square postcard is smaller, the square book of another shape.
    EXPECT_EQ(Compatible("flipchart-a5"), (std::set<std::string>{"flipchart-a4", "flipchart-a5"}));
    EXPECT_EQ(Compatible("flipchart-a4"), (std::set<std::string>{"flipchart-a4"}));
    EXPECT_EQ(Compatible("leinwand-30x20"), (std::set<std::string>{"leinwand-30x20", "leinwand-60x40"}));
    EXPECT_EQ(Compatible("postkarte-a6"), (std::set<std::string>{"postkarte-a6"}));
    EXPECT_EQ(Compatible("A4-hoch"), (std::set<std::string>{"A4-hoch"}));
    EXPECT_EQ(Compatible("gibt-es-nicht"), std::set<std::string>());
}
