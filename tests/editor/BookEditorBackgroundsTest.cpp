// Backgrounds and content layouts through the editing facade, with picture
// boxes only: what each step colours, keeps, clears, moves, creates and
// deletes, checked against hand-computed tables.
#include "editor/EditorFixture.h"

#include "book/containers/BookPage.h"
#include "catalogue/FrameSet.h"

#include <gtest/gtest.h>

namespace {

class BookEditorBackgroundsTest : public testing::Test
{
protected:
    void GivePicture(ElementContainer& page) { page.SetBackgroundImage(HeldPicture(Picture(wxSize(60, 40))).get()); }
    bool HasPicture(ElementContainer& page) { return !page.GetBackgroundElement().IsEmpty(); }

    EditorFixture book;
    BookEditor& editor = book.editor;
};

FrameSet* Frames(std::initializer_list<Frame> frames)
{
    auto* set = new FrameSet(0);
    for (const Frame& frame : frames)
        set->AddFrame(new Frame(frame));
    return set;
}

}

// Pages 1 and 2 both get their own picture before the shared flag is set, so the test can see
// which of the two the colour step clears.
TEST_F(BookEditorBackgroundsTest, ColouringAPageOfACommonBackgroundSpreadLeavesTheOtherPage)
{
    // Pages 1 and 2 share the second spread.
    FacingPages& spread = *book.Page(1).GetOwnerSpread();
    ASSERT_EQ(book.Page(2).GetOwnerSpread(), &spread);
    GivePicture(book.Page(1));
    GivePicture(book.Page(2));
    // The flag is set straight on the spread, outside the editor, so undo later returns to this
    // state and not to one before it.
    spread.SetCommonBackground(true);
    editor.SetBackgroundColour(&book.Page(1), wxColour(10, 20, 30));
    EXPECT_FALSE(spread.HasCommonBackground());
    EXPECT_EQ(book.Page(1).GetBackgroundColour(), wxColour(10, 20, 30));
    EXPECT_FALSE(HasPicture(book.Page(1)));
    EXPECT_TRUE(HasPicture(book.Page(2))) << "the other page keeps its own background";
    // Step names are the German labels the history shows, compared as literal strings.
    EXPECT_EQ(book.History().GetCurrentCommand()->GetName(), "Hintergrund ändern");
    ASSERT_TRUE(book.History().Undo());
    EXPECT_TRUE(spread.HasCommonBackground());
    EXPECT_TRUE(HasPicture(book.Page(1))) << "the picture comes back with the old colour";
    // White is the colour the page had before the step, and the test expects undo to bring it back
    // together with the picture.
    EXPECT_EQ(book.Page(1).GetBackgroundColour(), *wxWHITE);
}

// The third argument of SetBookBackgroundColour decides whether pages with a picture and
// common-background spreads are left alone (true) or coloured and cleared like every other page
// (false).
TEST_F(BookEditorBackgroundsTest, BookColourCanSpareEveryPicture)
{
    // Page 3 has a picture, page 4 a colour of its own, and pages 5 and 6 share a spread with a
    // common background; the book starts white.
    BookRoot& root = book.Root();
    GivePicture(book.Page(3));
    book.Page(4).SetBackgroundColour(wxColour(1, 1, 1));
    GivePicture(book.Page(5));
    FacingPages& common = *book.Page(5).GetOwnerSpread();
    common.SetCommonBackground(true);
    const wxColour red(255, 0, 0);
    editor.SetBookBackgroundColour(&root, red, true);
    EXPECT_TRUE(HasPicture(book.Page(3)));
    EXPECT_EQ(book.Page(3).GetBackgroundColour(), *wxWHITE) << "a page with a picture keeps it and its colour";
    EXPECT_EQ(book.Page(4).GetBackgroundColour(), red);
    EXPECT_TRUE(common.HasCommonBackground());
    // Page 6 has no picture of its own; it stays white only because it shares the
    // common-background spread with page 5.
    EXPECT_EQ(book.Page(6).GetBackgroundColour(), *wxWHITE) << "the common-background spread is left out";
    EXPECT_EQ(root.GetCoverPage(0)->GetBackgroundColour(), red);
    EXPECT_EQ(book.Page(0).GetBackgroundColour(), red);

    // Undo first so that the second call starts from the same book as the first.
    ASSERT_TRUE(book.History().Undo());
    editor.SetBookBackgroundColour(&root, red, false);
    // Every page, including the picture pages and the common spread, must now be red with no
    // picture left.
    for (unsigned i = 0; i < root.GetPageCount(); ++i) {
        EXPECT_EQ(book.Page(i).GetBackgroundColour(), red) << i;
        EXPECT_FALSE(HasPicture(book.Page(i))) << i;
    }
    EXPECT_FALSE(common.HasCommonBackground());
}

