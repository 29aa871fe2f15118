// Spreads: how they split their rectangle, the offsets views navigate by,
// which page or element a point finds, the visit order, and the fold line,
// empty-slot marks and cross-fold elements by pixel probes.
#include "ProductFixture.h"
#include "TestPictures.h"

#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/elements/ImageElement.h"
#include "book/nodes/BookNodeVisitor.h"
#include "book/nodes/PageKind.h"
#include "book/nodes/RenderMode.h"
#include "book/spreads/FacingCoverPages.h"
#include "book/spreads/FacingHorizontalPages.h"
#include "book/spreads/FacingVerticalPages.h"
#include "render/AGGContext.h"
#include "render/AGGTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The probes compare against these exactly; kWhite is also the background NewPage gives unless
// told otherwise.
const wxColour kWhite(255, 255, 255);
const wxColour kBlue(0, 0, 255);
const wxColour kRed(255, 0, 0);
const wxColour kYellow(255, 255, 0);

// Logs one string per begin event it overrides, so a test compares the whole visit order as one
// vector; page and spine ends leave no entry, and a page's entry carries its kind number.
class RecordingVisitor : public BookNodeVisitor
{
public:
    void BeginSpread(FacingPages&) override { log.push_back("spread"); }
    void EndSpread(FacingPages&) override { log.push_back("/spread"); }
    void BeginCoverSpread(FacingCoverPages&) override { log.push_back("cover"); }
    void EndCoverSpread(FacingCoverPages&) override { log.push_back("/cover"); }
    void BeginPage(BookPage& page) override { log.push_back("page " + std::to_string(page.GetPageKind())); }
    void BeginSpine(Spine&) override { log.push_back("spine"); }
    void VisitBackground(ImageElement&) override { log.push_back("background"); }

    std::vector<std::string> log;
};

// Each test starts from a fresh product and a hardcover root without pages; product is declared
// before root, so it is built first and MakeRoot can use its layout and cover.
class SpreadsTest : public testing::Test
{
protected:
    SpreadsTest() : root(product.MakeRoot()) {}

    // The page belongs to no spread until a test puts it in a slot; the tests delete what a slot
    // hands back.
    BookPage* NewPage(int kind, const wxColour& background = kWhite)
    {
        auto* page = new BookPage(*root);
        page->SetPageKind(kind);
        page->SetBackgroundColour(background);
        return page;
    }

    // The area fills the whole canvas; the canvas starts grey (90, 90, 90), so a probe tells a
    // pixel the area never painted from one painted white.
    static wxImage Draw(PrintableArea& area, const wxSize& size, int mode)
    {
        wxImage picture = Canvas(size.x, size.y, wxColour(90, 90, 90));
        AGGContext context(&picture, wxRect(size));
        area.SetBounds(wxRect(size));
        area.Render(context, mode);
        return picture;
    }

    ProductFixture product;
    std::unique_ptr<HardcoverRoot> root;
};

}

TEST_F(SpreadsTest, TwoPageSpreadsSplitAlongTheirAxis)
{
    FacingHorizontalPages across(*root);
    across.SetLeftPage(NewPage(kLeftPage));
    across.SetRightPage(NewPage(kRightPage));
    EXPECT_EQ(across.GetSize(), wxSize(4000, 1500));
    // The layout's outer size from the fixture, 60 wider and taller than the two pages together.
    EXPECT_EQ(across.GetBackgroundElement().GetSize(), wxSize(4060, 1560));
    // 401 pixels wide: the last column belongs to neither page.
    across.SetBounds(wxRect(0, 0, 401, 151));
    // Each page gets 200 columns, and 200 × 1500 / 2000 = 150 rows, so the 151st row is dropped
    // while the width stays 401.
    EXPECT_EQ(across.GetBounds(), wxRect(0, 0, 401, 150));
    EXPECT_EQ(across.GetLeftPage()->GetBounds(), wxRect(0, 0, 200, 150));
    EXPECT_EQ(across.GetRightPage()->GetBounds(), wxRect(200, 0, 200, 150));
    EXPECT_EQ(across.GetLeftPage()->GetOwnerSpread(), &across);

    FacingVerticalPages stacked(*root);
    stacked.SetLeftPage(NewPage(kLeftPage));
    stacked.SetRightPage(NewPage(kRightPage));
    EXPECT_EQ(stacked.GetSize(), wxSize(2000, 3000));
    // Stacked, the second page lies one page height below the first.
    EXPECT_EQ(stacked.GetPageOffset(), wxPoint(0, 1500));
    stacked.SetBounds(wxRect(10, 0, 200, 301));
    EXPECT_EQ(stacked.GetLeftPage()->GetBounds(), wxRect(10, 0, 200, 150));
    EXPECT_EQ(stacked.GetRightPage()->GetBounds(), wxRect(10, 150, 200, 150));
    // An inner spread takes the layout's margin 30 and snap 20 on every side; the cover spread
    // below takes the cover's 40.
    EXPECT_EQ(stacked.GetRangeFlags(), PageRange::Content);
    EXPECT_EQ(stacked.GetMargins(), (Quadruple{30, 30, 30, 30}));
    EXPECT_EQ(stacked.GetSnapMargins(), (Quadruple{20, 20, 20, 20}));
}

