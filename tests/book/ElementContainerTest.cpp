// Element lists of pages and the spine: z order, locking, frames, hit tests,
// validity and the visit order.
#include "ProductFixture.h"
#include "TestPictures.h"

#include "book/containers/BookPage.h"
#include "book/elements/GraphicsElement.h"
#include "book/elements/ImageElement.h"
#include "book/nodes/BookNodeVisitor.h"
#include "book/nodes/PageKind.h"
#include "catalogue/ContentLayout.h"
#include "catalogue/FrameSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Clip-art that counts its deletions.
class CountedGraphics : public GraphicsElement
{
public:
    // The counter is not owned and must outlive the element, because the destructor writes through
    // it. The frames test relies on ApplyFrames deleting both boxes while the counter is still in
    // scope.
    CountedGraphics(BookRoot& root, int* deleted) : GraphicsElement(root, 0, 0, 10, 10), m_deleted(deleted) {}
    ~CountedGraphics() override { ++*m_deleted; }

private:
    int* m_deleted;
};

// Writes the visit as a list of names.
class RecordingVisitor : public BookNodeVisitor
{
public:
    // Each hook appends one name, so log holds the visit order, with page and /page bracketing
    // everything met on the page.
    void BeginPage(BookPage&) override { log.push_back("page"); }
    void EndPage(BookPage&) override { log.push_back("/page"); }
    void VisitBackground(ImageElement&) override { log.push_back("background"); }
    void VisitImage(ImageElement&) override { log.push_back("image"); }
    void VisitGraphics(GraphicsElement&) override { log.push_back("graphics"); }

    std::vector<std::string> log;
};

class ElementContainerTest : public testing::Test
{
protected:
    // Members are built in declaration order, so product makes the root before the page is built
    // on it. The page is also destroyed before the root. A right page makes ApplyContentLayout
    // pick the ContentRight frame set.
    ElementContainerTest() : root(product.MakeRoot()), page(*root) { page.SetPageKind(kRightPage); }

    // Each added box lands on top, so three calls give indices 0, 1 and 2.
    ImageElement* AddImage(int x = 0, int y = 0, int w = 100, int h = 100)
    {
        auto* element = new ImageElement(*root, x, y, w, h);
        page.AddElement(element);
        return element;
    }

    ProductFixture product;
    std::unique_ptr<HardcoverRoot> root;
    BookPage page;
};

}

TEST_F(ElementContainerTest, MovingAnElementPutsItBeforeTheIndexOrOnTop)
{
    ImageElement* a = AddImage();
    ImageElement* b = AddImage();
    ImageElement* c = AddImage();
    EXPECT_EQ(a->GetOwner(), &page);
    const struct {
        int index;
        int landed;
    } cases[] = {{-1, 2}, {3, 2}, {17, 2}, {0, 0}, {1, 1}};
    for (const auto& m : cases) {
        EXPECT_EQ(page.MoveElement(b, m.index), m.landed) << m.index;
        EXPECT_EQ(page.IndexOf(b), m.landed);
        EXPECT_EQ(page.GetElementCount(), 3u);
        EXPECT_EQ(b->GetOwner(), &page);
    }
    // This box is never added to the page, so moving it and looking it up both give -1.
    ImageElement stranger(*root, 0, 0, 1, 1);
    EXPECT_EQ(page.MoveElement(&stranger, 0), -1);
    EXPECT_EQ(page.IndexOf(&stranger), -1);

    // Removing the box clears its owner and hands it back to the test, which deletes it; removing
    // it a second time gives false.
    EXPECT_TRUE(page.RemoveElement(c));
    EXPECT_EQ(c->GetOwner(), nullptr);
    EXPECT_FALSE(page.RemoveElement(c));
    delete c;
    ElementList taken = page.RemoveAllElements();
    EXPECT_EQ(taken.GetCount(), 2u);
    EXPECT_EQ(page.GetElementCount(), 0u);
    EXPECT_EQ(taken.At(0)->GetOwner(), nullptr);
}