TEST_F(BookEditorBackgroundsTest, RemovingACommonPictureClearsTheWholeSpreadInOneStep)
{
    FacingPages& spread = *book.Page(1).GetOwnerSpread();
    GivePicture(book.Page(1));
    GivePicture(book.Page(2));
    spread.SetCommonBackground(true);
    // A serialized snapshot, so undo can be checked byte for byte rather than field by field.
    const std::string before = book.Bytes();
    editor.RemoveBackgroundImage(&book.Page(2));
    EXPECT_FALSE(HasPicture(book.Page(1)));
    EXPECT_FALSE(HasPicture(book.Page(2)));
    EXPECT_FALSE(spread.HasCommonBackground());
    EXPECT_EQ(book.History().GetCurrentCommand()->GetName(), "Hintergrundbild ändern");
    ASSERT_TRUE(book.History().Undo());
    EXPECT_EQ(book.Bytes(), before);

    // The flag is cleared directly, so the second removal starts with two pictures and no common
    // background.
    spread.SetCommonBackground(false);
    editor.RemoveBackgroundImage(&book.Page(2));
    EXPECT_TRUE(HasPicture(book.Page(1))) << "without the common background only the page itself";
    EXPECT_FALSE(HasPicture(book.Page(2)));
}

TEST_F(BookEditorBackgroundsTest, BackgroundPictureIsCroppedToFillThePage)
{
    // A reference taken before the calls; the checks below read the same object, so
    // SetBackgroundImage must update this element in place.
    ImageElement& background = book.Page(1).GetBackgroundElement();
    const wxSize outer = background.GetSize();
    // 2000 × 1500 page plus 30 on each side gives 2060 × 1560.
    ASSERT_EQ(outer, wxSize(2060, 1560)) << "the page and its margin of 30 all round";
    book.Page(1).GetOwnerSpread()->SetCommonBackground(true);
    // 3000 × 1000 is wider than the page: full height, 1000 × 2060 / 1560 =
    // 1320.5, so 1321 wide, centred at (3000 - 1321) / 2 = 839.
    editor.SetBackgroundImage(&book.Page(1), HeldPicture(Picture(wxSize(3000, 1000))).get());
    ASSERT_TRUE(HasPicture(book.Page(1)));
    EXPECT_EQ(background.GetImageHolder().GetCropSize().x, 1321);
    EXPECT_EQ(background.GetImageHolder().GetCropOffset(), wxPoint(839, 0));
    EXPECT_FALSE(book.Page(1).GetOwnerSpread()->HasCommonBackground());
    // 1000 × 3000 is taller: full width, 1000 × 1560 / 2060 = 757 high,
    // centred at (3000 - 757) / 2 = 1121.
    editor.SetBackgroundImage(&book.Page(1), HeldPicture(Picture(wxSize(1000, 3000))).get());
    EXPECT_EQ(background.GetImageHolder().GetCropSize().x, 1000);
    EXPECT_EQ(background.GetImageHolder().GetCropOffset(), wxPoint(0, 1121));
}