TEST_F(SpreadsTest, OffsetsAndVisibleSizeFollowTheFilledSlots)
{
    FacingHorizontalPages spread(*root);
    EXPECT_FALSE(spread.IsValid());
    EXPECT_EQ(spread.GetVisibleSize(), wxSize(0, 0));
    EXPECT_EQ(spread.GetFirstPage(), nullptr);
    // The first spread of a hardcover book: only a right page.
    BookPage* right = NewPage(kFirstPage);
    // Setting a slot answers the page it held before, null here.
    EXPECT_EQ(spread.SetRightPage(right), nullptr);
    EXPECT_TRUE(spread.IsValid());
    EXPECT_EQ(spread.GetPageCount(), 1);
    EXPECT_EQ(spread.GetFirstPage(), right);
    // With only the right slot filled, the first page sits at the right page's place, 2000 across,
    // and the absent second page reports the origin.
    EXPECT_EQ(spread.GetFirstPageOffset(), wxPoint(2000, 0));
    EXPECT_EQ(spread.GetSecondPageOffset(), wxPoint(0, 0));
    EXPECT_EQ(spread.GetVisibleSize(), wxSize(2000, 1500));
    BookPage* left = NewPage(kLeftPage);
    spread.SetLeftPage(left);
    // Filling the left slot makes it the first page and swaps the offsets.
    EXPECT_EQ(spread.GetFirstPage(), left);
    EXPECT_EQ(spread.GetFirstPageOffset(), wxPoint(0, 0));
    EXPECT_EQ(spread.GetSecondPageOffset(), wxPoint(2000, 0));
    EXPECT_EQ(spread.GetVisibleSize(), wxSize(4000, 1500));
    // Emptying a slot hands the page back.
    std::unique_ptr<BookPage> taken(spread.SetLeftPage(nullptr));
    // The spread gives up ownership, so the unique_ptr deletes the page at the end of the test.
    EXPECT_EQ(taken.get(), left);
    EXPECT_EQ(left->GetOwnerSpread(), nullptr);
    EXPECT_EQ(spread.GetPageCount(), 1);
    spread.SetContentVisible(false);
    EXPECT_FALSE(right->IsContentVisible());
    spread.SetBackgroundVisible(false);
    EXPECT_FALSE(right->IsBackgroundVisible());
}

TEST_F(SpreadsTest, ElementsOfTheSecondPageWinAndThePagesComeLast)
{
    FacingHorizontalPages spread(*root);
    BookPage* left = NewPage(kLeftPage);
    BookPage* right = NewPage(kRightPage);
    spread.SetLeftPage(left);
    spread.SetRightPage(right);
    // The left page's box reaches over the fold: 1800 to 2400.
    auto* reaching = new ImageElement(*root, 1800, 100, 600, 200);
    left->AddElement(reaching);
    auto* onRight = new ImageElement(*root, 300, 100, 200, 200);
    right->AddElement(onRight);
    // At 400 pixels for 4000 units the scale is 0.1: the reaching box covers x 180 to 240, y 10 to
    // 30; the right page's box, at 300 on a page starting at 2000, covers x 230 to 250.
    spread.SetBounds(wxRect(0, 0, 400, 150));
    // PageAtPoint goes by the pages' rectangles alone, so at x 210 it names the right page while
    // HitTest finds the left page's box.
    const struct {
        wxPoint point;
        VisibleBookNode* hit;
        ElementContainer* page;
    } cases[] = {
        {{190, 20}, reaching, left},   // on the box, on the left page
        {{210, 20}, reaching, right},  // on the box, in the right page's rectangle
        {{235, 20}, onRight, right},   // both boxes there: the right page's wins
        {{260, 20}, right, right},
        {{100, 100}, left, left},
        {{405, 20}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spread.HitTest(c.point), c.hit) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(spread.PageAtPoint(c.point), c.page) << c.point.x << ", " << c.point.y;
    }
}