TEST_F(ElementContainerTest, ALockedPageRefusesEveryChange)
{
    ImageElement* a = AddImage();
    // Once the page is locked, AddElement is ignored, so b is never owned by the page and the test
    // deletes it.
    page.SetEditable(false);
    auto* b = new ImageElement(*root, 0, 0, 5, 5);
    page.AddElement(b);
    EXPECT_EQ(page.GetElementCount(), 1u);
    delete b;
    EXPECT_FALSE(page.RemoveElement(a));
    EXPECT_EQ(page.MoveElement(a, 0), -1);
    EXPECT_TRUE(page.RemoveAllElements().IsEmpty());
    // Even an empty frame set is refused on a locked page, and the element count stays at 1.
    FrameSet frames(PageRange::All);
    EXPECT_FALSE(page.ApplyFrames(frames));
    EXPECT_EQ(page.GetElementCount(), 1u);
    EXPECT_FALSE(page.SetBackgroundColour(wxColour(1, 2, 3)));
    HeldPicture picture(Picture(wxSize(4, 4)));
    EXPECT_FALSE(page.SetBackgroundImage(picture.get()));
    EXPECT_EQ(page.GetBackgroundElement().GetImageHolder().GetProxy(), nullptr);
    EXPECT_EQ(page.GetBackgroundColour(), wxColour(255, 255, 255));
    // A locked page counts as valid even when blank.
    BookPage blank(*root);
    // An unlocked page with no elements and a white background is not valid.
    EXPECT_FALSE(blank.IsValid());
    blank.SetEditable(false);
    EXPECT_TRUE(blank.IsValid());
    page.SetEditable(true);
    // An invalid colour and a null picture are refused even when the page is editable.
    EXPECT_FALSE(page.SetBackgroundColour(wxColour()));
    EXPECT_FALSE(page.SetBackgroundImage(nullptr));
    EXPECT_TRUE(page.SetBackgroundImage(picture.get()));
    // The background holds a proxy of its own, not the picture passed in.
    EXPECT_NE(page.GetBackgroundElement().GetImageHolder().GetProxy(), picture.get());
}

TEST_F(ElementContainerTest, FramesReceivePictureBoxesInOrderAndClipArtIsDeleted)
{
    // Applying the frames below moves this photo, with its picture and 30-degree angle, into the
    // first frame. Both clip-art boxes are deleted, and the remaining frames become empty picture
    // boxes.
    ImageElement* photo = AddImage(5, 5, 50, 50);
    photo->GetImageHolder().SetProxy(Picture(wxSize(400, 400)));
    photo->SetAngle(30);
    int deleted = 0;
    page.AddElement(new CountedGraphics(*root, &deleted));
    page.AddElement(new CountedGraphics(*root, &deleted));
    FrameSet frames(PageRange::All);
    frames.AddFrame(new Frame(FrameType::Image, wxPoint(10, 20), wxSize(300, 200), 0));
    frames.AddFrame(new Frame(FrameType::Image, wxPoint(400, 20), wxSize(300, 200), 0));
    frames.AddFrame(new Frame(FrameType::Image, wxPoint(800, 20), wxSize(300, 200), 15));
    EXPECT_TRUE(page.ApplyFrames(frames));
    EXPECT_EQ(deleted, 2);
    ASSERT_EQ(page.GetElementCount(), 3u);
    auto* first = dynamic_cast<ImageElement*>(page.GetElement(0));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsEmpty());
    EXPECT_EQ(first->GetRect(), wxRect(10, 20, 300, 200));
    // A clone keeps the source's angle whatever the frame's angle.
    EXPECT_EQ(first->GetAngle(), 30);
    for (size_t i = 1; i < 3; ++i) {
        auto* box = dynamic_cast<ImageElement*>(page.GetElement(i));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->IsEmpty());
        EXPECT_EQ(box->GetOwner(), &page);
    }
    // An empty box made from a frame takes that frame's angle.
    EXPECT_EQ(page.GetElement(2)->GetAngle(), 15);
}

