// The editing facade on picture boxes: paste offsets and the centre clamp,
// duplicate, delete with its selection, the alignments, the stale
// selection after undo, ownership of boxes in the history, and a step that
// a locked page refuses part-way.
#include "editor/EditorFixture.h"

#include "book/StubApplicationShell.h"
#include "book/containers/BookPage.h"
#include "editor/commands/CreateCommand.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Counts how often picture boxes of this kind are freed.
class CountedImage : public ImageElement
{
public:
    CountedImage(BookRoot& root, int* freed) : ImageElement(root, 10, 10, 100, 100), m_freed(freed) {}
    ~CountedImage() override { ++*m_freed; }

private:
    int* m_freed;
};

std::vector<wxPoint> PositionsOf(const ElementContainer& page)
{
    std::vector<wxPoint> positions;
    for (size_t i = 0; i < page.GetElementCount(); ++i)
        positions.push_back(page.GetElement(i)->GetPosition());
    return positions;
}

class BookEditorTest : public testing::Test
{
protected:
    EditorFixture book;
    BookEditor& editor = book.editor;
};

}

TEST_F(BookEditorTest, PasteMovesTheGroupAndKeepsEachCentreInside)
{
    // Page 1 is shown at half size from (10, 20): device (110, 70) is layout (200, 100).
    book.Page(1).SetBounds(wxRect(10, 20, 1000, 750));
    ASSERT_DOUBLE_EQ(book.Page(1).GetScale(), 0.5);
    ImageElement* first = book.AddImage(book.Page(0), wxRect(300, 400, 200, 100));
    ImageElement* second = book.AddImage(book.Page(0), wxRect(700, 200, 400, 300));
    ASSERT_TRUE(editor.CopyElements({first, second}, wxPoint(-1, -1)));
    const struct {
        wxPoint point;
        wxSize bounds;
        std::vector<wxPoint> expected;
    } cases[] = {
        {{-1, -1}, {2000, 1500}, {{300, 400}, {700, 200}}},
        {{110, 70}, {2000, 1500}, {{200, 300}, {600, 100}}},
        // Group corner at (-600, 0): the first centre (-500) is pulled onto the left edge.
        {{-290, 20}, {2000, 1500}, {{-100, 200}, {-200, 0}}},
        // Group corner at (1800, 1400): the first centre comes back onto the
        // bottom edge, the second onto the right and the bottom edge.
        {{910, 720}, {2000, 1500}, {{1800, 1450}, {1800, 1350}}},
        // Narrow bounds: the second centre (700 + 200 = 900) is moved to 500.
        {{-1, -1}, {500, 1500}, {{300, 400}, {300, 200}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        ASSERT_TRUE(editor.Paste(&book.Page(1), c.point, c.bounds));
        EXPECT_EQ(PositionsOf(book.Page(1)), c.expected);
        EXPECT_EQ(editor.GetSelection().size(), 2u) << "the copies are selected";
        ASSERT_TRUE(book.History().Undo());
        EXPECT_EQ(book.Page(1).GetElementCount(), 0u);
        EXPECT_TRUE(editor.GetSelection().empty());
    }
    EXPECT_FALSE(editor.Paste(nullptr, wxPoint(-1, -1), wxSize(1, 1)));
}

TEST_F(BookEditorTest, PasteRefusesAnEmptyCopyList)
{
    EXPECT_FALSE(editor.CanPaste());
    EXPECT_FALSE(editor.Paste(&book.Page(0), wxPoint(-1, -1), wxSize(2000, 1500)));
    EXPECT_FALSE(editor.PastePageLayout(&book.Page(0), wxPoint(0, 0), {}));
    EXPECT_FALSE(book.History().CanUndo());
}

TEST_F(BookEditorTest, PageLayoutReplacesTheBoxesShiftedByTheCopyPosition)
{
    ImageElement* model = book.AddImage(book.Page(0), wxRect(100, 100, 50, 50));
    ImageElement* old = book.AddImage(book.Page(1), wxRect(7, 7, 7, 7));
    ASSERT_TRUE(editor.CopyElements({model}, wxPoint(10, 20)));
    EXPECT_TRUE(editor.CanPastePageLayout());
    editor.GetSelection() = {old};
    ASSERT_TRUE(editor.PastePageLayout(&book.Page(1), wxPoint(40, 0), {old}));
    EXPECT_EQ(PositionsOf(book.Page(1)), std::vector<wxPoint>{wxPoint(130, 80)});
    editor.DropStaleSelection();
    EXPECT_TRUE(editor.GetSelection().empty()) << "the replaced box left the document";
    EXPECT_FALSE(editor.CopySelection());
}

TEST_F(BookEditorTest, DuplicateShiftsEveryCopyByExactlyTheStep)
{
    // The first selected box is not the group's top-left corner.
    ImageElement* lower = book.AddImage(book.Page(0), wxRect(900, 800, 300, 200));
    ImageElement* upper = book.AddImage(book.Page(0), wxRect(100, 100, 200, 200));
    editor.GetSelection() = {lower, upper};
    ASSERT_TRUE(editor.DuplicateSelection(wxSize(2000, 1500), 0.7874015748031497, 0.7874015748031497));
    // 2 cm at 300 dpi: lround(236.22) = 236 layout units.
    EXPECT_EQ(PositionsOf(book.Page(0)),
              (std::vector<wxPoint>{{900, 800}, {100, 100}, {1136, 1036}, {336, 336}}));
    ASSERT_EQ(editor.GetSelection().size(), 2u);
    EXPECT_EQ(editor.GetSelection()[0], book.Page(0).GetElement(2));
    EXPECT_EQ(editor.GetSelection()[1], book.Page(0).GetElement(3));
    EXPECT_EQ(book.document.GetCopyList().GetCount(), 2u) << "the copies stay in the copy list";

    // Near the edge the clamp still holds: the copy's centre stops at the bounds.
    editor.GetSelection() = {lower};
    ASSERT_TRUE(editor.DuplicateSelection(wxSize(1100, 1500), 0.7874015748031497, 0.0));
    EXPECT_EQ(book.Page(0).GetElement(4)->GetPosition(), wxPoint(950, 800));
}

TEST_F(BookEditorTest, DeleteAndItsUndoRestoreBoxesAndSelection)
{
    std::vector<ImageElement*> boxes;
    for (int i = 0; i < 4; ++i)
        boxes.push_back(book.AddImage(book.Page(0), wxRect(i * 100, 0, 50, 50)));
    const std::string before = book.Bytes();
    EXPECT_FALSE(editor.DeleteSelection()) << "nothing selected";
    // In either selection order every box comes back at its own z index.
    for (const std::vector<Element*>& selection :
         {std::vector<Element*>{boxes[2], boxes[0]}, std::vector<Element*>{boxes[0], boxes[3], boxes[1]}}) {
        editor.GetSelection() = selection;
        ASSERT_TRUE(editor.DeleteSelection());
        EXPECT_EQ(book.Page(0).GetElementCount(), 4 - selection.size());
        EXPECT_TRUE(editor.GetSelection().empty());
        EXPECT_EQ(book.History().GetCurrentCommand()->GetName(), "Boxen löschen");
        ASSERT_TRUE(book.History().Undo());
        EXPECT_EQ(book.Bytes(), before);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(book.Page(0).GetElement(i), boxes[i]);
        EXPECT_EQ(editor.GetSelection(), selection) << "selected again";
    }
}

// The picture pickers mark the pictures in use: each step that adds or
// removes a picture box, and its undo, tells the main window.
TEST_F(BookEditorTest, PictureStepsTellTheMainWindowWhichPicturesAreUsed)
{
    StubApplicationShell shell(nullptr);
    ImageElement* box = book.AddImage(book.Page(0), wxRect(0, 0, 50, 50), true);
    editor.GetSelection() = {box};
    ASSERT_TRUE(editor.DeleteSelection());
    EXPECT_EQ(shell.usedImageNotices, 1);
    EXPECT_TRUE(book.document.GetBook()->GetImageNames().IsEmpty());
    ASSERT_TRUE(book.History().Undo());
    EXPECT_EQ(shell.usedImageNotices, 2);
    EXPECT_EQ(book.document.GetBook()->GetImageNames().GetCount(), 1u);
}

TEST_F(BookEditorTest, AlignmentsMoveBoxesToTheSelectionBounds)
{
    // Bounds of the three boxes: (100, 50) to (901, 601), 801 × 551.
    const wxRect rects[] = {{100, 200, 200, 101}, {500, 50, 401, 300}, {300, 400, 100, 201}};
    const struct {
        void (BookEditor::*align)();
        const char* name;
        std::vector<wxPoint> expected;
    } cases[] = {
        {&BookEditor::AlignLeft, "Boxen links ausrichten", {{100, 200}, {100, 50}, {100, 400}}},
        {&BookEditor::AlignRight, "Boxen rechts ausrichten", {{701, 200}, {500, 50}, {801, 400}}},
        {&BookEditor::AlignTop, "Boxen oben ausrichten", {{100, 50}, {500, 50}, {300, 50}}},
        {&BookEditor::AlignBottom, "Boxen unten ausrichten", {{100, 500}, {500, 301}, {300, 400}}},
        {&BookEditor::CenterHorizontally, "Boxen horizontal zentrieren", {{400, 200}, {300, 50}, {450, 400}}},
        {&BookEditor::CenterVertically, "Boxen vertikal zentrieren", {{100, 275}, {500, 175}, {300, 225}}},
    };
    std::vector<Element*> boxes;
    for (const wxRect& rect : rects)
        boxes.push_back(book.AddImage(book.Page(0), rect));
    EXPECT_EQ(editor.GetBoundingBox(boxes), wxRect(100, 50, 801, 551));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editor.GetSelection() = boxes;
        // Not (editor.*c.align)(): GCC 12 with -fsanitize=vptr checks the
        // fixture's `this` there through a copy that only the branch for a
        // virtual member function sets, and reports a stale slot as misaligned.
        std::invoke(c.align, editor);
        EXPECT_EQ(PositionsOf(book.Page(0)), c.expected);
        EXPECT_EQ(book.History().GetCurrentCommand()->GetName(), c.name);
        ASSERT_TRUE(book.History().Undo());
    }
    const size_t steps = book.History().GetCommands().GetCount();
    editor.GetSelection() = {boxes[0]};
    editor.AlignLeft();
    EXPECT_EQ(book.History().GetCommands().GetCount(), steps) << "one box: no step";
}

TEST_F(BookEditorTest, CentreBoxHoldsTheCentresOfTheSelection)
{
    Element* one = book.AddImage(book.Page(0), wxRect(100, 200, 301, 100));
    editor.GetSelection() = {one};
    EXPECT_EQ(editor.GetSelectionCentreBox(), wxRect(250, 250, 0, 0));
    editor.GetSelection().push_back(book.AddImage(book.Page(0), wxRect(0, 0, 100, 40)));
    EXPECT_EQ(editor.GetSelectionCentreBox(), wxRect(50, 20, 200, 230));
}

TEST_F(BookEditorTest, NoOperationReachesABoxThatAnUndoTookOut)
{
    ImageElement* inserted = editor.InsertImageBox(&book.Page(0), wxPoint(-300, 100), wxSize(200, 100), 0,
                                                   wxSize(2000, 1500));
    ASSERT_TRUE(inserted);
    EXPECT_EQ(inserted->GetPosition(), wxPoint(-100, 100)) << "centre clamped onto the left edge";
    EXPECT_EQ(editor.GetSelection(), std::vector<Element*>{inserted});
    ASSERT_TRUE(book.History().Undo());
    // The box now lives only in the undone step; every operation leaves it alone.
    EXPECT_FALSE(editor.DeleteSelection());
    EXPECT_FALSE(editor.CopySelection());
    EXPECT_FALSE(editor.DuplicateSelection(wxSize(2000, 1500), 1, 1));
    EXPECT_EQ(editor.GetSelectionBoundingBox(), wxRect());
    editor.AlignLeft();
    EXPECT_TRUE(editor.GetSelection().empty());
    ASSERT_TRUE(book.History().Redo());
    EXPECT_EQ(book.Page(0).GetElement(0), inserted);
}

TEST_F(BookEditorTest, ABoxOutsideTheDocumentIsFreedExactlyOnce)
{
    int freed = 0;
    auto* box = new CountedImage(book.Root(), &freed);
    book.Page(0).AddElement(box);
    editor.GetSelection() = {box};
    ASSERT_TRUE(editor.DeleteSelection());
    ASSERT_TRUE(book.History().Undo());
    ASSERT_TRUE(book.History().Redo());
    EXPECT_EQ(freed, 0);
    // Ten further steps push the delete out of the history.
    for (int i = 0; i < 10; ++i)
        editor.SetBackgroundColour(&book.Page(1), wxColour(i, i, i));
    EXPECT_EQ(freed, 1);

    // An undone insert dropped with the redo steps frees its box as well.
    auto* created = new CountedImage(book.Root(), &freed);
    editor.GetSelection().clear();
    ASSERT_TRUE(book.History().Submit(new CreateCommand(book.document, created, book.Page(2))));
    ASSERT_TRUE(book.History().Undo());
    editor.SetBackgroundColour(&book.Page(1), wxColour(1, 1, 1));
    EXPECT_EQ(freed, 2);
}

TEST_F(BookEditorTest, ADeleteRefusedPartWayLeavesEverythingAsItWas)
{
    ImageElement* loose = book.AddImage(book.Page(0), wxRect(0, 0, 10, 10));
    ImageElement* other = book.AddImage(book.Page(0), wxRect(20, 0, 10, 10));
    ImageElement* locked = book.AddImage(book.Page(1), wxRect(0, 0, 10, 10));
    book.Page(1).SetEditable(false);
    const std::string before = book.Bytes();
    editor.GetSelection() = {loose, locked};
    EXPECT_TRUE(editor.DeleteSelection()) << "the step was submitted";
    EXPECT_FALSE(book.History().CanUndo()) << "but refused";
    EXPECT_EQ(book.Bytes(), before);
    EXPECT_EQ(book.Page(0).GetElement(0), loose) << "back at its z index, under the other box";
    EXPECT_EQ(book.Page(0).GetElement(1), other);
    EXPECT_EQ(editor.GetSelection(), (std::vector<Element*>{loose, locked}));
    EXPECT_FALSE(book.document.IsModified());

    EXPECT_EQ(editor.InsertImageBox(&book.Page(1), wxPoint(0, 0), wxSize(10, 10), 0, wxSize(2000, 1500)), nullptr)
        << "a locked page takes no new box";
    EXPECT_TRUE(editor.GetSelection().empty());
}

TEST_F(BookEditorTest, SingleBoxStepsHaveTheirNames)
{
    ImageElement* low = book.AddImage(book.Page(0), wxRect(0, 0, 10, 10));
    ImageElement* high = book.AddImage(book.Page(0), wxRect(0, 0, 10, 10));
    ASSERT_TRUE(editor.SendToBack(high));
    EXPECT_EQ(book.Page(0).GetElement(0), high);
    ASSERT_TRUE(editor.BringToFront(high));
    EXPECT_EQ(book.Page(0).GetElement(1), high);
    EXPECT_EQ(book.History().GetCurrentCommand()->GetName(), "Reihenfolge ändern");
    ASSERT_TRUE(editor.RotateBy(low, 350));
    ASSERT_TRUE(editor.RotateBy(low, 20));
    EXPECT_EQ(low->GetAngle(), 10);
    EXPECT_EQ(book.History().GetCurrentCommand()->GetName(), "Drehen");
    ASSERT_TRUE(book.History().Undo());
    EXPECT_EQ(low->GetAngle(), 350);
}

TEST_F(BookEditorTest, ANewBookStartsANewHistory)
{
    // The steps speak of boxes of the old book: they go before it does.
    int freed = 0;
    auto* box = new CountedImage(book.Root(), &freed);
    book.Page(0).AddElement(box);
    editor.GetSelection() = {box};
    ASSERT_TRUE(editor.DeleteSelection());
    book.document.SetBook(new Book(book.product.MakeRoot().release(), nullptr, "neu"));
    EXPECT_EQ(freed, 1);
    EXPECT_FALSE(book.History().CanUndo());
    EXPECT_FALSE(book.History().CanRedo());
}