TEST_F(SpreadsTest, TheCoverSpreadPutsTheSpineBetweenBackAndFront)
{
    FacingCoverPages cover(*root);
    BookPage* back = NewPage(kBackCover);
    BookPage* front = NewPage(kFrontCover);
    cover.SetLeftPage(back);
    cover.SetRightPage(front);
    // Variant 2 is the fixture's picture-only spine of width 100, so the spread is 2100 + 100 +
    // 2100 = 4300 wide and the front begins at 2200.
    auto* spine = new Spine(*root, product.cover->GetSpineVariants()[2].get());
    EXPECT_EQ(cover.SetSpine(spine), nullptr);
    EXPECT_EQ(cover.GetSpineSize(), 100);
    EXPECT_EQ(cover.GetSize(), wxSize(4300, 1600));
    EXPECT_EQ(cover.GetPageOffset(), wxPoint(2200, 0));
    EXPECT_EQ(cover.GetRangeFlags(), PageRange::Cover);
    EXPECT_EQ(cover.GetMargins(), (Quadruple{40, 40, 40, 40}));
    EXPECT_EQ(cover.GetBackgroundElement().GetSize(), wxSize(4380, 1680));
    cover.SetBounds(wxRect(0, 0, 430, 160));
    // At scale 0.1: back 0 to 210, spine 210 to 220, front 220 to 430.
    EXPECT_EQ(back->GetBounds(), wxRect(0, 0, 210, 160));
    EXPECT_EQ(spine->GetBounds().x, 210);
    EXPECT_EQ(front->GetBounds(), wxRect(220, 0, 210, 160));
    // The spine is laid out one pixel wider: at x 220 the front wins.
    EXPECT_EQ(cover.PageAtPoint(wxPoint(220, 50)), front);
    EXPECT_EQ(cover.PageAtPoint(wxPoint(215, 50)), spine);
    EXPECT_EQ(cover.PageAtPoint(wxPoint(5, 50)), back);
    // In back-page units 2050 to 2450, past the back's edge at 2100: pixels 205 to 245 over the
    // spine into the front, rows 0 to 40.
    auto* onBack = new ImageElement(*root, 2050, 0, 400, 400);
    back->AddElement(onBack);
    cover.SetBounds(wxRect(0, 0, 430, 160));
    // Over the spine and the front the back's box still wins; below it, at row 100, the front is
    // found.
    EXPECT_EQ(cover.HitTest(wxPoint(215, 20)), onBack);
    EXPECT_EQ(cover.HitTest(wxPoint(222, 20)), onBack);
    EXPECT_EQ(cover.HitTest(wxPoint(222, 100)), front);

    RecordingVisitor visitor;
    // Back before front, spine last, each followed by its background.
    cover.Accept(visitor);
    EXPECT_EQ(visitor.log, (std::vector<std::string>{"cover", "page 5", "background", "page 6", "background", "spine",
                                                     "background", "/cover"}));
    cover.SetCommonBackground(true);
    RecordingVisitor common;
    cover.Accept(common);
    // The common background adds one visit, just before the end entry.
    EXPECT_EQ(common.log.size(), visitor.log.size() + 1);
    EXPECT_EQ(common.log[common.log.size() - 2], "background");
    std::unique_ptr<Spine> old(cover.SetSpine(nullptr));
    EXPECT_EQ(old.get(), spine);
    EXPECT_EQ(cover.GetSpineSize(), 0);
}