TEST_F(ElementContainerTest, ContentLayoutsApplyTheirFrameSetForThePageRange)
{
    // The page uses the frame set whose range matches its kind: a right page gets one frame, a
    // left page two, and a front cover matches neither.
    ContentLayout layout("zwei");
    auto* right = new FrameSet(PageRange::ContentRight);
    right->AddFrame(new Frame(FrameType::Image, wxPoint(0, 0), wxSize(10, 10), 0));
    layout.AddFrameSet(right);
    auto* left = new FrameSet(PageRange::ContentLeft);
    left->AddFrame(new Frame(FrameType::Image, wxPoint(0, 0), wxSize(10, 10), 0));
    left->AddFrame(new Frame(FrameType::Image, wxPoint(20, 0), wxSize(10, 10), 0));
    layout.AddFrameSet(left);
    // A null layout is refused.
    EXPECT_FALSE(page.ApplyContentLayout(nullptr));
    EXPECT_TRUE(page.ApplyContentLayout(&layout));
    EXPECT_EQ(page.GetElementCount(), 1u);
    page.SetPageKind(kLeftPage);
    EXPECT_TRUE(page.ApplyContentLayout(&layout));
    EXPECT_EQ(page.GetElementCount(), 2u);
    page.SetPageKind(kFrontCover);
    EXPECT_FALSE(page.ApplyContentLayout(&layout));
    EXPECT_EQ(page.GetElementCount(), 2u);
}

TEST_F(ElementContainerTest, TheTopmostElementWinsAHitTest)
{
    // In device terms, bottom covers (10, 20) to (110, 120) and top covers (60, 70) to (160, 170).
    // Where they overlap, the later-added top box wins. (200, 160) lies inside the page but
    // outside both boxes, and (5, 5) lies outside the page.
    ImageElement* bottom = AddImage(0, 0, 1000, 1000);
    ImageElement* top = AddImage(500, 500, 1000, 1000);
    // 2000 × 1500 layout units into 200 × 150 device pixels: scale 0.1.
    page.SetBounds(wxRect(10, 20, 200, 150));
    EXPECT_DOUBLE_EQ(page.GetScale(), 0.1);
    EXPECT_EQ(top->GetBounds(), wxRect(60, 70, 100, 100));
    EXPECT_EQ(page.HitTest(wxPoint(80, 80)), top);
    EXPECT_EQ(page.HitTest(wxPoint(30, 30)), bottom);
    EXPECT_EQ(page.HitTest(wxPoint(200, 160)), &page);
    EXPECT_EQ(page.HitTest(wxPoint(5, 5)), nullptr);
    // Turned by 90 degrees about its centre (110, 80), a 100 × 20 box
    // covers 20 × 100 pixels.
    top->SetSize(wxSize(1000, 200));
    // Turned upright, the box spans x 100 to 120 and y 30 to 130, so (70, 80) misses it and falls
    // through to bottom.
    top->SetAngle(90);
    page.SetBounds(wxRect(10, 20, 200, 150));
    EXPECT_EQ(page.HitTest(wxPoint(110, 75)), top);
    EXPECT_EQ(page.HitTest(wxPoint(70, 80)), bottom);
}

TEST_F(ElementContainerTest, ValidityNeedsElementsOrAPrintableBackground)
{
    EXPECT_FALSE(page.IsValid());
    // A background one step off white counts as printable, while pure white does not.
    page.SetBackgroundColour(wxColour(255, 255, 254));
    EXPECT_TRUE(page.IsValid());
    page.SetBackgroundColour(wxColour(255, 255, 255));
    EXPECT_FALSE(page.IsValid());
    RotatedImageProxy* broken = Picture(wxSize(1, 1), false);
    page.SetBackgroundImage(broken);
    // The test's reference is released here, since the page keeps a proxy of its own.
    broken->DecRef();
    EXPECT_FALSE(page.IsValid());
    // An empty picture box is valid and makes the page valid; a broken picture in the box makes
    // the box invalid.
    ImageElement* box = AddImage();
    EXPECT_TRUE(page.IsValid());
    EXPECT_TRUE(box->IsValid());
    box->GetImageHolder().SetProxy(Picture(wxSize(1, 1), false));
    EXPECT_FALSE(box->IsValid());
}

TEST_F(ElementContainerTest, VisitorsMeetElementsBottomFirstThenTheBackground)
{
    AddImage();
    // (Not a counted box: its counter would be gone before the page deletes it.)
    page.AddElement(new GraphicsElement(*root, 0, 0, 10, 10));
    RecordingVisitor visitor;
    page.Accept(visitor);
    // Elements are met bottom first, and the background comes after them, just before /page.
    EXPECT_EQ(visitor.log, (std::vector<std::string>{"page", "image", "graphics", "background", "/page"}));
}
