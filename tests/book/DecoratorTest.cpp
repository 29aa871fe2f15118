// Decorator chains: push order, targets, forwarded geometry, ownership, and
// what a decorator without a decorated area answers.
#include "ProductFixture.h"

#include "book/containers/BookPage.h"
#include "book/decorators/DecoratorStack.h"
#include "book/decorators/SimpleDecorator.h"
#include "book/elements/ImageElement.h"
#include "book/nodes/BookNodeVisitor.h"
#include "book/nodes/PageKind.h"
#include "book/roots/LayflatRoot.h"
#include "render/AGGContext.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A plain decorator that notes its deletion.
class CountedDecorator : public SimpleDecorator
{
public:
    // Records its own address in the shared list when destroyed, so the test can check which
    // decorators were deleted and in what order.
    CountedDecorator(BookRoot& root, std::vector<const void*>* deleted) : SimpleDecorator(root), m_deleted(deleted) {}
    ~CountedDecorator() override { m_deleted->push_back(this); }

private:
    std::vector<const void*>* m_deleted;
};

// Visitor that notes each background element it is offered and counts every page it enters.
class BackgroundCounter : public BookNodeVisitor
{
public:
    void VisitBackground(ImageElement& background) override { visited.push_back(&background); }
    void BeginPage(BookPage&) override { ++pages; }

    std::vector<const ImageElement*> visited;
    int pages = 0;
};

// Members are built in declaration order: the product must exist before MakeRoot is called, and
// the root before the page built from it.
class DecoratorTest : public testing::Test
{
protected:
    // A layflat book: margins on the outer sides only.
    DecoratorTest() : root(product.MakeRoot<LayflatRoot>()), page(*root) { page.SetPageKind(kLeftPage); }

    ProductFixture product;
    std::unique_ptr<LayflatRoot> root;
    BookPage page;
    std::vector<const void*> deleted;
};

}

TEST_F(DecoratorTest, PushedDecoratorsChainInOrderDownToTheTarget)
{
    {
        // A stack with a target but no decorators has no outermost decorator.
        DecoratorStack empty;
        empty.SetTarget(&page);
        EXPECT_EQ(empty.GetOutermost(), nullptr);
    }
    std::vector<const void*> made;
    {
        DecoratorStack stack;
        auto* a = new CountedDecorator(*root, &deleted);
        auto* b = new CountedDecorator(*root, &deleted);
        auto* c = new CountedDecorator(*root, &deleted);
        // The first push becomes the outermost; each later push goes below the earlier ones and
        // directly above the target, giving a → b → c → page.
        stack.Push(a);
        stack.SetTarget(&page);
        stack.Push(b);
        EXPECT_EQ(b->GetDecorated(), &page);
        stack.Push(c);
        EXPECT_EQ(stack.GetOutermost(), a);
        EXPECT_EQ(a->GetDecorated(), b);
        EXPECT_EQ(b->GetDecorated(), c);
        EXPECT_EQ(c->GetDecorated(), &page);
        // Clearing the target leaves the innermost decorator with nothing to decorate.
        stack.SetTarget(nullptr);
        EXPECT_EQ(c->GetDecorated(), nullptr);
        stack.SetTarget(&page);
        made = {a, b, c};

        // Bounds flow inwards; every plain decorator takes the unit's geometry.
        a->SetBounds(wxRect(0, 0, 400, 600));
        // The 2000×1500 page scaled to the 400-wide area is 300 high, centred in 600: (600 − 300)
        // / 2 = 150.
        EXPECT_EQ(page.GetBounds(), wxRect(0, 150, 400, 300));
        for (SimpleDecorator* d : {a, b, c}) {
            EXPECT_EQ(d->GetBounds(), page.GetBounds());
            EXPECT_DOUBLE_EQ(d->GetScale(), page.GetScale());
        }
        EXPECT_EQ(a->GetSize(), page.GetSize());
        EXPECT_EQ(a->GetMargins(), page.GetMargins());
        // The range flags follow the page kind set in the fixture.
        EXPECT_EQ(a->GetRangeFlags(), PageRange::Left);
        EXPECT_EQ(a->GetFirstPage(), &page);

        // A decorator's flags are its own.
        a->SetContentVisible(false);
        EXPECT_TRUE(page.IsContentVisible());

        // Visiting a decorator visits only its own background element.
        BackgroundCounter visitor;
        a->Accept(visitor);
        EXPECT_EQ(visitor.visited, (std::vector<const ImageElement*>{&a->GetBackgroundElement()}));
        EXPECT_EQ(visitor.pages, 0);
    }
    // Destroying the stack deletes the three decorators in push order.
    EXPECT_EQ(deleted, made);
    // The unit survives its stack.
    EXPECT_EQ(page.GetPageKind(), kLeftPage);
}

TEST_F(DecoratorTest, ADecoratorWithoutAnAreaAnswersEmptyValues)
{
    // Without a decorated area, every size, margin and offset reads as zero or empty.
    SimpleDecorator decorator(*root);
    EXPECT_EQ(decorator.GetSize(), wxSize(0, 0));
    EXPECT_EQ(decorator.GetMargins(), Quadruple());
    EXPECT_EQ(decorator.GetSnapMargins(), Quadruple());
    EXPECT_EQ(decorator.GetOuterSize(), wxSize(0, 0));
    EXPECT_EQ(decorator.GetFirstPage(), nullptr);
    EXPECT_EQ(decorator.GetFirstPageOffset(), wxPoint(0, 0));
    EXPECT_EQ(decorator.GetVisibleSize(), wxSize(0, 0));
    EXPECT_EQ(decorator.GetRangeFlags(), 0);
    EXPECT_FALSE(decorator.IsValid());
    decorator.SetBounds(wxRect(1, 2, 3, 4));
    // Bounds are not stored while nothing is decorated.
    EXPECT_EQ(decorator.GetBounds(), wxRect());
    wxImage picture(4, 4);
    AGGContext context(&picture, wxRect(0, 0, 4, 4));
    EXPECT_FALSE(decorator.RenderContent(context, wxRect(), 1));
    EXPECT_FALSE(decorator.RenderOverlay(context, wxRect(), 1));
    EXPECT_FALSE(decorator.RenderBackground(context, wxRect(), 1));
    EXPECT_FALSE(decorator.RenderBackgroundClipped(context, wxRect(), 1));
    // Rendering with nothing to decorate returns without drawing.
    decorator.Render(context, 1);
    decorator.SetDecorated(&page);
    EXPECT_EQ(decorator.GetSize(), wxSize(2000, 1500));
    // The layflat page has no margin on its inner side, hence the single 0.
    EXPECT_EQ(decorator.GetMargins(), (Quadruple{30, 30, 0, 30}));
    EXPECT_EQ(decorator.GetSnapMargins(), (Quadruple{20, 20, 0, 20}));
    // The decorator's validity follows the page's, which becomes valid once the page has a
    // background colour.
    EXPECT_FALSE(decorator.IsValid());
    page.SetBackgroundColour(wxColour(10, 10, 10));
    EXPECT_TRUE(decorator.IsValid());
}