TEST_F(SpreadsTest, AFoldLineSeparatesTwoPagesAndAMarkStandsForAMissingOne)
{
    FacingHorizontalPages spread(*root);
    spread.SetLeftPage(NewPage(kLeftPage, kRed));
    spread.SetRightPage(NewPage(kRightPage, kYellow));
    // The background phase alone: the pages' outlines come later and cover the fold.
    wxImage both = Canvas(400, 150);
    {
        AGGContext context(&both, wxRect(0, 0, 400, 150));
        spread.SetBounds(wxRect(0, 0, 400, 150));
        spread.RenderBackground(context, spread.GetBounds(), kRenderEditing);
    }
    EXPECT_EQ(PixelAt(both, 100, 75), kRed);
    EXPECT_EQ(PixelAt(both, 300, 75), kYellow);
    // The white fold at x = 200, straddling columns 199 and 200.
    EXPECT_GT(PixelAt(both, 200, 75).Blue(), 100);
    EXPECT_GT(PixelAt(both, 199, 75).Blue(), 100);
    // Picture mode draws no fold: both columns keep the pages' colours.
    const wxImage printed = Draw(spread, wxSize(400, 150), kRenderPicture);
    EXPECT_EQ(PixelAt(printed, 200, 75), kYellow);
    EXPECT_EQ(PixelAt(printed, 199, 75), kRed);

    // Without the right page its half shows the mark: white, grey diagonals.
    delete spread.SetRightPage(nullptr);
    const wxImage half = Draw(spread, wxSize(400, 150), kRenderEditing);
    EXPECT_EQ(PixelAt(half, 260, 40), kWhite);
    // Equal red and blue below 200 mark a grey diagonal at the half's centre.
    const wxColour centre = PixelAt(half, 300, 75);
    EXPECT_LT(centre.Red(), 200);
    EXPECT_EQ(centre.Red(), centre.Blue());
    // In picture mode the missing half is not painted, so the grey canvas shows.
    EXPECT_EQ(PixelAt(Draw(spread, wxSize(400, 150), kRenderPicture), 300, 75), wxColour(90, 90, 90));
}

TEST_F(SpreadsTest, AnElementCrossesTheFoldOnlyWhenBothPagesArePresent)
{
    FacingHorizontalPages spread(*root);
    BookPage* left = NewPage(kLeftPage);
    spread.SetLeftPage(left);
    spread.SetRightPage(NewPage(kRightPage));
    // At scale 0.1 the box covers x 180 to 240 and y 50 to 100; the probes at row 75 lie inside
    // it.
    auto* box = new ImageElement(*root, 1800, 500, 600, 500);
    box->GetImageHolder().SetProxy(Picture(wxSize(600, 500), true, kBlue));
    left->AddElement(box);
    EXPECT_EQ(PixelAt(Draw(spread, wxSize(400, 150), kRenderPreview), 220, 75), kBlue);
    delete spread.SetRightPage(nullptr);
    const wxImage cut = Draw(spread, wxSize(400, 150), kRenderPreview);
    EXPECT_EQ(PixelAt(cut, 190, 75), kBlue);
    // Without the right page the box is cut at the fold: blue at 190, not at 220.
    EXPECT_NE(PixelAt(cut, 220, 75), kBlue);
}

TEST_F(SpreadsTest, TheCoverSpreadMarksAMissingBackOverTheWholeSpread)
{
    FacingCoverPages cover(*root);
    BookPage* front = NewPage(kFrontCover, kYellow);
    front->SetEditable(false);
    cover.SetRightPage(front);
    auto* spine = new Spine(*root, product.cover->GetSpineVariants()[2].get());
    cover.SetSpine(spine);
    const wxImage picture = Draw(cover, wxSize(430, 160), kRenderThumbnail);
    // The front shows its yellow and the spine white.
    EXPECT_EQ(PixelAt(picture, 300, 40), kYellow);
    EXPECT_EQ(PixelAt(picture, 215, 40), kWhite);
    // The mark's diagonal through the back's part.
    const wxColour diagonal = PixelAt(picture, 40, 15);
    EXPECT_LT(diagonal.Red(), 230);
    // Off the diagonal the mark's field is white.
    EXPECT_EQ(PixelAt(picture, 40, 100), kWhite);
    // Drawing the background switches the parts' own drawing back on.
    cover.SetCommonBackground(true);
    Draw(cover, wxSize(430, 160), kRenderThumbnail);
    EXPECT_TRUE(front->IsContentVisible());
    EXPECT_TRUE(front->IsBackgroundVisible());
    EXPECT_TRUE(spine->IsBackgroundVisible());
}
