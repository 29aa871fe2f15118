// The whole-document checks and changes that look at pages and spreads:
// validation, the empty pages of single and joined spreads (with the rule
// for boxes reaching over from the other page) and the normaliser, on demo
// products from the book factory and on the test layout.
#include "DemoProducts.h"
#include "ProductFixture.h"
#include "TestPictures.h"

#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/elements/GraphicsElement.h"
#include "book/elements/ImageElement.h"
#include "book/roots/SoftcoverRoot.h"
#include "book/spreads/FacingCoverPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Clip-art that reports itself invalid.
class BrokenGraphics : public GraphicsElement
{
public:
    explicit BrokenGraphics(BookRoot& root) : GraphicsElement(root, 0, 0, 10, 10) {}
    bool IsValid() const override { return false; }
};

std::vector<int> EmptyPages(Book& book)
{
    std::unique_ptr<wxArrayInt> pages = book.FindEmptyPages();
    return pages ? std::vector<int>(pages->begin(), pages->end()) : std::vector<int>();
}

// A box on the page; none on a locked page.
ImageElement* Box(BookPage& page, int x, int y, int width = 200, int height = 100, int angle = 0)
{
    if (!page.IsEditable())
        return nullptr;
    auto* box = new ImageElement(page.GetRoot(), x, y, width, height);
    box->SetAngle(angle);
    page.AddElement(box);
    return box;
}

// Gives every editable page of the book, cover pages included, a box, and
// an empty spine a box too.
void FillAllPages(Book& book)
{
    BookRoot& root = book.GetRoot();
    for (unsigned i = 0; i < root.GetPageCount(); ++i)
        Box(*root.GetPage(i), 10, 10);
    for (unsigned i = 0; i < root.GetCoverPageCount(); ++i)
        Box(*root.GetCoverPage(i), 10, 10);
    if (Spine* spine = root.GetSpine(); spine && spine->GetElementCount() == 0)
        spine->AddElement(new ImageElement(root, 0, 0, 10, 10));
}

class BookPagesTest : public DemoProductsTest
{
protected:
    // A book of the test layout on a softcover root of that cover type,
    // with 2 cover pages and 4 inner pages.
    HeldBook MakeSoftcover(ProductFixture& product)
    {
        HeldBook book(new Book(product.MakeRoot<SoftcoverRoot>().release(), &m_pictures, wxString()));
        for (int i = 0; i < 6; ++i)
            book->GetRoot().AddPage(book->CreatePage());
        return book;
    }
};

}

TEST_F(BookPagesTest, ValidationStopsAtTheFirstInvalidNodeButAsksNoClipArt)
{
    HeldBook book = Make("quadrat-30", "soft", 4);
    EXPECT_FALSE(book->Validate()) << "empty pages";
    FillAllPages(*book);
    EXPECT_TRUE(book->Validate());
    book->GetRoot().GetPage(2)->AddElement(new BrokenGraphics(book->GetRoot()));
    EXPECT_TRUE(book->Validate());
    ImageElement* unreadable = Box(*book->GetRoot().GetPage(3), 0, 0);
    unreadable->GetImageHolder().SetProxy(Picture(wxSize(8, 8), false));
    EXPECT_FALSE(book->Validate());
}

TEST_F(BookPagesTest, SinglePagesAreEmptyByThemselvesAndTheCoverCountsAsZero)
{
    // A wall calendar: the front cover, then the months; joins no spreads.
    HeldBook wall = Make("wand-a3", "Spiralbindung", 12);
    for (unsigned i = 0; i < 12; ++i) {
        if (i != 2 && i != 11)
            Box(*wall->GetRoot().GetPage(i), 10, 10);
    }
    EXPECT_EQ(EmptyPages(*wall), (std::vector<int>{0, 3, 12}));
    // A desk calendar: the lower pages and the back are printed and locked.
    HeldBook desk = Make("tisch-a5", "Spiralbindung", 12);
    Box(*desk->GetRoot().GetCoverPage(0), 10, 10);
    for (unsigned i = 0; i < 24; i += 2) {
        if (i != 4)
            Box(*desk->GetRoot().GetPage(i), 10, 10);
    }
    EXPECT_EQ(EmptyPages(*desk), (std::vector<int>{5}));
    FillAllPages(*wall);
    EXPECT_TRUE(wall->FindEmptyPages() == nullptr);
}

TEST_F(BookPagesTest, JoinedSpreadsListEveryEmptyPageInVisitOrder)
{
    // [- | 1] [2 | 3] [4 | -], then the cover spread [back | front].
    HeldBook book = Make("quadrat-30", "soft", 4);
    EXPECT_EQ(EmptyPages(*book), (std::vector<int>{1, 2, 3, 4, 0, 0}));
    FillAllPages(*book);
    EXPECT_TRUE(book->FindEmptyPages() == nullptr);
}