TEST_F(BookEditorBackgroundsTest, WouldLoseContentCountsBoxesAgainstFrames)
{
    // The true argument makes a box that holds a picture; without it the box is empty.
    ImageElement* full = book.AddImage(book.Page(0), wxRect(0, 0, 10, 10), true);
    ImageElement* empty = book.AddImage(book.Page(0), wxRect(0, 0, 10, 10));
    const Frame image(FrameType::Image, wxPoint(0, 0), wxSize(10, 10), 0);
    const Frame text(FrameType::Text, wxPoint(0, 0), wxSize(10, 10), 0);
    // Each row is a box list, a frame set and the expected answer; text frames give image boxes no
    // place (row 3), and two empty boxes with no frames lose nothing (row 4).
    const struct {
        std::vector<Element*> boxes;
        std::unique_ptr<FrameSet> frames;
        bool loses;
    } cases[] = {
        {{full, empty}, std::unique_ptr<FrameSet>(Frames({image})), true},
        {{full, empty}, std::unique_ptr<FrameSet>(Frames({image, text, image})), false},
        {{full}, std::unique_ptr<FrameSet>(Frames({text})), true},
        {{empty, empty}, std::unique_ptr<FrameSet>(Frames({})), false},
        {{}, std::unique_ptr<FrameSet>(Frames({})), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BookEditor::WouldLoseContent(c.boxes, *c.frames), c.loses) << &c - cases;
}

TEST_F(BookEditorBackgroundsTest, ApplyLayoutMovesCreatesAndDeletesBoxes)
{
    BookPage& page = book.Page(0);
    ImageElement* first = book.AddImage(page, wxRect(0, 0, 10, 10), true);
    ImageElement* second = book.AddImage(page, wxRect(50, 50, 10, 10), true);
    ImageElement* front = book.AddImage(page, wxRect(90, 90, 10, 10));
    // Frame 1 maps to (100×0.5+10, 200×2+20) = (60, 420) with size 150 × 800, frame 2 to (260,
    // 220) with size 100 × 400, frame 3 to (460, 1820) with size 50 × 100.
    std::unique_ptr<FrameSet> three(Frames({{FrameType::Image, {100, 200}, {300, 400}, 0},
                                            {FrameType::Image, {500, 100}, {200, 200}, 15},
                                            {FrameType::Image, {900, 900}, {100, 50}, 0}}));
    // Scaled by 0.5 across and 2 down, then shifted by (10, 20).
    editor.ApplyLayout(&page, wxPoint(10, 20), {first, second}, *three, 0.5, 2.0);
    // The untouched front box, the two moved boxes and one new box for the third frame.
    ASSERT_EQ(page.GetElementCount(), 4u);
    EXPECT_EQ(page.GetElement(0), front) << "moved boxes go on top";
    EXPECT_EQ(page.GetElement(1), first);
    EXPECT_EQ(first->GetRect(), wxRect(60, 420, 150, 800));
    EXPECT_EQ(page.GetElement(2), second);
    EXPECT_EQ(second->GetRect(), wxRect(260, 220, 100, 400));
    EXPECT_EQ(second->GetAngle(), 15);
    EXPECT_EQ(page.GetElement(3)->GetRect(), wxRect(460, 1820, 50, 100)) << "a new box for the third frame";
    EXPECT_EQ(book.History().GetCurrentCommand()->GetName(), "Layout ändern");
    ASSERT_TRUE(book.History().Undo());

    // One frame for two filled boxes: WouldLoseContent warns, and the test applies the layout
    // anyway to see what happens to the surplus box.
    std::unique_ptr<FrameSet> one(Frames({{FrameType::Image, {0, 0}, {500, 500}, 0}}));
    EXPECT_TRUE(BookEditor::WouldLoseContent({first, second}, *one));
    editor.ApplyLayout(&page, wxPoint(0, 0), {first, second}, *one, 1.0, 1.0);
    // Only front and first remain.
    ASSERT_EQ(page.GetElementCount(), 2u);
    EXPECT_EQ(page.GetElement(1), first);
    EXPECT_EQ(first->GetRect(), wxRect(0, 0, 500, 500));
    EXPECT_EQ(page.IndexOf(second), -1) << "the box left over is deleted";
}

TEST_F(BookEditorBackgroundsTest, CenterLayoutShiftsTheGroupIntoTheMiddle)
{
    ImageElement* left = book.AddImage(book.Page(0), wxRect(100, 100, 200, 100));
    ImageElement* right = book.AddImage(book.Page(0), wxRect(500, 300, 101, 100));
    // Group 501 × 300 at (100, 100) on a 2000 × 1500 page, offset (3, 4):
    // dx = 3 + 1499 / 2 - 100 = 652, dy = 4 + 1200 / 2 - 100 = 504.
    editor.CenterLayout(book.Page(0), wxPoint(3, 4), {left, right});
    EXPECT_EQ(left->GetPosition(), wxPoint(752, 604));
    EXPECT_EQ(right->GetPosition(), wxPoint(1152, 804));
    EXPECT_EQ(book.History().GetCurrentCommand()->GetName(), "Layout zentrieren");
    // The command count before a repeat call; centring an already centred group, or centring an
    // empty list, must not add a command.
    const size_t steps = book.History().GetCommands().GetCount();
    editor.CenterLayout(book.Page(0), wxPoint(3, 4), {left, right});
    EXPECT_EQ(book.History().GetCommands().GetCount(), steps) << "already centred: no step";
    editor.CenterLayout(book.Page(0), wxPoint(0, 0), {});
    EXPECT_EQ(book.History().GetCommands().GetCount(), steps);
}