TEST_F(BookPagesTest, BoxReachingOverMoreThanATenthFillsTheEmptyPage)
{
    // Pages of 3543 × 3543: a tenth is 354.
    const struct {
        const char* what;
        bool onRightPage;
        wxRect box;
        int angle;
        std::vector<int> empty;
    } cases[] = {
        {"20 % into the left page", true, wxRect(-708, 100, 1000, 500), 0, {}},
        {"5 % into the left page", true, wxRect(-177, 100, 1000, 500), 0, {2}},
        {"exactly a tenth", true, wxRect(-354, 100, 1000, 500), 0, {2}},
        {"one dot more", true, wxRect(-355, 100, 1000, 500), 0, {}},
        {"beyond the right page's tenth", false, wxRect(3000, 100, 1000, 500), 0, {}},
        {"within the right page's tenth", false, wxRect(2500, 100, 1000, 500), 0, {3}},
        // Turned upright the box ends at 3600, before 3543 + 354.
        {"turned a quarter", false, wxRect(3000, 100, 1000, 200), 90, {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeldBook book = Make("quadrat-30", "soft", 4);
        FillAllPages(*book);
        BookPage& left = *book->GetRoot().GetPage(1);
        BookPage& right = *book->GetRoot().GetPage(2);
        left.RemoveAllElements();
        right.RemoveAllElements();
        Box(c.onRightPage ? right : left, c.box.x, c.box.y, c.box.width, c.box.height, c.angle);
        EXPECT_EQ(EmptyPages(*book), c.empty);
    }
}

TEST_F(BookPagesTest, PagesAboveEachOtherAlsoCountReachingOverTheirHeight)
{
    // The test layout's pages of 2000 × 1500, the second below the first:
    // a tenth of the height is 150.
    const struct {
        const char* what;
        bool onLowerPage;
        wxRect box;
        std::vector<int> empty;
    } cases[] = {
        {"20 % up into the upper page", true, wxRect(100, -300, 400, 400), {}},
        {"5 % up into the upper page", true, wxRect(100, -75, 400, 400), {1}},
        {"20 % down into the lower page", false, wxRect(100, 1400, 400, 400), {}},
        {"5 % down into the lower page", false, wxRect(100, 1200, 400, 375), {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProductFixture product(CoverType::Vertical);
        HeldBook book = MakeSoftcover(product);
        FillAllPages(*book);
        // Pages 1 and 2 share the first inner spread.
        BookPage& upper = *book->GetRoot().GetPage(1);
        BookPage& lower = *book->GetRoot().GetPage(2);
        upper.RemoveAllElements();
        lower.RemoveAllElements();
        Box(c.onLowerPage ? lower : upper, c.box.x, c.box.y, c.box.width, c.box.height);
        EXPECT_EQ(EmptyPages(*book), c.empty);
    }
}

TEST_F(BookPagesTest, NormaliserMovesTheRightPagesBoxesOntoTheLeftPage)
{
    HeldBook book = Make("quadrat-30", "soft", 4);
    BookRoot& root = book->GetRoot();
    BookPage& left = *root.GetPage(1);
    BookPage& right = *root.GetPage(2);
    Element* stays = Box(left, 5, 6);
    Element* lower = Box(right, 100, 100);
    Element* upper = Box(right, -50, 200);
    FacingCoverPages& cover = *dynamic_cast<FacingCoverPages*>(root.GetCoverSpread());
    Element* onFront = Box(*cover.GetRightPage(), 10, 20);

    book->Normalize();
    EXPECT_EQ(right.GetElementCount(), 0u);
    ASSERT_EQ(left.GetElementCount(), 3u);
    EXPECT_EQ(left.GetElement(0), stays);
    EXPECT_EQ(left.GetElement(1), lower);
    EXPECT_EQ(left.GetElement(2), upper);
    EXPECT_EQ(stays->GetPosition(), wxPoint(5, 6));
    EXPECT_EQ(lower->GetPosition(), wxPoint(100 + 3543, 100));
    EXPECT_EQ(upper->GetPosition(), wxPoint(-50 + 3543, 200));
    EXPECT_EQ(lower->GetOwner(), &left);
    // On the cover the spine lies between back and front.
    EXPECT_EQ(cover.GetRightPage()->GetElementCount(), 0u);
    ASSERT_EQ(cover.GetLeftPage()->GetElementCount(), 1u);
    EXPECT_EQ(onFront->GetPosition(), wxPoint(10 + 3543 + 40, 20));

    // Normalised once, a book stays as it is.
    book->Normalize();
    EXPECT_EQ(left.GetElementCount(), 3u);
    EXPECT_EQ(upper->GetPosition(), wxPoint(-50 + 3543, 200));
}

TEST_F(BookPagesTest, NormaliserLeavesPagesAboveEachOtherAndUnjoinedSpreadsAlone)
{
    // A book bound at the top joins its spreads, but its pages lie above
    // each other.
    ProductFixture product(CoverType::Duplex);
    HeldBook duplex = MakeSoftcover(product);
    Element* onLower = Box(*duplex->GetRoot().GetPage(2), 30, 40);
    duplex->Normalize();
    EXPECT_EQ(duplex->GetRoot().GetPage(2)->GetElementCount(), 1u);
    EXPECT_EQ(onLower->GetPosition(), wxPoint(30, 40));

    // A desk calendar: the upper pages keep their boxes.
    HeldBook desk = Make("tisch-a5", "Spiralbindung", 12);
    Element* onUpper = Box(*desk->GetRoot().GetPage(2), 30, 40);
    desk->Normalize();
    EXPECT_EQ(desk->GetRoot().GetPage(2)->GetElementCount(), 1u);
    EXPECT_EQ(onUpper->GetPosition(), wxPoint(30, 40));

    // A wall calendar joins nothing.
    HeldBook wall = Make("wand-a3", "Spiralbindung", 12);
    Element* onSecond = Box(*wall->GetRoot().GetPage(1), 30, 40);
    wall->Normalize();
    EXPECT_EQ(wall->GetRoot().GetPage(1)->GetElementCount(), 1u);
    EXPECT_EQ(onSecond->GetPosition(), wxPoint(30, 40));
}
